#pragma once

#include <QString>

class QCheckBox;
struct FindChoices;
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

// The choices both windows offer, named and captioned alike and ticked as last stored: letter
// case, whole words, a pattern.
struct SearchChoiceBoxes {
    SearchChoiceBoxes();
    // What they say, into choices (the rest of it left as it is).
    void readInto(FindChoices &choices) const;
    // Stored under [Find], for either window to start with.
    void store() const;

    QCheckBox *matchCase;
    QCheckBox *wholeWords;
    QCheckBox *pattern;
};
