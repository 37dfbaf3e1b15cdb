#include "settings/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int kLockWaitMs = 2000;
constexpr qint64 kMaxSettingsBytes = 4 << 20;

} // namespace

SettingsStore::SettingsStore(QString path)
    : m_path(std::move(path))
{
    reload();
}

QString SettingsStore::pathFor(const QString &appName)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + QLatin1Char('/') + appName + QLatin1Char('/') + appName + QLatin1String(".ini");
}

SettingsStore::FileState SettingsStore::readFile(IniData &into, QString &problem) const
{
    QFile file(m_path);
    if (!file.exists())
        return FileState::Missing;
    if (QFileInfo(m_path).isDir() || !file.open(QIODevice::ReadOnly)) {
        problem = QFileInfo(m_path).isDir() ? QStringLiteral("it is a folder") : file.errorString();
        return FileState::Broken;
    }
    if (file.size() > kMaxSettingsBytes) {
        problem = QStringLiteral("it is too large to be a settings file");
        return FileState::Broken;
    }
    std::optional<IniData> parsed = IniData::parse(file.readAll());
    if (!parsed) {
        problem = QStringLiteral("it is not a settings file");
        return FileState::Broken;
    }
    into = std::move(*parsed);
    return FileState::Good;
}

void SettingsStore::reload()
{
    IniData data;
    QString problem;
    const FileState state = readFile(data, problem);
    if (state == FileState::Broken) {
        // Warn once for a given broken file, not at every window that loads.
        if (m_state != FileState::Broken) {
            qWarning("quelm: cannot use the settings file %s (%s); using the defaults",
                     qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(problem));
        }
        m_state = state;
        return;
    }
    m_state = state;
    m_data = std::move(data);
}

std::optional<QString> SettingsStore::value(const QString &section, const QString &key) const
{
    return m_data.value(section, key);
}

void SettingsStore::setValue(const QString &section, const QString &key, const QString &value,
                             Persist persist)
{
    if (m_data.value(section, key) == value)
        return;
    if (m_state == FileState::Broken && persist == Persist::UnlessBroken) {
        m_data.setValue(section, key, value);
        return;
    }

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QLatin1String(".lock"));
    // A lock that cannot be had in time does not stop the user's change from being kept.
    const bool locked = lock.tryLock(kLockWaitMs);

    // Start from what is on disk now, so that another instance's changes survive.
    IniData onDisk;
    QString problem;
    const FileState state = readFile(onDisk, problem);
    if (state == FileState::Good)
        m_data = std::move(onDisk);
    if (state == FileState::Broken) {
        // Replace the unusable file only once a copy of it is safe.
        const QString keep = m_path + QLatin1String(".broken");
        QFile::remove(keep);
        if (!QFile::copy(m_path, keep)) {
            qWarning("quelm: settings are not saved: %s cannot be read or kept aside",
                     qPrintable(QDir::toNativeSeparators(m_path)));
            m_data.setValue(section, key, value);
            return;
        }
        qWarning("quelm: the settings file was not usable; it is kept as %s",
                 qPrintable(QDir::toNativeSeparators(keep)));
    }
    if (m_data.setValue(section, key, value) || state != FileState::Good)
        writeFile();
    if (locked)
        lock.unlock();
}

void SettingsStore::writeFile()
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_data.serialize()) < 0 || !file.commit()) {
        qWarning("quelm: cannot write the settings file %s (%s)",
                 qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(file.errorString()));
        return;
    }
    m_state = FileState::Good;
}
