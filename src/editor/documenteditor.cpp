#include "editor/documenteditor.h"

#include "editor/scintillaeditor.h"
#include "editor/scintillaview.h"
#include "editor/spaneditor.h"
#include "editor/spanview.h"
#include "editor/textviewaccessible.h"

#include <QLayout>
#include <QWidget>

#include <string.h>

namespace {

// A line longer than this, in bytes, is more than Scintilla lays out quickly: the whole line is
// measured on every change.
constexpr qsizetype kLongLine = qsizetype(1) << 16;

// Whether a line of the text is longer than kLongLine bytes: whether the kLongLine + 1 bytes
// from the start of some line hold no line break. Looking back from the end of those bytes for
// their last break leaves a text of short lines after a few bytes each time.
bool HasLongLine(const char *text, qsizetype length)
{
    for (qsizetype from = 0; length - from > kLongLine;) {
        const auto *last = static_cast<const char *>(
            memrchr(text + from, '\n', std::size_t(kLongLine + 1)));
        if (!last)
            return true;
        from = last - text + 1;
    }
    return false;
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

// The editor of a document window: Scintilla's view for the texts it shows quickly, the span
// view for a text with a line too long for it, chosen each time a text is loaded. Holds the
// chosen editor and puts its widget where the last one was.
class DocumentEditor final : public Editor
{
public:
    explicit DocumentEditor(QWidget *parent)
        : m_editor(std::make_unique<ScintillaEditor>(new ScintillaView(parent)))
    {
        follow();
    }

    QWidget *widget() const override { return m_editor->widget(); }
    QString selectedText() const override { return m_editor->selectedText(); }
    int selectionStart() const override { return m_editor->selectionStart(); }
    int selectionLength() const override { return m_editor->selectionLength(); }
    bool select(int start, int length) override { return m_editor->select(start, length); }
    void replaceSelection(const QString &text) override { m_editor->replaceSelection(text); }
    void replaceRanges(const std::vector<Replacement> &replacements) override
    {
        m_editor->replaceRanges(replacements);
    }
    int length() const override { return m_editor->length(); }
    QString text() const override { return m_editor->text(); }
    QString textAt(int start, int length) const override { return m_editor->textAt(start, length); }
    qint64 utf8Length() const override { return m_editor->utf8Length(); }
    qint64 utf8Position(int position) const override { return m_editor->utf8Position(position); }
    QByteArray utf8At(qint64 start, qint64 length) const override
    {
        return m_editor->utf8At(start, length);
    }
    void setText(const QString &text) override { m_editor->setText(text); }
    void loadText(const QString &text) override
    {
        choose(HasLongLine(text));
        m_editor->loadText(text);
        tell();
    }
    void loadUtf8(const QByteArray &text) override
    {
        choose(HasLongLine(text.constData(), text.size()));
        m_editor->loadUtf8(text);
        tell();
    }
    void loadFormatted(const QString &text, const std::vector<FormattedRun> &runs) override
    {
        choose(HasLongLine(text));
        m_editor->loadFormatted(text, runs);
        tell();
    }
    quint64 changeCount() const override { return m_changesBefore + m_editor->changeCount(); }
    bool isModified() const override { return m_editor->isModified(); }
    void setModified(bool modified) override { m_editor->setModified(modified); }
    bool canUndo() const override { return m_editor->canUndo(); }
    bool canRedo() const override { return m_editor->canRedo(); }
    void undo() override { m_editor->undo(); }
    void redo() override { m_editor->redo(); }
    void clearHistory() override { m_editor->clearHistory(); }
    bool overwriteMode() const override { return m_editor->overwriteMode(); }
    void setOverwriteMode(bool overwrite) override { m_editor->setOverwriteMode(overwrite); }
    int find(const QString &what, int from, const FindOptions &options) const override
    {
        return m_editor->find(what, from, options);
    }
    void print(QPrinter *printer, bool selectionOnly) const override
    {
        m_editor->print(printer, selectionOnly);
    }
    void focus() override { m_editor->focus(); }
    QFont font() const override { return m_editor->font(); }
    void setFont(const QFont &font) override { m_editor->setFont(font); }
    void setHighlighting(bool on) override
    {
        m_highlighting = on;
        m_editor->setHighlighting(on);
    }
    void setLineNumbers(bool on) override
    {
        m_lineNumbers = on;
        m_editor->setLineNumbers(on);
    }
    void markProblems(const std::vector<Mark> &marks) override { m_editor->markProblems(marks); }
    std::vector<Mark> problemMarks() const override { return m_editor->problemMarks(); }
    void markTagPair(const std::vector<Mark> &marks) override { m_editor->markTagPair(marks); }
    std::vector<Mark> tagPairMarks() const override { return m_editor->tagPairMarks(); }

private:
    // Makes the span view the editor, or Scintilla's again, keeping how the text is shown.
    void choose(bool spans)
    {
        if (spans == m_spans)
            return;
        m_spans = spans;
        QWidget *old = m_editor->widget();
        QWidget *parent = old ? old->parentWidget() : nullptr;
        std::unique_ptr<Editor> next;
        if (spans)
            next = std::make_unique<SpanEditor>(new SpanView(parent));
        else
            next = std::make_unique<ScintillaEditor>(new ScintillaView(parent));
        next->setFont(m_editor->font());
        next->setHighlighting(m_highlighting);
        next->setLineNumbers(m_lineNumbers);
        next->setOverwriteMode(m_editor->overwriteMode());
        QWidget *now = next->widget();
        // Has the focus, or gets it when its window is next active.
        const bool focused = old && (old->hasFocus() || old->window()->focusWidget() == old);
        if (parent && old) {
            if (QLayout *layout = parent->layout())
                delete layout->replaceWidget(old, now);
            if (parent->focusProxy() == old)
                parent->setFocusProxy(now);
            now->setVisible(old->isVisibleTo(parent));
        }
        // The focus moves before the old view goes: from a view that goes, Qt would pass it on
        // to whatever comes next, another document window as likely as not.
        if (focused)
            now->setFocus(Qt::OtherFocusReason);
        m_changesBefore += m_editor->changeCount() + 1;
        m_editor = std::move(next);
        follow();
        Q_EMIT widgetReplaced();
    }

    // The chosen editor's news, told as this editor's.
    void follow()
    {
        connect(m_editor.get(), &Editor::contentsChanged, this, &Editor::contentsChanged);
        connect(m_editor.get(), &Editor::textReplaced, this, &Editor::textReplaced);
        connect(m_editor.get(), &Editor::typed, this, &Editor::typed);
        connect(m_editor.get(), &Editor::caretMoved, this, &Editor::caretMoved);
        connect(m_editor.get(), &Editor::modifiedChanged, this, [this] { tell(); });
        connect(m_editor.get(), &Editor::undoAvailable, this, [this] { tell(); });
        connect(m_editor.get(), &Editor::redoAvailable, this, [this] { tell(); });
    }

    // What has changed since last told, from whichever editor it was.
    void tell()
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

    std::unique_ptr<Editor> m_editor;
    bool m_spans = false;
    bool m_highlighting = false;
    bool m_lineNumbers = false;
    quint64 m_changesBefore = 0; // counted by the editors before this one
    bool m_modified = false;
    bool m_canUndo = false;
    bool m_canRedo = false;
};

} // namespace

std::unique_ptr<Editor> CreateDocumentEditor(QWidget *parent)
{
    // Screen readers get the view's text through an interface of ours, in UTF-16 offsets.
    InstallTextViewAccessible();
    return std::make_unique<DocumentEditor>(parent);
}
