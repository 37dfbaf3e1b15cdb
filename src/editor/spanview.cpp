/*
 * Shows and edits a text held as UTF-8 in m_store, laying out one row at a time. Positions are
 * byte offsets; UTF-16 units come in where Qt's layouts, input methods and accessibility need
 * them. Typing, deleting, pasting and dropping go through replaceRange to replace, which keeps
 * marks, row counts, styles and selection in step with the text and tells m_client; the caller
 * then uses setSelection to show the caret and tell where it is. Rows come from shownRow as
 * stretches of text, and painting, hit tests and caret moves share the layouts that layOut makes
 * of them.
 */
#include "editor/spanview.h"

#include "editor/utf8.h"

#include "editor/htmlstyler.h"
#include "editor/linebreaks.h"
#include "editor/mimetext.h"
#include "editor/problemmarks.h"
#include "editor/textkeys.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Bytes between the entries of the text's index.
constexpr qint64 kIndexSpacing = 2048;
// How far around the caret input methods see the text of a long line, in bytes.
constexpr qint64 kInputMethodReach = 4096;
// The largest selection offered to other programs as the X11 primary selection, in bytes.
constexpr qint64 kLargestPrimary = qint64(4) << 20;
// The largest change told to screen readers with its text, in bytes.
constexpr qint64 kLargestTold = qint64(64) << 10;
// Room left of the text, and the gap between the line numbers and the text.
constexpr int kTextPad = 2;
constexpr int kTabColumns = 8;
// Rows' layouts kept for painting them again, at most.
constexpr int kMostLaidOut = 512;

} // namespace

SpanView::SpanView(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_store(kIndexSpacing)
{
    setObjectName(QStringLiteral("text1"));
    setAccessibleName(tr("Document text"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_caretOn = !m_caretOn;
        const qint64 row = rowOf(m_caret);
        updateRows(row, row);
    });
    // While a drag is held outside the window, the last mouse position is played again as a move
    // every 50 ms, so the text goes on scrolling though the mouse rests. mouseMoveEvent starts and
    // stops the timer; the made-up event has to carry the left button, or it would not count as a
    // drag.
    m_autoScroll.setInterval(50);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] {
        QMouseEvent moved(QEvent::MouseMove, m_lastMouse, viewport()->mapToGlobal(m_lastMouse),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        mouseMoveEvent(&moved);
    });
    updateMetrics();
}

SpanView::~SpanView() = default;

// --- The text and its changes ------------------------------------------------------------

void SpanView::load(const QString &text, const std::vector<FormattedRun> *formats)
{
    loadBytes(text.toUtf8(), formats);
}

void SpanView::load(QByteArrayView utf8)
{
    loadBytes(utf8.toByteArray(), nullptr);
}

void SpanView::loadShared(const QByteArray &utf8)
{
    loadBytes(utf8, nullptr);
}

void SpanView::loadBytes(const QByteArray &utf8, const std::vector<FormattedRun> *formats)
{
    // Puts a new text in and resets what was tied to the old one. m_client is not called: a load
    // is not told as a change. Layouts in m_laidOut can stay, as they are found by their text and
    // colouring state, not by position.
    m_store.assignShared(utf8);
    m_rowsUnits = 0; // counted again for the new text
    m_marks.clear();
    m_pair.clear();
    m_anchor = m_caret = 0;
    m_toldAnchor = m_toldCaret = 0;
    m_wantedX = -1;
    m_formats.clear();
    m_styles.clear();
    if (formats) {
        // One style for each byte of the text: 0 for plain, n for m_formats[n - 1]. Equal formats
        // share a number, so the first run's format gets 1 and a later run of the same format gets
        // 1 again.
        m_styles.assign(std::size_t(m_store.size()), 0);
        for (const FormattedRun &run : *formats) {
            auto found = std::find(m_formats.begin(), m_formats.end(), run.format);
            if (found == m_formats.end()) {
                // A style fits in one byte and 0 is taken, so 255 formats can be told apart; runs
                // with a further one stay plain.
                if (m_formats.size() >= 255)
                    continue;
                found = m_formats.insert(m_formats.end(), run.format);
            }
            const auto style = std::uint8_t(found - m_formats.begin() + 1);
            const qint64 from = m_store.byteAt(run.start);
            const qint64 to = m_store.byteAt(qint64(run.start) + run.length);
            std::fill(m_styles.begin() + from, m_styles.begin() + std::max(from, to), style);
        }
        if (m_formats.empty())
            m_styles.clear();
    }
    // Comes after the formats, whose fonts decide the line height, and after m_rowsUnits went to
    // 0: with wrapping on, working out the scroll bars' range makes countRows count the new text.
    updateMetrics();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent reset(this, 0, QString(), QString());
        QAccessible::updateAccessibility(&reset);
    }
}

QByteArray SpanView::bytes(qint64 start, qint64 length) const
{
    return m_store.bytes(std::clamp<qint64>(start, 0, m_store.size()), length);
}

const char *SpanView::range(qint64 start, qint64 length) const
{
    start = std::clamp<qint64>(start, 0, m_store.size());
    return m_store.range(start, std::clamp<qint64>(length, 0, m_store.size() - start));
}

qint64 SpanView::lineLengthAt(qint64 byte) const
{
    const qint64 line = m_store.lineOf(std::clamp<qint64>(byte, 0, m_store.size()));
    return m_store.lineEnd(line) - m_store.lineStart(line);
}

qint64 SpanView::lineCount() const
{
    return m_store.lineCount();
}

qint64 SpanView::lineOf(qint64 byte) const
{
    return m_store.lineOf(std::clamp<qint64>(byte, 0, m_store.size()));
}

qint64 SpanView::lineStart(qint64 line) const
{
    return m_store.lineStart(std::max<qint64>(line, 0));
}

qint64 SpanView::charactersBetween(qint64 start, qint64 end) const
{
    return m_store.characterAt(end) - m_store.characterAt(start);
}

void SpanView::setTopLine(qint64 line)
{
    // A line number past either end goes to the nearest line. When wrapping, the scroll bar counts
    // rows, and countRows has to run before rowStartOf, which reads the sums it makes.
    line = std::clamp<qint64>(line, 0, m_store.lineCount() - 1);
    if (m_wrap) {
        countRows();
        line = rowStartOf(line);
    }
    verticalScrollBar()->setValue(int(line));
}

qint64 SpanView::replaceRange(qint64 start, qint64 end, const QString &text)
{
    // Line breaks are normalised before the length is taken, so the offset returned counts the
    // bytes that went in. The overload for bytes stores them as they are.
    const QByteArray utf8 = NormaliseLineBreaks(text).toUtf8();
    return replaceRange(start, end, QByteArrayView(utf8));
}

qint64 SpanView::replaceRange(qint64 start, qint64 end, QByteArrayView utf8)
{
    // Both ends are moved back to a character's start so that no character is cut, and an end
    // before the start counts as the start. With a three-byte character at bytes 4 to 6, a range
    // from 5 to 6 becomes 4 to 4, an insertion before it.
    start = m_store.characterStart(start);
    end = std::max(start, m_store.characterStart(end));
    replace(start, end, utf8);
    return start + utf8.size();
}

