/*
 * Holds the tag menus of the document window as compile-time tables, from which the menu builder
 * makes actions and inserts markup. Small constexpr functions make the rows, one for each kind of
 * operation; rows are gathered into named item groups, groups into menus, and the top menus into
 * kDocumentMenus. A row refers to its submenu by address, so a submenu's tables stand before the
 * menu that opens it. Row numbers and group names together form the action names, so changing
 * either renames actions. The two functions at the end are the way in from outside: one gives the
 * whole list, the other finds a top menu by name.
 */
#include "tags/tables.h"

#include "settings/catalogue.h"

#include <cstring>
#include <string>

// Each tag is one row. The rows say exactly what goes into the document, blanks included.

namespace {

constexpr TagRow separator(int i)
{
    // The caption is not shown, since addRows calls addSeparator without it. The index still
    // counts: the separator in the P menu is named "mnuPP_5".
    return {i, "-", TagOp::Separator};
}

constexpr TagRow replace(int i, const char *caption, const char *text)
{
    // The fields after text keep their defaults, so there is no closing text, caret distance or
    // focus step. A blank at the start of text matters: it parts an attribute from what stands
    // before it in the tag.
    return {i, caption, TagOp::Replace, text};
}

constexpr TagRow caret(int i, const char *caption, const char *text, int back)
{
    // back counts characters from the end of text, so it must not exceed its length. With "
    // DP=\"\"" and 1 the caret lands between the two quotes; with "<META >" and 1 it lands just
    // before the ">".
    return {i, caption, TagOp::InsertWithCaret, text, "", back};
}

// The caret goes back over the closing text: it ends between the two tags.
constexpr TagRow wrap(int i, const char *caption, const char *open, const char *close,
                      FocusStep focus = FocusStep::Skip)
{
    // The distance is computed from the closing text, so the two cannot drift apart: "</H1>" gives
    // 5 and "-->" gives 3. char_traits is used because its length can be evaluated at compile
    // time, which std::strlen does not promise. It counts bytes, which equals characters as long
    // as closing texts stay ASCII.
    return {i,    caption, TagOp::Wrap, open, close, int(std::char_traits<char>::length(close)),
            focus};
}

constexpr TagRow append(int i, const char *caption, const char *text)
{
    // RunTagRow sends these rows to AppendToSelection, so the text is added to the selection,
    // where a replace row goes through PutMarkup. Choose this one for an attribute that is to
    // follow text the user has selected.
    return {i, caption, TagOp::Append, text};
}

constexpr TagRow submenu(int i, const char *caption, const TagMenu &menu)
{
    // The fields are filled by position, so the unused ones must be written out to reach the
    // submenu pointer. Only the address is kept: menu has to be a table with static storage, which
    // a constexpr table requires anyway.
    return {i, caption, TagOp::Submenu, "", "", 0, FocusStep::Skip, &menu};
}

constexpr TagRow stepLeft(int i, const char *caption, const char *text)
{
    // No caret distance is stored, unlike in a caret row; how far the caret moves is left to
    // InsertAndStepLeft.
    return {i, caption, TagOp::InsertAndStepLeft, text};
}

// A row that runs one of the program's commands, such as opening a wizard.
constexpr TagRow command(int i, const char *caption, Command run)
{
    // The null pointer fills the submenu field, which comes before the command. Text stays empty
    // because RunTagRow returns after passing the command on and never reaches the insertion code.
    return {i, caption, TagOp::Run, "", "", 0, FocusStep::Skip, nullptr, run};
}

// Marks a row that is alone in its group, so that its action takes the group's name without a
// number.
constexpr int kSingle = TagRow::kSingleItem;

// The tables keep one row a line.
// clang-format off

// ---- Heading ---------------------------------------------------------------------------

constexpr FocusStep kGive = FocusStep::Give;

// These rows ask for the focus step, which wrap leaves out by default. As they are Wrap rows,
// RunTagRow does not focus the editor itself but passes the step to PutMarkup, which takes it
// between reading the selection and writing.
constexpr TagRow kHeadingRows[] = {
    wrap(0, "H1", "<H1>", "</H1>", kGive),
    wrap(1, "H2", "<H2>", "</H2>", kGive),
    wrap(2, "H3", "<H3>", "</H3>", kGive),
    wrap(3, "H4", "<H4>", "</H4>", kGive),
    wrap(4, "H5", "<H5>", "</H5>", kGive),
    wrap(5, "H6", "<H6>", "</H6>", kGive),
};
constexpr TagItems kHeadingItems[] = {{"mnuHeadHeadings", kHeadingRows}};
// The last field points to the menu's entry in the settings catalogue. The menus listed in
// kDocumentMenus have one; the submenus leave it out.
constexpr TagMenu kHeading{"mnuHeading", "Heading", kHeadingItems, &settings::MenuHeading};

// ---- P ---------------------------------------------------------------------------------

constexpr TagRow kAlignPRows[] = {
    append(0, "Align Left", " ALIGN=LEFT"),
    append(1, "Align Right", " ALIGN=RIGHT"),
    append(2, "Align Center", " ALIGN=CENTER"),
    append(3, "Align Justify", " ALIGN=JUSTIFY"),
};
constexpr TagItems kAlignPItems[] = {{"mnuAlignP", kAlignPRows}};
// Menu and group may share a name: the QMenu is "mnuAlignP", while its actions carry numbers, from
// "mnuAlignP_0" to "mnuAlignP_3".
constexpr TagMenu kAlignP{"mnuAlignP", "Align", kAlignPItems};

// Numbers may have gaps, as here from 0 to 5; they need only be unique within the group. Closing a
// gap would rename the actions after it. Attributes such as " NOWRAP" start with a blank because
// they go inside a tag that is already there.
constexpr TagRow kPRows[] = {
    wrap(0, "P", "<P>", "</P>"),
    separator(5),
    replace(6, "Wbr (N)", "<WBR>"),
    replace(7, "Nobr (N)", "<NOBR>"),
    replace(8, "NoWrap", " NOWRAP"),
    submenu(9, "Align", kAlignP),
};
constexpr TagItems kPItems[] = {{"mnuPP", kPRows}};
constexpr TagMenu kP{"mnuP", "P", kPItems, &settings::MenuP};

// ---- HT/HR -----------------------------------------------------------------------------

constexpr TagRow kHrAlignRows[] = {
    replace(0, "Left", " ALIGN=LEFT"),
    replace(1, "Right", " ALIGN=RIGHT"),
    replace(2, "Center", " ALIGN=CENTER"),
};
constexpr TagItems kHrAlignItems[] = {{"mnunetleft", kHrAlignRows}};
// The submenu row's caption is set as the title over this one when the menu is built, so a new
// wording has to go into that row to be seen.
constexpr TagMenu kHrAlign{"mnunetleft", "HR Align (N)", kHrAlignItems};

// Rows 11 to 14 have no blank in front of ALIGN, unlike those of the HR Align submenu, so the
// blank has to be in the document already. In row 17 the caret stops between the blank and the
// ">", where the size is typed.
constexpr TagRow kHtRows[] = {
    caret(0, "Tab", " <TAB>", 1),
    separator(5),
    caret(6, "Tab id", " <TAB ID >", 1),
    caret(7, "Tab to", " <TAB TO >", 1),
    replace(8, "Ident", " IDENT"),
    replace(9, "To", " TO"),
    caret(10, "Dp", " DP=\"\"", 1),
    replace(11, "Align Left", "ALIGN=LEFT"),
    replace(12, "Align Right", "ALIGN=RIGHT"),
    replace(13, "Align Center", "ALIGN=CENTER"),
    replace(14, "Align Decimal", "ALIGN=DECIMAL"),
    separator(15),
    replace(16, "HR", "<HR>"),
    caret(17, "HR Size (N)", "<HR SIZE= >", 1),
    caret(18, "HR Width (N)", "<HR WIDTH= >", 1),
    replace(19, "HR NoShade (N)", " NOSHADE"),
    submenu(20, "HR Align (N)", kHrAlign),
};
constexpr TagItems kHtItems[] = {{"mnuHTtab", kHtRows}};
constexpr TagMenu kHt{"mnuHT", "HT/HR", kHtItems, &settings::MenuHT};

// ---- Head ------------------------------------------------------------------------------

constexpr TagRow kHeadRows[] = {
    wrap(0, "Head", "<HEAD>", "</HEAD>"),
    separator(1),
    replace(2, "ID", " ID"),
    replace(3, "Lang", " LANG"),
    replace(4, "Class", " CLASS"),
    separator(5),
    replace(6, "Banner", " BANNER"),
    replace(7, "Content", " CONTENT"),
    replace(8, "HTTP-EQUIV", " HTTP-EQUIV"),
    caret(9, "IsIndex ", "<ISINDEX >", 1),
    caret(10, "Link", "<LINK REL= >", 1),
    caret(11, "Meta", "<META >", 1),
    caret(12, "Name", " NAME=\"\"", 1),
    caret(13, "NextId", "<NEXTID >", 1),
    replace(14, "Range", " RANGE"),
    replace(15, "Seqnum", "SEQNUM"),
    replace(16, "Skip", " SKIP"),
    replace(17, "Spot", " SPOT"),
    wrap(18, "Title", "<TITLE>", "</TITLE>"),
    caret(19, "Font Size (N)", "<FONT SIZE= >", 1),
    caret(20, "BaseFont Size (N)", "<BASEFONT SIZE= >", 1),
    wrap(21, "Center (N)", "<CENTER>", "</CENTER>"),
    wrap(22, "Blink (N)", "<BLINK>", "</BLINK>"),
};
// One group holds the whole menu, so its actions run from "mnuHeadHead_0" to "mnuHeadHead_22",
// separators included.
constexpr TagItems kHeadItems[] = {{"mnuHeadHead", kHeadRows}};
constexpr TagMenu kHead{"mnuHead", "Head", kHeadItems, &settings::MenuHead};

// ---- Body ------------------------------------------------------------------------------

constexpr TagRow kBodyAlignRows[] = {
    append(0, "Align Left", " ALIGN=LEFT"),
    append(1, "Align Right", " ALIGN=RIGHT"),
    append(2, "Align Center", " ALIGN=CENTER"),
    append(3, "Align Justify", " ALIGN=JUSTIFY"),
};
constexpr TagItems kBodyAlignItems[] = {{"mnuBodyAlign", kBodyAlignRows}};
// The rows insert the same text as those of the P menu's Align but have their own group name, so
// that the actions of the two submenus can be told apart.
constexpr TagMenu kBodyAlign{"mnuBodyAlign", "Align", kBodyAlignItems};

// The two background rows bring their own leading blank and step left after inserting. The four
// colour rows below them have no such blank and place the caret by distance: 1 back from the end
// of "ALINK=\"\"" is between the quotes.
constexpr TagRow kBodyRows[] = {
    wrap(0, "Body", "<BODY>", "</BODY>"),
    separator(1),
    replace(2, "ID", " ID"),
    replace(3, "Lang", " LANG"),
    replace(4, "Class", " CLASS"),
    separator(5),
    stepLeft(6, "Background Color (N)", " BGCOLOR=\"\""),
    stepLeft(7, "Background Image (N)", " BACKGROUND=\"\""),
    caret(8, "Active Link (N)", "ALINK=\"\"", 1),
    caret(9, "Visited Link (N)", "VLINK=\"\"", 1),
    caret(10, "Link (N)", "LINK=\"\"", 1),
    caret(11, "Text Color (N)", "TEXT=\"\"", 1),
    separator(12),
    replace(13, "Dingbat", " DINGBAT"),
    replace(14, "IsMap", " ISMAP"),
    replace(15, "Seqnum", " SEQNUM"),
    replace(16, "Skip", " SKIP"),
    replace(17, "SRC", " SRC="),
    separator(18),
    replace(19, "Alt", " ALT"),
    replace(20, "Indent", " IDENT"),
    replace(21, "Tab", " <TAB>"),
    submenu(22, "Align", kBodyAlign),
};
constexpr TagItems kBodyItems[] = {{"mnubodybody", kBodyRows}};
constexpr TagMenu kBody{"mnuBody", "Body", kBodyItems, &settings::MenuBody};

// ---- Link ------------------------------------------------------------------------------

// An anchor whose address is the scheme followed by the selected text; the caret ends after
// the address, before the closing quote.
constexpr TagRow url(int i, const char *caption, const char *open)
{
    // The closing text is 7 characters long, from the quote to the last ">", so the caret goes
    // back 7. The opening text must therefore leave its quote open, and it carries the scheme's
    // own punctuation: "news:" and "mailto:" take no slashes.
    return wrap(i, caption, open, "\" ></A>", kGive);
}

constexpr TagRow kUrlRows[] = {
    url(0, "Http", "<A HREF=\"http://"),
    url(1, "Gopher", "<A HREF=\"gopher://"),
    url(2, "Wais", "<A HREF=\"wais://"),
    url(3, "News", "<A HREF=\"news:"),
    url(4, "Telnet", "<A HREF=\"telnet://"),
    url(5, "Mailto", "<A HREF=\"mailto:"),
    url(6, "Ftp", "<A HREF=\"ftp://"),
};
constexpr TagItems kUrlItems[] = {{"mnuUrls", kUrlRows}};
constexpr TagMenu kUrl{"mnuUrl", "Url", kUrlItems};

// The caret goes back to just after the shape's name, ahead of the commas. "CIRCLE , , " has 11
// characters, and 5 back leaves the caret after the sixth; " RECT , , , " has 12, and 7 back
// leaves it after the fifth. Adding a comma or a blank means changing the distance too.
constexpr TagRow kShapeRows[] = {
    caret(0, "Circle", "CIRCLE , , ", 5),
    caret(1, "Rectangle", " RECT , , , ", 7),
    caret(2, "Polygon", " POLYGON , , , ", 7),
};
constexpr TagItems kShapeItems[] = {{"mnuShapeUrl", kShapeRows}};
constexpr TagMenu kShape{"mnuShapeUrl", "Shape", kShapeItems};

constexpr TagRow kUrlMenuRow[] = {submenu(kSingle, "Url", kUrl)};
// Href is written out field by field because caret takes no focus step. Going back 8 from the end
// passes the end tag, the \">\", a blank, the closing quote and the blank inside the quotes, so
// the caret stands right after the opening quote.
constexpr TagRow kLinkRows[] = {
    wrap(0, "Anchor", "<A>", "</A>", kGive),
    separator(1),
    {6, "Href", TagOp::InsertWithCaret, "<A HREF=\" \" ></A>", "", 8, kGive},
    replace(7, "MD", " MD"),
    replace(8, "Name", " NAME="),
    replace(9, "Rel", " REL="),
    replace(10, "Rev", " REV="),
    replace(11, "Title", " TITLE"),
    submenu(12, "Shape", kShape),
};
// Groups follow each other in the menu in this order, so Url comes above Anchor. Its action is
// called plain "mnuUrl", the same as the QMenu it opens, so a search by name must also say which
// type it wants.
constexpr TagItems kLinkItems[] = {{"mnuUrl", kUrlMenuRow}, {"mnuLinkUrl", kLinkRows}};
constexpr TagMenu kLink{"mnuLink", "Link", kLinkItems, &settings::MenuLink};

// ---- Style -----------------------------------------------------------------------------

constexpr TagRow kStyleRows[] = {
    wrap(0, "Big", "<BIG>", "</BIG>"),
    wrap(1, "Boldface", "<B>", "</B>"),
    wrap(2, "Italic", "<I>", "</I>"),
    wrap(3, "Small", "<SMALL>", "</SMALL>"),
    wrap(4, "Subscript", "<SUB>", "</SUB>"),
    wrap(5, "Superscript", "<SUP>", "</SUP>"),
    wrap(6, "Teletype", "<TT>", "</TT>"),
    wrap(7, "Underline", "<U>", "</U>"),
    separator(8),
    wrap(9, "Preformated", "<PRE>", "</PRE>"),
    wrap(10, "Comment", "<!--", "-->"),
};
// The comment row is a wrap like the others: the selection goes between "<!--" and "-->", and the
// caret distance is 3.
constexpr TagItems kStyleItems[] = {{"mnuStyleStyle", kStyleRows}};
constexpr TagMenu kStyle{"mnuStyle", "Style", kStyleItems, &settings::MenuStyle};

// ---- Elem. -----------------------------------------------------------------------------

constexpr TagRow kElemRows[] = {
    wrap(4, "Acronym", "<ACRONYM>", "</ACRONYM>"),
    wrap(5, "Abbreviation", "<ABBREV>", "</ABBREV>"),
    wrap(6, "Address", "<ADDRESS>", "</ADDRESS>"),
    wrap(7, "Author", "<AU>", "</AU>"),
    wrap(8, "BlockQuote", "<BLOCKQUOTE>", "</BLOCKQUOTE>"),
    wrap(9, "Citation", "<CITE>", "</CITE>"),
    wrap(10, "Code", "<CODE>", "</CODE>"),
    wrap(11, "Credit", "<CREDIT>", "</CREDIT>"),
    wrap(12, "Defining Instance", "<DFN>", "</DFN>"),
    wrap(13, "Deleted Text", "<DEL>", "</DEL>"),
    wrap(14, "Emphasis", "<EM>", "</EM>"),
    wrap(15, "Footnote", "<FN>", "</FN>"),
    wrap(16, "Inserted Text", "<INS>", "</INS>"),
    wrap(17, "Keyboard", "<KBD>", "</KBD>"),
    wrap(18, "Language", "<LANG>", "</LANG>"),
    wrap(19, "Note", "<NOTE>", "</NOTE>"),
    wrap(20, "Person", "<PERSON>", "</PERSON>"),
    wrap(21, "Sample", "<SAMPLE>", "</SAMPLE>"),
    wrap(22, "Short Quotation", "<Q>", "</Q>"),
    wrap(23, "Strike Through", "<S>", "</S>"),
    wrap(24, "Strong", "<STRONG>", "</STRONG>"),
    wrap(25, "Variable", "<VAR>", "</VAR>"),
};
// The numbering starts at 4, so the first action is "mnuEE_4" and there is no "mnuEE_0".
constexpr TagItems kElemItems[] = {{"mnuEE", kElemRows}};
constexpr TagMenu kElem{"mnuE", "Elem.", kElemItems, &settings::MenuElem};

// ---- Image -----------------------------------------------------------------------------

constexpr TagRow kImageRows[] = {
    command(0, "Wizard", Command::ImageWizard),
    separator(5),
    replace(6, "Alt", " ALT="),
    replace(7, "Align Top", " ALIGN=TOP"),
    replace(8, "Align Middle", " ALIGN=MIDDLE"),
    replace(9, "Align Bottom", " ALIGN=BOTTOM"),
    replace(10, "Align Left", " ALIGN=LEFT"),
    replace(11, "Align Right", " ALIGN=RIGHT"),
    replace(13, "Height (N)", " HEIGHT="),
    replace(14, "Img", " IMG"),
    replace(15, "IsMap", " ISMAP"),
    replace(16, "MD", " MD"),
    replace(17, "SRC", " SRC="),
    replace(18, "Units", " UNITS="),
    replace(19, "Width (N)", " WIDTH="),
    replace(20, "VSapce (N)", " VSPACE="),
    replace(21, "HSpace (N)", " HSPACE="),
};
// The wizard row shares the group with the attributes, so it is numbered like them:
// "mnuImageImage_0". It goes to the target's command receiver and needs no editor, while the rows
// below the separator do nothing without one.
constexpr TagItems kImageItems[] = {{"mnuImageImage", kImageRows}};
constexpr TagMenu kImage{"mnuImage", "Image", kImageItems, &settings::MenuImage};

// ---- List ------------------------------------------------------------------------------

constexpr TagRow kListRows[] = {
    replace(4, "Compact", " COMPACT"),
    replace(5, "Continue", " CONTINUE"),
    replace(6, "Dir", " DIR"),
    replace(7, "Dingbat", " DINGBAT"),
    replace(8, "MD", " MD"),
    replace(9, "Menu", "<MENU>"),
    replace(10, "Plain", " PLAIN"),
    replace(11, "SRC", "SRC="),
    replace(12, "Wrap", " WRAP"),
    replace(13, "<DL>", "<DL>"),
    replace(14, "</DL>", "</DL>"),
    replace(15, "<OL>", "<OL>"),
    replace(16, "</OL>", "</OL>"),
    replace(17, "<UL>", "<UL>"),
    replace(18, "</UL>", "</UL>"),
    replace(19, "DD", "<DD>"),
    replace(20, "DT", "<DT>"),
    replace(21, "LI", "<LI>"),
    wrap(22, "LH", "<LH>", "</LH>"),
};
// The list tags come as separate start and end rows, so each inserts one half and the user must
// add the other. DD, DT and LI have a start tag only, as HTML lets their end tags be left out. LH
// is the one row here that wraps.
constexpr TagItems kListItems[] = {{"mnudldl", kListRows}};
constexpr TagMenu kList{"mnuList", "List", kListItems, &settings::MenuList};

// ---- Fig -------------------------------------------------------------------------------

// The alignments of figures and tables: the attribute follows the selection with no blank.
constexpr TagRow kBleedRows[] = {
    append(0, "Bleed Left", "ALIGN=BLEEDLEFT"),
    append(1, "Left", "ALIGN=LEFT"),
    append(2, "Center", "ALIGN=CENTER"),
    append(3, "Right", "ALIGN=RIGHT"),
    append(4, "Bleed Right", "ALIGN=BLEEDRIGHT"),
    append(5, "Justify", "ALIGN=JUSTIFY"),
};
// The same rows serve the table menu as well, so a change to them shows in both. The group name
// keeps the actions apart: "mnuBleed_0" here and "mnuTableBleed_0" there.
constexpr TagItems kFigBleedItems[] = {{"mnuBleed", kBleedRows}};
constexpr TagMenu kFigBleed{"mnuBleed", "Align", kFigBleedItems};

constexpr TagRow kFigRows[] = {
    wrap(0, "Fig", "<FIG>", "</FIG>"),
    separator(1),
    replace(6, "Caption", "<CAPTION>"),
    replace(7, "Height", " HEIGHT"),
    replace(8, "Imagemap", " IMAGEMAP"),
    replace(9, "MD", " MD"),
    replace(10, "NoFlow", " NOFLOW"),
    replace(11, "SRC", "SRC="),
    replace(12, "Units", " UNITS"),
    replace(13, "Width", "WIDTH"),
    submenu(16, "Align", kFigBleed),
};
// The Align row is numbered 16 after 13, so the action that opens the submenu is "mnuFigFig_16".
constexpr TagItems kFigItems[] = {{"mnuFigFig", kFigRows}};
constexpr TagMenu kFig{"mnuFig", "Fig", kFigItems, &settings::MenuFig};

// ---- Table -----------------------------------------------------------------------------

constexpr TagItems kTableBleedItems[] = {{"mnuTableBleed", kBleedRows}};
constexpr TagMenu kTableBleed{"mnuTableBleed", "Align", kTableBleedItems};

constexpr TagRow kClearRows[] = {
    append(0, "Left", "CLEAR=LEFT"),
    append(1, "Right", "CLEAR=RIGHT"),
    append(2, "All", "CLEAR=ALL"),
    append(3, "en", "CLEAR=  EN"),
};
constexpr TagRow kClearPixelRow[] = {replace(kSingle, "pixel", "CLEAR=  PIXELS")};
// The pixel row has a group of its own to get the name "mnuTableclear4", with no underscore, where
// the rows before it are "mnuTableclear_0" to "mnuTableclear_3". It also replaces where they
// append.
constexpr TagItems kClearItems[] = {{"mnuTableclear", kClearRows},
                                    {"mnuTableclear4", kClearPixelRow}};
constexpr TagMenu kClear{"mnuTableclear1", "Clear", kClearItems};

constexpr TagRow kUnitRows[] = {
    replace(0, "en", "UNITS=EN"),
    replace(1, "relative", "UNITS=RELATIVE"),
    replace(2, "pixel", "UNITS=PIXEL"),
};
constexpr TagItems kUnitItems[] = {{"mnuTableUnit1", kUnitRows}};
constexpr TagMenu kUnits{"mnuTableUnit", "Units", kUnitItems};

constexpr TagRow kVAlignRows[] = {
    replace(0, "Top", "VALIGN=TOP"),
    replace(1, "Middle", "VALIGN=MIDDLE"),
    replace(2, "Bottom", "VALIGN=BOTTOM"),
    replace(4, "BaseLine", "VALIGN=BASELINE"),
};
// BaseLine is number 4, not 3, so its action is "mnuTanbleTop_4". The group's spelling is part of
// that name and differs from the menu's.
constexpr TagItems kVAlignItems[] = {{"mnuTanbleTop", kVAlignRows}};
constexpr TagMenu kVAlign{"mnuTableValign", "VAlign", kVAlignItems};

constexpr TagRow kTableRows[] = {
    wrap(0, "Table", "<TABLE>", "</TABLE>"),
    replace(1, "Axes", " AXES"),
    replace(2, "Axis", " AXIS"),
    replace(3, "Border", " BORDER"),
    replace(4, "Colspan", " COLSPAN="),
    replace(5, "Colspec", " COLSPEC="),
    replace(6, "DP", " DP"),
    replace(7, "NoFlow", " NOFLOW"),
    replace(8, "NoWrap", " NOWRAP"),
    replace(9, "RowSpan", " ROWSPAN="),
    replace(10, "TD", "<TD>"),
    replace(11, "TH", "<TH>"),
    replace(12, "TR", "<TR>"),
    replace(13, "Width", " WIDTH"),
    submenu(14, "Align", kTableBleed),
};
constexpr TagRow kClearMenuRow[] = {submenu(kSingle, "Clear", kClear)};
constexpr TagRow kUnitsMenuRow[] = {submenu(kSingle, "Units", kUnits)};
constexpr TagRow kVAlignMenuRow[] = {submenu(kSingle, "VAlign", kVAlign)};
// The single-row groups place three submenus after Align, each under a fixed name without a
// number. Those names repeat the submenus' own, so the action and the QMenu it opens are both
// called, say, "mnuTableUnit".
constexpr TagItems kTableItems[] = {
    {"mnuTableTable", kTableRows},
    {"mnuTableclear1", kClearMenuRow},
    {"mnuTableUnit", kUnitsMenuRow},
    {"mnuTableValign", kVAlignMenuRow},
};
constexpr TagMenu kTable{"mnuTable", "Table", kTableItems, &settings::MenuTable};

// ---- Form ------------------------------------------------------------------------------

constexpr TagRow kTypeRows[] = {
    replace(1, "Checkbox", "TYPE=CHECKBOX"),
    replace(2, "Hidden", "TYPE=HIDDEN"),
    replace(3, "Image", "TYPE=IMAGE"),
    replace(4, "Password", "TYPE=PASSWORD"),
    replace(6, "Reset", "TYPE=RESET"),
    replace(7, "Radio", "TYPE=RADIO"),
    replace(8, "Scribble", "TYPE=SCRIBBLE"),
    replace(9, "Submit", "TYPE=SUBMIT"),
    replace(10, "Text", "TYPE=TEXT"),
};
// The numbers run from 1 and leave out 5, so Reset is "mnuFormAdd_6". The texts have no leading
// blank: the caret should already stand after one inside the tag.
constexpr TagItems kTypeItems[] = {{"mnuFormAdd", kTypeRows}};
constexpr TagMenu kTypes{"mnuFormAdd", "Types", kTypeItems};

constexpr TagRow kFormWizardRow[] = {command(kSingle, "Form Wizard", Command::FormWizard)};
constexpr TagRow kFormRows[] = {
    wrap(0, "Form", "<FORM>", "</FORM>"),
    replace(1, "Accept", " ACCEPT"),
    replace(2, "Action", "ACTION="),
    replace(3, "Checked", "CHECKED"),
    replace(4, "Cols", "COLS"),
    replace(6, "Enctype", "ENCTYPE"),
    replace(8, "Max", "MAX"),
    replace(9, "MaxLength", "MAXLENGTH"),
    replace(11, "Method", "METHOD="),
    replace(12, "Min", "MIN"),
    replace(13, "Name", "NAME="),
    replace(14, "Rows", "ROWS"),
    replace(15, "Script", "SCRIPT"),
    replace(16, "Selected", "SELECTED"),
    replace(18, "SRC", "SRC="),
    replace(19, "TextArea", "TEXTAREA"),
    replace(21, "Value", "VALUE="),
    submenu(22, "Types", kTypes),
};
// The wizard stands first and alone in its group, so its action is "mnuformwizard" and the
// numbering of the form rows is independent of it.
constexpr TagItems kFormItems[] = {{"mnuformwizard", kFormWizardRow}, {"mnuFormForm", kFormRows}};
constexpr TagMenu kForm{"mnuform", "Form", kFormItems, &settings::MenuForm};

// This order is the one callers get, and it differs from the order of the tables above. A new top
// menu has to be entered here, or neither function below will find it. Submenus are left out, as
// they are reached through their rows.
constexpr const TagMenu *kDocumentMenus[] = {
    &kHead, &kBody, &kHeading, &kP,     &kHt,    &kLink, &kStyle,
    &kElem, &kImage, &kList,   &kFig,   &kTable, &kForm,
};

// clang-format on

} // namespace

std::span<const TagMenu *const> DocumentTagMenus()
{
    // The span views a constant array that lives as long as the program, so callers may keep it
    // and the pointers in it, and must not delete them.
    return kDocumentMenus;
}

const TagMenu *FindTagMenu(const char *name)
{
    // The comparison is exact, case included: "mnuform" finds the Form menu and "mnuForm" finds
    // nothing. name must not be null, as strcmp reads through it. Only top menus are searched, so
    // the name of a submenu such as "mnuUrl" gives null, which callers have to expect.
    for (const TagMenu *menu : kDocumentMenus) {
        if (std::strcmp(menu->name, name) == 0)
            return menu;
    }
    return nullptr;
}
