#include "settings/store.h"

#include "platform/diskfile.h"
#include "platform/privatefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace {

// 4 << 20 is 4,194,304 bytes, or 4 MiB. Loading and copying aside share this limit.
constexpr qint64 kMaxSettingsBytes = 4 << 20;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

SettingsStore::SettingsStore(QString path, int lockWaitMs)
    : m_path(std::move(path))
    , m_lockWaitMs(lockWaitMs)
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
    // exists() follows links, so a link whose target is gone looks absent. It does not count as
    // Missing but goes on to the read below.
    if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
        return FileState::Missing;
    const diskfile::ReadBytes read = diskfile::ReadRegularFile(m_path, kMaxSettingsBytes);
    if (!read.ok) {
        problem = read.error;
        return FileState::Broken;
    }
    int skipped = 0;
    std::optional<IniData> parsed = IniData::parse(read.bytes, &skipped);
    if (!parsed) {
        problem = QCoreApplication::translate("Settings", "it is not a settings file");
        return FileState::Broken;
    }
    // The only place that sets into: for a Missing or Broken file the caller's data is left as it
    // came in.
    into = std::move(*parsed);
    if (skipped > 0) {
        problem = skipped == 1
                      ? QCoreApplication::translate("Settings", "1 line could not be read")
                      : QCoreApplication::translate("Settings", "%1 lines could not be read")
                            .arg(skipped);
        return FileState::Damaged;
    }
    return FileState::Good;
}

void SettingsStore::warnAbout(FileState state, const QString &problem)
{
    // Once for a given file, not at every window that loads.
    if (state == m_state)
        return;
    if (state == FileState::Broken) {
        qWarning("quelm: cannot use the settings file %s (%s); using the defaults",
                 qPrintable(native(m_path)), qPrintable(problem));
        // Kept aside now, so that the user can be told where it is.
        const QString kept = keepCopy();
        m_problem = kept.isEmpty()
                        ? QCoreApplication::translate(
                              "Settings", "The settings file %1 cannot be used (%2). quelm "
                                          "starts with its default settings.")
                              .arg(native(m_path), problem)
                        : QCoreApplication::translate(
                              "Settings", "The settings file %1 cannot be used (%2). quelm "
                                          "starts with its default settings; the old file is "
                                          "kept as %3.")
                              .arg(native(m_path), problem, native(kept));
    } else if (state == FileState::Damaged) {
        qWarning("quelm: in the settings file %s %s; they are skipped", qPrintable(native(m_path)),
                 qPrintable(problem));
    }
}

void SettingsStore::reload()
{
    IniData data;
    QString problem;
    const FileState state = readFile(data, problem);
    // Must come before m_state is set, since a warning is given only when the new state differs
    // from the last. m_state begins as Missing, so a file that is broken at the first read is
    // reported.
    warnAbout(state, problem);
    m_state = state;
    if (state == FileState::Broken)
        return; // memory stays as it was, with every step in it
    m_data = std::move(data);
    // What is not written yet still counts.
    for (const Step &step : std::as_const(m_steps))
        step(m_data);
}

std::optional<QString> SettingsStore::value(const QString &section, const QString &key) const
{
    return m_data.value(section, key);
}

void SettingsStore::setValue(const QString &section, const QString &key, const QString &value,
                             Persist persist)
{
    // A default that memory already holds needs no step. When the file was not wholly readable,
    // the default goes into memory alone, so that reading a setting does not queue a rewrite.
    if (persist == Persist::UnlessBroken
        && (m_data.value(section, key) == value || m_state == FileState::Broken
            || m_state == FileState::Damaged)) {
        m_data.setValue(section, key, value);
        return;
    }
    // Written even when memory holds the value already: the file may hold another one.
    change([section, key, value](IniData &data) { data.setValue(section, key, value); });
}

void SettingsStore::change(const Step &step)
{
    step(m_data);
    m_steps.append(step);
    if (m_batchDepth == 0)
        commit();
}

void SettingsStore::beginBatch()
{
    if (m_batchDepth++ == 0)
        reload();
}

void SettingsStore::endBatch()
{
    // Only the end that takes the depth from 1 to 0 writes. An end with no open batch is ignored,
    // which keeps the depth from going below zero.
    if (m_batchDepth > 0 && --m_batchDepth == 0)
        commit();
}

