#include "editor/editor.h"

#include "editor/linebreaks.h"
#include "editor/mimetext.h"
#include "editor/plainprint.h"
#include "editor/queuedonce.h"
#include "editor/scintillaview.h"
#include "editor/spanview.h"
#include "editor/textstore.h"
#include "editor/textviewaccessible.h"
#include "editor/utf8.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QWheelEvent>
#include <QWidget>

#include <string.h>

#include <algorithm>
#include <string_view>

namespace {

// A line longer than this, in bytes, is more than Scintilla lays out quickly: the whole line is
// measured on every change. A text goes back to Scintilla's view once no line is longer than
// the lower limit, so that an edit around one limit does not move it to and fro.
constexpr qint64 kLongLine = qint64(1) << 16;
constexpr qint64 kShortLines = qint64(1) << 15;
// A text this large, in bytes, loads into the long-line view too, whatever its lines: Scintilla
// keeps a byte of styles for each byte and an entry for each line, and loads at about 5 ms a
// megabyte; the long-line view keeps the bytes alone (those read from the file, not a copy) and
// loads ten times as fast. It stays there until the text is under half of this.
constexpr qint64 kLargeText = qint64(64) << 20;
// Lines to measure after a change before it is quicker to look through the whole text.
constexpr std::size_t kLinesToMeasure = 64;
// How much text a search that folds case or looks for whole words reads at a time, in bytes.
constexpr qint64 kSearchWindow = qint64(1) << 20;

// Where a line longer than limit bytes starts in text, or -1: whether the limit + 1 bytes from
// the start of some line hold no line break. Looking back from the end of those bytes for their
// last break leaves a text of short lines after a few bytes each time.
qint64 LongLineIn(const char *text, qint64 length, qint64 limit)
{
    for (qint64 from = 0; length - from > limit;) {
        const auto *last = static_cast<const char *>(
            memrchr(text + from, '\n', std::size_t(limit + 1)));
        if (!last)
            return from;
        from = last - text + 1;
    }
    return -1;
}

// The same for a text in UTF-16, whose lines come to one to three bytes of UTF-8 a unit: a line
// of more than a third of the limit in units is measured.
bool HasLongLine(const QString &text)
{
    const qsizetype shortest = kLongLine / 3;
    for (qsizetype from = 0; text.size() - from > shortest;) {
        const qsizetype last = QStringView(text).mid(from, shortest + 1).lastIndexOf(u'\n');
        if (last >= 0) {
            from += last + 1;
            continue;
        }
        qsizetype end = text.indexOf(u'\n', from);
        if (end < 0)
            end = text.size();
        if (end - from > kLongLine
            || QStringView(text).mid(from, end - from).toUtf8().size() > kLongLine)
            return true;
        from = end + 1;
    }
    return false;
}

// The same for the text of a view, read a window of the limit's length at a time where it is:
// in place, without a copy, and of a text of short lines a few bytes each time.
qint64 LongLineIn(const TextView &view, qint64 limit)
{
    const qint64 size = view.size();
    for (qint64 from = 0; size - from > limit;) {
        const char *window = view.range(from, limit + 1);
        const auto *last = static_cast<const char *>(memrchr(window, '\n', std::size_t(limit + 1)));
        if (!last)
            return from;
        from += last - window + 1;
    }
    return -1;
}

// The first byte of the character that holds byte, and the byte after that character.
qint64 CharacterStart(const TextView &view, qint64 byte)
{
    const qint64 from = std::max<qint64>(0, byte - 3);
    const QByteArray before = view.bytes(from, byte - from + 1);
    qint64 at = byte - from;
    while (at > 0 && at < before.size() && utf8::IsContinuation(before[at]))
        --at;
    return from + at;
}

qint64 CharacterAfter(const TextView &view, qint64 byte)
{
    const qint64 start = CharacterStart(view, byte);
    const QByteArray lead = view.bytes(start, 1);
    return lead.isEmpty() ? view.size() : start + utf8::LengthOf(lead[0]);
}

// The kind of the character that holds byte, for whole words.
CharClass ClassAt(const TextView &view, qint64 byte)
{
    const qint64 start = CharacterStart(view, byte);
    const QByteArray character = view.bytes(start, 4);
    return character.isEmpty() ? CharClass::Space
                               : ClassOfCharacter(character.constData(), character.size());
}

// Whether the bytes from start to end make a word of their own: their first and last
// characters are of another kind than the characters beside them.
bool IsWholeWord(const TextView &view, qint64 start, qint64 end)
{
    const bool startsWord = start == 0 || ClassAt(view, start - 1) != ClassAt(view, start);
    const bool endsWord = end >= view.size() || ClassAt(view, end) != ClassAt(view, end - 1);
    return startsWord && endsWord;
}

// Whether a key press that changed the text put its own text in: letters, signs, a blank, with
// neither Ctrl nor Alt held.
bool TypesText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace

// A change the editor makes itself (a command's, not a key's): the view's own changes stop
// taking more first, what it changes is one undo step, and once it is made the view is chosen
// again if a line crossed the limits, and what changed is told.
class Editor::Call
{
public:
    explicit Call(Editor *editor)
        : m_editor(editor)
    {
        m_editor->closeViewStep();
        ++m_editor->m_calling;
        m_editor->m_history.begin();
    }
    ~Call()
    {
        m_editor->m_history.end();
        if (--m_editor->m_calling == 0)
            m_editor->checkLines();
        m_editor->tellState();
        m_editor->tellCaret();
    }
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

private:
    Editor *m_editor;
};

Editor::Editor(QWidget *parent, Views views)
    : m_views(views)
    , m_longLines(views == Views::LongLinesOnly)
{
    // Screen readers get the view's text through an interface of ours, in UTF-16 offsets.
    InstallTextViewAccessible();
    adopt(makeView(m_longLines, parent));
    m_font = m_view->widget()->font();
    m_view->setTextFont(shownFont());
}

Editor::~Editor()
{
    if (m_view) {
        QWidget *widget = m_view->widget();
        disconnect(widget, nullptr, this, nullptr);
        m_view->setClient(nullptr);
        delete widget;
    }
}

TextView *Editor::makeView(bool longLines, QWidget *parent)
{
    if (longLines)
        return new SpanView(parent);
    return new ScintillaView(parent);
}

void Editor::adopt(TextView *view)
{
    m_view = view;
    m_view->setClient(this);
    QWidget *widget = m_view->widget();
    widget->installEventFilter(this);
    // The wheel turns over the text area, inside the view.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        area->viewport()->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, &Editor::viewGone);
}

void Editor::viewGone()
{
    // What was shown went with its window; a hidden view of nothing stands in, so that every
    // call still has a view to work on.
    m_view = nullptr;
    m_longLines = true;
    adopt(makeView(true, nullptr));
}

QWidget *Editor::widget() const
{
    return m_view->widget();
}

// --- Reading -----------------------------------------------------------------------------

QString Editor::selectedText() const
{
    const qint64 start = std::min(m_view->anchor(), m_view->caret());
    const qint64 end = std::max(m_view->anchor(), m_view->caret());
    return QString::fromUtf8(m_view->bytes(start, end - start));
}

int Editor::selectionStart() const
{
    return int(m_view->unitAt(std::min(m_view->anchor(), m_view->caret())));
}

int Editor::selectionLength() const
{
    const qint64 anchor = m_view->anchor();
    const qint64 caret = m_view->caret();
    if (anchor == caret)
        return 0;
    return int(m_view->unitAt(std::max(anchor, caret)) - m_view->unitAt(std::min(anchor, caret)));
}

int Editor::caretPosition() const
{
    return int(m_view->unitAt(m_view->caret()));
}

int Editor::length() const
{
    return int(m_view->units());
}

QString Editor::text() const
{
    const qint64 size = m_view->size();
    return QString::fromUtf8(m_view->range(0, size), size);
}

QString Editor::textAt(int start, int length) const
{
    if (length <= 0)
        return QString();
    // Past the end the position rounds down to the end.
    const qint64 from = m_view->byteAt(std::max(start, 0));
    const qint64 to = m_view->byteAt(qint64(start) + length);
    return QString::fromUtf8(m_view->bytes(from, to - from));
}

qint64 Editor::utf8Length() const
{
    return m_view->size();
}

QByteArray Editor::utf8At(qint64 start, qint64 length) const
{
    const qint64 total = m_view->size();
    start = std::clamp<qint64>(start, 0, total);
    length = std::clamp<qint64>(length, 0, total - start);
    return length == 0 ? QByteArray() : m_view->bytes(start, length);
}

qint64 Editor::utf8Position(int position) const
{
    return m_view->byteAt(std::clamp<qint64>(position, 0, m_view->units()));
}

// --- The selection and changes -----------------------------------------------------------

bool Editor::select(int start, int length)
{
    if (start < 0 || length < 0 || qint64(start) + length > m_view->units())
        return false;
    const qint64 anchor = m_view->byteAt(start);
    m_view->setSelection(anchor, length == 0 ? anchor : m_view->byteAt(qint64(start) + length));
    tellCaret();
    return true;
}

void Editor::replaceSelection(const QString &text)
{
    const Call call(this);
    const QByteArray utf8 = NormaliseLineBreaks(text).toUtf8();
    qint64 start = std::min(m_view->anchor(), m_view->caret());
    const qint64 end = std::max(m_view->anchor(), m_view->caret());
    // A line too long for Scintilla's view goes to the other view before it is put in: Scintilla
    // would lay it out whole first (seconds for a pasted page of one line).
    if (growsLong(start, utf8)) {
        chooseView(true, true);
        start = std::min(m_view->anchor(), m_view->caret());
    }
    m_view->replace(start, end, utf8);
    m_view->setSelection(start + utf8.size(), start + utf8.size());
}

void Editor::replaceRanges(const std::vector<Replacement> &replacements)
{
    if (replacements.empty())
        return;
    const Call call(this);
    const auto [anchor, caret] = selectionAfter(replacements, m_view->anchor(), m_view->caret());
    m_view->replaceRanges(replacements);
    m_view->setSelection(anchor, caret);
}

void Editor::setText(const QString &text)
{
    const Call call(this);
    const QByteArray utf8 = NormaliseLineBreaks(text).toUtf8();
    if (growsLong(0, utf8))
        chooseView(true, true);
    m_view->replace(0, m_view->size(), utf8);
    m_view->setSelection(0, 0);
}

bool Editor::growsLong(qint64 at, const QByteArray &inserted) const
{
    if (m_longLines || m_view->isFormatted())
        return false;
    return LongLineIn(inserted.constData(), inserted.size(), kLongLine) >= 0
           || m_view->lineLengthAt(at) + inserted.size() > kLongLine;
}

void Editor::loadText(const QString &text)
{
    closeViewStep();
    chooseView(m_views == Views::LongLinesOnly || text.size() >= kLargeText || HasLongLine(text),
               false);
    m_view->load(text, nullptr);
    started();
}

void Editor::loadUtf8(const QByteArray &text)
{
    closeViewStep();
    chooseView(m_views == Views::LongLinesOnly || text.size() >= kLargeText
                   || LongLineIn(text.constData(), text.size(), kLongLine) >= 0,
               false);
    m_view->loadShared(text);
    started();
}

void Editor::loadFormatted(const QString &text, const std::vector<FormattedRun> &runs)
{
    closeViewStep();
    chooseView(m_views == Views::LongLinesOnly || text.size() >= kLargeText || HasLongLine(text),
               false);
    m_view->load(text, &runs);
    started();
}

void Editor::started()
{
    m_history = UndoHistory();
    m_markedModified = false;
    m_grownLines.clear();
    m_grewLong = false;
    m_longLineHint = m_longLines
                         ? LongLineIn(m_view->range(0, m_view->size()), m_view->size(), kShortLines)
                         : -1;
    countChange();
    tellState();
    tellCaret();
}

// --- What a view tells -------------------------------------------------------------------

void Editor::viewReplaced(qint64 at, const QByteArray &removed, const QByteArray &inserted,
                          bool tentative)
{
    countChange();
    Q_EMIT textReplaced(at, removed.size(), inserted);
    noteLines(at, removed.size(), inserted);
    if (tentative || m_inHistory)
        return;
    UndoHistory::Kind kind = UndoHistory::Kind::Command;
    if (m_calling == 0) {
        // What a key does by itself: a character typed or deleted joins the run before it; any
        // other change of the event (a selection typed over or deleted, a word deleted, a paste,
        // an indent, a drop) is a step with the rest of what that event changes.
        if (!m_eventChanged && !m_selectedBeforeEvent) {
            if (m_event == Event::TypingKey && removed.isEmpty())
                kind = UndoHistory::Kind::Typing;
            else if (m_event == Event::DeletingKey && inserted.isEmpty())
                kind = UndoHistory::Kind::Deleting;
        }
        m_eventChanged = true;
        if (kind == UndoHistory::Kind::Command && !m_viewStepOpen) {
            m_viewStepOpen = true;
            m_history.begin();
            // Closed when the event has been handled, at the latest when the events waiting
            // now are.
            QueueOnce(this, m_closeQueued, [this] {
                closeViewStep();
                checkLines();
                tellState();
            });
        }
    }
    m_history.record({at, removed, inserted}, kind);
    if (m_calling == 0)
        tellState();
}

void Editor::viewSelectionMoved()
{
    tellCaret();
}

bool Editor::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl and the wheel zoom, in either view, by the editor's steps.
    if (event->type() == QEvent::Wheel
        && static_cast<QWheelEvent *>(event)->modifiers().testFlag(Qt::ControlModifier)) {
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        m_wheelZoom += delta;
        const int steps = m_wheelZoom / QWheelEvent::DefaultDeltasPerStep;
        m_wheelZoom -= steps * QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0)
            setZoom(m_zoom + steps);
        return true;
    }
    if (m_view && watched == m_view->widget() && event->type() == QEvent::KeyPress
        && m_autoIndent) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) && breakIndented())
            return true;
    }
    if (m_view && watched == m_view->widget()
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)) {
        closeViewStep();
        m_event = Event::Other;
        if (event->type() == QEvent::InputMethod) {
            m_event = Event::TypingKey;
        } else {
            const auto *key = static_cast<const QKeyEvent *>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers();
            const bool held = modifiers
                              & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            const bool altGr = modifiers.testFlag(Qt::ControlModifier)
                               && modifiers.testFlag(Qt::AltModifier);
            const QString text = key->text();
            if ((key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) && !held)
                m_event = Event::DeletingKey;
            else if ((!held || altGr)
                     && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                         || (key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier)
                         || (!text.isEmpty() && text.at(0).isPrint())))
                m_event = Event::TypingKey;
        }
        m_selectedBeforeEvent = m_view->anchor() != m_view->caret();
        m_eventChanged = false;
        m_changesAtKey = m_changes;
    }
    return QObject::eventFilter(watched, event);
}

