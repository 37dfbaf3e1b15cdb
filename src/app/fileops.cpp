#include "app/fileops.h"

#include "app/conversation.h"
#include "document/documentfile.h"
#include "app/mdiform1.h"
#include "app/texteditfrm.h"
#include "app/waitcursor.h"
#include "platform/diskfile.h"
#include "platform/programfiles.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "editor/editor.h"
#include "tags/insertion.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>

const char *const kOpenSaveFilter
    = "HTML (*.htm;*.html)|*.htm;*.html|HTML 3(*.ht3;*.htm3)|*.ht3;*.quelm|Text (*.txt)|*.txt|"
      "All Files (*.*)| *.*";
const char *const kInsertFileFilter
    = "Text Files (*.txt)|*.txt|Html Files (*.htm)|*.htm|Html 3.0 (*.ht3)|*.ht3|"
      "All Files (*.*)|*.*||";
const char *const kTemplateFilter = "Templet Files (*.tpl)|*.tpl";

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileOps", text);
}

QString recentKey(int n)
{
    return QStringLiteral("RecentFile%1").arg(n);
}

QString readRecent(int n)
{
    return ReadSetting(QString::fromLatin1(settings::kRecentSection), recentKey(n),
                       QString::fromLatin1(settings::kRecentUnused));
}

bool isUnused(const QString &entry)
{
    return entry == QLatin1String(settings::kRecentUnused);
}

// A path as a menu caption: an ampersand in it is a letter, not a mnemonic.
QString menuCaption(const QString &path)
{
    QString caption = path;
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Where a file dialog starts: the folder of the active document's file, if it has one.
QString activeFolder(const MDIForm1 &frame)
{
    const TextEditfrm *document = frame.activeDocument();
    return document && !document->path().isEmpty() ? QFileInfo(document->path()).absolutePath()
                                                   : QString();
}

QString cantOpen(const QString &path, const QString &cause)
{
    return tr("Can't open file: ") + path + QLatin1Char('\n') + cause;
}

// Opens a read file in a new window: caption and file as given, unchanged, status cleared.
TextEditfrm *showReadFile(MDIForm1 &frame, const QString &path, const ReadResult &read)
{
    WaitCursor wait;
    TextEditfrm *document = frame.NewDocument();
    document->loadText(read.text);
    document->setFile(path, read.format, read.stamp);
    document->setCaption(path);
    document->setDirty(false);
    document->setStatusText(QString());
    return document;
}

} // namespace

void OpenDocument(MDIForm1 &frame)
{
    const QString path = UserConversation().fileName(&frame, {FileDialogMode::Open,
                                                              QString::fromLatin1(kOpenSaveFilter),
                                                              tr("Open"), activeFolder(frame)});
    if (!path.isEmpty())
        OpenNamedDocument(frame, path);
}

void OpenNamedDocument(MDIForm1 &frame, const QString &path)
{
    SettingsBatch command;
    AddRecentFile(frame, path);
    OpenDocumentFile(frame, path);
}

void OpenStartupFiles(MDIForm1 &frame, const QStringList &files, const QString &folder)
{
    SettingsBatch command; // one read and one write, however many files
    const QDir base(folder);
    for (const QString &file : files)
        OpenNamedDocument(frame, QDir::cleanPath(base.absoluteFilePath(file)));
}

TextEditfrm *FindOpenDocument(MDIForm1 &frame, const QString &path)
{
    const DocSlots &docs = frame.docSlots();
    for (int slot = 1; slot <= docs.upperBound(); ++slot) {
        TextEditfrm *window = docs.window(slot);
        if (window && !docs.state(slot).Deleted && !window->path().isEmpty()
            && diskfile::SameFile(window->path(), path))
            return window;
    }
    return nullptr;
}

TextEditfrm *OpenDocumentFile(MDIForm1 &frame, const QString &path)
{
    // A second window on the same file would let one save undo the other's.
    if (TextEditfrm *open = FindOpenDocument(frame, path)) {
        frame.activateDocument(open);
        return open;
    }
    ReadResult read;
    {
        WaitCursor wait;
        read = ReadDocumentFile(path);
    }
    if (!read.ok) {
        Tell(&frame, cantOpen(path, read.error), QMessageBox::Warning);
        return nullptr;
    }
    return showReadFile(frame, path, read);
}

