/*
 * Browses folders through a drive box and two lists that share one current folder, m_directory. A
 * drive chosen, a folder opened and showDriveOf all end in showDirectory, which sets m_directory
 * and refills both lists. The items hold bare names, so the handlers join them to m_directory,
 * which has to match what the lists show.
 */
#include "platform/folderlists.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>

QStringList BrowsableVolumes()
{
    QStringList volumes = {QStringLiteral("/"), QDir::homePath()};
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : mounted) {
        const QString root = volume.rootPath();
        const bool removable = root.startsWith(QLatin1String("/media/"))
                               || root.startsWith(QLatin1String("/run/media/"))
                               || root.startsWith(QLatin1String("/mnt/"));
        // The root and home are in the list already, and a place mounted twice is listed once.
        if (removable && volume.isValid() && volume.isReady() && !volumes.contains(root))
            volumes << root;
    }
    return volumes;
}

FolderLists::FolderLists(const QStringList &nameFilters, QDir::Filters fileFilters, QObject *parent)
    : QObject(parent)
    , m_nameFilters(nameFilters)
    , m_fileFilters(fileFilters | QDir::Files)
    , m_drives(new QComboBox)
    , m_where(new QLabel)
    , m_dirs(new QListWidget)
    , m_files(new QListWidget)
{
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->setAccessibleName(tr("Drive"));
    m_drives->addItems(BrowsableVolumes());
    m_where->setObjectName(QStringLiteral("DirPath"));
    m_dirs->setObjectName(QStringLiteral("Dir1"));
    m_dirs->setAccessibleName(tr("Folders"));
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setAccessibleName(tr("Files"));
    connect(m_drives, &QComboBox::activated, this, &FolderLists::driveChosen);
    connect(m_dirs, &QListWidget::itemActivated, this, &FolderLists::directoryOpened);
    // A double click can report one file through both signals, so receivers of fileChosen must
    // bear the same path repeated.
    connect(m_files, &QListWidget::itemClicked, this, &FolderLists::fileItemChosen);
    connect(m_files, &QListWidget::itemActivated, this, &FolderLists::fileItemChosen);
}

void FolderLists::driveChosen(int index)
{
    if (index >= 0)
        showDirectory(m_drives->itemText(index));
}

void FolderLists::showDriveOf(const QString &path)
{
    // The longest volume path that holds the folder: the home folder rather than the root.
    const QString folder = QDir::cleanPath(path);
    int best = -1;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString volume = m_drives->itemText(i);
        // The added slash keeps a volume from claiming a sibling: "/home/u" holds "/home/u/docs"
        // but not "/home/u2". For "/home/u/docs" the root matches with length 1, then "/home/u"
        // wins with 7.
        const bool holds = folder == volume || volume == QLatin1String("/")
                           || folder.startsWith(volume + QLatin1Char('/'));
        if (holds && (best < 0 || volume.size() > m_drives->itemText(best).size()))
            best = i;
    }
    // Setting the index from code does not emit activated, so driveChosen does not run and the
    // folder is shown by the next call.
    m_drives->setCurrentIndex(best);
    showDirectory(folder);
}

void FolderLists::directoryOpened(QListWidgetItem *item)
{
    if (item)
        showDirectory(QDir(m_directory).absoluteFilePath(item->text()));
}

void FolderLists::showDirectory(const QString &path)
{
    // Opening ".." in "/a/b" arrives here as "/a/b/..", which cleaning folds to "/a"; without it
    // m_directory would grow with each step up.
    const QDir dir(QDir::cleanPath(path));
    m_directory = dir.absolutePath();
    m_where->setText(QDir::toNativeSeparators(m_directory));
    m_dirs->clear();
    if (!dir.isRoot())
        m_dirs->addItem(QStringLiteral(".."));
    m_dirs->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    m_files->clear();
    m_files->addItems(dir.entryList(m_nameFilters, m_fileFilters, QDir::Name | QDir::IgnoreCase));
}

void FolderLists::fileItemChosen(QListWidgetItem *item)
{
    if (item)
        Q_EMIT fileChosen(QDir(m_directory).absoluteFilePath(item->text()));
}
