#pragma once

#include "wizards/insertviaclipboard.h"

#include <QDialog>

#include <array>

// A cell of the special-character wizard: the entity it inserts, the character it shows and
// what that character is called, for screen readers.
struct CharacterCell {
    int index;          // Label1's index, 0 to 67
    const char *entity; // "&AElig;"
    char16_t shown;     // 0 for the cell that shows the word "Space"
    const char *name;   // "Latin capital letter AE"
};
extern const std::array<CharacterCell, 68> kCharacterCells;

// The special-character wizard: 68 cells in six rows; a click writes the cell's entity into the
// active document and closes the wizard. With no document open it says so and stays open.
class CharacterWizard : public QDialog
{
    Q_OBJECT
public:
    // target is asked for at the moment of the click: the active document, or nothing.
    explicit CharacterWizard(std::function<TextTarget()> target, QWidget *parent = nullptr);

private:
    void cellClicked(const CharacterCell &cell);

    std::function<TextTarget()> m_target;
};
