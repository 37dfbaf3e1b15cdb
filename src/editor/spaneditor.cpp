/*
 * Adapts a SpanView to the Editor interface. The interface counts in UTF-16 units while the view
 * counts in UTF-8 bytes, so positions are turned from one to the other through the view's
 * TextStore on the way in and out; replaceRanges, utf8At and utf8Length stay in bytes. Changes
 * reach the view through replaceRange or load, and the view's signals come back as the editor's
 * own. The text counts as modified when it was marked so by hand or when the view is away from its
 * save point.
 */
#include "editor/spaneditor.h"

#include "editor/plainprint.h"
#include "editor/spanview.h"

#include <QKeyEvent>

#include <algorithm>
#include <string_view>

namespace {

// How much text a search that folds case or looks for whole words reads at a time, in bytes.
constexpr qint64 kSearchWindow = qint64(1) << 20;

// Whether the bytes from start to end make a word of their own: their first and last
// characters are of another kind than the characters beside them.
bool IsWholeWord(const TextStore &store, qint64 start, qint64 end)
{
    // The ends of the text count as word edges; testing for them first also keeps classAt from
    // being asked about byte -1 or a byte at size().
    const bool startsWord = start == 0 || store.classAt(start - 1) != store.classAt(start);
    const bool endsWord = end >= store.size() || store.classAt(end) != store.classAt(end - 1);
    return startsWord && endsWord;
}

} // namespace

SpanEditor::SpanEditor(SpanView *view)
    : m_view(view)
{
    connect(view, &SpanView::textChanged, this, [this] {
        countChange();
        tellHistory();
        tellModified();
    });
    connect(view, &SpanView::replaced, this, &Editor::textReplaced);
    connect(view, &SpanView::selectionMoved, this, &Editor::caretMoved);
    watchKeys(view);
    connect(view, &SpanView::keyHandled, this, &SpanEditor::keyHandled);
    connect(view, &SpanView::savePointChanged, this, [this](bool reached) {
        // Undoing back to the saved text clears a change marked by hand too.
        if (reached)
            m_markedModified = false;
        tellModified();
    });
}

SpanEditor::~SpanEditor()
{
    // The editor owns the view. m_view is null when the view was destroyed before, and deleting
    // null does nothing; methods here test it before use for the same reason.
    delete m_view.data();
}

QWidget *SpanEditor::widget() const
{
    return m_view;
}

QString SpanEditor::selectedText() const
{
    return m_view ? m_view->store().text(m_view->selectionStart(), m_view->selectionEnd())
                  : QString();
}

int SpanEditor::selectionStart() const
{
    return m_view ? int(m_view->store().unitAt(m_view->selectionStart())) : 0;
}

int SpanEditor::selectionLength() const
{
    if (!m_view)
        return 0;
    const auto [start, end] = m_view->selectionOffsets();
    return int(end - start);
}

bool SpanEditor::select(int start, int length)
{
    // The sum is made in 64 bits so that two large ints can't overflow. In a text of 10 units,
    // start 8 and length 3 give 11 and are refused with nothing changed, while start 10 and length
    // 0 put the caret at the end.
    if (!m_view || start < 0 || length < 0 || qint64(start) + length > this->length())
        return false;
    const TextStore &store = m_view->store();
    const qint64 anchor = store.byteAt(start);
    m_view->setSelection(anchor, length == 0 ? anchor : store.byteAt(qint64(start) + length));
    return true;
}

void SpanEditor::replaceSelection(const QString &text)
{
    if (!m_view)
        return;
    const qint64 after = m_view->replaceRange(m_view->selectionStart(), m_view->selectionEnd(),
                                              text);
    m_view->setSelection(after, after);
}

void SpanEditor::replaceRanges(const std::vector<Replacement> &replacements)
{
    if (!m_view || replacements.empty())
        return;
    // One change from the first stretch's start to the last one's end, the text between them
    // kept.
    const qint64 first = replacements.front().start;
    const qint64 last = replacements.back().start + replacements.back().length;
    const QByteArray was = utf8At(first, last - first);
    QByteArray replaced;
    replaced.reserve(was.size());
    qint64 at = first;
    for (const Replacement &each : replacements) {
        // Replacements have to come sorted by start and must not overlap, or the stretch kept
        // between two of them would get a negative length. With "c" at 2 becoming "xy" and "f" at
        // 5 becoming nothing in "abcdefgh", was is "cdef" and replaced grows to "xy", then "xyde",
        // so the text ends up as "abxydegh".
        replaced += QByteArrayView(was).sliced(at - first, each.start - at);
        replaced += each.text;
        at = each.start + each.length;
    }
    // Worked out before the change, from the old positions: replaceRange moves the anchor and
    // caret itself, taking the whole stretch as replaced.
    const auto [anchor, caret] = selectionAfter(replacements, m_view->anchor(), m_view->caret());
    m_view->replaceRange(first, last, replaced);
    m_view->setSelection(anchor, caret);
}