void Editor::viewKeyHandled(const QKeyEvent *event)
{
    const bool changed = m_changes != m_changesAtKey;
    closeViewStep();
    m_event = Event::None;
    checkLines();
    tellState();
    if (changed && TypesText(event))
        Q_EMIT typed(event->text());
    tellCaret();
}

void Editor::viewEventHandled()
{
    if (m_event != Event::None || m_viewStepOpen) {
        closeViewStep();
        m_event = Event::None;
        checkLines();
        tellState();
    }
    tellCaret();
}

void Editor::closeViewStep()
{
    if (!m_viewStepOpen)
        return;
    m_viewStepOpen = false;
    m_history.end();
}

void Editor::viewMenuAsked(QPoint global)
{
    QMenu menu(widget());
    const bool selected = m_view->anchor() != m_view->caret();
    menu.addAction(tr("Undo"), this, &Editor::undo)->setEnabled(canUndo());
    menu.addAction(tr("Redo"), this, &Editor::redo)->setEnabled(canRedo());
    menu.addSeparator();
    menu.addAction(tr("Cut"), this, &Editor::cut)->setEnabled(selected);
    menu.addAction(tr("Copy"), this, &Editor::copy)->setEnabled(selected);
    menu.addAction(tr("Paste"), this, &Editor::paste)
        ->setEnabled(CarriesPastableText(QGuiApplication::clipboard()->mimeData()));
    menu.addAction(tr("Delete"), this, [this] { replaceSelection(QString()); })
        ->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, [this] { select(0, length()); });
    menu.exec(global);
}

