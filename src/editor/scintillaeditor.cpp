/*
 * Puts an editor interface that counts in UTF-16 characters over a Scintilla view that counts in
 * UTF-8 bytes, converting positions with the view's byteAt() and positionAt() on the way in and
 * out. Changes come back as notifications sent before each one is made: a deletion is passed on at
 * once, while an insertion waits in m_inserting until its bytes can be read. Commands that change
 * text end in textChanged(), which tells the waiting insertion, then the history, then the caret.
 * Loading goes through load(), which silences textReplaced and starts a fresh history.
 */
#include "editor/scintillaeditor.h"

#include "editor/plainprint.h"
#include "editor/scintillaview.h"
#include "editor/textstore.h"

#include <QKeyEvent>

#include <utility>

namespace {

using Sci = QsciScintillaBase;

// How much text goes into the view at a time while loading.
constexpr qsizetype kPiece = qsizetype(1) << 20;

} // namespace

ScintillaEditor::ScintillaEditor(ScintillaView *view)
    : m_view(view)
    , m_font(view->font())
{
    // The flags are bits and both may be set. textChanged() then tells the caret first, and the
    // second tellCaret() finds the same selection and emits nothing.
    connect(view, &Sci::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_CONTENT)
            textChanged();
        if (updated & Sci::SC_UPDATE_SELECTION)
            tellCaret();
    });
    watchKeys(view);
    connect(view, &ScintillaView::keyHandled, this, &ScintillaEditor::keyHandled);
    // Scintilla says as each change begins (the only notifications the view asks for); the
    // signal goes out once it is done.
    connect(view, &Sci::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length) {
                // Told before each change (the only notifications the view asks for): the one
                // before has been made by now.
                tellInserted();
                // Counted ahead of the loading test, so the changes a load makes are counted
                // although textReplaced stays silent for them.
                countChange();
                if (m_loading)
                    return;
                // An insertion takes no old bytes away, so it passes 0: five bytes put in at 10
                // give (10, 0), five deleted there give (10, 5).
                m_view->unmarkLines(position, type & Sci::SC_MOD_BEFOREDELETE ? length : 0);
                if (type & Sci::SC_MOD_BEFOREINSERT) {
                    // What goes in is not told before it is there: it is read once it is,
                    // before the next change, or when the events of this one are handled.
                    m_inserting = {position, length};
                    // One call waiting is enough, however many changes a command makes.
                    if (!m_tellQueued) {
                        m_tellQueued = true;
                        QMetaObject::invokeMethod(
                            this,
                            [this] {
                                // Lowered before the telling, so that a change made by a listener
                                // of textReplaced can queue a call of its own.
                                m_tellQueued = false;
                                tellInserted();
                            },
                            Qt::QueuedConnection);
                    }
                } else if (type & Sci::SC_MOD_BEFOREDELETE) {
                    // A deletion needs no text read back, so it need not wait. The view still
                    // holds the bytes at this moment, and a listener that reads it sees the text
                    // from before the deletion.
                    Q_EMIT textReplaced(position, length, QByteArray());
                }
            });
    // Most insertions made by an event are told here; the queued call then finds m_inserting empty
    // and does nothing.
    connect(view, &ScintillaView::eventHandled, this, [this] {
        tellInserted();
        tellCaret();
    });
    connect(view, &Sci::SCN_SAVEPOINTLEFT, this, [this] { savePointChanged(false); });
    connect(view, &Sci::SCN_SAVEPOINTREACHED, this, [this] { savePointChanged(true); });
    // Scintilla draws with the fonts of its own styles, so the widget's font has to be copied into
    // them once at the start.
    setFont(m_font);
}

ScintillaEditor::~ScintillaEditor()
{
    delete m_view.data();
}

QWidget *ScintillaEditor::widget() const
{
    return m_view;
}

QString ScintillaEditor::selectedText() const
{
    if (!m_view)
        return QString();
    return m_view->textBetween(m_view->call(Sci::SCI_GETSELECTIONSTART),
                               m_view->call(Sci::SCI_GETSELECTIONEND));
}

