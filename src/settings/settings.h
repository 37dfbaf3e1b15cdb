#pragma once

#include <QString>

struct SettingKey;

// The program's settings: one store per application name, "quelm" unless told otherwise.

// The application name every setting lives under; empty until InitSettings has run.
QString SettingsAppName();

// Sets the application name (blanks trimmed; "quelm" when empty) and re-reads its file.
bool InitSettings(const QString &appName = QString());

// The stored value, or def when there is none. When the two are equal but for case and
// surrounding blanks, the default is stored in its place (so missing keys are created).
QString ReadSetting(const QString &section, const QString &key, const QString &def);
QString ReadSetting(const SettingKey &setting);

bool WriteSetting(const QString &section, const QString &key, const QString &value);
bool WriteSetting(const SettingKey &setting, const QString &value);

// Points the settings at another file (tests, or a portable set-up). Empty goes back to the
// per-user file.
void UseSettingsFile(const QString &path);