void Editor::cut()
{
    copy();
    replaceSelection(QString());
}

void Editor::copy() const
{
    if (m_view->anchor() != m_view->caret())
        QGuiApplication::clipboard()->setText(selectedText());
}

void Editor::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (CarriesPastableText(data))
        replaceSelection(PastableText(data));
}

// --- The history -------------------------------------------------------------------------

bool Editor::isModified() const
{
    return m_markedModified || !m_history.atSavePoint();
}

void Editor::setModified(bool modified)
{
    closeViewStep();
    m_markedModified = modified;
    if (!modified)
        m_history.setSavePoint();
    tellState();
}

bool Editor::canUndo() const
{
    return m_history.canUndo();
}

bool Editor::canRedo() const
{
    return m_history.canRedo();
}

void Editor::undo()
{
    moveInHistory(true);
}

void Editor::redo()
{
    moveInHistory(false);
}

void Editor::moveInHistory(bool back)
{
    closeViewStep();
    if (back ? !m_history.canUndo() : !m_history.canRedo())
        return;
    m_inHistory = true;
    const UndoHistory::Step &step = back ? m_history.undo() : m_history.redo();
    qint64 caret = 0;
    if (back) {
        for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) {
            m_view->replace(it->at, it->at + it->inserted.size(), it->removed);
            caret = it->at + it->removed.size();
        }
    } else {
        for (const TextChange &change : step.changes) {
            m_view->replace(change.at, change.at + change.removed.size(), change.inserted);
            caret = change.at + change.inserted.size();
        }
    }
    m_inHistory = false;
    m_view->setSelection(caret, caret);
    // Undoing back to the saved text clears a change marked by hand too.
    if (m_history.atSavePoint())
        m_markedModified = false;
    checkLines();
    tellState();
    tellCaret();
}