int ScintillaEditor::selectionStart() const
{
    return m_view ? int(m_view->positionAt(m_view->call(Sci::SCI_GETSELECTIONSTART))) : 0;
}

int ScintillaEditor::selectionLength() const
{
    if (!m_view)
        return 0;
    const long start = m_view->call(Sci::SCI_GETSELECTIONSTART);
    const long end = m_view->call(Sci::SCI_GETSELECTIONEND);
    // Both ends are converted and then subtracted, as a byte count is no character count: a
    // selected "é" is two bytes but gives 1.
    return end == start ? 0 : int(m_view->positionAt(end) - m_view->positionAt(start));
}

bool ScintillaEditor::select(int start, int length)
{
    if (!m_view || start < 0 || length < 0)
        return false;
    // Added in 64 bits: start 10 with length 2147483647 gives 2147483657 and is refused below,
    // where an int would overflow.
    const qint64 end = qint64(start) + length;
    if (end > this->length())
        return false;
    const long anchor = m_view->byteAt(start);
    const long caret = length == 0 ? anchor : m_view->byteAt(end);
    m_view->call(Sci::SCI_SETSEL, anchor, caret);
    tellCaret();
    return true;
}

void ScintillaEditor::replaceSelection(const QString &text)
{
    if (!m_view)
        return;
    const long start = m_view->call(Sci::SCI_GETSELECTIONSTART);
    const long end = m_view->call(Sci::SCI_GETSELECTIONEND);
    // The caret goes to the byte position replaceRange() returns; start plus text.size() would mix
    // bytes with UTF-16 units.
    const long after = m_view->replaceRange(start, end, text);
    m_view->call(Sci::SCI_SETSEL, after, after);
    textChanged();
}

int ScintillaEditor::length() const
{
    return m_view ? int(m_view->textLength()) : 0;
}

QString ScintillaEditor::text() const
{
    return m_view ? m_view->wholeText() : QString();
}

QString ScintillaEditor::textAt(int start, int length) const
{
    if (!m_view || length <= 0)
        return QString();
    // Past the end the position rounds down to the end.
    return m_view->textBetween(m_view->byteAt(start), m_view->byteAt(qint64(start) + length));
}

void ScintillaEditor::setText(const QString &text)
{
    if (!m_view)
        return;
    // Undo collection stays on here, unlike in load(), so the history is not restarted.
    m_view->replaceRange(0, m_view->byteLength(), text);
    m_view->call(Sci::SCI_SETSEL, 0, 0);
    textChanged();
}

void ScintillaEditor::loadText(const QString &text)
{
    // By pieces, so that no second copy of the whole text is ever held.
    load(Utf8LengthOf(text), [this, &text] {
        for (qsizetype at = 0; at < text.size();) {
            // With a surrogate pair at 1048575 and 1048576, the first piece is cut to 1048575
            // units and the next begins with the whole pair. Half a pair has no UTF-8 form of its
            // own. Only a full piece can be shortened, so the length never drops to 0.
            qsizetype length = std::min(kPiece, text.size() - at);
            // A piece ends between characters, never inside a surrogate pair.
            if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate())
                --length;
            const QByteArray piece = QStringView(text).mid(at, length).toUtf8();
            m_view->callText(Sci::SCI_APPENDTEXT, piece.size(), piece.constData());
            at += length;
        }
    });
}

void ScintillaEditor::loadUtf8(const QByteArray &text)
{
    // The text is captured by reference, which holds because load() runs the function before it
    // returns.
    load(text.size(),
         [this, &text] { m_view->callText(Sci::SCI_APPENDTEXT, text.size(), text.constData()); });
}

