/*
 * Runs the commands that open, save and reload documents, with the questions and messages they
 * need. Opening goes through OpenDocumentFile, which looks for an open document on the same file,
 * then reads the file and passes the result to OpenRead. Saving goes from SaveDocument or
 * SaveDocumentAs to WriteDocumentFile, which asks about the file, then the encoding and the line
 * breaks, and only then writes. A false result travels back up, so that callers can restore the
 * format or leave the recent-file list alone. No state is kept here between calls.
 */
#include "app/fileops.h"

#include "app/conversation.h"
#include "app/documentwindows.h"
#include "app/recentfiles.h"
#include "document/document.h"
#include "editor/editor.h"
#include "platform/diskfile.h"
#include "platform/programfiles.h"
#include "platform/waitcursor.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

const char *const kOpenSaveFilter
    = "HTML (*.htm;*.html)|*.htm;*.html|HTML 3(*.ht3;*.htm3)|*.ht3;*.quelm|Text (*.txt)|*.txt|"
      "All Files (*.*)| *.*";

namespace {

QString changedBy(const Document &document)
{
    return QCoreApplication::translate("FileOps", "The file [%1] has been changed by another "
                                                  "program.")
        .arg(document.path());
}

} // namespace

QString FileOpsText(const char *text)
{
    return QCoreApplication::translate("FileOps", text);
}

QString FolderOfActiveFile(const DocumentWindows &windows)
{
    const Document *document = windows.activeDocument();
    // Empty both when no document is active and when the active one has no file yet.
    return document && !document->path().isEmpty() ? QFileInfo(document->path()).absolutePath()
                                                   : QString();
}

QString CantOpenMessage(const QString &path, const QString &cause)
{
    // Both values go into one arg() call: with chained calls, a path that itself contains "%2"
    // would have the cause put into it.
    return QCoreApplication::translate("FileOps", "Can't open file: %1\n%2").arg(path, cause);
}

// The read must have succeeded already: there is no check of read.ok here, OpenDocumentFile makes
// it before the call.
Document &OpenRead(DocumentWindows &windows, const QString &path, const ReadResult &read)
{
    WaitCursor wait;
    // MainFrame runs this function while it creates the window, before the window is shown and
    // before recovery watches the document. The references it captures are therefore still alive
    // when it runs.
    return windows.NewDocument([&path, &read](Document &document) { document.load(path, read); });
}

void OpenDocument(DocumentWindows &windows)
{
    // windowOf(nullptr) matches no document, so MainFrame answers with the frame itself as the
    // dialog's parent.
    const QString path = UserConversation().fileName(
        windows.windowOf(nullptr), {FileDialogMode::Open, QString::fromLatin1(kOpenSaveFilter),
                                    FileOpsText("Open"), FolderOfActiveFile(windows)});
    if (!path.isEmpty())
        OpenNamedDocument(windows, path);
}

void OpenNamedDocument(DocumentWindows &windows, const QString &path)
{
    SettingsBatch command;
    // Added before the file is read, so a path that turns out to be unreadable is in the list too.
    // SaveDocumentAs does it the other way round and adds only after a successful write.
    windows.recentFiles().add(path);
    OpenDocumentFile(windows, path);
}

void OpenStartupFiles(DocumentWindows &windows, const QStringList &files, const QString &folder)
{
    SettingsBatch command; // one read and one write, however many files
    const QDir base(folder);
    // An absolute name ignores base, a relative one is joined to it and tidied: with folder
    // "/work", "../a.htm" becomes "/work/../a.htm" and then "/a.htm".
    for (const QString &file : files)
        OpenNamedDocument(windows, QDir::cleanPath(base.absoluteFilePath(file)));
}