void Editor::clearHistory()
{
    closeViewStep();
    m_history.clear();
    countChange();
    tellState();
}

// --- Finding -----------------------------------------------------------------------------

int Editor::find(const QString &what, int from, const FindOptions &options) const
{
    if (what.isEmpty() || from < 0 || from > length())
        return -1;
    const TextView &view = *m_view;
    const QByteArray utf8 = what.toUtf8();
    const qint64 size = view.size();
    // A match starts at a character: from inside a surrogate pair, the next one.
    qint64 start = view.byteAt(from);
    if (!options.backward && view.unitAt(start) < from)
        start = CharacterAfter(view, start);
    if (options.matchCase && !options.wholeWords && !options.backward) {
        // A plain scan of the text in one piece.
        const std::string_view text(view.range(start, size - start), std::size_t(size - start));
        const std::size_t at = text.find(std::string_view(utf8.constData(), utf8.size()));
        return at == std::string_view::npos ? -1 : int(view.unitAt(start + qint64(at)));
    }
    // Windows of the text as UTF-16, each with room after it for a match that begins in it.
    const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive
                                                              : Qt::CaseInsensitive;
    const qint64 reach = 4 * qint64(utf8.size()) + 8;
    auto matchIn = [&](qint64 windowStart, qint64 windowEnd) -> qint64 {
        const qint64 readTo = std::min(size, windowEnd + reach);
        const QString window = QString::fromUtf8(view.bytes(windowStart, readTo - windowStart));
        const qint64 first = view.unitAt(windowStart);
        const qsizetype limit = qsizetype(view.unitAt(windowEnd) - first);
        if (limit <= 0)
            return -1;
        qsizetype at = options.backward ? window.lastIndexOf(what, limit - 1, sensitivity)
                                        : window.indexOf(what, 0, sensitivity);
        while (at >= 0 && (options.backward || at < limit)) {
            const qint64 matchStart = view.byteAt(first + at);
            const qint64 matchEnd = view.byteAt(first + at + what.size());
            if (!options.wholeWords || IsWholeWord(view, matchStart, matchEnd))
                return first + at;
            at = options.backward ? (at == 0 ? -1 : window.lastIndexOf(what, at - 1, sensitivity))
                                  : window.indexOf(what, at + 1, sensitivity);
        }
        return -1;
    };
    if (options.backward) {
        for (qint64 end = start; end > 0;) {
            const qint64 windowStart = CharacterStart(view,
                                                      std::max<qint64>(0, end - kSearchWindow));
            if (const qint64 found = matchIn(windowStart, end); found >= 0)
                return int(found);
            end = windowStart;
        }
        return -1;
    }
    for (qint64 windowStart = start; windowStart < size;) {
        const qint64 windowEnd = CharacterAfter(view,
                                                std::min(size, windowStart + kSearchWindow) - 1);
        if (const qint64 found = matchIn(windowStart, windowEnd); found >= 0)
            return int(found);
        windowStart = windowEnd;
    }
    return -1;
}

