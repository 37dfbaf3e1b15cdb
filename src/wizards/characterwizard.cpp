/*
 * Builds a dialog with one button for each entry of a fixed table and writes the HTML entity of
 * the button clicked into a document. The table drives everything: an entry's index gives its
 * place in the rows and its object name, and its other fields give the button's text, its tooltip
 * and the text inserted. Indexes run from 0 without gaps in table order, and the placing by
 * division relies on that. The constructor does all the building and only stores the target. The
 * target is called at each click, so the text goes to whichever document it yields then.
 */
#include "wizards/characterwizard.h"

#include "app/conversation.h"
#include "platform/centerform.h"
#include "platform/waitcursor.h"
#include "wizards/wizardparts.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

// clang-format off
const std::array<CharacterCell, 68> kCharacterCells = {{
    {0,  "&AElig;",  u'\u00C6', "Latin capital letter AE"},
    {1,  "&Aacute;", u'\u00C1', "Latin capital letter A with acute"},
    {2,  "&Acirc;",  u'\u00C2', "Latin capital letter A with circumflex"},
    {3,  "&Agrave;", u'\u00C0', "Latin capital letter A with grave"},
    {4,  "&Aring;",  u'\u00C5', "Latin capital letter A with ring above"},
    {5,  "&Atilde;", u'\u00C3', "Latin capital letter A with tilde"},
    {6,  "&Auml;",   u'\u00C4', "Latin capital letter A with diaeresis"},
    {7,  "&Ccedil;", u'\u00C7', "Latin capital letter C with cedilla"},
    {8,  "&ETH;",    u'\u00D0', "Latin capital letter eth"},
    {9,  "&Eacute;", u'\u00C9', "Latin capital letter E with acute"},
    {10, "&Ecirc;",  u'\u00CA', "Latin capital letter E with circumflex"},
    {11, "&Egrave;", u'\u00C8', "Latin capital letter E with grave"},
    {12, "&Euml;",   u'\u00CB', "Latin capital letter E with diaeresis"},
    {13, "&Iacute;", u'\u00CD', "Latin capital letter I with acute"},
    {14, "&Icirc;",  u'\u00CE', "Latin capital letter I with circumflex"},
    {15, "&Igrave;", u'\u00CC', "Latin capital letter I with grave"},
    {16, "&Iuml;",   u'\u00CF', "Latin capital letter I with diaeresis"},
    {17, "&Ntilde;", u'\u00D1', "Latin capital letter N with tilde"},
    {18, "&Oacute;", u'\u00D3', "Latin capital letter O with acute"},
    {19, "&Ocirc;",  u'\u00D4', "Latin capital letter O with circumflex"},
    {20, "&Ograve;", u'\u00D2', "Latin capital letter O with grave"},
    {21, "&Oslash;", u'\u00D8', "Latin capital letter O with stroke"},
    {22, "&Otilde;", u'\u00D5', "Latin capital letter O with tilde"},
    {23, "&Ouml;",   u'\u00D6', "Latin capital letter O with diaeresis"},
    {24, "&THORN;",  u'\u00DE', "Latin capital letter thorn"},
    {25, "&Uacute;", u'\u00DA', "Latin capital letter U with acute"},
    {26, "&Ucirc;",  u'\u00DB', "Latin capital letter U with circumflex"},
    {27, "&Ugrave;", u'\u00D9', "Latin capital letter U with grave"},
    {28, "&Uuml;",   u'\u00DC', "Latin capital letter U with diaeresis"},
    {29, "&Yacute;", u'\u00DD', "Latin capital letter Y with acute"},
    {30, "&aacute;", u'\u00E1', "Latin small letter a with acute"},
    {31, "&acirc;",  u'\u00E2', "Latin small letter a with circumflex"},
    {32, "&aelig;",  u'\u00E6', "Latin small letter ae"},
    {33, "&agrave;", u'\u00E0', "Latin small letter a with grave"},
    {34, "&aring;",  u'\u00E5', "Latin small letter a with ring above"},
    {35, "&atilde;", u'\u00E3', "Latin small letter a with tilde"},
    {36, "&auml;",   u'\u00E4', "Latin small letter a with diaeresis"},
    {37, "&ccedil;", u'\u00E7', "Latin small letter c with cedilla"},
    {38, "&eacute;", u'\u00E9', "Latin small letter e with acute"},
    {39, "&ecirc;",  u'\u00EA', "Latin small letter e with circumflex"},
    {40, "&egrave;", u'\u00E8', "Latin small letter e with grave"},
    {41, "&eth;",    u'\u00F0', "Latin small letter eth"},
    {42, "&euml;",   u'\u00EB', "Latin small letter e with diaeresis"},
    {43, "&iacute;", u'\u00ED', "Latin small letter i with acute"},
    {44, "&icirc;",  u'\u00EE', "Latin small letter i with circumflex"},
    {45, "&igrave;", u'\u00EC', "Latin small letter i with grave"},
    {46, "&iuml;",   u'\u00EF', "Latin small letter i with diaeresis"},
    {47, "&ntilde;", u'\u00F1', "Latin small letter n with tilde"},
    {48, "&oacute;", u'\u00F3', "Latin small letter o with acute"},
    {49, "&ocirc;",  u'\u00F4', "Latin small letter o with circumflex"},
    {50, "&ograve;", u'\u00F2', "Latin small letter o with grave"},
    {51, "&oslash;", u'\u00F8', "Latin small letter o with stroke"},
    {52, "&otilde;", u'\u00F5', "Latin small letter o with tilde"},
    {53, "&ouml;",   u'\u00F6', "Latin small letter o with diaeresis"},
    {54, "&szlig;",  u'\u00DF', "Latin small letter sharp s"},
    {55, "&uacute;", u'\u00FA', "Latin small letter u with acute"},
    {56, "&ucirc;",  u'\u00FB', "Latin small letter u with circumflex"},
    {57, "&ugrave;", u'\u00F9', "Latin small letter u with grave"},
    {58, "&uuml;",   u'\u00FC', "Latin small letter u with diaeresis"},
    {59, "&yacute;", u'\u00FD', "Latin small letter y with acute"},
    {60, "&yuml;",   u'\u00FF', "Latin small letter y with diaeresis"},
    {61, "&amp;",    u'&',      "ampersand"},
    {62, "&lt;",     u'<',      "less-than sign"},
    {63, "&gt;",     u'>',      "greater-than sign"},
    {64, "&quot;",   u'"',      "quotation mark"},
    {65, "&copy;",   u'\u00A9', "copyright sign"},
    {66, "&reg;",    u'\u00AE', "registered sign"},
    {67, "&nbsp;",   0,         "non-breaking space"},
}};
// clang-format on