// Asks about one interrupted save after another. Only a Yes that PutBack carries out ends the
// matter; a refusal and a failed attempt both go on to KeepAside, and the user is told where the
// earlier content lies.
void RepairInterruptedSaves(DocumentWindows &windows)
{
    QWidget *parent = windows.windowOf(nullptr);
    const QList<diskfile::InterruptedSave> saves = diskfile::InterruptedSaves();
    for (const diskfile::InterruptedSave &save : saves) {
        const QMessageBox::StandardButton answer = UserConversation().message(
            parent, {QCoreApplication::translate(
                         "FileOps", "quelm was stopped while it was saving [%1]: the file may "
                                    "hold only part of the new text.\r\nPut back the content "
                                    "it had before that save?")
                         .arg(save.target),
                     QString::fromLatin1(kMessageTitle),
                     QMessageBox::Warning,
                     QMessageBox::Yes | QMessageBox::No,
                     {{QMessageBox::Yes, QCoreApplication::translate("FileOps", "&Put Back")},
                      {QMessageBox::No, QCoreApplication::translate("FileOps", "&Leave It")}},
                     QMessageBox::Yes});
        // Still empty when the user chose to leave the file, which is how the message below knows
        // to omit the sentence about a failure.
        QString error;
        if (answer == QMessageBox::Yes && diskfile::PutBack(save, &error))
            continue;
        const QString kept = diskfile::KeepAside(save);
        Tell(parent,
             (error.isEmpty()
                  ? QString()
                  : QCoreApplication::translate("FileOps", "The content could not be put back: ")
                        + error + QStringLiteral("\r\n"))
                 + QCoreApplication::translate("FileOps",
                                               "The content from before that save is kept in ")
                 + QDir::toNativeSeparators(kept) + QLatin1Char('.'),
             QMessageBox::Information);
    }
    // Recent files are numbered from 1, and empty entries are skipped. The folder is what gets
    // tidied, so two recent files in one folder have it visited twice.
    for (int n = 1; n <= settings::kRecentCount; ++n) {
        const QString recent = RecentFile(n);
        if (!recent.isEmpty())
            diskfile::RemoveLeftoverTemporaries(QFileInfo(recent).absolutePath());
    }
}

Document *FindOpenDocument(const DocumentWindows &windows, const QString &path)
{
    const QList<Document *> documents = windows.all();
    for (Document *document : documents) {
        // Whether two paths mean the same file is left to Document::isFile; comparing the strings
        // here could miss another spelling of the same path.
        if (document->isFile(path))
            return document;
    }
    return nullptr;
}

Document *OpenDocumentFile(DocumentWindows &windows, const QString &path)
{
    // A second window on the same file would let one save undo the other's.
    if (Document *open = FindOpenDocument(windows, path)) {
        windows.activateDocument(*open);
        return open;
    }
    // Declared outside the block so that the result outlives the wait cursor, which must be gone
    // before a message waits for the user.
    ReadResult read;
    {
        WaitCursor wait;
        read = ReadDocumentFile(path, MaxDocumentBytes(), TextForm::Utf8WhenPossible);
    }
    if (!read.ok) {
        Tell(windows.windowOf(nullptr), CantOpenMessage(path, read.error), QMessageBox::Warning);
        return nullptr;
    }
    return &OpenRead(windows, path, read);
}

bool ReloadDocument(DocumentWindows &windows, Document &document, const QByteArray &encoding)
{
    // As in OpenDocumentFile, the block ends the wait cursor before a failure is reported.
    ReadResult read;
    {
        WaitCursor wait;
        read = document.reload(encoding);
    }
    if (!read.ok) {
        Tell(windows.windowOf(&document), CantOpenMessage(document.path(), read.error),
             QMessageBox::Warning);
    }
    return read.ok;
}

void CheckDiskChange(DocumentWindows &windows, Document &document)
{
    const diskfile::Stamp now = document.changeOnDisk();
    // Either there is no change to ask about, or this very change has been asked about already. A
    // file that is gone is dealt with when saving, in WriteDocumentFile.
    if (!now.exists || now == document.seenChange())
        return;
    // Recorded before the question, not after the answer: closing the message box can activate the
    // window again and bring another check, which would otherwise ask about the same change. A
    // later change has a different stamp and is asked about anew.
    document.setSeenChange(now);
    const QMessageBox::StandardButton answer = UserConversation().message(
        windows.windowOf(&document),
        {changedBy(document) + QStringLiteral("\r\n")
             + QCoreApplication::translate(
                 "FileOps", "Do you want to reload it? Edit > Undo brings this text back."),
         QString::fromLatin1(kMessageTitle),
         QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No,
         {{QMessageBox::Yes, QCoreApplication::translate("FileOps", "&Reload")},
          {QMessageBox::No, QCoreApplication::translate("FileOps", "&Keep This Text")}},
         // Changes of the user's (a recovered text among them) are never lost to Enter.
         document.isModified() ? QMessageBox::No : QMessageBox::Yes});
    // Closing the box without choosing counts as keeping the text.
    if (answer == QMessageBox::Yes)
        ReloadDocument(windows, document);
    else
        document.setDiffersFromFile(); // the text is no longer what the file holds
}

