/*
 * Keeps two lists of bookmarks, places in files and addresses, in the settings section "Bookmarks"
 * and opens an entry on request. Setting a bookmark reads the whole list, changes it and writes it
 * back, and a list window that is open is then told to read it again. The window works on its own
 * copy of the list, in the order of the rows shown, and each rename or removal stores that copy
 * and refills from the settings. Read and Write have to agree on the numbered keys, as the
 * settings are what the window and the setters share.
 */
#include "app/bookmarks.h"

#include "app/captions.h"
#include "app/conversation.h"
#include "app/documentframe.h"
#include "app/fileops.h"
#include "document/document.h"
#include "editor/editor.h"
#include "platform/launcher.h"
#include "platform/pushbutton.h"
#include "platform/singlewindow.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace bookmarks {
namespace {

constexpr const char *kSection = "Bookmarks";
// More are not kept: a list anyone reads through.
constexpr int kMost = 100;

QString tr(const char *text)
{
    return QCoreApplication::translate("Bookmarks", text);
}

// The stem of the settings keys: the count is under "Files" or "Urls", and the first file under
// "File1.Name", "File1.Target" and "File1.Line". Changing it would cut off the lists already
// stored.
QString Prefix(Kind kind)
{
    return kind == Kind::File ? QStringLiteral("File") : QStringLiteral("Url");
}

// Serves as the key of the single window as well: Add finds an open list by the same name that
// ShowBookmarks opens it with, one for each kind.
QString WindowName(Kind kind)
{
    return kind == Kind::File ? QStringLiteral("frmFileBookmarks")
                              : QStringLiteral("frmUrlBookmarks");
}

QString Shown(Kind kind, const Bookmark &bookmark)
{
    if (kind == Kind::File) {
        return QStringLiteral("%1\t%2:%3")
            .arg(bookmark.name, QDir::toNativeSeparators(bookmark.target))
            .arg(bookmark.line);
    }
    // A new address bookmark has its address as its name, which would otherwise show twice.
    return bookmark.name == bookmark.target
               ? bookmark.name
               : QStringLiteral("%1\t%2").arg(bookmark.name, bookmark.target);
}

void Add(Kind kind, const Bookmark &bookmark)
{
    QList<Bookmark> list = Read(kind);
    // Only an entry equal in name, target and line goes, so setting the same place again moves it
    // to the end, while a renamed one stays beside the new one.
    list.removeAll(bookmark);
    list.append(bookmark);
    // The oldest are at the front: with 100 kept, the 101st entry pushes out the first.
    while (list.size() > kMost)
        list.removeFirst();
    Write(kind, list);
    // An open list shows the new entry.
    if (QWidget *open = singlewindow::find(WindowName(kind)))
        QMetaObject::invokeMethod(open, "refill");
}

} // namespace