void ScintillaEditor::loadFormatted(const QString &text, const std::vector<FormattedRun> &runs)
{
    if (!m_view)
        return;
    // The formats are given before anything lays the text out: a long line laid out in one
    // run of one style would be measured whole.
    m_loadingFormats = &runs;
    loadText(text);
    // load() reads this pointer both to choose the view's mode and to apply the runs. It points at
    // the caller's vector, so it must not outlive the call, and left set it would make the next
    // plain load a formatted one.
    m_loadingFormats = nullptr;
}

void ScintillaEditor::load(qsizetype bytes, const std::function<void()> &fill)
{
    if (!m_view)
        return;
    const bool formatted = m_loadingFormats != nullptr;
    // Only a change of kind switches the view. Going back to plain text restyles it at once; going
    // to formats leaves that to applyFormats() below, when the text is in.
    if (m_view->isFormatted() != formatted) {
        m_view->setFormatted(formatted);
        if (!formatted)
            m_view->restyle();
    }
    // Without undo recording: a loaded text is where the history starts. Room is made for all
    // of it at once.
    m_view->call(Sci::SCI_SETUNDOCOLLECTION, 0);
    m_view->markProblems({}); // a new text has none
    // Raised before the clearing, so that neither the removal of the old text nor the pieces of
    // the new one go out as textReplaced.
    m_loading = true;
    m_view->call(Sci::SCI_CLEARALL);
    m_view->call(Sci::SCI_ALLOCATE, bytes + 1);
    fill();
    m_loading = false;
    m_view->call(Sci::SCI_SETUNDOCOLLECTION, 1);
    // The steps still held describe the text before the load and would not fit the new one, so
    // they go before the save point is set.
    m_view->call(Sci::SCI_EMPTYUNDOBUFFER);
    m_view->call(Sci::SCI_SETSAVEPOINT);
    if (formatted)
        m_view->applyFormats(*m_loadingFormats);
    else
        m_view->styleShown();
    m_view->call(Sci::SCI_GOTOPOS, 0);
    // isModified() joins this flag with Scintilla's own, so both must be down before
    // tellModified().
    m_markedModified = false;
    tellModified();
    textChanged();
}

qint64 ScintillaEditor::utf8Length() const
{
    return m_view ? m_view->byteLength() : 0;
}

QByteArray ScintillaEditor::utf8At(qint64 start, qint64 length) const
{
    const qint64 total = utf8Length();
    // The start is clamped first, which keeps total - start from going negative. Of 10 bytes,
    // start 8 with length 5 gives the last 2, and start 12 gives none. Without a view the total is
    // 0, so the call below is not reached.
    start = std::clamp<qint64>(start, 0, total);
    length = std::clamp<qint64>(length, 0, total - start);
    if (length == 0)
        return QByteArray();
    const auto *bytes = reinterpret_cast<const char *>(
        m_view->call(Sci::SCI_GETRANGEPOINTER, long(start), long(length)));
    // Copied at once: Scintilla's pointer holds only until the next call that may move its buffer.
    return QByteArray(bytes, length);
}

bool ScintillaEditor::isModified() const
{
    return m_view && (m_markedModified || m_view->call(Sci::SCI_GETMODIFY));
}

void ScintillaEditor::setModified(bool modified)
{
    if (!m_view)
        return;
    // True is held in this flag alone; false also makes the present text the save point.
    m_markedModified = modified;
    if (!modified)
        m_view->call(Sci::SCI_SETSAVEPOINT);
    tellModified();
}

bool ScintillaEditor::canUndo() const
{
    return m_view && m_view->call(Sci::SCI_CANUNDO);
}

bool ScintillaEditor::canRedo() const
{
    return m_view && m_view->call(Sci::SCI_CANREDO);
}

void ScintillaEditor::undo()
{
    if (!m_view)
        return;
    m_view->call(Sci::SCI_UNDO);
    // An undone deletion is an insertion to the view, and the last one is still waiting when the
    // call returns; this tells it.
    textChanged();
}

void ScintillaEditor::redo()
{
    if (!m_view)
        return;
    m_view->call(Sci::SCI_REDO);
    textChanged();
}