bool SaveDocumentWithEncoding(DocumentWindows &windows, Document &document,
                              const QByteArray &encoding)
{
    // The whole format is kept, not only the encoding, because HoldsEveryCharacter may switch to
    // UTF-8 or to character references before a later step of the same save is cancelled or fails.
    const DocumentFormat was = document.format();
    document.setEncoding(encoding);
    if (SaveDocument(windows, document))
        return true;
    document.setFormat(was); // not saved: as it was
    return false;
}

bool SaveDocument(DocumentWindows &windows, Document &document)
{
    // SaveDocumentAs comes back to WriteDocumentFile with the chosen path, so both ways pass the
    // same questions.
    if (MustSaveAs(document))
        return SaveDocumentAs(windows, document);
    return WriteDocumentFile(windows, document, document.path());
}

bool MustSaveAs(const Document &document)
{
    return document.path().isEmpty() || document.isRichText();
}

bool SaveDocumentAs(DocumentWindows &windows, Document &document)
{
    // A document read from rich-text source is offered the same name as an HTML page.
    QString proposed = document.path();
    if (document.isRichText()) {
        const QFileInfo file(proposed);
        // Only the last suffix is replaced: "/docs/letter.v2.rtf" is proposed as
        // "/docs/letter.v2.htm".
        proposed = file.dir().filePath(file.completeBaseName() + QStringLiteral(".htm"));
    }
    const QString path = UserConversation().fileName(
        windows.windowOf(&document), {FileDialogMode::Save, QString::fromLatin1(kOpenSaveFilter),
                                      QCoreApplication::translate("FileOps", "Save As"), proposed});
    if (path.isEmpty())
        return false;
    if (!WriteDocumentFile(windows, document, path))
        return false;
    // Reached only after the write succeeded, so a cancelled or failed save does not put its name
    // in the list.
    windows.recentFiles().add(path);
    return true;
}