int SpanEditor::length() const
{
    return m_view ? int(m_view->store().units()) : 0;
}

QString SpanEditor::text() const
{
    return m_view ? m_view->store().text(0, m_view->store().size()) : QString();
}

QString SpanEditor::textAt(int start, int length) const
{
    if (!m_view || length <= 0)
        return QString();
    return m_view->textIn(start, qint64(start) + length);
}

void SpanEditor::setText(const QString &text)
{
    if (!m_view)
        return;
    // An edit of the whole text, not a load: m_markedModified stays as it was, where loadText
    // clears it.
    m_view->replaceRange(0, m_view->store().size(), text);
    m_view->setSelection(0, 0);
}

void SpanEditor::loadText(const QString &text)
{
    if (!m_view)
        return;
    const QByteArray utf8 = text.toUtf8();
    loadUtf8(utf8);
}

void SpanEditor::loadUtf8(const QByteArray &text)
{
    if (!m_view)
        return;
    m_markedModified = false;
    m_view->load(std::string_view(text.constData(), std::size_t(text.size())));
    tellModified();
}

void SpanEditor::loadFormatted(const QString &text, const std::vector<FormattedRun> &runs)
{
    if (!m_view)
        return;
    m_markedModified = false;
    const QByteArray utf8 = text.toUtf8();
    m_view->load(std::string_view(utf8.constData(), std::size_t(utf8.size())), &runs);
    tellModified();
}

qint64 SpanEditor::utf8Length() const
{
    return m_view ? m_view->store().size() : 0;
}

QByteArray SpanEditor::utf8At(qint64 start, qint64 length) const
{
    if (!m_view)
        return QByteArray();
    start = std::clamp<qint64>(start, 0, utf8Length());
    return m_view->store().bytes(start, length);
}

bool SpanEditor::isModified() const
{
    return m_view && (m_markedModified || !m_view->atSavePoint());
}

void SpanEditor::setModified(bool modified)
{
    if (!m_view)
        return;
    // The mark is stored before the save point is set, so that isModified already answers with it
    // if savePointChanged fires. Unmarking by hand makes the present text the saved one; marking
    // leaves the save point where it is.
    m_markedModified = modified;
    if (!modified)
        m_view->setSavePoint();
    tellModified();
}

bool SpanEditor::canUndo() const
{
    return m_view && m_view->canUndo();
}

bool SpanEditor::canRedo() const
{
    return m_view && m_view->canRedo();
}

void SpanEditor::undo()
{
    if (m_view)
        m_view->undo();
}

void SpanEditor::redo()
{
    if (m_view)
        m_view->redo();
}

void SpanEditor::clearHistory()
{
    if (!m_view)
        return;
    m_view->clearHistory();
    tellHistory();
}

bool SpanEditor::overwriteMode() const
{
    return m_view && m_view->overwriteMode();
}

void SpanEditor::setOverwriteMode(bool overwrite)
{
    if (m_view)
        m_view->setOverwriteMode(overwrite);
}