void ScintillaEditor::clearHistory()
{
    if (!m_view)
        return;
    m_view->call(Sci::SCI_EMPTYUNDOBUFFER);
    // No text has changed; this is for the history, where nothing is left to undo or redo.
    textChanged();
}

bool ScintillaEditor::overwriteMode() const
{
    return m_view && m_view->call(Sci::SCI_GETOVERTYPE);
}

void ScintillaEditor::setOverwriteMode(bool overwrite)
{
    if (m_view)
        m_view->call(Sci::SCI_SETOVERTYPE, long(overwrite));
}

int ScintillaEditor::find(const QString &what, int from, const FindOptions &options) const
{
    if (!m_view || what.isEmpty() || from < 0 || from > length())
        return -1;
    const QByteArray utf8 = what.toUtf8();
    // A match starts at a character: from inside a surrogate pair, the next one.
    const long start = options.backward ? m_view->byteAt(from) : m_view->byteFrom(from);
    if (options.matchCase && !options.wholeWords && !options.backward) {
        const long at = m_view->findExactly(utf8, start);
        return at < 0 ? -1 : int(m_view->positionAt(at));
    }
    long flags = 0;
    if (options.matchCase)
        flags |= Sci::SCFIND_MATCHCASE;
    if (options.wholeWords)
        flags |= Sci::SCFIND_WHOLEWORD;
    m_view->call(Sci::SCI_SETSEARCHFLAGS, flags);
    // A target whose end lies before its start makes Scintilla search backwards.
    if (options.backward)
        m_view->call(Sci::SCI_SETTARGETRANGE, start, 0);
    else
        m_view->call(Sci::SCI_SETTARGETRANGE, start, m_view->byteLength());
    const long at = m_view->callText(Sci::SCI_SEARCHINTARGET, utf8.size(), utf8.constData());
    return at < 0 ? -1 : int(m_view->positionAt(at));
}

void ScintillaEditor::print(QPrinter *printer, bool selectionOnly) const
{
    if (!m_view)
        return;
    PrintPlainText(printer, font(), selectionOnly ? selectedText() : text());
}

void ScintillaEditor::focus()
{
    focusView(m_view);
}

QFont ScintillaEditor::font() const
{
    return m_font;
}

void ScintillaEditor::setFont(const QFont &font)
{
    // Kept even without a view, since font() answers from here.
    m_font = font;
    if (!m_view)
        return;
    const QByteArray family = font.family().toUtf8();
    m_view->callText(Sci::SCI_STYLESETFONT, Sci::STYLE_DEFAULT, family.constData());
    // A font sized in pixels has a point size of -1; it gets 10 points instead.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    // The size goes over in hundredths of a point: 10.5 becomes 1050.
    m_view->call(Sci::SCI_STYLESETSIZEFRACTIONAL, Sci::STYLE_DEFAULT,
                 long(points * int(Sci::SC_FONT_SIZE_MULTIPLIER)));
    m_view->call(Sci::SCI_STYLESETBOLD, Sci::STYLE_DEFAULT, long(font.bold()));
    m_view->call(Sci::SCI_STYLESETITALIC, Sci::STYLE_DEFAULT, long(font.italic()));
    // Copies the default style over all the others, so it must follow the settings above and come
    // before restyle().
    m_view->call(Sci::SCI_STYLECLEARALL);
    m_view->setFont(font);
    m_view->restyle();
}

void ScintillaEditor::setHighlighting(bool on)
{
    if (m_view)
        m_view->setHighlighting(on);
}

void ScintillaEditor::setLineNumbers(bool on)
{
    if (m_view)
        m_view->setLineNumbers(on);
}

void ScintillaEditor::tellInserted()
{
    // Emptied before the signal goes out, so a listener that leads back here does not tell the
    // same insertion twice. A negative position means none is waiting.
    const Inserting inserting = std::exchange(m_inserting, Inserting());
    if (inserting.at < 0 || !m_view)
        return;
    Q_EMIT textReplaced(inserting.at, 0, utf8At(inserting.at, inserting.length));
}

