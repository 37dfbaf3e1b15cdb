#pragma once

#include "document/documentfile.h"
#include "document/recoverycopy.h"
#include "editor/editor.h"

#include <QObject>
#include <QString>

class QWidget;

// A document: the text in its editor (which it owns, with the editor's view a child of the
// widget the document is shown in), the file it belongs to (its real path exactly as named;
// empty while it has none), how that file is written, what it looked like on disk when the
// document last read or wrote it, and its caption. Loads and saves through the file module
// and reports what happened; it asks nothing and shows no dialogs.
class Document : public QObject
{
    Q_OBJECT
public:
    // A document without a file is named "Untitled" (the start-up document's caption) or not
    // at all (a new document's).
    enum class Untitled { Named, Unnamed };
    explicit Document(QWidget *view = nullptr, Untitled untitled = Untitled::Unnamed);

    Editor &editor() const { return m_editor; }

    QString path() const { return m_path; }
    DocumentFormat format() const { return m_format; }
    diskfile::Stamp stamp() const { return m_stamp; }
    // Is written in format from now on (another encoding, character references, or back to
    // what it was); its file stays the same.
    void setFormat(const DocumentFormat &format);

    // The name the window shows: the path (as it is on disk: a file system that minds case
    // would have no file at the path in capitals), "Untitled" or empty for a document without
    // a file.
    QString caption() const { return m_caption; }

    // Read from rich-text source: shown formatted, and never written over that file (a save
    // goes to a new name); cleared by a save.
    bool isRichText() const { return m_richText; }

    // Changed since created, loaded or saved (the editor's own flag), and always while its text
    // is known not to be its file's, whatever Undo does.
    bool isModified() const;
    void setModified(bool modified);
    // The text is not what its file holds, though Undo may reach the text the editor last took
    // as saved (a text recovered after a crash; the file changed by another program and the
    // user kept this text): changed until saved or loaded again.
    bool differsFromFile() const { return m_differsFromFile; }
    void setDiffersFromFile();

    // Takes a text recovered from copy: a changed document of copy's file (or an untitled one
    // when it had none) with the caret where it was. rebuilt: how the text was had, when its
    // changes were put back on a file that changed since.
    void restore(const RecoveryCopy &copy, const QByteArray &utf8, const RebuiltText &rebuilt);

    // Takes what was read as a fresh start of the text: the document belongs to path (which
    // may be another file than the one read: a template's copy), unchanged, with the path as
    // its caption.
    void load(const QString &path, const ReadResult &read);
    // Reads its file again in place of the text, as one step that Undo takes back.
    // encoding: read in the encoding named instead of the one the file's bytes suggest.
    ReadResult reload(const QByteArray &encoding = {});
    // Saved in the encoding named from now on.
    void setEncoding(const QByteArray &encoding);
    // Writes the text to path; on success the document belongs to path, unchanged, with the
    // path as its caption.
    WriteResult save(const QString &path);

    // What another program made of the file since the document last read or wrote it: the
    // file's stamp now, or a stamp that does not exist when nothing changed (or the file is
    // gone, which a save simply writes again).
    diskfile::Stamp changeOnDisk() const;
    // Whether path names the document's own file (the same file, whatever name it goes by).
    bool isFile(const QString &path) const;
    // The file the document was read from or written to is no longer there (another program
    // deleted it or moved it away).
    bool fileGone() const;
    // A change of the file on disk that the user was told of already.
    diskfile::Stamp seenChange() const { return m_seenChange; }
    void setSeenChange(const diskfile::Stamp &stamp) { m_seenChange = stamp; }

Q_SIGNALS:
    void modifiedChanged(bool modified);
    // Its file, the file's format (its encoding, its line breaks), its caption or whether it
    // was read from rich-text source is another from now on: one signal for what a window
    // shows of a document, as Qt Creator's documents have.
    void changed();

private:
    // The document is the one writer of its file, caption and rich-text flag: they change as it
    // loads, saves and restores.
    void setFile(const QString &path, const DocumentFormat &format, const diskfile::Stamp &stamp);
    void setCaption(const QString &caption);
    void setRichText(bool richText);
    void tellModified();

    mutable Editor m_editor;
    QString m_path;
    DocumentFormat m_format;
    diskfile::Stamp m_stamp;
    diskfile::Stamp m_seenChange;
    QString m_caption;
    bool m_richText = false;
    bool m_differsFromFile = false;
    bool m_toldModified = false;
};

// True for the captions of a document that has no file yet: "Untitled" and the empty caption.
bool IsUntitled(const QString &caption);