bool ReloadDocument(TextEditfrm &document)
{
    const QString path = document.path();
    ReadResult read;
    {
        WaitCursor wait;
        read = ReadDocumentFile(path);
    }
    if (!read.ok) {
        Tell(&document, cantOpen(path, read.error), QMessageBox::Warning);
        return false;
    }
    // One step, so that Undo brings back the text as it was before.
    Editor &editor = document.editor();
    const int caret = editor.selectionStart();
    editor.setText(read.text);
    editor.setCaret(std::min(caret, editor.length()));
    document.setFile(path, read.format, read.stamp);
    document.setDirty(false);
    document.setStatusText(QString());
    return true;
}

namespace {

// What another program made of the document's file since the document last read or wrote
// it; a stamp that does not exist when nothing changed (or the file is gone, which a save
// simply writes again).
diskfile::Stamp changeOnDisk(const TextEditfrm &document)
{
    if (document.path().isEmpty())
        return {};
    const diskfile::Stamp now = diskfile::StampOf(document.path());
    return now.exists && now != document.stamp() ? now : diskfile::Stamp{};
}

QString changedBy(const TextEditfrm &document)
{
    return tr("The file [") + document.path() + tr("] has been changed by another program.");
}

} // namespace

void CheckDiskChange(TextEditfrm &document)
{
    const diskfile::Stamp now = changeOnDisk(document);
    if (!now.exists || now == document.seenChange())
        return;
    document.setSeenChange(now);
    const QMessageBox::StandardButton answer = UserConversation().message(
        &document, {changedBy(document) + QStringLiteral("\r\n")
                        + tr("Do you want to reload it? Edit > Undo brings this text back."),
                    QString::fromLatin1(kMessageTitle),
                    QMessageBox::Warning,
                    QMessageBox::Yes | QMessageBox::No,
                    {{QMessageBox::Yes, tr("&Reload")}, {QMessageBox::No, tr("&Keep This Text")}}});
    if (answer == QMessageBox::Yes)
        ReloadDocument(document);
    else
        document.setDirty(true); // the text is no longer what the file holds
}

bool SaveDocument(TextEditfrm &document)
{
    if (document.path().isEmpty())
        return SaveDocumentAs(document);
    return WriteDocumentFile(document, document.path());
}

bool SaveDocumentAs(TextEditfrm &document)
{
    const QString path = UserConversation().fileName(
        &document, {FileDialogMode::Save, QString::fromLatin1(kOpenSaveFilter), tr("Save As"),
                    document.path()});
    if (path.isEmpty())
        return false;
    if (!WriteDocumentFile(document, path))
        return false;
    AddRecentFile(document.frame(), path);
    return true;
}

bool WriteDocumentFile(TextEditfrm &document, const QString &path)
{
    if (!document.path().isEmpty() && changeOnDisk(document).exists
        && diskfile::SameFile(path, document.path())) {
        const QMessageBox::StandardButton answer = UserConversation().message(
            &document,
            {changedBy(document) + QStringLiteral("\r\n")
                 + tr("Overwrite it with this text, or reload it? After reloading, Edit > Undo "
                      "brings this text back."),
             QString::fromLatin1(kMessageTitle),
             QMessageBox::Warning,
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
             {{QMessageBox::Yes, tr("&Overwrite")}, {QMessageBox::No, tr("&Reload")}},
             QMessageBox::Cancel}); // Enter must not throw the other program's text away
        if (answer == QMessageBox::No)
            ReloadDocument(document);
        if (answer != QMessageBox::Yes)
            return false;
    }
    WriteResult written;
    {
        WaitCursor wait;
        written = WriteDocumentBytes(path, document.editor().text(), document.format());
    }
    if (!written.ok) {
        Tell(&document, tr("Can't save file: ") + path + QLatin1Char('\n') + written.error,
             QMessageBox::Warning);
        return false;
    }
    document.setFile(path, written.format, written.stamp);
    document.setCaption(path.toUpper());
    document.setDirty(false);
    document.setStatusText(QString());
    return true;
}