void SpanView::replace(qint64 start, qint64 end, QByteArrayView in)
{
    // replaceRange and replaceRanges both end here. What describes the old text, such as the bytes
    // taken out and the lines touched, is read before m_store.replace; the rest is brought in step
    // after it. start and end must lie between characters, with start <= end.
    const QByteArray out = m_store.bytes(start, end - start);
    // Screen readers count in characters.
    const qint64 character = QAccessible::isActive() ? m_store.characterAt(start) : 0;
    if (!m_marks.empty()) {
        // Problems on the lines the change touches go; those after move with the text.
        const qint64 first = m_store.lineStart(m_store.lineOf(start));
        const qint64 last = m_store.lineEnd(m_store.lineOf(end));
        // A mark that only touches the edge of the changed lines goes too. If the change is on a
        // line from byte 11 to 20, a mark {3, 10} stays, {18, 25} goes and {30, 33} moves.
        std::erase_if(m_marks, [first, last](const std::pair<qint64, qint64> &mark) {
            return mark.second >= first && mark.first <= last;
        });
        for (auto &[from, to] : m_marks) {
            if (from > last) {
                from += in.size() - out.size();
                to += in.size() - out.size();
            }
        }
    }
    if (!m_pair.empty())
        m_pair.clear();
    // -1 stands for no rows to bring up to date: wrapping is off, or they have not been counted
    // yet and countRows will do all of them. The line numbers are the old text's, so they are read
    // before it changes.
    const qint64 firstLine = m_wrap && m_rowsUnits > 0 ? m_store.lineOf(start) : -1;
    const qint64 lastLine = firstLine >= 0 ? m_store.lineOf(end) : -1;
    m_store.replace(start, end, std::string_view(in.constData(), std::size_t(in.size())));
    if (firstLine >= 0)
        recountRows(firstLine, lastLine,
                    firstLine + qint64(std::count(in.begin(), in.end(), '\n')));
    if (isFormatted()) {
        // New text comes in without a format, style 0, even between formatted characters. m_styles
        // has to stay as long as the text, one entry for each byte.
        const auto at = m_styles.begin() + start;
        m_styles.insert(m_styles.erase(at, at + out.size()), std::size_t(in.size()), 0);
    }
    // The selection stays with the text it was in; inside what went, it goes to where that was.
    for (qint64 *edge : {&m_anchor, &m_caret}) {
        // With bytes 4 to 7 replaced by one byte, an edge at 9 goes to 7, one at 5 goes to 4, and
        // one at 4 stays. For an insertion right at the caret the first test holds, so the caret
        // ends up after the new text.
        if (*edge >= end)
            *edge += in.size() - out.size();
        else if (*edge > start)
            *edge = start;
    }
    if (QAccessible::isActive()) {
        auto told = [](QByteArrayView bytes) {
            return bytes.size() <= kLargestTold ? QString::fromUtf8(bytes) : QString();
        };
        QAccessibleTextUpdateEvent updated(this, int(character), told(out), told(in));
        QAccessible::updateAccessibility(&updated);
    }
    // The client is told when text, marks, row counts, styles and selection agree again. The
    // scroll bars are brought up to date after that, in afterChange.
    if (m_client)
        m_client->viewReplaced(start, out, in.toByteArray(), false);
    afterChange();
}

void SpanView::replaceRanges(const std::vector<Replacement> &replacements)
{
    if (replacements.empty())
        return;
    // One change from the first stretch's start to the last one's end, the text between them
    // kept: the index after it is shifted once, not once for each.
    const qint64 first = replacements.front().start;
    const qint64 last = replacements.back().start + replacements.back().length;
    // The replacements have to be sorted by start and must not overlap. The client hears of one
    // change, and replace takes the whole stretch as replaced: an anchor or caret between first
    // and last goes to first unless the caller sets the selection afterwards.
    const QByteArray was = m_store.bytes(first, last - first);
    QByteArray replaced;
    replaced.reserve(was.size());
    qint64 at = first;
    for (const Replacement &each : replacements) {
        replaced += QByteArrayView(was).sliced(at - first, each.start - at);
        replaced += each.text;
        at = each.start + each.length;
    }
    replace(first, last, replaced);
}

void SpanView::afterChange()
{
    updateScrollBars();
    viewport()->update();
}

void SpanView::setOverwriteMode(bool overwrite)
{
    m_overwrite = overwrite;
    viewport()->update();
}

void SpanView::setHighlighting(bool on)
{
    m_highlighting = on;
    m_laidOut.clear();
    viewport()->update();
}

void SpanView::setLineNumbers(bool on)
{
    m_lineNumbers = on;
    updateMetrics();
}

// --- Selection ---------------------------------------------------------------------------

void SpanView::setSelection(qint64 anchor, qint64 caret)
{
    anchor = m_store.characterStart(std::clamp<qint64>(anchor, 0, m_store.size()));
    caret = m_store.characterStart(std::clamp<qint64>(caret, 0, m_store.size()));
    // A change can have moved the caret already: what counts is where it was last told.
    const bool moved = anchor != m_toldAnchor || caret != m_toldCaret;
    m_toldAnchor = anchor;
    m_toldCaret = caret;
    // The rows the selection (or the caret) was on and is on now are painted again; a scroll
    // paints everything.
    const qint64 fromBefore = rowOf(selectionStart());
    const qint64 toBefore = rowOf(selectionEnd());
    m_anchor = anchor;
    m_caret = caret;
    // Scrolls if it has to, so it comes before updateRows, which works out the rows' places from
    // where the window is now.
    showCaret();
    restartBlink();
    updateRows(std::min(fromBefore, rowOf(selectionStart())),
               std::max(toBefore, rowOf(selectionEnd())));
    if (moved) {
        tellSelection();
        if (m_client)
            m_client->viewSelectionMoved();
    }
}

void SpanView::tellSelection()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent moved(this, int(m_store.characterAt(m_caret)));
    QAccessible::updateAccessibility(&moved);
    if (m_anchor != m_caret) {
        QAccessibleTextSelectionEvent selected(this, int(m_store.characterAt(selectionStart())),
                                               int(m_store.characterAt(selectionEnd())));
        QAccessible::updateAccessibility(&selected);
    }
}

void SpanView::claimSelection() const
{
    // Sets X11's primary selection from the selected text. mouseMoveEvent does not call this: a
    // drag offers its text on release instead of copying it at each step. An empty selection
    // leaves what was offered before.
    QClipboard *clipboard = QGuiApplication::clipboard();
    const qint64 length = selectionEnd() - selectionStart();
    if (clipboard->supportsSelection() && length > 0 && length <= kLargestPrimary)
        clipboard->setText(m_store.text(selectionStart(), selectionEnd()), QClipboard::Selection);
}

void SpanView::selectAll()
{
    setSelection(0, m_store.size());
    claimSelection();
}

// --- Where things are --------------------------------------------------------------------

qint64 SpanView::firstRow() const
{
    return verticalScrollBar()->value();
}

qint64 SpanView::firstLine() const
{
    return m_wrap ? lineOfRow(firstRow()).first : firstRow();
}

bool SpanView::setWrapping(bool on)
{
    if (on != m_wrap) {
        // The top line is read while the scroll bar still counts in the old way, lines or rows.
        // m_rowsUnits at 0 forces a new count, and the bars get their new range before setTopLine,
        // since a scroll bar cuts a value down to its range.
        const qint64 top = firstLine();
        m_wrap = on;
        m_rowsUnits = 0;
        setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        if (on)
            horizontalScrollBar()->setValue(0);
        updateScrollBars();
        setTopLine(top);
        viewport()->update();
    }
    return true;
}

qint64 SpanView::rowUnits() const
{
    // As many as the widest letter fits, so that a row's text stays in the window.
    const int widest = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('W')));
    // A window of 800 pixels with 2 left of the text and a W of 10 gives (800 - 2 - 2) / 10 = 79
    // units. In a very narrow window a row still keeps 8, whether they fit or not.
    return std::max<qint64>(8, (viewport()->width() - textLeft() - 2) / widest);
}

qint64 SpanView::rowsOfLine(qint64 line) const
{
    // m_rowsUnits has to be set, so countRows runs first. A character never has more UTF-16 units
    // than UTF-8 bytes, so short lines need no unit count. For the others the division rounds up:
    // 200 units at 80 to a row are (200 + 79) / 80 = 3 rows.
    const qint64 start = m_store.lineStart(line);
    const qint64 end = m_store.lineEnd(line);
    // A line of fewer bytes than a row holds units is one row.
    if (end - start <= m_rowsUnits)
        return 1;
    return std::max<qint64>(1, (m_store.unitAt(end) - m_store.unitAt(start) + m_rowsUnits - 1)
                                   / m_rowsUnits);
}

void SpanView::countRows() const
{
    const qint64 units = rowUnits();
    // m_rowsUnits tells for which row length the counts hold. When the window, the font or the
    // margin changes it, the next caller has the rows counted again. 0 never matches, as rowUnits
    // gives 8 or more.
    if (m_rowsUnits == units)
        return;
    m_rowsUnits = units;
    m_tall.clear();
    // One pass over the bytes: the lines longer than a row, then their units.
    const qint64 size = m_store.size();
    const char *text = m_store.range(0, size);
    qint64 line = 0;
    for (qint64 start = 0; start <= size;) {
        const void *found = std::memchr(text + start, '\n', std::size_t(size - start));
        const qint64 end = found ? static_cast<const char *>(found) - text : size;
        // Bytes decide cheaply which lines may be tall; a line with many multi-byte characters can
        // still turn out to be one row and is then left out of m_tall.
        if (end - start > units) {
            const qint64 rows = rowsOfLine(line);
            if (rows > 1)
                m_tall.push_back({line, rows});
        }
        ++line;
        start = end + 1;
    }
    recountRows(-1, -1, -1);
}