// --- How the text looks ------------------------------------------------------------------

void Editor::print(QPrinter *printer, bool selectionOnly) const
{
    PrintPlainText(printer, m_font, selectionOnly ? selectedText() : text());
}

void Editor::focus()
{
    QWidget *view = widget();
    if (QWidget *window = view->window(); !window->isActiveWindow())
        window->activateWindow();
    view->setFocus(Qt::OtherFocusReason);
}

void Editor::setFont(const QFont &font)
{
    m_font = font;
    m_view->setTextFont(shownFont());
}

QFont Editor::shownFont() const
{
    if (m_zoom == 0)
        return m_font;
    QFont font = m_font;
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    font.setPointSizeF(std::max<qreal>(4, points + m_zoom));
    return font;
}

void Editor::setZoom(int steps)
{
    steps = std::clamp(steps, kZoomOut, kZoomIn);
    if (steps == m_zoom)
        return;
    m_zoom = steps;
    m_view->setTextFont(shownFont());
    Q_EMIT zoomed(m_zoom);
}

bool Editor::breakIndented()
{
    const qint64 start = std::min(m_view->anchor(), m_view->caret());
    const qint64 lineStart = m_view->lineStart(m_view->lineOf(start));
    const qint64 length = std::min<qint64>(start - lineStart, m_view->lineLengthAt(lineStart));
    const char *line = m_view->range(lineStart, length);
    qint64 blanks = 0;
    while (blanks < length && (line[blanks] == ' ' || line[blanks] == '\t'))
        ++blanks;
    if (blanks == 0)
        return false;
    const QString indent = QString::fromLatin1(line, blanks);
    closeViewStep();
    replaceSelection(QLatin1Char('\n') + indent);
    return true;
}

