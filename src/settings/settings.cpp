/*
 * Free functions pass settings calls to one SettingsStore, held with the application name and
 * override path in a single shared state. The store is made on first use, so reads work before
 * InitSettings. Writes made through WriteSetting also note their section, and the noted sections
 * go out in one signal when no batch is open. Defaults filled in by reads and changes made through
 * EditSettings send no signal.
 */
#include "settings/settings.h"

#include "settings/catalogue.h"
#include "settings/store.h"

#include <memory>
#include <utility>

namespace {

const QString kDefaultAppName = QStringLiteral("quelm");

struct State {
    QString appName;
    QString overridePath;
    std::unique_ptr<SettingsStore> store;
    QStringList written; // sections written since the outermost batch began
};

State &state()
{
    static State s;
    return s;
}

SettingsStore &store()
{
    State &s = state();
    const QString name = s.appName.isEmpty() ? kDefaultAppName : s.appName;
    const QString path = s.overridePath.isEmpty() ? SettingsStore::pathFor(name) : s.overridePath;
    // A new name or override path replaces the store, so a reference obtained earlier must not be
    // used after either changes.
    if (!s.store || s.store->path() != path)
        s.store = std::make_unique<SettingsStore>(path);
    return *s.store;
}

QString normalised(const QString &text)
{
    return text.trimmed().toUpper();
}

void tellWritten()
{
    State &s = state();
    if (s.written.isEmpty() || store().inBatch())
        return;
    // Emptied before the signal goes out, so a slot that writes a setting starts a new list
    // instead of sending this one again.
    const QStringList sections = std::exchange(s.written, {});
    Q_EMIT SettingsChanges::instance().written(sections);
}

void noteWritten(const QString &section)
{
    State &s = state();
    // The comparison is case-sensitive: "Find" and "find" would both be listed.
    if (!s.written.contains(section))
        s.written << section;
    tellWritten();
}

} // namespace

QString SettingsAppName()
{
    return state().appName;
}

bool InitSettings(const QString &appName)
{
    const QString name = appName.trimmed();
    state().appName = name.isEmpty() ? kDefaultAppName : name;
    SettingsStore &s = store();
    if (!s.inBatch())
        s.reload();
    return true;
}

QString ReadSetting(const QString &section, const QString &key, const QString &def)
{
    SettingsStore &s = store();
    const QString value = s.value(section, key).value_or(def);
    // With "ON" as default, a stored " on " matches, so "ON" is stored; this call still returns "
    // on ", and the next read gets "ON".
    if (normalised(value) == normalised(def))
        s.setValue(section, key, def, SettingsStore::Persist::UnlessBroken);
    return value;
}

QString ReadSetting(const SettingKey &setting, Reading how)
{
    if (how == Reading::Peek) {
        return store()
            .value(QString::fromLatin1(setting.section), QString::fromLatin1(setting.key))
            .value_or(QString::fromLatin1(setting.def));
    }
    return ReadSetting(QString::fromLatin1(setting.section), QString::fromLatin1(setting.key),
                       QString::fromLatin1(setting.def));
}

bool WriteSetting(const QString &section, const QString &key, const QString &value)
{
    store().setValue(section, key, value, SettingsStore::Persist::Always);
    noteWritten(section);
    // True even when the file could not be saved; TakeSettingsProblem tells of that.
    return true;
}

bool WriteSetting(const SettingKey &setting, const QString &value)
{
    return WriteSetting(QString::fromLatin1(setting.section), QString::fromLatin1(setting.key),
                        value);
}

QString SettingsEdit::read(const SettingKey &setting) const
{
    return read(QString::fromLatin1(setting.section), QString::fromLatin1(setting.key),
                QString::fromLatin1(setting.def));
}

QString SettingsEdit::read(const QString &section, const QString &key, const QString &def) const
{
    return m_data.value(section, key).value_or(def);
}

void SettingsEdit::write(const QString &section, const QString &key, const QString &value)
{
    m_data.setValue(section, key, value);
}

void SettingsEdit::write(const SettingKey &setting, const QString &value)
{
    write(QString::fromLatin1(setting.section), QString::fromLatin1(setting.key), value);
}

void EditSettings(const std::function<void(SettingsEdit &)> &edit)
{
    // The store keeps this step and runs it again on the file's values when saving, so edit is
    // captured by copy and must bear being run more than once.
    store().change([edit](IniData &data) {
        SettingsEdit on(data);
        edit(on);
    });
}

SettingsBatch::SettingsBatch()
{
    store().beginBatch();
}

SettingsBatch::~SettingsBatch()
{
    // The batch must end first, since tellWritten sends nothing while one is open; an inner batch
    // therefore leaves the sections to the outermost.
    store().endBatch();
    tellWritten();
}

SettingsChanges &SettingsChanges::instance()
{
    static SettingsChanges changes;
    return changes;
}

QString TakeSettingsProblem()
{
    return store().takeProblem();
}

int SettingsFileWrites()
{
    return store().writeCount();
}

void UseSettingsFile(const QString &path)
{
    state().overridePath = path;
    // The next call to store() opens the file at the new path, with its write count back at zero.
    state().store.reset();
    state().written.clear();
}