void InsertFile(MDIForm1 &frame)
{
    TextEditfrm *document = frame.activeDocument();
    if (!document)
        return;
    const QString path = UserConversation().fileName(
        document, {FileDialogMode::Open, QString::fromLatin1(kInsertFileFilter), tr("Insert File"),
                   activeFolder(frame)});
    if (path.isEmpty())
        return;
    ReadResult read;
    {
        WaitCursor wait;
        read = ReadDocumentFile(path);
    }
    if (!read.ok) {
        Tell(document, cantOpen(path, read.error), QMessageBox::NoIcon);
        return;
    }
    WaitCursor wait;
    // The whole file, the line break that ends its last line included.
    if (read.format.finalLineBreak)
        read.text += QLatin1Char('\n');
    ReplaceSelection(document->editor(), read.text);
    document->setDirty(true);
}

void OpenTemplate(MDIForm1 &frame, int index)
{
    SettingsBatch command;
    if (index == 5) {
        // The dialog starts where the program's own templates are.
        const QString folder
            = QFileInfo(programfiles::locate(QStringLiteral("templat1.tpl"))).path();
        const QString path = UserConversation().fileName(
            &frame, {FileDialogMode::Open, QString::fromLatin1(kTemplateFilter),
                     tr("Define Templates"), folder});
        if (!path.isEmpty())
            OpenDocumentFile(frame, path);
        return;
    }
    if (index < 0 || index > 3)
        return;
    const QString name = QStringLiteral("templat%1.tpl").arg(index + 1);
    const QString shipped = programfiles::locate(name);
    // A template installed where the user may not write is edited as the user's own copy,
    // which is found first from then on.
    const QString path = diskfile::MayWrite(shipped) ? shipped : programfiles::userCopy(name);
    if (TextEditfrm *open = FindOpenDocument(frame, path)) {
        frame.activateDocument(open);
        return;
    }
    // A template that is not there yet opens empty, and saving makes it.
    ReadResult read;
    if (QFileInfo::exists(shipped)) {
        read = ReadDocumentFile(shipped);
        if (!read.ok) {
            Tell(&frame, cantOpen(shipped, read.error), QMessageBox::Warning);
            return;
        }
    }
    if (path != shipped) {
        QDir().mkpath(QFileInfo(path).path());
        read.stamp = {}; // the copy is not made yet
    }
    showReadFile(frame, path, read);
}

QString RecentFile(int n)
{
    const QString entry = readRecent(n);
    return isUnused(entry) ? QString() : entry;
}

void AddRecentFile(MDIForm1 &frame, const QString &path)
{
    // Against the list as the settings file holds it when written, so that files another
    // running quelm added in the meantime stay listed.
    EditSettings([path](SettingsEdit &settings) {
        for (int n = 1; n <= settings::kRecentCount; ++n) {
            if (settings.read(QString::fromLatin1(settings::kRecentSection), recentKey(n),
                              QString::fromLatin1(settings::kRecentUnused))
                == path)
                return;
        }
        PushRecentFile(settings, path);
    });
    RefreshRecentMenus(frame);
}

void PushRecentFile(SettingsEdit &settings, const QString &path)
{
    const QString section = QString::fromLatin1(settings::kRecentSection);
    // The fourth entry moves to a fifth that no menu shows.
    for (int n = settings::kRecentCount; n >= 1; --n) {
        const QString entry = settings.read(section, recentKey(n),
                                            QString::fromLatin1(settings::kRecentUnused));
        if (!isUnused(entry))
            settings.write(section, recentKey(n + 1), entry);
    }
    settings.write(section, recentKey(1), path);
}

void RefreshRecentMenus(MDIForm1 &frame)
{
    auto show = [](QAction *action, const QString &path) {
        if (!action)
            return;
        action->setText(menuCaption(path));
        action->setData(path);
        action->setVisible(true);
    };
    const DocSlots &docs = frame.docSlots();
    for (int n = 1; n <= settings::kRecentCount; ++n) {
        const QString entry = readRecent(n);
        if (isUnused(entry))
            continue;
        show(frame.recentFileAction(n), entry);
        for (int slot = 1; slot <= docs.upperBound(); ++slot) {
            TextEditfrm *window = docs.window(slot);
            if (!window || docs.state(slot).Deleted)
                continue;
            window->recentFileAction(0)->setVisible(true);
            show(window->recentFileAction(n), entry);
        }
    }
}

void OpenRecentFile(MDIForm1 &frame, int n)
{
    const QAction *entry = frame.recentFileAction(n);
    const QString path = entry ? entry->data().toString() : QString();
    if (path.isEmpty())
        return;
    SettingsBatch command;
    if (OpenDocumentFile(frame, path))
        RefreshRecentMenus(frame);
}