int Editor::topLine() const
{
    return int(m_view->topLine());
}

void Editor::setTopLine(int line)
{
    m_view->setTopLine(std::max(line, 0));
}

int Editor::lineCount() const
{
    return int(m_view->lineCount());
}

std::pair<int, int> Editor::lineAndColumn(int position) const
{
    const qint64 byte = m_view->byteAt(std::clamp(position, 0, length()));
    const qint64 line = m_view->lineOf(byte);
    return {int(line) + 1, int(m_view->charactersBetween(m_view->lineStart(line), byte)) + 1};
}

int Editor::positionOf(int line, int column) const
{
    const qint64 start = m_view->lineStart(std::clamp(line, 1, lineCount()) - 1);
    const qint64 length = m_view->lineLengthAt(start);
    const char *text = m_view->range(start, length);
    qint64 at = 0;
    for (int c = 1; c < column && at < length; ++c)
        at += std::max(1, utf8::LengthOf(text[at]));
    return int(m_view->unitAt(start + std::min(at, length)));
}

bool Editor::overwriteMode() const
{
    return m_view->overwriteMode();
}

void Editor::setOverwriteMode(bool overwrite)
{
    m_view->setOverwriteMode(overwrite);
}

void Editor::setHighlighting(bool on)
{
    m_highlighting = on;
    m_view->setHighlighting(on);
}