void SpanView::recountRows(qint64 firstLine, qint64 lastLine, qint64 newLastLine) const
{
    std::size_t changedFrom = 0; // the first entry whose rows before it may be others now
    if (firstLine >= 0) {
        // The lines from firstLine to lastLine became those to newLastLine; the ones after
        // them moved by as many lines.
        const qint64 moved = newLastLine - lastLine;
        const auto from = std::lower_bound(m_tall.begin(), m_tall.end(), firstLine,
                                           [](const TallLine &t, qint64 l) { return t.line < l; });
        const auto to = std::upper_bound(from, m_tall.end(), lastLine,
                                         [](qint64 l, const TallLine &t) { return l < t.line; });
        std::vector<TallLine> now;
        for (qint64 line = firstLine; line <= newLastLine; ++line) {
            const qint64 rows = rowsOfLine(line);
            if (rows > 1)
                now.push_back({line, rows});
        }
        changedFrom = std::size_t(from - m_tall.begin());
        // Typing within a line mostly leaves every count as it was: nothing to add up again.
        if (moved == 0 && m_extraBefore.size() == m_tall.size() + 1
            && std::equal(from, to, now.begin(), now.end(),
                          [](const TallLine &a, const TallLine &b) {
                              return a.line == b.line && a.rows == b.rows;
                          }))
            return;
        for (auto after = to; after != m_tall.end(); ++after)
            after->line += moved;
        m_tall.insert(m_tall.erase(from, to), now.begin(), now.end());
    }
    // The rows before each tall line, added up from the first that changed.
    m_extraBefore.resize(m_tall.size() + 1);
    // The sums before the first changed entry still hold, so adding goes on from the entry before
    // it: its sum plus the rows it has beyond one.
    qint64 extra = changedFrom == 0
                       ? 0
                       : m_extraBefore[changedFrom - 1] + m_tall[changedFrom - 1].rows - 1;
    for (std::size_t i = changedFrom; i < m_tall.size(); ++i) {
        m_extraBefore[i] = extra;
        extra += m_tall[i].rows - 1;
    }
    m_extraBefore[m_tall.size()] = extra;
}

qint64 SpanView::rowStartOf(qint64 line) const
{
    const auto tall = std::lower_bound(m_tall.begin(), m_tall.end(), line,
                                       [](const TallLine &t, qint64 l) { return t.line < l; });
    return line + m_extraBefore[std::size_t(tall - m_tall.begin())];
}

qint64 SpanView::rowCount() const
{
    if (!m_wrap)
        return m_store.lineCount();
    countRows();
    return m_store.lineCount() + m_extraBefore.back();
}

std::pair<qint64, qint64> SpanView::lineOfRow(qint64 row) const
{
    if (!m_wrap)
        return {std::clamp<qint64>(row, 0, m_store.lineCount() - 1), 0};
    row = std::clamp<qint64>(row, 0, rowCount() - 1);
    // The tall lines before the row: the first whose start is past it, less one.
    std::size_t low = 0;
    std::size_t high = m_tall.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (m_tall[mid].line + m_extraBefore[mid] <= row)
            low = mid + 1;
        else
            high = mid;
    }
    if (low > 0) {
        const TallLine &tall = m_tall[low - 1];
        const qint64 start = tall.line + m_extraBefore[low - 1];
        if (row < start + tall.rows)
            return {tall.line, row - start};
    }
    return {row - m_extraBefore[low], 0};
}

qint64 SpanView::rowOf(qint64 byte) const
{
    const qint64 line = m_store.lineOf(std::clamp<qint64>(byte, 0, m_store.size()));
    if (!m_wrap)
        return line;
    countRows();
    const qint64 rows = rowsOfLine(line);
    const qint64 within = rows == 1
                              ? 0
                              : (m_store.unitAt(byte) - m_store.unitAt(m_store.lineStart(line)))
                                    / m_rowsUnits;
    // A caret at the end of a line that fills its last row exactly would count as one row further:
    // 160 units at 80 to a row give 160 / 80 = 2, where the line has rows 0 and 1. The lower of
    // the two keeps it on the last row.
    return rowStartOf(line) + std::min(within, rows - 1);
}

SpanView::Shown SpanView::shownRow(qint64 row) const
{
    const auto [line, part] = lineOfRow(row);
    if (!m_wrap)
        return shown(line);
    Shown shown;
    shown.line = line;
    const qint64 start = m_store.lineStart(line);
    const qint64 end = m_store.lineEnd(line);
    const qint64 startUnit = m_store.unitAt(start);
    const qint64 rows = rowsOfLine(line);
    // A row's end is worked out just as the next row's start, so no character is lost or shown
    // twice where they meet. At 80 units to a row, part 1 of a 200-unit line runs from unit 80 to
    // 160, and toLineEnd stays false.
    shown.from = part == 0 ? start : std::min(end, m_store.byteAt(startUnit + part * m_rowsUnits));
    shown.to = part + 1 >= rows
                   ? end
                   : std::min(end, m_store.byteAt(startUnit + (part + 1) * m_rowsUnits));
    shown.toLineEnd = shown.to == end;
    shown.text = m_store.text(shown.from, shown.to);
    return shown;
}

qint64 SpanView::column() const
{
    return horizontalScrollBar()->value();
}

int SpanView::textLeft() const
{
    // The margin for problem signs is there only while there are marks, so a change of m_marks
    // moves the text and, when wrapping, may change how many units a row takes.
    return (m_lineNumbers ? m_numbersWidth : 0) + (m_marks.empty() ? 0 : kProblemMarginWidth)
           + kTextPad;
}

void SpanView::markProblems(const std::vector<std::pair<qint64, qint64>> &ranges)
{
    m_marks = ranges;
    // paintEvent finds marks by binary search, so they have to be in order of their start. replace
    // keeps that order.
    std::sort(m_marks.begin(), m_marks.end());
    updateScrollBars();
    viewport()->update();
}

void SpanView::markPair(const std::vector<std::pair<qint64, qint64>> &ranges)
{
    if (ranges.empty() && m_pair.empty())
        return;
    // The rows of the boxes gone and of the new ones.
    using Ranges = std::vector<std::pair<qint64, qint64>>;
    for (const Ranges *pairs : {static_cast<const Ranges *>(&m_pair), &ranges}) {
        for (const auto &[start, end] : *pairs)
            updateRows(rowOf(std::min(start, m_store.size())),
                       rowOf(std::min(end, m_store.size())));
    }
    m_pair = ranges;
}

void SpanView::updateRows(qint64 from, qint64 to)
{
    const qint64 first = firstRow();
    // Rows outside the window are cut off, and a stretch wholly outside it paints nothing. With
    // row 100 at the top, rows 98 to 101 give top 0 and bottom 2, the window's first two rows. The
    // 1 added to the height's rows takes in a row that shows in part.
    const qint64 top = std::max<qint64>(from - first, 0);
    const qint64 bottom = std::min<qint64>(to - first + 1, viewport()->height() / m_lineHeight + 1);
    if (bottom > top)
        viewport()->update(QRect(0, int(top * m_lineHeight), viewport()->width(),
                                 int((bottom - top) * m_lineHeight)));
}

int SpanView::fullRows() const
{
    // A row that shows in part is left out, so showCaret brings the caret to a row that shows
    // whole.
    return std::max(1, viewport()->height() / m_lineHeight);
}

int SpanView::fittingColumns() const
{
    const int average = std::max(1, fontMetrics().averageCharWidth());
    return std::max(1, (viewport()->width() - textLeft()) / average);
}

SpanView::Shown SpanView::shown(qint64 line) const
{
    Shown part;
    part.line = line;
    const qint64 start = m_store.lineStart(line);
    const qint64 end = m_store.lineEnd(line);
    // column counts the units scrolled off on the left. In a line shorter than that, byteAt would
    // land in a later line, so the line's end cuts it off and the part is empty.
    const qint64 from = column() == 0 ? start : m_store.byteAt(m_store.unitAt(start) + column());
    part.from = std::min(from, end);
    // As many characters as the narrowest could fill the width with.
    const int narrowest = std::max(2, fontMetrics().horizontalAdvance(QLatin1Char('.')) / 2);
    // Enough units to fill the width even with narrow letters, so a very long line is decoded
    // about as far as it can show. With 798 pixels and a dot of 6, narrowest is 3 and room is 798
    // / 3 + 8 = 274 units.
    const qint64 room = (viewport()->width() - textLeft()) / narrowest + 8;
    part.to = end - part.from <= room
                  ? end
                  : std::min(end, m_store.byteAt(m_store.unitAt(part.from) + room));
    part.toLineEnd = part.to == end;
    part.text = m_store.text(part.from, part.to);
    return part;
}