void ScintillaEditor::textChanged()
{
    tellInserted();
    if (m_view) {
        tellHistory();
        tellCaret();
    }
}

void ScintillaEditor::tellCaret()
{
    // Scintilla tells of a moved selection as it paints; this tells at once, and once.
    if (!m_view)
        return;
    // Anchor and caret rather than start and end: a selection turned from 3–8 to 8–3 covers the
    // same text but counts as a move.
    const std::pair<long, long> now{m_view->call(Sci::SCI_GETANCHOR),
                                    m_view->call(Sci::SCI_GETCURRENTPOS)};
    if (now == m_toldSelection)
        return;
    // Stored before the signal, so a listener that comes back here with the selection unchanged
    // ends at the test above.
    m_toldSelection = now;
    Q_EMIT caretMoved();
}

void ScintillaEditor::savePointChanged(bool reached)
{
    // Undoing back to the saved text clears a change marked by hand too.
    if (reached)
        m_markedModified = false;
    tellModified();
    textChanged();
}

qint64 ScintillaEditor::utf8Position(int position) const
{
    // Out-of-range positions are clamped: -5 gives the start, one past the end gives the end.
    return m_view ? m_view->byteAt(std::clamp<qint64>(position, 0, m_view->textLength())) : 0;
}

void ScintillaEditor::replaceRanges(const std::vector<Replacement> &replacements)
{
    if (!m_view || replacements.empty())
        return;
    // Read before the replacements, because selectionAfter() works out the new places from the old
    // ones.
    const long anchor = m_view->call(Sci::SCI_GETANCHOR);
    const long caret = m_view->call(Sci::SCI_GETCURRENTPOS);
    // A waiting insertion is told first, as its position belongs to the text before these
    // replacements shift it.
    tellInserted();
    countChange();
    // Each replacement is told as it is made, with the text it was given: nothing is read
    // back from the view.
    m_view->replaceRanges(replacements, [this](const Replacement &each) {
        Q_EMIT textReplaced(each.start, each.length, each.text);
    });
    const auto [anchorAfter, caretAfter] = selectionAfter(replacements, anchor, caret);
    m_view->call(Sci::SCI_SETSEL, long(anchorAfter), long(caretAfter));
    textChanged();
}

std::vector<std::pair<long, long>> ScintillaEditor::byteRanges(const std::vector<Mark> &marks) const
{
    std::vector<std::pair<long, long>> ranges;
    for (const Mark &mark : marks) {
        // The end is never put before the start: a mark with a negative length becomes an empty
        // range. The view is used unchecked here and in marksOf(), so callers test it first.
        const long start = long(m_view->byteAt(mark.start));
        ranges.push_back(
            {start, std::max<long>(long(m_view->byteAt(qint64(mark.start) + mark.length)), start)});
    }
    return ranges;
}

std::vector<Editor::Mark>
ScintillaEditor::marksOf(const std::vector<std::pair<long, long>> &ranges) const
{
    std::vector<Mark> marks;
    for (const auto &[start, end] : ranges) {
        // The length is a difference of converted ends: bytes 4 to 6 holding one "é" give a mark
        // of length 1.
        const qint64 from = m_view->positionAt(start);
        marks.push_back({int(from), int(m_view->positionAt(end) - from)});
    }
    return marks;
}

void ScintillaEditor::markProblems(const std::vector<Mark> &marks)
{
    if (m_view)
        m_view->markProblems(byteRanges(marks));
}

std::vector<Editor::Mark> ScintillaEditor::problemMarks() const
{
    return m_view ? marksOf(m_view->problemMarks()) : std::vector<Mark>();
}

void ScintillaEditor::markTagPair(const std::vector<Mark> &marks)
{
    if (m_view)
        m_view->markPair(byteRanges(marks));
}

std::vector<Editor::Mark> ScintillaEditor::tagPairMarks() const
{
    return m_view ? marksOf(m_view->pairMarks()) : std::vector<Mark>();
}