void Editor::setFolding(bool on)
{
    m_folding = on;
    m_foldingShown = m_view->setFolding(on) && on;
}

void Editor::setWrapping(bool on)
{
    m_wrapping = on;
    m_wrappingShown = m_view->setWrapping(on) && on;
}

void Editor::fold(Fold what)
{
    m_view->fold(what);
}

void Editor::setLineNumbers(bool on)
{
    m_lineNumbers = on;
    m_view->setLineNumbers(on);
}

std::vector<std::pair<qint64, qint64>> Editor::byteRanges(const std::vector<Mark> &marks) const
{
    std::vector<std::pair<qint64, qint64>> ranges;
    for (const Mark &mark : marks) {
        const qint64 start = m_view->byteAt(mark.start);
        ranges.push_back(
            {start, std::max(m_view->byteAt(qint64(mark.start) + mark.length), start)});
    }
    return ranges;
}

std::vector<Editor::Mark>
Editor::marksOf(const std::vector<std::pair<qint64, qint64>> &ranges) const
{
    std::vector<Mark> marks;
    for (const auto &[start, end] : ranges) {
        const qint64 from = m_view->unitAt(start);
        marks.push_back({int(from), int(m_view->unitAt(end) - from)});
    }
    return marks;
}

void Editor::markProblems(const std::vector<Mark> &marks)
{
    m_view->markProblems(byteRanges(marks));
}

std::vector<Editor::Mark> Editor::problemMarks() const
{
    return marksOf(m_view->problemMarks());
}

void Editor::markTagPair(const std::vector<Mark> &marks)
{
    m_view->markPair(byteRanges(marks));
}

std::vector<Editor::Mark> Editor::tagPairMarks() const
{
    return marksOf(m_view->pairMarks());
}

// --- Telling -----------------------------------------------------------------------------

void Editor::countChange()
{
    ++m_changes;
    QueueOnce(this, m_changeQueued, [this] { Q_EMIT contentsChanged(); });
}

void Editor::tellState()
{
    if (const bool modified = isModified(); modified != m_modified) {
        m_modified = modified;
        Q_EMIT modifiedChanged(modified);
    }
    if (const bool undo = canUndo(); undo != m_canUndo) {
        m_canUndo = undo;
        Q_EMIT undoAvailable(undo);
    }
    if (const bool redo = canRedo(); redo != m_canRedo) {
        m_canRedo = redo;
        Q_EMIT redoAvailable(redo);
    }
}

void Editor::tellCaret()
{
    const std::pair<qint64, qint64> now{m_view->anchor(), m_view->caret()};
    if (now == m_toldSelection)
        return;
    m_toldSelection = now;
    Q_EMIT caretMoved();
}

// --- Choosing the view -------------------------------------------------------------------