void SettingsStore::notSaved(const QString &why)
{
    // Once until a write succeeds again.
    if (m_toldNotSaved)
        return;
    m_toldNotSaved = true;
    m_problem = QCoreApplication::translate(
                    "Settings", "Your settings could not be saved in %1: %2. They stay as you set "
                                "them while quelm runs, and are saved with a later change when "
                                "they can be.")
                    .arg(native(m_path), why);
}

void SettingsStore::commit()
{
    if (m_steps.isEmpty())
        return;
    // The folder and the file are the user's alone: the file names the viewer program that
    // quelm runs, and holds what the user searched for.
    privatefile::MakeFolders(QFileInfo(m_path).absolutePath());
    QLockFile lock(m_path + QLatin1String(".lock"));
    if (!lock.tryLock(m_lockWaitMs)) {
        qWarning("quelm: settings are not saved yet: the settings file %s is locked (%s)",
                 qPrintable(native(m_path)),
                 lock.error() == QLockFile::LockFailedError ? "another quelm is writing it"
                                                            : "the lock cannot be made");
        notSaved(lock.error() == QLockFile::LockFailedError
                     ? QCoreApplication::translate("Settings", "another quelm is writing it")
                     : QCoreApplication::translate("Settings", "its lock cannot be made"));
        return;
    }

    // Start from what is on disk now, so that another instance's changes survive; a file that
    // cannot be read at all gives way to what is in memory.
    IniData onDisk;
    QString problem;
    const FileState state = readFile(onDisk, problem);
    IniData result = state == FileState::Broken ? m_data : onDisk;
    for (const Step &step : std::as_const(m_steps))
        step(result);
    const bool unchanged = state == FileState::Good && result.serialize() == onDisk.serialize();
    if (!unchanged) {
        if ((state == FileState::Broken || state == FileState::Damaged) && keepCopy().isEmpty())
            return;
        if (!writeFile(result))
            return;
        m_state = FileState::Good;
    }
    m_data = std::move(result);
    m_steps.clear();
}

QString SettingsStore::keepCopy()
{
    // Once for each file found unusable.
    const diskfile::Stamp now = diskfile::StampOf(m_path);
    if (now.exists && now == m_kept)
        return m_keptAs;
    // Earlier copies stay: each gets a number of its own.
    QString keep = m_path + QLatin1String(".broken");
    for (int n = 2; QFileInfo::exists(keep) || QFileInfo(keep).isSymLink(); ++n)
        keep = m_path + QLatin1String(".broken.") + QString::number(n);
    // A file's bytes are copied, readable by its user alone. What is no file to read (a pipe,
    // a device, a link to one) or is too large is never opened: it is moved aside whole.
    const diskfile::ReadBytes read = diskfile::ReadRegularFile(m_path, kMaxSettingsBytes);
    bool kept = false;
    if (read.ok) {
        const int fd = ::open(QFile::encodeName(keep).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        kept = fd >= 0
               && ::write(fd, read.bytes.constData(), size_t(read.bytes.size()))
                      == ssize_t(read.bytes.size());
        if (fd >= 0)
            kept = ::close(fd) == 0 && kept;
        if (!kept)
            QFile::remove(keep);
    } else {
        kept = ::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(keep).constData())
               == 0;
    }
    if (!kept) {
        qWarning("quelm: settings are not saved: %s cannot be read or kept aside",
                 qPrintable(native(m_path)));
        notSaved(QCoreApplication::translate("Settings", "it cannot be read or kept aside"));
        return {};
    }
    qWarning("quelm: the settings file was not wholly usable; it is kept as %s",
             qPrintable(native(keep)));
    m_kept = diskfile::StampOf(m_path);
    m_keptAs = keep;
    return keep;
}

bool SettingsStore::writeFile(const IniData &data)
{
    const QByteArray bytes = data.serialize();
    const diskfile::WriteOutcome written = diskfile::WriteFile(
        m_path, [&](const diskfile::Sink &write) { return write(bytes); },
        diskfile::Readers::OwnerOnly);
    if (!written.ok) {
        qWarning("quelm: cannot write the settings file %s (%s)", qPrintable(native(m_path)),
                 qPrintable(written.error));
        notSaved(written.error);
        return false;
    }
    ++m_writes;
    m_toldNotSaved = false;
    return true;
}
