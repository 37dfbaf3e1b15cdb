#pragma once

#include "settings/settings.h"

#include <QFont>
#include <QRect>
#include <QString>

struct SettingKey;

// Settings hold text; these read and write the kinds of value the program keeps in them, each
// declared once in the catalogue.
namespace settings {

// A flag: on only when it reads exactly "ON" ("on" and " ON " are off).
bool ReadFlag(const SettingKey &setting, Reading how = Reading::StoreDefault);
// Stores a flag as "ON" or "OFF".
void WriteFlag(const SettingKey &setting, bool on);

// A whole number (blanks around it ignored); the default when the text is not one.
int ReadNumber(const SettingKey &setting);
// A number with a sign place in front: a blank for 0 and above, a minus sign below (" 300").
QString WithSignPlace(int value);

// Where a document window goes, in twips: the four "Forms" keys.
QRect ReadPlacement();
// Stored in the order top, left, width, height, each with its sign place.
void WritePlacement(const QRect &twips);

// The editor font: base with the name, point size, italic and bold of the "Fonts" keys. A size
// that is not a positive number gives the default size; "True" in any case and with blanks
// around it is true, anything else false.
QFont ReadEditorFont(QFont base, Reading how = Reading::StoreDefault);

} // namespace settings