namespace {

// Whether the document's encoding can hold its text; when not, says which character and where,
// and lets the user save in UTF-8 or with character references for what it cannot hold (or not
// save). False when the user would not save.
bool HoldsEveryCharacter(QWidget *window, Document &document)
{
    // A copy: changing it has no effect on the document until setFormat below hands it back.
    DocumentFormat format = document.format();
    // With character references on, whatever the encoding lacks can still be written, so there is
    // nothing to ask. This is also what keeps the question from returning at later saves once the
    // user has chosen references.
    if (format.characterReferences || document.isRichText())
        return true;
    const Editor &editor = document.editor();
    // Lets the search fetch the text piece by piece from the editor instead of needing a copy of
    // all of it.
    const TextSource text{editor.length(), [&editor](qsizetype from, qsizetype count) {
                              return editor.textAt(int(from), int(count));
                          }};
    const qsizetype at = FirstUnencodable(text, format);
    if (at < 0)
        return true;
    // The line and column of it, counted in characters.
    const QString before = editor.textAt(0, int(at));
    const qsizetype lineStart = before.lastIndexOf(QLatin1Char('\n')) + 1;
    const int line = int(before.count(QLatin1Char('\n'))) + 1;
    // Converted to UCS-4 first, so that a character stored as a surrogate pair moves the column by
    // one and not by two.
    const int column = int(QStringView(before).mid(lineStart).toUcs4().size()) + 1;
    // A character above U+FFFF takes two QString units, and half of it could be neither shown nor
    // turned into its code. At the very end of the text, asking for two units may yield just one.
    const QString character
        = editor.textAt(int(at), 2).left(editor.textAt(int(at), 1).at(0).isHighSurrogate() ? 2 : 1);
    // The same number is shown in two notations: for the euro sign it is 8364, written as U+20AC
    // and as &#8364;. Short codes are padded to four digits, so é appears as U+00E9.
    const uint code = character.toUcs4().value(0);
    const QMessageBox::StandardButton answer = UserConversation().message(
        window,
        {QCoreApplication::translate(
             "FileOps",
             "The character \u201c%1\u201d (U+%2) on line %3, column %4 cannot be written "
             "in %5, this file's encoding.")
                 .arg(character)
                 .arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')))
                 .arg(line)
                 .arg(column)
                 .arg(QString::fromLatin1(EncodingName(format)))
             + QStringLiteral("\r\n")
             + QCoreApplication::translate(
                   "FileOps", "Save the file in UTF-8, which holds every character, or keep its "
                              "encoding and write such characters as character references (&#%1;)?")
                   .arg(code),
         QString::fromLatin1(kMessageTitle),
         QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         {{QMessageBox::Yes, QCoreApplication::translate("FileOps", "Save in &UTF-8")},
          {QMessageBox::No, QCoreApplication::translate("FileOps", "Use Character &References")}},
         QMessageBox::Yes});
    if (answer == QMessageBox::Yes) {
        document.setEncoding("UTF-8");
        return true;
    }
    if (answer == QMessageBox::No) {
        format.characterReferences = true;
        document.setFormat(format);
        return true;
    }
    // Cancel, or a closed box: WriteDocumentFile stops before anything is written.
    return false;
}

// A file whose lines end in more than one way is written with one kind of line break: the save
// asks first, naming the kinds (once written, its lines end alike and later saves ask nothing).
bool MayMakeLineBreaksAlike(QWidget *window, Document &document)
{
    // Empty when the line breaks are all of one kind. This function only asks and changes nothing
    // in the document.
    const QString mixed = MixedLineBreaks(document.format());
    if (mixed.isEmpty())
        return true;
    const QString kind = LineBreakName(document.format().lineBreak);
    const QMessageBox::StandardButton answer = UserConversation().message(
        window,
        {QCoreApplication::translate("FileOps",
                                     "The lines of %1 end in more than one way (%2). Saving "
                                     "writes every line break as %3, the kind most lines have.")
             .arg(QDir::toNativeSeparators(document.path()), mixed, kind),
         QString::fromLatin1(kMessageTitle),
         QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::Cancel,
         {{QMessageBox::Yes, QCoreApplication::translate("FileOps", "&Save with %1").arg(kind)}},
         QMessageBox::Yes});
    return answer == QMessageBox::Yes;
}

// A page says which encoding it is written in: where its <meta> names another than the one it
// is saved in now (the user chose another), the name in the text is changed to say so, as one
// step that Undo takes back, in the letter case the page wrote it in.
void DeclareEncoding(Document &document)
{
    if (document.isRichText())
        return;
    Editor &editor = document.editor();
    // Only the start of the text is searched; a declaration beyond the first 4096 units is left as
    // it is.
    const EncodingDeclaration declared = DeclaredEncodingIn(editor.textAt(0, 4096));
    // Leaving a fitting name alone matters: otherwise each save would add an edit, and an Undo
    // step, to a page that is already right.
    if (declared.name.isEmpty() || DeclarationFits(declared.name, document.format()))
        return;
    QByteArray name = EncodingName(document.format());
    // A page that says "iso-8859-1" gets "utf-8". A name with any capital in it gets the spelling
    // EncodingName uses.
    if (declared.name == declared.name.toLower())
        name = name.toLower();
    // The declaration is located in QString units but the editor replaces by UTF-8 positions. Both
    // ends are converted, since text holding é, for instance, is longer in UTF-8 than in QString
    // units.
    const qint64 start = editor.utf8Position(int(declared.at));
    editor.replaceRanges(
        {{start, editor.utf8Position(int(declared.at + declared.length)) - start, name}});
}

} // namespace

