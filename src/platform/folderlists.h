#pragma once

#include <QDir>
#include <QObject>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The volumes a user can browse: the root, the home folder and the mounted removable media,
// each as a path. They stand where the drive letters stood.
QStringList BrowsableVolumes();

// A drive list, the folder shown, its directory list and its file list, working together: a
// drive chosen shows its folder, a folder opened (double click or Enter) shows its folders and
// files. The widgets are made here and placed by the window that shows them.
class FolderLists : public QObject
{
    Q_OBJECT
public:
    // The file list shows the files that match the name filters (in any case) and the filters.
    FolderLists(const QStringList &nameFilters, QDir::Filters fileFilters, QObject *parent);

    QComboBox *drives() const { return m_drives; }
    QLabel *where() const { return m_where; }
    QListWidget *directories() const { return m_dirs; }
    QListWidget *files() const { return m_files; }

    // Lists a folder in the directory and file lists, as opening it there does. A folder that
    // cannot be read leaves the lists empty but usable.
    void showDirectory(const QString &path);
    // Shows the drive that holds path when it is listed, and the folder itself.
    void showDriveOf(const QString &path);
    QString directory() const { return m_directory; }

Q_SIGNALS:
    // A file clicked or activated in the file list, with its full path.
    void fileChosen(const QString &path);

private:
    void driveChosen(int index);
    void directoryOpened(QListWidgetItem *item);
    void fileItemChosen(QListWidgetItem *item);

    QStringList m_nameFilters;
    QDir::Filters m_fileFilters;
    QComboBox *m_drives;
    QLabel *m_where;
    QListWidget *m_dirs;
    QListWidget *m_files;
    QString m_directory;
};
