/*
 * Holds the data behind the table, list and form palettes; there is no logic here. An entry pairs
 * a caption with the text to write and, for tags that come in pairs, a closing text. Entries are
 * gathered into boxes and one list for each palette, and a PaletteSpec at the end ties these to a
 * window name, sizes and behaviour. ProvidePalettes registers each spec with its command.
 */
#include "palettes/toolpalette.h"

namespace {

constexpr const char *kBlank = "     "; // five blanks: an entry that writes nothing

// clang-format off
constexpr PaletteEntry kClearBox[] = {
    {"Clear"},
    {"Left",  " CLEAR=LEFT"},
    {"Right", " CLEAR=RIGHT"},
    {"All",   " CLEAR=ALL"},
    {"en",    " CLEAR=  EN"},
    {"pixel", " CLEAR=  PIXELS"},
};
// Shared by the table and list palettes, as is kClearBox, so a change shows in both. Caption and
// written word can differ: pixel writes PIXELS.
constexpr PaletteEntry kUnitsBox[] = {
    {"Units"},
    {"en",       " UNITS=EN"},
    {"relative", " UNITS=RELATIVE"},
    {"pixel",    " UNITS=PIXELS"},
};

// The first entry is the box's heading and has no text. The others start with a blank so that they
// can follow a tag name directly: TABLE and the Left entry join to TABLE ALIGN=LEFT.
constexpr PaletteEntry kTableAlignBox[] = {
    {"Align"},
    {"BleedLeft",  " ALIGN=BLEEDLEFT"},
    {"Left",       " ALIGN=LEFT"},
    {"Center",     " ALIGN=CENTER"},
    {"Right",      " ALIGN=RIGHT"},
    {"BleedRight", " ALIGN=BLEEDRIGHT"},
    {"Justify",    " ALIGN=JUSTIFY"},
};
constexpr PaletteEntry kTableVAlignBox[] = {
    {"VAlign"},
    {"Top",      " VALIGN=TOP"},
    {"Middle",   " VALIGN=MIDDLE"},
    {"Bottom",   " VALIGN=BOTTOM"},
    {"Baseline", " VALIGN=BASELINE"},
};
// The names go by content: Clear is cscombo2 and Units cscombo3 here and in the list palette,
// which has no cscombo1.
constexpr PaletteBox kTableBoxes[] = {
    {"cscombo1", kTableAlignBox,  975},
    {"cscombo2", kClearBox,       975},
    {"cscombo3", kUnitsBox,       975},
    {"cscombo4", kTableVAlignBox, 975},
};
// Three kinds of entry follow the blank one: a tag with its closing tag (Table), a lone opening
// tag (TD, TH, TR), and attributes. An attribute ending in an equals sign, such as Colspan, leaves
// its value to be typed.
constexpr PaletteEntry kTableList[] = {
    {kBlank},
    {"Table",   "<TABLE>", "</TABLE>"},
    {"Axes",    " AXES"},
    {"Axis",    " AXIS"},
    {"Border",  " BORDER"},
    {"Colspan", " COLSPAN="},
    {"Colspec", " COLSPEC="},
    {"DP",      " DP"},
    {"Noflow",  " NOFLOW"},
    {"Nowrap",  " NOWRAP"},
    {"Rowspan", " ROWSPAN="},
    {"TD",      "<TD>"},
    {"TH",      "<TH>"},
    {"TR",      "<TR>"},
    {"Width",   " WIDTH"},
};

constexpr PaletteBox kListBoxes[] = {
    {"cscombo2", kClearBox, 1035},
    {"cscombo3", kUnitsBox, 1050},
};
// In the order they are added; the list sorts them.
constexpr PaletteEntry kListList[] = {
    {kBlank},
    {"UL",       "<UL>",   "</UL>"},
    {"OL",       "<OL>",   "</OL>"},
    {"Menu",     "<MENU>", "</MENU>"},
    {"Dir",      "<DIR>",  "</DIR>"},
    {"DL",       "<DL>",   "</DL>"},
    {"LH",       "<LH>",   "</LH>"},
    {"LI",       "<LI>"},
    {"DT",       "<DT>"},
    {"DD",       "<DD>"},
    {"Class",    " CLASS"},
    {"Compact",  " COMPACT"},
    {"Continue", " CONTINUE"},
    {"Dingbat",  " DINGBAT"},
    {"Id",       " ID"},
    {"Lang",     " LANG"},
    {"MD",       " MD"},
    {"Plain",    " PLAIN"},
    {"Seqnum",   " SEQNUM"},
    {"Skip",     " SKIP"},
    {"Src",      " SRC"},
    {"Wrap",     " WRAP="},
};

// The input types write the TYPE attribute, as the Form menu's types do.
constexpr PaletteEntry kFormTypesBox[] = {
    {"Types"},
    {"Text",     " TYPE=TEXT"},
    {"Password", " TYPE=PASSWORD"},
    {"Checkbox", " TYPE=CHECKBOX"},
    {"Radio",    " TYPE=RADIO"},
    {"Range",    " TYPE=RANGE"},
    {"Scribble", " TYPE=SCRIBBLE"},
    {"File",     " TYPE=FILE"},
    {"Hidden",   " TYPE=HIDDEN"},
    {"Submit",   " TYPE=SUBMIT"},
    {"Image",    " TYPE=IMAGE"},
    {"Reset",    " TYPE=RESET"},
};
// The entries of this box write the attribute complete with its value; the Type entry in kFormList
// stops at the equals sign.
constexpr PaletteBox kFormBoxes[] = {
    {"cscombo1", kFormTypesBox, 1215},
};
// Size alone names a PaletteFocus; its nullptr fills the closing-text slot so that the fourth
// value can be given.
constexpr PaletteEntry kFormList[] = {
    {kBlank},
    {"Forms",     "<FORM>", "</FORM>"},
    {"Accept",    " ACCEPT"},
    {"Action",    " ACTION="},
    {"Checked",   " CHECKED"},
    {"Cols",      " COLS"},
    {"Disabled",  " DISABLED"},
    {"Enctype",   " ENCTYPE"},
    {"Error",     " ERROR"},
    {"Max",       " MAX"},
    {"Maxlength", " MAXLENGTH"},
    {"MD",        " MD"},
    {"Method",    " METHOD="},
    {"Min",       " MIN"},
    {"Name",      " NAME="},
    {"Rows",      " ROWS"},
    {"Script",    " SCRIPT"},
    {"Selected",  " SELECTED"},
    {"Size",      " SIZE", nullptr, PaletteFocus::Keep},
    {"SRC",       " SRC="},
    {"Textarea",  " TEXTAREA"},
    {"Type",      " TYPE="},
    {"Value",     " VALUE="},
};
// clang-format on

} // namespace