// The list of one kind of bookmarks, with its buttons.
class BookmarksWindow final : public QDialog
{
    Q_OBJECT
public:
    BookmarksWindow(DocumentFrame &frame, Kind kind)
        : QDialog(frame.windowOf(nullptr),
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
        , m_frame(frame)
        , m_kind(kind)
        , m_list(new QListWidget)
    {
        setWindowTitle(kind == Kind::File ? tr("File Bookmarks") : tr("Url Bookmarks"));
        m_list->setObjectName(QStringLiteral("lstBookmarks"));
        m_list->setAccessibleName(windowTitle());
        m_list->setMinimumSize(420, 200);
        QPushButton *open = NamedButton(QStringLiteral("cmdOpen"), tr("&Open"));
        QPushButton *rename = NamedButton(QStringLiteral("cmdRename"), tr("&Rename..."));
        QPushButton *remove = NamedButton(QStringLiteral("cmdRemove"), tr("Re&move"));
        QPushButton *close = NamedButton(QStringLiteral("cmdClose"), tr("Close"));
        open->setDefault(true);
        auto *buttons = new QVBoxLayout;
        for (QPushButton *button : {open, rename, remove, close})
            buttons->addWidget(button);
        buttons->addStretch(1);
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(m_list, 1);
        layout->addLayout(buttons);
        connect(open, &QPushButton::clicked, this, &BookmarksWindow::openChosen);
        connect(m_list, &QListWidget::itemActivated, this, &BookmarksWindow::openChosen);
        connect(rename, &QPushButton::clicked, this, &BookmarksWindow::renameChosen);
        connect(remove, &QPushButton::clicked, this, &BookmarksWindow::removeChosen);
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        const auto enable = [this, open, rename, remove] {
            const bool chosen = m_list->currentRow() >= 0;
            for (QPushButton *button : {open, rename, remove})
                button->setEnabled(chosen);
        };
        connect(m_list, &QListWidget::currentRowChanged, this, enable);
        refill();
        // An empty list changes no current row, so the buttons are set once by hand.
        enable();
    }

    // Add calls it by name through invokeMethod, which finds it only as Q_INVOKABLE and under this
    // very name.
    Q_INVOKABLE void refill()
    {
        // Taken before clear() loses it. With the last of three rows removed, row 2 becomes row 1;
        // with no row chosen (-1), the first one is.
        const int row = m_list->currentRow();
        m_bookmarks = Read(m_kind);
        m_list->clear();
        for (const Bookmark &bookmark : std::as_const(m_bookmarks))
            m_list->addItem(Shown(m_kind, bookmark));
        if (m_list->count() > 0)
            m_list->setCurrentRow(std::clamp(row, 0, m_list->count() - 1));
    }

private:
    void openChosen()
    {
        const int row = m_list->currentRow();
        if (row >= 0 && row < m_bookmarks.size())
            Open(m_frame, m_kind, m_bookmarks[row]);
    }

    void renameChosen()
    {
        const int row = m_list->currentRow();
        if (row < 0 || row >= m_bookmarks.size())
            return;
        const QString name = UserConversation().text(
            this, {windowTitle(), tr("Name:"), m_bookmarks[row].name});
        if (name.isNull() || name.trimmed().isEmpty())
            return;
        m_bookmarks[row].name = name.trimmed();
        Write(m_kind, m_bookmarks);
        refill();
    }

    void removeChosen()
    {
        const int row = m_list->currentRow();
        if (row < 0 || row >= m_bookmarks.size())
            return;
        m_bookmarks.removeAt(row);
        Write(m_kind, m_bookmarks);
        refill();
    }

    // Held by reference: the frame has to outlive the window.
    DocumentFrame &m_frame;
    Kind m_kind;
    QListWidget *m_list;
    // Row n of m_list shows entry n; refill keeps the two in step.
    QList<Bookmark> m_bookmarks;
};

QList<Bookmark> Read(Kind kind)
{
    const QString section = QLatin1String(kSection);
    const QString prefix = Prefix(kind);
    // A count that is no number reads as 0, and a larger one is cut to 100, so the loop stays
    // bounded.
    const int count = std::clamp(
        ReadSetting(section, prefix + QStringLiteral("s"), QStringLiteral("0")).toInt(), 0, kMost);
    QList<Bookmark> list;
    for (int n = 1; n <= count; ++n) {
        const QString key = prefix + QString::number(n);
        Bookmark bookmark;
        bookmark.target = ReadSetting(section, key + QStringLiteral(".Target"), QString());
        // An entry without a target is left out, so the list may be shorter than the count and
        // later entries move up.
        if (bookmark.target.isEmpty())
            continue;
        // Write stores the system's separators; within the program the path has "/".
        if (kind == Kind::File)
            bookmark.target = QDir::fromNativeSeparators(bookmark.target);
        bookmark.name = ReadSetting(section, key + QStringLiteral(".Name"), bookmark.target);
        // Lines count from 1; a missing or unreadable number gives 1.
        bookmark.line = std::max(
            1, ReadSetting(section, key + QStringLiteral(".Line"), QStringLiteral("1")).toInt());
        list << bookmark;
    }
    return list;
}

void Write(Kind kind, const QList<Bookmark> &list)
{
    EditSettings([kind, list](SettingsEdit &edit) {
        const QString section = QLatin1String(kSection);
        const QString prefix = Prefix(kind);
        // Read before the new count replaces it: it tells how many old entries there are to clear.
        const int before
            = edit.read(section, prefix + QStringLiteral("s"), QStringLiteral("0")).toInt();
        edit.write(section, prefix + QStringLiteral("s"), QString::number(list.size()));
        // From three entries down to two, the loop still runs to 3 and writes null strings over
        // the third, so no old values stay under its keys.
        for (int n = 1; n <= std::max<int>(before, int(list.size())); ++n) {
            const QString key = prefix + QString::number(n);
            const bool kept = n <= list.size();
            const Bookmark bookmark = kept ? list[n - 1] : Bookmark{};
            edit.write(section, key + QStringLiteral(".Name"), kept ? bookmark.name : QString());
            edit.write(section, key + QStringLiteral(".Target"),
                       !kept                ? QString()
                       : kind == Kind::File ? QDir::toNativeSeparators(bookmark.target)
                                            : bookmark.target);
            if (kind == Kind::File)
                edit.write(section, key + QStringLiteral(".Line"),
                           kept ? QString::number(bookmark.line) : QString());
        }
    });
}

void SetFileBookmark(DocumentFrame &frame, Document &document)
{
    if (document.path().isEmpty()) {
        Tell(frame.windowOf(&document),
             tr("Save the document in a file first: a file bookmark is a place in a file."));
        return;
    }
    const Editor &editor = document.editor();
    const int line = editor.lineAndColumn(editor.caretPosition()).first;
    // The line is part of the name and of the comparison in Add, so two lines of one file are two
    // bookmarks.
    Add(Kind::File, {QStringLiteral("%1:%2").arg(QFileInfo(document.path()).fileName()).arg(line),
                     document.path(), line});
}

void SetAddressBookmark(DocumentFrame &frame, Document &document)
{
    const QString own = document.path().isEmpty() ? QString()
                                                  : QUrl::fromLocalFile(document.path()).toString();
    const QString address = UserConversation()
                                .text(frame.windowOf(&document),
                                      {QString::fromLatin1(kMessageTitle), tr("Address:"), own})
                                .trimmed();
    if (address.isEmpty())
        return;
    Add(Kind::Address, {address, address, 1});
}

void ShowBookmarks(DocumentFrame &frame, Kind kind)
{
    singlewindow::show(WindowName(kind),
                       [&frame, kind] { return new BookmarksWindow(frame, kind); });
}

void Open(DocumentFrame &frame, Kind kind, const Bookmark &bookmark)
{
    QWidget *parent = frame.windowOf(nullptr);
    if (kind == Kind::File) {
        OpenNamedDocument(frame, bookmark.target);
        // The document is looked for by its path, which has to equal the target exactly; if none
        // has it, as when the file could not be opened, no caret moves.
        for (Document *document : frame.all()) {
            if (document->path() == bookmark.target) {
                Editor &editor = document->editor();
                editor.setCaret(editor.positionOf(bookmark.line, 1));
                frame.activateDocument(*document);
                editor.focus();
            }
        }
        return;
    }
    const QString viewer = ReadSetting(settings::Viewer).trimmed();
    if (viewer.isEmpty()) {
        Tell(parent, tr("Please Define the Viewer in the Option Menu"));
        return;
    }
    const launcher::Started started = launcher::startDetached(viewer, {bookmark.target});
    if (!started.ok)
        Tell(parent, tr("Can't start the viewer %1\n%2").arg(viewer, started.error),
             QMessageBox::Warning);
}

} // namespace bookmarks

#include "bookmarks.moc"
