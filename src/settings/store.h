#pragma once

#include "platform/diskfile.h"
#include "settings/inifile.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// The per-user settings file of one application name. Reads come from memory. Changes are
// kept as steps and written under the file's lock: the file is read again, the steps are
// applied to what it holds, and it is replaced atomically, so two running programs keep each
// other's changes. Without the lock nothing is written; the steps wait for the next write.
// Inside a batch the file is read once at the start and written once at the end.
//
// A file that is not a settings file at all gives defaults and one warning, and is copied aside
// at once (as "<file>.broken", then "<file>.broken.2", ...); one with lines that cannot be read
// keeps every line that can, and is copied aside before the first real change replaces it.
class SettingsStore
{
public:
    static constexpr int kDefaultLockWaitMs = 10000;

    explicit SettingsStore(QString path, int lockWaitMs = kDefaultLockWaitMs);

    // <XDG config>/<name>/<name>.ini
    static QString pathFor(const QString &appName);

    const QString &path() const { return m_path; }

    // Re-reads the file; a missing file is an empty store. Steps not yet written stay.
    void reload();

    std::optional<QString> value(const QString &section, const QString &key) const;

    enum class Persist {
        Always,       // a change the user made: written to the file
        UnlessBroken, // a default filled in while reading: not written over a file that has
                      // lines it could not read
    };
    void setValue(const QString &section, const QString &key, const QString &value,
                  Persist persist);

    // A change that depends on the values it finds (the recent-file list): applied to the
    // values in memory now, and again to the file's values when it is written.
    using Step = std::function<void(IniData &)>;
    void change(const Step &step);

    // Between begin and end (which nest) the file is read once and written once.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return m_batchDepth > 0; }

    // Steps that are not in the file yet (the lock could not be had).
    bool hasUnwritten() const { return !m_steps.isEmpty(); }
    // How often this store has written its file.
    int writeCount() const { return m_writes; }

    // That the file could not be used at all, and where it was kept, or that changes could not
    // be written to it: a sentence for the user, given once (empty when there is nothing to
    // tell).
    QString takeProblem() { return std::exchange(m_problem, QString()); }

private:
    enum class FileState { Good, Missing, Damaged, Broken };
    FileState readFile(IniData &into, QString &problem) const;
    void warnAbout(FileState state, const QString &problem);
    void commit();
    // Keeps the file as it is aside; the name it is kept under, or empty when it cannot be.
    QString keepCopy();
    // The file could not be written: the user is to be told, once until it can be again.
    void notSaved(const QString &why);
    bool writeFile(const IniData &data);

    QString m_path;
    int m_lockWaitMs;
    IniData m_data;
    FileState m_state = FileState::Missing;
    QList<Step> m_steps;
    int m_batchDepth = 0;
    int m_writes = 0;
    QString m_problem;
    diskfile::Stamp m_kept; // the unusable file last kept aside, as it was then
    QString m_keptAs;
    bool m_toldNotSaved = false;
};
