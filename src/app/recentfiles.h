#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

// The recent-file list of the File menus: read from the settings, and shown by every File menu
// that takes its entries (the frame's and each document window's), all at once when it
// changes.
class RecentFiles : public QObject
{
    Q_OBJECT
public:
    explicit RecentFiles(QObject *parent = nullptr);

    // Entry n (1 to 4) as the menus show it: a path, or empty while it is not used.
    QString entry(int n) const;

    // Puts path at the top of the list unless it is listed already.
    void add(const QString &path);
    // Reads the list again and shows it in every menu.
    void refresh();

    // The entries of a File menu: a separator named "mnuRecentFile_0" that shows once a file
    // does (none for the frame's menu), then "mnuRecentFile_1" to 4, hidden until a file is
    // listed. Each item runs trigger(n) with its number.
    struct MenuEntries {
        QAction *separator = nullptr;
        QList<QAction *> files;       // entries 1 to 4
        QAction *action(int n) const; // 0 the separator, 1 to 4 the files
    };
    MenuEntries addTo(QMenu *menu, bool withSeparator, const QString &caption,
                      const std::function<void(int n)> &trigger);

Q_SIGNALS:
    void changed();

private:
    void show(const MenuEntries &entries) const;

    QStringList m_entries;
};

// Entry n (1 to 4) of the list as the settings file holds it now, or an empty text.
QString RecentFile(int n);