qint64 SpanView::byteInShown(const Shown &part, int unit) const
{
    unit = std::clamp(unit, 0, int(part.text.size()));
    return part.from + Utf8LengthOf(QStringView(part.text).left(unit));
}

int SpanView::unitInShown(const Shown &part, qint64 byte) const
{
    byte = std::clamp(byte, part.from, part.to);
    return int(m_store.unitAt(byte) - m_store.unitAt(part.from));
}

// Lays out one part as a single line, or hands back a layout kept from before. Kept layouts are
// found by their text and, with highlighting, the styler's state before it, so equal rows share
// one wherever they stand. The result is shared so that a caller's layout lives on when a later
// call clears the cache. part must be current, since its offsets are used on m_store.
std::shared_ptr<const QTextLayout> SpanView::layOut(const Shown &part, const QString &preedit,
                                                    int preeditAt) const
{
    // Layouts kept are for one width, font and set of colours; a few hundred rows' at most.
    const QRgb ink = palette().color(QPalette::Base).rgb();
    // The cache is emptied as a whole rather than entry by entry. Font changes empty it in
    // changeEvent, as the font is not compared here.
    if (m_laidOutWidth != viewport()->width() || m_laidOutInk != ink
        || m_laidOut.size() > kMostLaidOut) {
        m_laidOut.clear();
        m_laidOutWidth = viewport()->width();
        m_laidOutInk = ink;
    }
    // Text being composed and given formats are not part of the key, so such layouts are made each
    // time.
    const bool kept = preedit.isEmpty() && !isFormatted();

    // The part's colours, in runs of one style.
    QList<QTextLayout::FormatRange> formats;
    const qint64 length = part.to - part.from;
    QString key; // set when the layout is kept
    if (kept && !m_highlighting) {
        key = part.text + QStringLiteral("\x1-");
        if (const auto found = m_laidOut.constFind(key); found != m_laidOut.cend())
            return found->layout;
    }
    std::vector<std::uint8_t> styles;
    bool dark = false;
    if (isFormatted()) {
        styles.assign(m_styles.begin() + part.from, m_styles.begin() + part.to);
    } else if (m_highlighting && length > 0) {
        styles.resize(std::size_t(length));
        // The state before a part is looked for once for each version of the text: a part
        // is laid out several times for one step (the caret, hit tests, the paint).
        // A wrapped line's row starts where the row before it, laid out just before, ended.
        if (m_stateBefore.from != part.from || m_stateBefore.version != m_store.version()) {
            if (m_stateAfter.from == part.from && m_stateAfter.version == m_store.version()) {
                m_stateBefore = m_stateAfter;
            } else {
                const qint64 back = std::min<qint64>(part.from, htmlstyle::kStateLookBack);
                m_stateBefore = {
                    part.from, m_store.version(),
                    htmlstyle::StateAfter(m_store.range(part.from - back, back), long(back))};
            }
        }
        const htmlstyle::State state = m_stateBefore.state;
        if (kept) {
            key = part.text + QChar(u'\x1') + QChar(char16_t(int(state)));
            if (const auto found = m_laidOut.constFind(key); found != m_laidOut.cend()) {
                // Leaves the state after this part as StyleBytes would have, so the next row of a
                // wrapped line finds it without looking back.
                m_stateAfter = {part.to, m_store.version(), found->after};
                return found->layout;
            }
        }
        m_stateAfter = {part.to, m_store.version(),
                        htmlstyle::StyleBytes(m_store.range(part.from, length), long(length), state,
                                              styles.data())};
        dark = palette().color(QPalette::Base).lightness() < 128;
    }
    auto formatOf = [&](std::uint8_t style) {
        QTextCharFormat format;
        if (isFormatted()) {
            const TextFormat &given = m_formats[style - 1];
            if (!given.font.isEmpty())
                format.setFontFamilies({given.font});
            if (given.points > 0)
                format.setFontPointSize(given.points);
            format.setFontWeight(given.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(given.italic);
            format.setFontUnderline(given.underline);
            format.setFontStrikeOut(given.strike);
            if (given.coloured)
                format.setForeground(QColor(given.colour));
        } else {
            format.setForeground(
                QColor(dark ? htmlstyle::kDarkColours[style] : htmlstyle::kLightColours[style]));
            if (style == htmlstyle::Comment)
                format.setFontItalic(true);
        }
        return format;
    };
    const char *bytes = styles.empty() ? nullptr : m_store.range(part.from, length);
    int unit = 0;
    int runStart = 0;
    // Goes one step past the last byte to close the last run. Styles go by bytes while the ranges
    // count in UTF-16 units, kept in unit. In ASCII the styles 1 1 0 2 give a range of 2 units at
    // 0 and one of 1 unit at 3; the 0 between gets none.
    for (qint64 i = 0; i <= qint64(styles.size()); ++i) {
        const bool ends = i == qint64(styles.size()) || (i > 0 && styles[i] != styles[i - 1]);
        if (ends && i > 0 && styles[i - 1] != 0)
            formats.append({runStart, unit - runStart, formatOf(styles[i - 1])});
        if (ends)
            runStart = unit;
        if (i < qint64(styles.size())) {
            unit += utf8::UnitsOf(bytes[i]);
        }
    }
    auto layout = std::make_shared<QTextLayout>(part.text, font(), viewport());
    // A layout kept keeps its glyphs too: else drawing it shapes its text again.
    layout->setCacheEnabled(!key.isEmpty());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(kTabColumns * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    layout->setTextOption(option);
    if (!preedit.isEmpty())
        layout->setPreeditArea(preeditAt, preedit);
    layout->setFormats(formats);
    layout->beginLayout();
    // NoWrap keeps the whole part on this one line even where it is wider than the width set, so
    // callers use lineAt(0).
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(viewport()->width());
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    if (!key.isEmpty())
        m_laidOut.insert(key, {layout, m_stateAfter.state});
    return layout;
}

qreal SpanView::xOf(qint64 byte) const
{
    const Shown part = shownRow(rowOf(byte));
    if (byte < part.from)
        return -1;
    const auto layout = layOut(part);
    return layout->lineAt(0).cursorToX(unitInShown(part, byte));
}

qint64 SpanView::byteAtPoint(QPointF point) const
{
    // floor and not a cast, which rounds toward zero: at y = -5 and rows of 20 the result is -1,
    // the row above the window, instead of 0. The sum is then held within the text's rows.
    const qint64 row = qint64(std::floor(point.y() / m_lineHeight));
    const Shown part = shownRow(std::clamp<qint64>(firstRow() + row, 0, rowCount() - 1));
    const qreal x = point.x() - textLeft();
    if (x <= 0)
        return part.from;
    const auto layout = layOut(part);
    const int unit = layout->lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
    return byteInShown(part, unit);
}

// --- Scrolling ---------------------------------------------------------------------------

void SpanView::updateMetrics()
{
    QFontMetricsF metrics(font());
    qreal height = metrics.height();
    // All rows have one height, so it is that of the tallest font among the formats. Formats with
    // neither a font nor a size of their own use the view's font and are passed over.
    for (const TextFormat &format : m_formats) {
        if (format.points <= 0 && format.font.isEmpty())
            continue;
        QFont larger = font();
        if (!format.font.isEmpty())
            larger.setFamilies({format.font});
        if (format.points > 0)
            larger.setPointSizeF(format.points);
        height = std::max(height, QFontMetricsF(larger).height());
    }
    m_lineHeight = std::max(1, int(std::ceil(height)));
    const int digits = std::max(4, int(QString::number(m_store.lineCount()).size()));
    m_numbersWidth = fontMetrics().horizontalAdvance(QLatin1Char('_') + QString(digits, '9'));
    updateScrollBars();
    viewport()->update();
}

void SpanView::updateScrollBars()
{
    // The width of the numbers comes first, since textLeft uses it, and the number of fitting
    // columns and, when wrapping, of rows depends on that. It changes when the line count gains or
    // loses a digit beyond the fourth.
    const int digits = std::max(4, int(QString::number(m_store.lineCount()).size()));
    if (m_lineNumbers
        && m_numbersWidth
               != fontMetrics().horizontalAdvance(QLatin1Char('_') + QString(digits, '9')))
        m_numbersWidth = fontMetrics().horizontalAdvance(QLatin1Char('_') + QString(digits, '9'));
    const int rows = fullRows();
    QScrollBar *vertical = verticalScrollBar();
    vertical->setRange(0, int(std::max<qint64>(0, rowCount() - rows)));
    vertical->setPageStep(rows);
    vertical->setSingleStep(1);
    const int fit = fittingColumns();
    QScrollBar *horizontal = horizontalScrollBar();
    // The text can be scrolled until about half the window is empty: a longest line of 500 with
    // 100 columns fitting gives a maximum of 450.
    horizontal->setRange(
        0, m_wrap ? 0 : int(std::clamp<qint64>(m_store.longestLine() - fit / 2, 0, INT_MAX)));
    horizontal->setPageStep(fit);
    horizontal->setSingleStep(std::max(1, fit / 20));
}

void SpanView::showCaret()
{
    // Scrolls just as far as needed: up to put the row at the top, down to put it at the bottom.
    // With row 10 on top and 30 full rows, a caret on row 45 sets the bar to 45 - 30 + 1 = 16.
    const qint64 row = rowOf(m_caret);
    QScrollBar *vertical = verticalScrollBar();
    if (row < vertical->value())
        vertical->setValue(int(row));
    else if (row >= vertical->value() + fullRows())
        vertical->setValue(int(row - fullRows() + 1));
    if (m_wrap)
        return;
    const qint64 line = m_store.lineOf(m_caret);

    QScrollBar *horizontal = horizontalScrollBar();
    const qint64 caretColumn = m_store.unitAt(m_caret) - m_store.unitAt(m_store.lineStart(line));
    const int fit = fittingColumns();
    const qreal width = viewport()->width() - textLeft() - 2;
    qint64 wanted = column();
    if (caretColumn < wanted) {
        wanted = std::max<qint64>(0, caretColumn - fit / 4);
    } else {
        qreal x = xOf(m_caret);
        if (x < 0 || x > width) {
            wanted = std::max<qint64>(0, caretColumn - fit * 2 / 3);
            // Wide characters: closer until the caret shows.
            for (int tries = 0; tries < 8; ++tries) {
                // The maximum is raised first, since the bar would cut the value down to it, and
                // the value is set within the loop because xOf measures from the column now
                // scrolled to. Further tries halve what is left: a caret at column 300 with 90
                // fitting starts at 300 - 60 = 240, then 270, then 285.
                horizontal->setMaximum(std::max<int>(horizontal->maximum(), int(wanted)));
                horizontal->setValue(int(wanted));
                x = xOf(m_caret);
                if (x >= 0 && x <= width)
                    break;
                wanted += std::max<qint64>(1, (caretColumn - wanted) / 2);
            }
        }
    }
    horizontal->setMaximum(std::max<int>(horizontal->maximum(), int(wanted)));
    horizontal->setValue(int(wanted));
}

void SpanView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void SpanView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void SpanView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // Kept layouts hold the glyphs of the old font and the colours of the old palette.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        m_laidOut.clear();
    if (event->type() == QEvent::FontChange)
        updateMetrics();
    else if (event->type() == QEvent::PaletteChange)
        viewport()->update();
}

// --- Painting ----------------------------------------------------------------------------

void SpanView::paintEvent(QPaintEvent *)
{
    // Paints the rows from the top one down, the last maybe in part. Within a row the order is
    // number, sign, text with its selection, problem waves, tag boxes, selected line break, drop
    // caret and caret, so later ones lie over earlier ones.
    QPainter painter(viewport());
    const QPalette colours = palette();
    const QRect area = viewport()->rect();
    painter.fillRect(area, colours.color(QPalette::Base));
    const int left = textLeft();
    if (m_lineNumbers)
        painter.fillRect(QRect(0, 0, m_numbersWidth, area.height()),
                         colours.color(QPalette::Window));
    const qint64 first = firstRow();
    const qint64 caretRow = rowOf(m_caret);
    const qint64 dropRow = m_dropCaret >= 0 ? rowOf(m_dropCaret) : -1;
    const qint64 rowTotal = rowCount();
    const qint64 selectedFrom = selectionStart();
    const qint64 selectedTo = selectionEnd();
    QTextCharFormat selected;
    selected.setBackground(colours.color(QPalette::Highlight));
    selected.setForeground(colours.color(QPalette::HighlightedText));
    const qreal spaceWidth = fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int rows = area.height() / m_lineHeight + 1;
    for (int row = 0; row < rows && first + row < rowTotal; ++row) {
        const auto [line, rowInLine] = lineOfRow(first + row);
        const int y = row * m_lineHeight;
        // A wrapped line's number and sign on its first row.
        if (m_lineNumbers && rowInLine == 0) {
            painter.setPen(colours.color(QPalette::PlaceholderText));
            painter.drawText(QRect(0, y, m_numbersWidth - kTextPad, m_lineHeight),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));
        }
        const Shown part = shownRow(first + row);
        if (!m_marks.empty() && rowInLine == 0) {
            // A sign beside a line where a problem begins.
            const qint64 lineStart = m_store.lineStart(line);
            // -1 sorts before the end of a real mark, so the search finds the first mark that
            // begins at the line's start or after it; that one then has to begin on this line.
            const auto mark = std::lower_bound(m_marks.begin(), m_marks.end(),
                                               std::pair<qint64, qint64>{lineStart, -1});
            if (mark != m_marks.end() && mark->first <= m_store.lineEnd(line)) {
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(kProblemColour));
                const int left = m_lineNumbers ? m_numbersWidth : 0;
                const qreal size = std::min(8, m_lineHeight - 4);
                painter.drawEllipse(QRectF(left + (kProblemMarginWidth - size) / 2,
                                           y + (m_lineHeight - size) / 2, size, size));
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setBrush(Qt::NoBrush);
            }
        }
        // On the caret's row the caret may still be scrolled out sideways, so its byte is tested
        // against the part.
        const bool caretShown = first + row == caretRow && m_caret >= part.from
                                && m_caret <= part.to;
        const int caretUnit = caretShown ? unitInShown(part, m_caret) : 0;
        const auto layout = layOut(part, caretShown ? m_preedit : QString(), caretUnit);
        QList<QTextLayout::FormatRange> selections;
        if (selectedFrom < part.to && selectedTo > part.from) {
            const int from = unitInShown(part, std::max(selectedFrom, part.from));
            const int to = unitInShown(part, std::min(selectedTo, part.to));
            selections.append({from, to - from, selected});
        }
        // Keeps the text from being painted over the numbers and signs on the left. The clip is
        // taken off at the end of each row so that the next row's number and sign can be painted.
        painter.setClipRect(QRect(left, y, area.width() - left, m_lineHeight));
        painter.setPen(colours.color(QPalette::Text));
        layout->draw(&painter, QPointF(left, y), selections);
        const QTextLine shownLine = layout->lineAt(0);
        // A wavy line under each problem, as far as it shows.
        for (auto mark = std::lower_bound(m_marks.begin(), m_marks.end(),
                                          std::pair<qint64, qint64>{part.from - 4096, -1});
             mark != m_marks.end() && mark->first <= part.to; ++mark) {
            // The search begins 4096 bytes before the part because a mark begun earlier may reach
            // into it; those that end before it are passed over. A mark of no length is given one
            // character, so it can be seen.
            const qint64 end = std::max(mark->second, m_store.characterAfter(mark->first));
            if (end < part.from)
                continue;
            const qreal from = shownLine.cursorToX(unitInShown(part, mark->first));
            const qreal to = shownLine.cursorToX(unitInShown(part, end));
            const qreal base = y + shownLine.ascent() + 2;
            QPainterPath wave;
            wave.moveTo(left + from, base);
            for (qreal x = from; x < to; x += 2)
                wave.lineTo(left + x + 2, base + (int(x - from) % 4 == 0 ? 2 : 0));
            painter.setPen(QPen(QColor(kProblemColour), 1));
            painter.drawPath(wave);
        }
        // A box around each tag of the pair, as far as it shows.
        for (const auto &[start, end] : m_pair) {
            if (end < part.from || start > part.to)
                continue;
            const qreal from = shownLine.cursorToX(unitInShown(part, std::max(start, part.from)));
            const qreal to = shownLine.cursorToX(unitInShown(part, std::min(end, part.to)));
            QColor fill(kTagPairColour);
            fill.setAlpha(40);
            painter.setPen(QPen(QColor(kTagPairColour), 1));
            painter.setBrush(fill);
            painter.drawRect(QRectF(left + from, y, to - from, m_lineHeight - 1));
            painter.setBrush(Qt::NoBrush);
        }
        // A selected line break shows as a little selected room after the line.
        if (part.toLineEnd && selectedFrom <= part.to && selectedTo > part.to)
            painter.fillRect(
                QRectF(left + shownLine.naturalTextWidth(), y, spaceWidth, m_lineHeight),
                colours.color(QPalette::Highlight));
        if (first + row == dropRow && m_dropCaret >= part.from && m_dropCaret <= part.to) {
            const qreal x = shownLine.cursorToX(unitInShown(part, m_dropCaret));
            painter.fillRect(QRectF(left + x, y, 1, m_lineHeight), colours.color(QPalette::Text));
        }
        if (caretShown && hasFocus() && m_caretOn) {
            // The caret stands after the text being composed, which the layout holds at caretUnit.
            const int at = caretUnit + (m_preedit.isEmpty() ? 0 : int(m_preedit.size()));
            const qreal x = shownLine.cursorToX(at);
            if (m_overwrite)
                painter.fillRect(QRectF(left + x, y + m_lineHeight - 2, spaceWidth, 2),
                                 colours.color(QPalette::Text));
            else
                painter.fillRect(QRectF(left + x, y, 1, m_lineHeight),
                                 colours.color(QPalette::Text));
        }
        painter.setClipping(false);
    }
}

