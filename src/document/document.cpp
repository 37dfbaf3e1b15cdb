/*
 * Keeps an editor's text, the file it belongs to and the window's caption in step, and signals
 * when any of them becomes another. Loading, reloading and saving run through the file module's
 * functions, then record path, format and stamp in setFile() and end in setModified(false). The
 * stamp kept there is what changeOnDisk() and fileGone() later compare with the disk. Whether the
 * document counts as changed comes from two flags, the editor's and m_differsFromFile, which
 * tellModified() joins into one signal.
 */
#include "document/document.h"

#include <algorithm>

Document::Document(QWidget *view, Untitled untitled)
    : m_editor(view)
    , m_caption(untitled == Untitled::Named ? QStringLiteral("Untitled") : QString())
{
    connect(&m_editor, &Editor::modifiedChanged, this, &Document::tellModified);
    m_toldModified = m_editor.isModified();
}

void Document::tellModified()
{
    const bool modified = isModified();
    // The editor may report a change that leaves the joined answer as it was: when Undo clears its
    // flag while m_differsFromFile is set, isModified() stays true and nothing is emitted.
    if (modified == m_toldModified)
        return;
    m_toldModified = modified;
    Q_EMIT modifiedChanged(modified);
}

void Document::setFile(const QString &path, const DocumentFormat &format,
                       const diskfile::Stamp &stamp)
{
    // The stamp is not compared: saving again to the same path in the same format renews it
    // without changed().
    const bool other = path != m_path || format.encoding != m_format.encoding
                       || format.codec != m_format.codec || format.lineBreak != m_format.lineBreak
                       || format.lineBreaksFound != m_format.lineBreaksFound;
    m_path = path;
    m_format = format;
    m_stamp = stamp;
    m_seenChange = {};
    if (other)
        Q_EMIT changed();
}

void Document::setFormat(const DocumentFormat &format)
{
    setFile(m_path, format, m_stamp);
}

void Document::setRichText(bool richText)
{
    if (richText == m_richText)
        return;
    m_richText = richText;
    Q_EMIT changed();
}

void Document::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    Q_EMIT changed();
}

bool Document::isModified() const
{
    return m_differsFromFile || m_editor.isModified();
}

void Document::setModified(bool modified)
{
    if (!modified)
        m_differsFromFile = false;
    m_editor.setModified(modified);
    // Needed because the editor's signal knows nothing of m_differsFromFile; if the editor has
    // told already, this call finds nothing new.
    tellModified();
}

void Document::setDiffersFromFile()
{
    m_differsFromFile = true;
    m_editor.setModified(true);
    tellModified();
}

void Document::restore(const RecoveryCopy &copy, const QByteArray &utf8, const RebuiltText &rebuilt)
{
    m_editor.loadUtf8(utf8);
    // With a path, the stamp chosen decides what changeOnDisk() reports: the copy's own stamp
    // still shows a later change of the file, the rebuilt one takes that change as known.
    if (copy.path.isEmpty()) {
        setCaption(QStringLiteral("Untitled"));
    } else {
        // Put back on the file as it is now: that is the file the document was read from.
        setFile(copy.path, copy.format, rebuilt.onChangedFile ? rebuilt.stamp : copy.stamp);
        setCaption(copy.path);
        setRichText(copy.richText); // its file is still not to be written over
    }
    setDiffersFromFile();
    m_editor.setCaret(std::min(copy.caret, m_editor.length()));
}

void Document::load(const QString &path, const ReadResult &read)
{
    LoadRead(m_editor, read);
    // This and the next two calls may each emit changed(), so a slot can meet the new path with
    // the old caption.
    setFile(path, read.format, read.stamp);
    setRichText(read.richText);
    setCaption(path);
    setModified(false);
}

ReadResult Document::reload(const QByteArray &encoding)
{
    ReadResult read = encoding.isEmpty() ? ReadDocumentFile(m_path)
                                         : ReadDocumentFileAs(m_path, encoding);
    if (!read.ok)
        return read;
    // Taken before the text is replaced, then held to the new length: caret 500 in a text now 320
    // long lands at 320.
    const int caret = m_editor.selectionStart();
    m_editor.setText(read.text);
    m_editor.setCaret(std::min(caret, m_editor.length()));
    setFile(m_path, read.format, read.stamp);
    setRichText(read.richText);
    setModified(false);
    return read;
}

void Document::setEncoding(const QByteArray &encoding)
{
    setFormat(WithEncoding(m_format, encoding));
}

WriteResult Document::save(const QString &path)
{
    // In pieces from the editor: a large document is never copied whole to be saved.
    const Editor &editor = m_editor;
    const WriteResult written = WriteDocumentBytes(
        path,
        TextSource{editor.length(),
                   [&editor](qsizetype from, qsizetype count) {
                       return editor.textAt(int(from), int(count));
                   }},
        m_format);
    if (!written.ok)
        return written;
    // The format written can differ from the one asked for: Windows-1252 text with a character it
    // lacks, and no character references, comes back as UTF-8.
    setFile(path, written.format, written.stamp);
    setRichText(false);
    setCaption(path);
    setModified(false);
    return written;
}

diskfile::Stamp Document::changeOnDisk() const
{
    if (m_path.isEmpty())
        return {};
    const diskfile::Stamp now = diskfile::StampOf(m_path);
    return now.exists && now != m_stamp ? now : diskfile::Stamp{};
}

bool Document::isFile(const QString &path) const
{
    return !m_path.isEmpty() && diskfile::SameFile(path, m_path);
}

bool Document::fileGone() const
{
    return m_stamp.exists && !diskfile::StampOf(m_path).exists;
}

bool IsUntitled(const QString &caption)
{
    return caption.isEmpty() || caption == QLatin1String("Untitled");
}
