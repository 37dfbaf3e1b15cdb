#pragma once

#include "settings/inifile.h"

#include <QString>

#include <optional>

// The per-user settings file of one application name. Reads come from memory; a write that
// changes a value re-reads the file under a lock, applies the change and replaces the file
// atomically, so two running programs keep each other's changes. A file that cannot be read or
// is not a settings file gives defaults and one warning, and is kept (as "<file>.broken") when
// the first real write replaces it.
class SettingsStore
{
public:
    explicit SettingsStore(QString path);

    // <XDG config>/<name>/<name>.ini
    static QString pathFor(const QString &appName);

    const QString &path() const { return m_path; }

    // Re-reads the file; a missing file is an empty store.
    void reload();

    std::optional<QString> value(const QString &section, const QString &key) const;

    enum class Persist {
        Always,       // a change the user made: written to the file
        UnlessBroken, // a default filled in while reading: kept in memory over a broken file
    };
    void setValue(const QString &section, const QString &key, const QString &value,
                  Persist persist);

private:
    enum class FileState { Good, Missing, Broken };
    FileState readFile(IniData &into, QString &problem) const;
    void writeFile();

    QString m_path;
    IniData m_data;
    FileState m_state = FileState::Missing;
};