void SpanView::restartBlink()
{
    // Shows the caret at once after a move, whatever the blink's phase. The flash time is for on
    // and off together, so 1000 ms makes the timer fire every 500; at 0 the timer stops and the
    // caret stays on.
    m_caretOn = true;
    const int period = QGuiApplication::styleHints()->cursorFlashTime();
    if (period > 0 && hasFocus())
        m_blink.start(period / 2);
    else
        m_blink.stop();
}

void SpanView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
    viewport()->update();
}

void SpanView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_blink.stop();
    viewport()->update();
}

// --- Keys --------------------------------------------------------------------------------

bool SpanView::event(QEvent *event)
{
    if (AnswerShortcutOverride(event))
        return true;
    const bool handled = QAbstractScrollArea::event(event);
    // Either call may leave the view without a client: the text moved to another view.
    if (m_client && event->type() == QEvent::KeyPress)
        m_client->viewKeyHandled(static_cast<QKeyEvent *>(event));
    if (m_client)
        m_client->viewEventHandled();
    return handled;
}

bool SpanView::focusNextPrevChild(bool next)
{
    Q_UNUSED(next);
    // Refusing to move the focus makes Qt deliver Tab and Backtab to keyPressEvent, where they
    // type and indent.
    return false;
}

void SpanView::keyPressEvent(QKeyEvent *event)
{
    // Keys are tried in order: editing commands, then the moves of kMoves, then typed text. What
    // nothing takes is ignored and goes on to the parent widget. Paste, undo and redo are only
    // asked of m_client; without one they do nothing.
    if (IsMenuMnemonic(event)) {
        event->ignore();
        return;
    }
    struct KeyMove {
        QKeySequence::StandardKey key;
        Move move;
        bool extend;
    };
    static constexpr KeyMove kMoves[] = {
        {QKeySequence::MoveToNextChar, Move::CharRight, false},
        {QKeySequence::MoveToPreviousChar, Move::CharLeft, false},
        {QKeySequence::SelectNextChar, Move::CharRight, true},
        {QKeySequence::SelectPreviousChar, Move::CharLeft, true},
        {QKeySequence::MoveToNextWord, Move::WordRight, false},
        {QKeySequence::MoveToPreviousWord, Move::WordLeft, false},
        {QKeySequence::SelectNextWord, Move::WordRight, true},
        {QKeySequence::SelectPreviousWord, Move::WordLeft, true},
        {QKeySequence::MoveToNextLine, Move::LineDown, false},
        {QKeySequence::MoveToPreviousLine, Move::LineUp, false},
        {QKeySequence::SelectNextLine, Move::LineDown, true},
        {QKeySequence::SelectPreviousLine, Move::LineUp, true},
        {QKeySequence::MoveToNextPage, Move::PageDown, false},
        {QKeySequence::MoveToPreviousPage, Move::PageUp, false},
        {QKeySequence::SelectNextPage, Move::PageDown, true},
        {QKeySequence::SelectPreviousPage, Move::PageUp, true},
        {QKeySequence::MoveToStartOfLine, Move::LineStart, false},
        {QKeySequence::MoveToEndOfLine, Move::LineEnd, false},
        {QKeySequence::SelectStartOfLine, Move::LineStart, true},
        {QKeySequence::SelectEndOfLine, Move::LineEnd, true},
        {QKeySequence::MoveToStartOfDocument, Move::DocumentStart, false},
        {QKeySequence::MoveToEndOfDocument, Move::DocumentEnd, false},
        {QKeySequence::SelectStartOfDocument, Move::DocumentStart, true},
        {QKeySequence::SelectEndOfDocument, Move::DocumentEnd, true},
    };
    if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::Cut) {
        cut();
    } else if (event == QKeySequence::Paste) {
        if (m_client)
            m_client->viewPasteAsked();
    } else if (event == QKeySequence::Undo) {
        if (m_client)
            m_client->viewUndoAsked();
    } else if (event == QKeySequence::Redo) {
        if (m_client)
            m_client->viewRedoAsked();
    } else if (event == QKeySequence::DeleteStartOfWord) {
        deleteBack(true);
    } else if (event == QKeySequence::DeleteEndOfWord) {
        deleteForward(true);
    } else if (event == QKeySequence::Delete) {
        deleteForward(false);
    } else if (event->key() == Qt::Key_Backspace
               && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        deleteBack(false);
    } else if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!m_overwrite);
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
               && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        typeText(QStringLiteral("\n"));
    } else if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
        if (m_store.lineOf(selectionStart()) != m_store.lineOf(selectionEnd()))
            indent(Indent::In);
        else
            typeText(QStringLiteral("\t"));
    } else if (event->key() == Qt::Key_Backtab) {
        indent(Indent::Out);
    } else {
        for (const KeyMove &move : kMoves) {
            if (event == move.key) {
                moveCaret(move.move, move.extend);
                return;
            }
        }
        const QString text = event->text();
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        // AltGr can arrive as Ctrl and Alt together, and the characters it makes are text. With
        // Ctrl alone the key is a shortcut that nothing here took, so it is not typed.
        const bool altGr = modifiers.testFlag(Qt::ControlModifier)
                           && modifiers.testFlag(Qt::AltModifier);
        if (!text.isEmpty() && text.at(0).isPrint()
            && (altGr || !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)))) {
            typeText(text);
        } else {
            event->ignore();
        }
    }
}

