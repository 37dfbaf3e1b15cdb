#include "app/recentfiles.h"

#include "settings/catalogue.h"
#include "settings/settings.h"

#include <QAction>
#include <QMenu>

namespace {

bool isUnused(const QString &entry)
{
    return entry == QLatin1String(settings::kRecentUnused);
}

// Moves every entry down one place and writes path as the first.
void push(SettingsEdit &settings, const QString &path)
{
    // The fourth entry moves to a fifth that no menu shows.
    for (int n = settings::kRecentCount; n >= 1; --n) {
        const QString entry = settings.read(settings::RecentFiles[n - 1]);
        if (!isUnused(entry))
            settings.write(settings::RecentFiles[n], entry);
    }
    settings.write(settings::RecentFiles[0], path);
}

} // namespace

QString RecentFile(int n)
{
    if (n < 1 || n > settings::kRecentCount)
        return QString();
    const QString entry = ReadSetting(settings::RecentFiles[n - 1]);
    return isUnused(entry) ? QString() : entry;
}

RecentFiles::RecentFiles(QObject *parent)
    : QObject(parent)
{ }

QString RecentFiles::entry(int n) const
{
    return n >= 1 && n <= m_entries.size() ? m_entries[n - 1] : QString();
}

void RecentFiles::add(const QString &path)
{
    // Against the list as the settings file holds it when written, so that files another
    // running quelm added in the meantime stay listed.
    EditSettings([path](SettingsEdit &settings) {
        for (int n = 1; n <= settings::kRecentCount; ++n) {
            if (settings.read(settings::RecentFiles[n - 1]) == path)
                return;
        }
        push(settings, path);
    });
    refresh();
}

void RecentFiles::refresh()
{
    m_entries.clear();
    for (int n = 1; n <= settings::kRecentCount; ++n)
        m_entries << RecentFile(n);
    Q_EMIT changed();
}

QAction *RecentFiles::MenuEntries::action(int n) const
{
    if (n == 0)
        return separator;
    return n >= 1 && n <= files.size() ? files[n - 1] : nullptr;
}

RecentFiles::MenuEntries RecentFiles::addTo(QMenu *menu, bool withSeparator, const QString &caption,
                                            const std::function<void(int n)> &trigger)
{
    MenuEntries entries;
    if (withSeparator) {
        entries.separator = menu->addSeparator();
        entries.separator->setObjectName(QStringLiteral("mnuRecentFile_0"));
        entries.separator->setVisible(false);
    }
    for (int n = 1; n <= settings::kRecentCount; ++n) {
        QAction *item = menu->addAction(caption.isEmpty() ? QString() : caption.arg(n));
        item->setObjectName(QStringLiteral("mnuRecentFile_%1").arg(n));
        item->setVisible(false);
        QObject::connect(item, &QAction::triggered, menu, [trigger, n] { trigger(n); });
        entries.files << item;
    }
    show(entries);
    connect(this, &RecentFiles::changed, menu, [this, entries] { show(entries); });
    return entries;
}

void RecentFiles::show(const MenuEntries &entries) const
{
    // An entry not used leaves its item as it is.
    for (int n = 1; n <= int(m_entries.size()) && n <= int(entries.files.size()); ++n) {
        const QString &path = m_entries[n - 1];
        if (path.isEmpty())
            continue;
        QAction *item = entries.files[n - 1];
        // An ampersand in a path is a letter, not a mnemonic.
        item->setText(QString(path).replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setData(path);
        item->setVisible(true);
        if (entries.separator)
            entries.separator->setVisible(true);
    }
}