namespace {

// Divides an index into row and column, so cell 29 goes to row 2, column 5 (29 / 12 and 29 % 12).
constexpr int kCellsPerRow = 12;
// A multiple of kCellsPerRow, so that the grid ends on a full row: cell 59 takes row 4, column 11,
// and cells 60 to 67 go to the separate last row. Change the two constants together.
constexpr int kFirstLargeCell = 60;
// The least side of a cell in pixels; a taller font raises it.
constexpr int kCellSize = 24;

} // namespace

CharacterWizard::CharacterWizard(std::function<TextTarget()> target, QWidget *parent)
    : QDialog(parent, kWizardWindowFlags)
    , m_target(std::move(target))
{
    // Lives until the constructor returns, so it spans the making of all the buttons as well as
    // the sizing and centring.
    WaitCursor wait;
    setWindowTitle(tr("Special Charactor Wizard"));
    // Being modeless, the dialog lets the user open or switch documents while it shows, which is
    // why no target is fixed here.
    setModal(false);
    // Five even rows of twelve, then the larger last row in a row of its own, so that its
    // wider cells do not stretch the columns above.
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    // Keeps the grid at its own width when the last row is the wider of the two; otherwise the
    // columns would spread out.
    grid->setAlignment(Qt::AlignLeft);
    auto *last = new QHBoxLayout;
    last->setSpacing(2);
    for (const CharacterCell &cell : kCharacterCells) {
        auto *box = new QToolButton;
        // The index makes the name unique, from Label1_0 to Label1_67.
        box->setObjectName(QStringLiteral("Label1_%1").arg(cell.index));
        // "&" in a button's text would be taken for a mnemonic.
        box->setText(cell.shown == u'&' ? QStringLiteral("&&")
                     : cell.shown       ? QString(QChar(cell.shown))
                                        : tr("Space"));
        // Gives a screen reader words for a button whose text is a single character.
        box->setAccessibleName(tr(cell.name));
        box->setToolTip(QString::fromLatin1(cell.entity));
        const bool large = cell.index >= kFirstLargeCell;
        QFont font = box->font();
        font.setBold(true);
        // Set before the font is measured below, since the cell's side comes from the height of
        // this very font.
        font.setPointSizeF(large ? 12 : 8.25);
        box->setFont(font);
        // Colours are taken from the palette, so the cells follow a light or dark theme. The style
        // sheet replaces the native frame, so the thicker border is what marks the cell with
        // keyboard focus.
        box->setStyleSheet(
            QStringLiteral("QToolButton { background: palette(base); color: palette(text); border: "
                           "1px solid palette(dark); padding: 0 4px; } "
                           "QToolButton:focus { border: 2px solid "
                           "palette(highlight); }"));
        // Sized from the font, so that a screen at a higher dpi gets larger cells; 24 pixels
        // at 96 dpi.
        const int side = std::max(kCellSize, QFontMetrics(font).height() + 10);
        if (large) {
            // Only a minimum, because the cell that reads "Space" needs more width than a single
            // character does.
            box->setMinimumSize(side, side);
            last->addWidget(box);
        } else {
            // Fixed squares keep the columns even, however wide each character is.
            box->setFixedSize(side, side);
            grid->addWidget(box, cell.index / kCellsPerRow, cell.index % kCellsPerRow);
        }
        // Holding the cell by reference is sound because it is an element of the global table,
        // which outlives the dialog; a copy local to the loop would dangle by the time of the
        // click.
        connect(box, &QToolButton::clicked, this, [this, &cell] { cellClicked(cell); });
    }
    // Takes up the spare width at the right, so the large cells stay together at the left.
    last->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The grid and its buttons were made without a parent; adding the grid to the dialog's layout
    // hands them to the dialog, which then deletes them. The same holds for the last row.
    layout->addLayout(grid);
    layout->addLayout(last);
    // Comes before the centring, which needs the final size.
    adjustSize();
    CenterForm(this);
}

// Asks for the target anew, then either reports that there is none or writes the entity and
// closes, so one opening of the wizard inserts one entity at most.
void CharacterWizard::cellClicked(const CharacterCell &cell)
{
    // There are two ways to have no target: m_target was never set, and calling it would throw, or
    // it returns an empty one. Both end in the test below.
    const TextTarget target = m_target ? m_target() : TextTarget();
    if (!target) {
        // Nothing to write into: the wizard stays, so the choice is not lost.
        Tell(this, tr("You Must Open or Create a New Document First!"));
        return;
    }
    // The entity goes in, not the character shown: the "&" cell writes the five characters
    // "&amp;", and the cell labelled "Space" writes "&nbsp;".
    target(QString::fromLatin1(cell.entity));
    close();
}