// The initializers have to keep the order of the struct's fields. A twip is 1/1440 inch, so at 96
// dots per inch 15 twips make a pixel: the width 1125 is 75 pixels and the list height 3180 is
// 212. The name is also the one by which the toolbars dialog looks the window up.
const PaletteSpec kTablePalette{.name = "frmtabletool",
                                .caption = "Table",
                                .widthTwips = 1125,
                                .boxes = kTableBoxes,
                                .list = kTableList,
                                .listWidthTwips = 975,
                                .listHeightTwips = 3180,
                                .topmost = false,
                                .boldFont = true,
                                .editableBoxes = true,
                                .boxesGoBack = true,
                                .sortedList = false,
                                .listName = "Table tags",
                                .place = 1};
// Its five switches are each the reverse of those in the other two palettes. Because sortedList is
// on, the order of kListList is not the order shown.
const PaletteSpec kListPalette{.name = "frmlisttool",
                               .caption = "List",
                               .widthTwips = 1250,
                               .boxes = kListBoxes,
                               .list = kListList,
                               .listWidthTwips = 1050,
                               .listHeightTwips = 4320,
                               .topmost = true,
                               .boldFont = false,
                               .editableBoxes = false,
                               .boxesGoBack = false,
                               .sortedList = true,
                               .listName = "List tags",
                               .place = 2};
// place is 0 here, 1 for the table palette and 2 for the list palette. The width 1369 is not a
// multiple of 15, so at 96 dots per inch it comes to about 91.3 pixels.
const PaletteSpec kFormPalette{.name = "frmformtool",
                               .caption = "Forms",
                               .widthTwips = 1369,
                               .boxes = kFormBoxes,
                               .list = kFormList,
                               .listWidthTwips = 1215,
                               .listHeightTwips = 4545,
                               .topmost = false,
                               .boldFont = true,
                               .editableBoxes = true,
                               .boxesGoBack = true,
                               .sortedList = false,
                               .listName = "Form attributes",
                               .place = 0};