int SpanEditor::find(const QString &what, int from, const FindOptions &options) const
{
    if (!m_view || what.isEmpty() || from < 0 || from > length())
        return -1;
    const TextStore &store = m_view->store();
    const QByteArray utf8 = what.toUtf8();
    const qint64 size = store.size();
    // A match starts at a character: from inside a surrogate pair, the next one.
    qint64 start = store.byteAt(from);
    if (!options.backward && store.unitAt(start) < from)
        start = store.characterAfter(start);
    if (options.matchCase && !options.wholeWords && !options.backward) {
        // An exact search can run on the UTF-8 bytes without decoding: the first byte of a
        // character never looks like a later one, so a match can't begin inside a character.
        const std::string_view text(store.range(start, size - start), std::size_t(size - start));
        const std::size_t at = text.find(std::string_view(utf8.constData(), utf8.size()));
        return at == std::string_view::npos ? -1 : int(store.unitAt(start + qint64(at)));
    }
    // Windows of the text as UTF-16, each with room after it for a match that begins in it.
    const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive
                                                              : Qt::CaseInsensitive;
    // A match has as many UTF-16 units as what, and a unit takes at most 3 bytes in UTF-8, while
    // utf8 has at least one byte for each unit of what. For "ab" that makes 16 bytes of room,
    // where a match needs 6 at most.
    const qint64 reach = 4 * qint64(utf8.size()) + 8;
    auto matchIn = [&](qint64 windowStart, qint64 windowEnd) -> qint64 {
        const QString window = store.text(windowStart, std::min(size, windowEnd + reach));
        const qint64 first = store.unitAt(windowStart);
        // Only matches that begin before windowEnd count. Going forward, one that begins in the
        // room after it is left to the next window.
        const qsizetype limit = qsizetype(store.unitAt(windowEnd) - first);
        if (limit <= 0)
            return -1;
        qsizetype at = options.backward ? window.lastIndexOf(what, limit - 1, sensitivity)
                                        : window.indexOf(what, 0, sensitivity);
        while (at >= 0 && (options.backward || at < limit)) {
            const qint64 matchStart = store.byteAt(first + at);
            const qint64 matchEnd = store.byteAt(first + at + what.size());
            if (!options.wholeWords || IsWholeWord(store, matchStart, matchEnd))
                return first + at;
            // A match that isn't a whole word moves the search on by one unit, so overlapping ones
            // are found too. At 0 the backward search stops by hand, since lastIndexOf takes -1 as
            // the last character.
            at = options.backward ? (at == 0 ? -1 : window.lastIndexOf(what, at - 1, sensitivity))
                                  : window.indexOf(what, at + 1, sensitivity);
        }
        return -1;
    };
    if (options.backward) {
        for (qint64 end = start; end > 0;) {
            const qint64 windowStart = store.characterStart(
                std::max<qint64>(0, end - kSearchWindow));
            if (const qint64 found = matchIn(windowStart, end); found >= 0)
                return int(found);
            end = windowStart;
        }
        return -1;
    }
    for (qint64 windowStart = start; windowStart < size;) {
        // The end is moved past the character that holds the window's last byte, so that windows
        // meet between characters and the search always gets further.
        const qint64 windowEnd = store.characterAfter(std::min(size, windowStart + kSearchWindow)
                                                      - 1);
        if (const qint64 found = matchIn(windowStart, windowEnd); found >= 0)
            return int(found);
        windowStart = windowEnd;
    }
    return -1;
}

void SpanEditor::print(QPrinter *printer, bool selectionOnly) const
{
    if (m_view)
        PrintPlainText(printer, font(), selectionOnly ? selectedText() : text());
}

void SpanEditor::focus()
{
    focusView(m_view);
}

QFont SpanEditor::font() const
{
    return m_view ? m_view->font() : QFont();
}

void SpanEditor::setFont(const QFont &font)
{
    if (m_view)
        m_view->setFont(font);
}

void SpanEditor::setHighlighting(bool on)
{
    if (m_view)
        m_view->setHighlighting(on);
}

void SpanEditor::setLineNumbers(bool on)
{
    if (m_view)
        m_view->setLineNumbers(on);
}

qint64 SpanEditor::utf8Position(int position) const
{
    if (!m_view)
        return 0;
    const TextStore &store = m_view->store();
    return store.byteAt(std::clamp<qint64>(position, 0, store.units()));
}

std::vector<std::pair<qint64, qint64>> SpanEditor::byteRanges(const std::vector<Mark> &marks) const
{
    std::vector<std::pair<qint64, qint64>> ranges;
    for (const Mark &mark : marks) {
        // m_view has to be there; the callers test it. A mark of negative length becomes an empty
        // range at its start: in plain ASCII {5, -2} gives byte 5 for the start and 3 for the end,
        // raised to 5.
        const qint64 start = m_view->store().byteAt(mark.start);
        ranges.push_back(
            {start,
             std::max<qint64>(m_view->store().byteAt(qint64(mark.start) + mark.length), start)});
    }
    return ranges;
}

std::vector<Editor::Mark>
SpanEditor::marksOf(const std::vector<std::pair<qint64, qint64>> &ranges) const
{
    std::vector<Mark> marks;
    for (const auto &[start, end] : ranges) {
        // In "é=1" the bytes 2 to 4 are units 1 to 3, so the range {2, 4} becomes the mark {1, 2},
        // a start and a length.
        const qint64 from = m_view->store().unitAt(start);
        marks.push_back({int(from), int(m_view->store().unitAt(end) - from)});
    }
    return marks;
}

void SpanEditor::markProblems(const std::vector<Mark> &marks)
{
    if (m_view)
        m_view->markProblems(byteRanges(marks));
}

std::vector<Editor::Mark> SpanEditor::problemMarks() const
{
    return m_view ? marksOf(m_view->problemMarks()) : std::vector<Mark>();
}

void SpanEditor::markTagPair(const std::vector<Mark> &marks)
{
    if (m_view)
        m_view->markPair(byteRanges(marks));
}

std::vector<Editor::Mark> SpanEditor::tagPairMarks() const
{
    return m_view ? marksOf(m_view->pairMarks()) : std::vector<Mark>();
}