void Editor::noteLines(qint64 at, qint64 removed, const QByteArray &inserted)
{
    if (m_views == Views::LongLinesOnly)
        return;
    const qint64 delta = inserted.size() - removed;
    if (m_longLines) {
        // The long line known of moves with the text; inside what went, it is lost.
        if (m_longLineHint >= at + removed)
            m_longLineHint += delta;
        else if (m_longLineHint >= at)
            m_longLineHint = -1;
        return;
    }
    if (m_grewLong)
        return;
    if (LongLineIn(inserted.constData(), inserted.size(), kLongLine) >= 0) {
        m_grewLong = true;
        return;
    }
    if (m_grownLines.size() > kLinesToMeasure)
        return;
    for (qint64 &byte : m_grownLines) {
        if (byte >= at + removed)
            byte += delta;
        else if (byte > at)
            byte = at;
    }
    // A deletion is told before it is made in Scintilla's view, an insertion once it is: either
    // way the ends of the change are where its line is measured once the change is in.
    m_grownLines.push_back(at);
    if (!inserted.isEmpty())
        m_grownLines.push_back(at + inserted.size());
    if (m_calling == 0 && m_event == Event::None)
        QueueOnce(this, m_checkQueued, [this] { checkLines(); });
}

void Editor::checkLines()
{
    if (m_views == Views::LongLinesOnly || m_calling > 0 || m_view->isFormatted()) {
        m_grownLines.clear();
        return;
    }
    if (m_longLines) {
        if (m_longLineHint >= 0 && m_longLineHint <= m_view->size()
            && m_view->lineLengthAt(m_longLineHint) > kShortLines)
            return;
        if (m_view->size() >= kLargeText / 2)
            return;
        // The long line known of is short now, or gone: is there another?
        m_longLineHint = LongLineIn(*m_view, kShortLines);
        if (m_longLineHint < 0)
            chooseView(false, true);
        return;
    }
    bool grew = std::exchange(m_grewLong, false);
    if (m_grownLines.size() > kLinesToMeasure) {
        grew = LongLineIn(*m_view, kLongLine) >= 0;
    } else {
        const qint64 size = m_view->size();
        for (const qint64 byte : m_grownLines)
            grew = grew || m_view->lineLengthAt(std::clamp<qint64>(byte, 0, size)) > kLongLine;
    }
    m_grownLines.clear();
    if (grew) {
        chooseView(true, true);
        m_longLineHint = LongLineIn(*m_view, kShortLines);
    }
}

void Editor::chooseView(bool longLines, bool carryText)
{
    if (m_views == Views::LongLinesOnly)
        longLines = true;
    if (longLines == m_longLines)
        return;
    closeViewStep();
    m_longLines = longLines;
    TextView *old = m_view;
    QWidget *oldWidget = old->widget();
    QWidget *parent = oldWidget->parentWidget();
    TextView *next = makeView(longLines, parent);
    next->setTextFont(shownFont());
    next->setHighlighting(m_highlighting);
    next->setLineNumbers(m_lineNumbers);
    m_foldingShown = next->setFolding(m_folding) && m_folding;
    m_wrappingShown = next->setWrapping(m_wrapping) && m_wrapping;
    next->setOverwriteMode(old->overwriteMode());
    if (carryText) {
        // The same text, selection, first line shown and marks; the history is the editor's.
        next->load(QByteArrayView(old->range(0, old->size()), old->size()));
        next->setSelection(old->anchor(), old->caret());
        next->setTopLine(old->topLine());
        next->markProblems(old->problemMarks());
        next->markPair(old->pairMarks());
    }
    QWidget *now = next->widget();
    // Has the focus, or gets it when its window is next active.
    const bool focused = oldWidget->hasFocus() || oldWidget->window()->focusWidget() == oldWidget;
    if (parent) {
        if (QLayout *layout = parent->layout())
            delete layout->replaceWidget(oldWidget, now);
        if (parent->focusProxy() == oldWidget)
            parent->setFocusProxy(now);
        now->setVisible(oldWidget->isVisibleTo(parent));
    }
    // The focus moves before the old view goes: from a view that goes, Qt would pass it on
    // to whatever comes next, another document window as likely as not.
    if (focused)
        now->setFocus(Qt::OtherFocusReason);
    disconnect(oldWidget, nullptr, this, nullptr);
    oldWidget->removeEventFilter(this);
    old->setClient(nullptr);
    oldWidget->hide();
    // Later: the old view may be handling the event that made the text change.
    oldWidget->deleteLater();
    adopt(next);
    Q_EMIT widgetReplaced();
}