// The one place here where a document is written to disk. The questions run from the file to the
// text, and any refusal returns false before the write. The first two concern only the document's
// own file; the read-only check applies to whatever path is the target, so it also covers a name
// chosen in Save As.
bool WriteDocumentFile(DocumentWindows &windows, Document &document, const QString &path)
{
    QWidget *window = windows.windowOf(&document);
    // A file that another program deleted or moved away is not made again without a word.
    if (document.isFile(path) && document.fileGone()) {
        const QMessageBox::StandardButton answer = UserConversation().message(
            window, {QCoreApplication::translate(
                         "FileOps", "The file [%1] is no longer there: another program deleted "
                                    "it or moved it away.\r\nSave this text there again, or under "
                                    "another name?")
                         .arg(document.path()),
                     QString::fromLatin1(kMessageTitle),
                     QMessageBox::Warning,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                     {{QMessageBox::Yes, FileOpsText("&Save")},
                      {QMessageBox::No, FileOpsText("Save &As...")}},
                     QMessageBox::Yes});
        // SaveDocumentAs calls this function again with the new path, and the answer of that inner
        // save becomes the answer of this one.
        if (answer == QMessageBox::No)
            return SaveDocumentAs(windows, document);
        if (answer != QMessageBox::Yes)
            return false;
    } else if (document.isFile(path) && document.changeOnDisk().exists) {
        const QMessageBox::StandardButton answer = UserConversation().message(
            window,
            {changedBy(document) + QStringLiteral("\r\n")
                 + QCoreApplication::translate(
                     "FileOps",
                     "Overwrite it with this text, or reload it? After reloading, Edit > Undo "
                     "brings this text back."),
             QString::fromLatin1(kMessageTitle),
             QMessageBox::Warning,
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
             {{QMessageBox::Yes, QCoreApplication::translate("FileOps", "&Overwrite")},
              {QMessageBox::No, QCoreApplication::translate("FileOps", "&Reload")}},
             QMessageBox::Cancel}); // Enter must not throw the other program's text away
        // A reload is not a save: the return below still reports false, whether or not the reload
        // worked.
        if (answer == QMessageBox::No)
            ReloadDocument(windows, document);
        if (answer != QMessageBox::Yes)
            return false;
    }
    // A file its owner marked read-only is written only when the user says so; it stays
    // read-only.
    if (diskfile::IsReadOnly(path)) {
        const QMessageBox::StandardButton answer = UserConversation().message(
            window,
            {QCoreApplication::translate("FileOps", "The file [%1] is read-only.\r\nSave this text "
                                                    "over it all the same? It stays read-only.")
                 .arg(path),
             QString::fromLatin1(kMessageTitle),
             QMessageBox::Warning,
             QMessageBox::Yes | QMessageBox::Cancel,
             {{QMessageBox::Yes, QCoreApplication::translate("FileOps", "&Save Over It")}},
             QMessageBox::Cancel});
        if (answer != QMessageBox::Yes)
            return false;
    }
    // The encoding question comes first, and when it is cancelled the one about line breaks is not
    // asked.
    if (!HoldsEveryCharacter(window, document) || !MayMakeLineBreaksAlike(window, document))
        return false;
    // Has to stand between the questions and the write: the user may just have switched to UTF-8,
    // and the corrected name must be in the text that save() writes.
    DeclareEncoding(document);
    WriteResult written;
    {
        WaitCursor wait;
        written = document.save(path);
    }
    if (!written.ok) {
        Tell(window,
             QCoreApplication::translate("FileOps", "Can't save file: %1\n%2")
                 .arg(path, written.error),
             QMessageBox::Warning);
    }
    return written.ok;
}

void OpenRecentFile(DocumentWindows &windows, const QString &path)
{
    if (path.isEmpty())
        return;
    SettingsBatch command;
    // Calls OpenDocumentFile and not OpenNamedDocument, which would add the path to the list
    // again. When the file cannot be opened the list is not refreshed.
    if (OpenDocumentFile(windows, path))
        windows.recentFiles().refresh();
}