void SpanView::moveCaret(Move move, bool extend)
{
    const bool vertical = move == Move::LineUp || move == Move::LineDown || move == Move::PageUp
                          || move == Move::PageDown;
    // A run of vertical moves keeps aiming at the x where it began, so passing a short row doesn't
    // pull the caret left for good. -1 means none is set.
    if (vertical && m_wantedX < 0)
        m_wantedX = std::max<qreal>(0, xOf(m_caret));
    qint64 to = target(move);
    if (!extend && m_anchor != m_caret && (move == Move::CharLeft || move == Move::CharRight))
        to = move == Move::CharLeft ? selectionStart() : selectionEnd();
    if (move == Move::PageUp || move == Move::PageDown) {
        // The window moves by a page along with the caret, so the caret keeps its height in it
        // where the text is long enough.
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + (move == Move::PageUp ? -fullRows() : fullRows()));
    }
    const qreal wanted = m_wantedX;
    setSelection(extend ? m_anchor : to, to);
    m_wantedX = vertical ? wanted : -1;
    if (extend)
        claimSelection();
}

qint64 SpanView::target(Move move) const
{
    const qint64 line = m_store.lineOf(m_caret);
    // Up and down go by rows, a line's or a wrapped line's.
    const qint64 row = rowOf(m_caret);
    const qint64 rows = rowCount();
    auto onRow = [this, rows](qint64 other) {
        other = std::clamp<qint64>(other, 0, rows - 1);
        const Shown part = shownRow(other);
        const auto layout = layOut(part);
        const qint64 byte = byteInShown(part, layout->lineAt(0).xToCursor(m_wantedX));
        // The end of a row that a line goes on from is the next row's start: one before it.
        return byte == part.to && !part.toLineEnd && byte > part.from
                   ? m_store.characterStart(byte - 1)
                   : byte;
    };
    switch (move) {
    case Move::CharLeft:
        return m_caret > 0 ? m_store.characterStart(m_caret - 1) : 0;
    case Move::CharRight:
        return m_store.characterAfter(m_caret);
    case Move::WordLeft:
        return wordEdge(m_caret, false);
    case Move::WordRight:
        return wordEdge(m_caret, true);
    case Move::LineUp:
        // From the first row, up goes to the text's start; from the last row, down goes to its
        // end. Page moves do the same.
        return row == 0 ? 0 : onRow(row - 1);
    case Move::LineDown:
        return row + 1 >= rows ? m_store.size() : onRow(row + 1);
    case Move::PageUp:
        return row == 0 ? 0 : onRow(row - fullRows());
    case Move::PageDown:
        return row + 1 >= rows ? m_store.size() : onRow(row + fullRows());
    case Move::LineStart: {
        // The first character that is not blank, or from there the very start.
        const qint64 start = m_store.lineStart(line);
        const qint64 end = m_store.lineEnd(line);
        // In "  ab" the caret goes to column 2, and from column 2 to 0, so repeating the move
        // switches between the two. On a line of blanks text stops at the line's end.
        qint64 text = start;
        while (text < end && m_store.classAt(text) == CharClass::Space)
            ++text;
        return m_caret == text ? start : text;
    }
    case Move::LineEnd:
        return m_store.lineEnd(line);
    case Move::DocumentStart:
        return 0;
    case Move::DocumentEnd:
        return m_store.size();
    }
    return m_caret;
}

