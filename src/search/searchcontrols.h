#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
struct SettingKey;

// What the Find and the Find in Files windows both show.

// A check box with its object name.
QCheckBox *ChoiceBox(const char *name, const QString &caption, bool checked);

// A text box (named editName, inside the drop-down named name) that offers the texts last used,
// read from history (settings::kFindHistoryCount keys, the newest first); it starts empty and
// keeps what is typed as typed.
QComboBox *HistoryBox(const char *name, const char *editName, const SettingKey *history);
// Makes the box's text the newest of its history, in the box and the settings.
void Remember(QComboBox *box, const SettingKey *history);
