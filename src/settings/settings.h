#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class IniData;
struct SettingKey;

// The program's settings: one store per application name, "quelm" unless told otherwise.

// The application name every setting lives under; empty until InitSettings has run.
QString SettingsAppName();

// Sets the application name (blanks trimmed; "quelm" when empty) and re-reads its file (not
// inside a batch, which read it when it began).
bool InitSettings(const QString &appName = QString());

// The stored value, or def when there is none. When the two are equal but for case and
// surrounding blanks, the default is stored in its place (so missing keys are created).
QString ReadSetting(const QString &section, const QString &key, const QString &def);
// Reading::Peek reads without storing anything: for windows that follow what others wrote,
// whose reading must not change what the next reader finds.
enum class Reading { StoreDefault, Peek };
QString ReadSetting(const SettingKey &setting, Reading how = Reading::StoreDefault);

bool WriteSetting(const QString &section, const QString &key, const QString &value);
bool WriteSetting(const SettingKey &setting, const QString &value);

// Changes settings from the values it finds, as one step against what the file holds when it
// is written, so that another running program's changes in between are kept.
class SettingsEdit
{
public:
    explicit SettingsEdit(IniData &data)
        : m_data(data)
    { }
    // The stored value, or def when there is none.
    QString read(const SettingKey &setting) const;
    QString read(const QString &section, const QString &key, const QString &def) const;
    void write(const QString &section, const QString &key, const QString &value);
    void write(const SettingKey &setting, const QString &value);

private:
    IniData &m_data;
};
void EditSettings(const std::function<void(SettingsEdit &)> &edit);

// While one lives (they nest), the settings file is read once, when the first begins, and
// written once, when it ends: one command, one read and one write, however many windows it
// opens or closes.
class SettingsBatch
{
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch &) = delete;
    SettingsBatch &operator=(const SettingsBatch &) = delete;
};

// That the settings file could not be used and where the old one is kept, or that the
// settings could not be saved in it, as a sentence for the user; once, empty afterwards and
// when there is nothing to tell.
QString TakeSettingsProblem();

// How often the settings file has been written since it was chosen (the benchmark and tests
// watch that a command writes it once).
int SettingsFileWrites();

// Points the settings at another file (tests, or a portable set-up). Empty goes back to the
// per-user file.
void UseSettingsFile(const QString &path);

// Tells the windows which sections of the settings the program wrote to: once when the
// outermost SettingsBatch ends, or at once for a write outside any batch. Each window applies
// what it shows from those sections itself.
class SettingsChanges : public QObject
{
    Q_OBJECT
public:
    static SettingsChanges &instance();

Q_SIGNALS:
    // The sections in the spelling the program wrote them in, each once.
    void written(const QStringList &sections);
};