qint64 SpanView::wordEdge(qint64 byte, bool forward) const
{
    const qint64 size = m_store.size();
    if (forward) {
        if (byte >= size)
            return size;
        // Takes the run of one class at byte and the blanks after it: in "foo  bar" 0 goes to 5,
        // the b. A line break is taken by itself, so lines are crossed one at a time, past the
        // next one's leading blanks.
        const CharClass start = m_store.classAt(byte);
        if (start == CharClass::LineBreak)
            ++byte;
        else
            while (byte < size && m_store.classAt(byte) == start)
                ++byte;
        while (byte < size && m_store.classAt(byte) == CharClass::Space)
            ++byte;
        return byte;
    }
    // The other way round: blanks first, then the run before them, so in "foo  bar" 8 goes to 5
    // and 5 to 0. At a line break it stops just before the break, on the end of the line above.
    while (byte > 0 && m_store.classAt(byte - 1) == CharClass::Space)
        --byte;
    if (byte > 0) {
        const CharClass start = m_store.classAt(byte - 1);
        if (start == CharClass::LineBreak)
            return byte - 1;
        while (byte > 0 && m_store.classAt(byte - 1) == start)
            --byte;
    }
    return byte;
}

qint64 SpanView::wordEnd(qint64 byte) const
{
    // The end of the word (or run of punctuation) that holds byte, not the blanks after it.
    const qint64 size = m_store.size();
    if (byte >= size || m_store.classAt(byte) == CharClass::LineBreak)
        return std::min(byte, size);
    const CharClass kind = m_store.classAt(byte);
    while (byte < size && m_store.classAt(byte) == kind)
        ++byte;
    return byte;
}

void SpanView::typeText(const QString &text)
{
    qint64 start = selectionStart();
    qint64 end = selectionEnd();
    if (m_overwrite && start == end && !text.contains(QLatin1Char('\n'))) {
        // Over as many characters as are typed, within the line.
        const qint64 lineEnd = m_store.lineEnd(m_store.lineOf(start));
        // A typed character takes one in the text; the low half of a surrogate pair takes none, as
        // its high half did. At the line's end no more are taken, so the line break stays and the
        // rest is inserted.
        for (qsizetype i = 0; i < text.size() && end < lineEnd; ++i) {
            if (!text.at(i).isLowSurrogate())
                end = m_store.characterAfter(end);
        }
    }
    const qint64 after = replaceRange(start, end, text);
    setSelection(after, after);
}

void SpanView::indent(Indent way)
{
    // The lines the selection touches; one it ends at the very start of is left alone.
    const qint64 first = m_store.lineOf(selectionStart());
    qint64 last = m_store.lineOf(selectionEnd());
    if (last > first && m_store.lineStart(last) == selectionEnd())
        --last;
    const bool selected = m_anchor != m_caret;
    qint64 anchor = m_anchor;
    qint64 caret = m_caret;
    for (qint64 line = last; line >= first; --line) {
        const qint64 start = m_store.lineStart(line);
        qint64 end = start;
        if (way == Indent::In) {
            replaceRange(start, start, QStringLiteral("\t"));
        } else {
            // A tab, or up to a tab's width of blanks.
            if (m_store.at(start) == '\t')
                end = start + 1;
            // Blanks are taken only if the line begins with one, so a tab taken above is not
            // followed by blanks. Four blanks before an x all go, and of a blank followed by a tab
            // just the blank.
            while (end < m_store.lineEnd(line) && end - start < kTabColumns
                   && m_store.at(start) == ' ' && m_store.at(end) == ' ')
                ++end;
            if (end > start)
                replaceRange(start, end, QString());
        }
    }
    if (!selected) {
        anchor = caret = m_caret;
    } else {
        // replaceRange has moved m_anchor and m_caret with the text, so they are read again
        // instead of using the offsets from before the loop.
        anchor = m_anchor;
        caret = m_caret;
        // The selection runs from the start of its first line.
        if (anchor <= caret)
            anchor = m_store.lineStart(first);
        else
            caret = m_store.lineStart(first);
    }
    setSelection(anchor, caret);
}

void SpanView::deleteBack(bool word)
{
    if (m_anchor != m_caret) {
        // A selection is deleted as it is, whether a word or a character was asked for. start is
        // kept because replaceRange moves the selection's edges.
        const qint64 start = selectionStart();
        replaceRange(start, selectionEnd(), QString());
        setSelection(start, start);
        return;
    }
    if (m_caret == 0)
        return;
    const qint64 from = word ? wordEdge(m_caret, false) : m_store.characterStart(m_caret - 1);
    replaceRange(from, m_caret, QString());
    // replace has moved the caret here already; setSelection is what scrolls to it and tells of
    // the move.
    setSelection(from, from);
}

void SpanView::deleteForward(bool word)
{
    if (m_anchor != m_caret) {
        const qint64 start = selectionStart();
        replaceRange(start, selectionEnd(), QString());
        setSelection(start, start);
        return;
    }
    if (m_caret >= m_store.size())
        return;
    const qint64 to = word ? wordEdge(m_caret, true) : m_store.characterAfter(m_caret);
    const qint64 at = m_caret;
    replaceRange(at, to, QString());
    setSelection(at, at);
}

void SpanView::copy() const
{
    if (m_anchor != m_caret)
        QGuiApplication::clipboard()->setText(m_store.text(selectionStart(), selectionEnd()));
}

void SpanView::cut()
{
    if (m_anchor == m_caret)
        return;
    copy();
    const qint64 start = selectionStart();
    replaceRange(start, selectionEnd(), QString());
    setSelection(start, start);
}

void SpanView::paste(bool fromSelection)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(
        fromSelection ? QClipboard::Selection : QClipboard::Clipboard);
    if (!CarriesPastableText(data))
        return;
    const qint64 after = replaceRange(selectionStart(), selectionEnd(), PastableText(data));
    setSelection(after, after);
}

// --- The mouse ---------------------------------------------------------------------------

void SpanView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const qint64 at = byteAtPoint(event->position());
    m_wantedX = -1;
    if (event->button() == Qt::LeftButton) {
        // Qt has no event for a third click: it is a press that comes within the double-click
        // interval after the double click, which started m_sinceDoubleClick. The timer is ended
        // here, so a later press does not count as a third one again.
        const bool third = m_sinceDoubleClick.isValid()
                           && m_sinceDoubleClick.elapsed()
                                  < QGuiApplication::styleHints()->mouseDoubleClickInterval();
        m_sinceDoubleClick.invalidate();
        m_byWords = false;
        if (third) {
            // A third click: the whole line.
            const qint64 line = m_store.lineOf(at);
            setSelection(m_store.lineStart(line), m_store.lineStart(line + 1));
            m_dragging = false;
            claimSelection();
            return;
        }
        m_dragging = true;
        setSelection(event->modifiers() & Qt::ShiftModifier ? m_anchor : at, at);
    } else if (event->button() == Qt::MiddleButton
               && QGuiApplication::clipboard()->supportsSelection()) {
        // The caret goes to the point first, so the primary selection is put in there and no
        // selected text is replaced.
        setSelection(at, at);
        paste(true);
    }
}

void SpanView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Qt sends the second of two quick presses as this event, so for other buttons it has to
        // be handled as a press, or a second quick middle click would paste nothing.
        mousePressEvent(event);
        return;
    }
    const qint64 at = byteAtPoint(event->position());
    qint64 start = at;
    qint64 end = at;
    const qint64 size = m_store.size();
    if (at < size && m_store.classAt(at) != CharClass::LineBreak) {
        const CharClass kind = m_store.classAt(at);
        while (start > 0 && m_store.classAt(start - 1) == kind)
            --start;
        while (end < size && m_store.classAt(end) == kind)
            ++end;
    }
    setSelection(start, end);
    m_wordAnchorEnd = end;
    m_dragging = true;
    m_byWords = true;
    m_sinceDoubleClick.start();
    claimSelection();
}

void SpanView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    m_lastMouse = event->position().toPoint();
    const QRect area = viewport()->rect();
    if (!area.contains(m_lastMouse)) {
        QScrollBar *vertical = verticalScrollBar();
        if (m_lastMouse.y() < 0)
            vertical->setValue(vertical->value() - 1);
        else if (m_lastMouse.y() > area.height())
            vertical->setValue(vertical->value() + 1);
        QScrollBar *horizontal = horizontalScrollBar();
        if (m_lastMouse.x() < textLeft())
            horizontal->setValue(horizontal->value() - horizontal->singleStep());
        else if (m_lastMouse.x() > area.width())
            horizontal->setValue(horizontal->value() + horizontal->singleStep());
        if (!m_autoScroll.isActive())
            m_autoScroll.start();
    } else {
        m_autoScroll.stop();
    }
    // Held inside the window, so the selection reaches to text on show and grows only as fast as
    // the window scrolls.
    const QPoint inside(std::clamp(m_lastMouse.x(), 0, area.width()),
                        std::clamp(m_lastMouse.y(), 0, std::max(0, area.height() - 1)));
    qint64 at = byteAtPoint(inside);
    qint64 anchor = m_anchor;
    if (m_byWords) {
        const qint64 wordStart = std::min(m_anchor, m_wordAnchorEnd);
        at = at < wordStart ? wordEdge(at + 1, false) : wordEnd(at);
        anchor = at < wordStart ? m_wordAnchorEnd : wordStart;
    }
    setSelection(anchor, at);
}

void SpanView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_autoScroll.stop();
    if (m_dragging)
        claimSelection();
    m_dragging = false;
}

void SpanView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_client)
        m_client->viewMenuAsked(event->globalPos());
}

// --- Drops -------------------------------------------------------------------------------

// Files dropped on the text go up to the frame, which opens them.
void SpanView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!takesDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

bool SpanView::takesDrop(const QMimeData *data)
{
    return DroppedFiles(data).isEmpty() && CarriesPastableText(data);
}

void SpanView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!takesDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    m_dropCaret = byteAtPoint(event->position());
    viewport()->update();
    event->acceptProposedAction();
}

void SpanView::dragLeaveEvent(QDragLeaveEvent *)
{
    m_dropCaret = -1;
    viewport()->update();
}

void SpanView::dropEvent(QDropEvent *event)
{
    m_dropCaret = -1;
    if (!takesDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    const qint64 at = byteAtPoint(event->position());
    const qint64 after = replaceRange(at, at, PastableText(event->mimeData()));
    // The dropped text is left selected. It goes in at the point without replacing the selection
    // there was.
    setSelection(at, after);
    // Reported as a copy whatever was proposed: after a move, the program dragged from would be
    // expected to delete its own text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setFocus(Qt::OtherFocusReason);
}

// --- Input methods -----------------------------------------------------------------------

void SpanView::inputMethodEvent(QInputMethodEvent *event)
{
    // The text settled on goes in before the new preedit is taken. m_preedit itself never enters
    // m_store; paintEvent has it laid out at the caret.
    if (!event->commitString().isEmpty())
        typeText(event->commitString());
    m_preedit = event->preeditString();
    viewport()->update();
    event->accept();
}

QVariant SpanView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Input methods count in UTF-16 units within the text around the caret: the caret's line,
    // or of a long line the stretch of it around the caret.
    const qint64 line = m_store.lineOf(m_caret);
    // The positions answered below count from this start, so they fit the surrounding text given.
    // With the caret at byte 50000 of a first line of 100000 bytes, the stretch runs from about
    // 45904 to 54096.
    const qint64 start = m_store.characterStart(
        std::max(m_store.lineStart(line), m_caret - kInputMethodReach));
    const qint64 end = m_store.characterStart(
        std::min(m_store.lineEnd(line), m_caret + kInputMethodReach));
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    case Qt::ImFont:
        return font();
    case Qt::ImCursorRectangle: {
        QRect box = characterBox(caretOffset());
        box.setWidth(1);
        return box.translated(viewport()->pos());
    }
    case Qt::ImSurroundingText:
        return m_store.text(start, end);
    case Qt::ImCursorPosition:
        return int(m_store.unitAt(m_caret) - m_store.unitAt(start));
    case Qt::ImAnchorPosition:
        return int(m_store.unitAt(std::clamp(m_anchor, start, end)) - m_store.unitAt(start));
    case Qt::ImCurrentSelection:
        return m_store.text(std::clamp(selectionStart(), start, end),
                            std::clamp(selectionEnd(), start, end));
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// --- What screen readers see -------------------------------------------------------------

QString SpanView::textIn(qint64 start, qint64 end) const
{
    // Here and in the methods below offsets count in UTF-16 units, turned into bytes on the way in
    // and back on the way out.
    return m_store.text(m_store.byteAt(start), m_store.byteAt(end));
}

std::pair<qint64, qint64> SpanView::selectionOffsets() const
{
    return {m_store.unitAt(selectionStart()), m_store.unitAt(selectionEnd())};
}

void SpanView::selectOffsets(qint64 anchor, qint64 caret)
{
    setSelection(m_store.byteAt(anchor), m_store.byteAt(caret));
}

void SpanView::replaceOffsets(qint64 start, qint64 end, const QString &text)
{
    const qint64 after = replaceRange(m_store.byteAt(start), m_store.byteAt(end), text);
    setSelection(after, after);
}

std::pair<qint64, qint64> SpanView::lineOffsets(qint64 offset) const
{
    const qint64 line = m_store.lineOf(m_store.byteAt(offset));
    return {m_store.unitAt(m_store.lineStart(line)), m_store.unitAt(m_store.lineEnd(line))};
}

QRect SpanView::characterBox(qint64 offset) const
{
    const qint64 byte = m_store.byteAt(offset);
    const qint64 row = rowOf(byte);
    const int y = int((row - firstRow()) * m_lineHeight);
    const Shown part = shownRow(row);
    const auto layout = layOut(part);
    const QTextLine shownLine = layout->lineAt(0);
    // -1 stands for a character scrolled out to the left. At a line's end both edges are the same,
    // and the box is made one pixel wide. A row above the window gives a negative y.
    const qreal x = byte < part.from ? -1 : shownLine.cursorToX(unitInShown(part, byte));
    const qreal right = shownLine.cursorToX(unitInShown(part, m_store.characterAfter(byte)));
    return QRect(int(textLeft() + x), y, std::max(1, int(right - x)), m_lineHeight);
}

qint64 SpanView::offsetAtPoint(QPoint point) const
{
    if (!viewport()->rect().contains(point))
        return -1;
    return m_store.unitAt(byteAtPoint(point));
}

void SpanView::showOffsets(qint64 start, qint64 end)
{
    // The start shows, and as much of the range after it as fits.
    const qint64 anchor = m_anchor;
    const qint64 caret = m_caret;
    // showCaret works on m_caret, so m_caret is lent to it and put back. The end comes first and
    // the start second, because the later scroll wins. No one is told, as the selection has not
    // changed.
    m_caret = m_store.byteAt(end);
    showCaret();
    m_caret = m_store.byteAt(start);
    showCaret();
    m_caret = caret;
    m_anchor = anchor;
    viewport()->update();
}
