#include "tags/tables.h"

#include <cstring>

// Each tag is one row. The rows say exactly what goes into the document, blanks included.

namespace {

constexpr TagRow separator(int i)
{
    return {i, "-", TagOp::Separator};
}

constexpr TagRow replace(int i, const char *caption, const char *text)
{
    return {i, caption, TagOp::Replace, text};
}

constexpr TagRow caret(int i, const char *caption, const char *text, int back)
{
    return {i, caption, TagOp::InsertWithCaret, text, "", back};
}

constexpr TagRow wrap(int i, const char *caption, const char *open, const char *close, int back,
                      FocusStep focus = FocusStep::Skip)
{
    return {i, caption, TagOp::Wrap, open, close, back, focus};
}

constexpr TagRow append(int i, const char *caption, const char *text)
{
    return {i, caption, TagOp::Append, text};
}

constexpr TagRow submenu(int i, const char *caption, const TagMenu &menu)
{
    return {i, caption, TagOp::Submenu, "", "", 0, FocusStep::Skip, &menu};
}

// The tables keep one row a line.
// clang-format off

// ---- Heading ---------------------------------------------------------------------------

constexpr FocusStep kGive = FocusStep::Give;

constexpr TagRow kHeadingRows[] = {
    wrap(0, "H1", "<H1>", "</H1>", 5, kGive),
    wrap(1, "H2", "<H2>", "</H2>", 5, kGive),
    wrap(2, "H3", "<H3>", "</H3>", 5, kGive),
    wrap(3, "H4", "<H4>", "</H4>", 5, kGive),
    wrap(4, "H5", "<H5>", "</H5>", 5, kGive),
    wrap(5, "H6", "<H6>", "</H6>", 5, kGive),
};
constexpr TagItems kHeadingItems[] = {{"mnuHeadHeadings", kHeadingRows}};
constexpr TagMenu kHeading{"mnuHeading", "Heading", kHeadingItems, "heading"};

// ---- P ---------------------------------------------------------------------------------

constexpr TagRow kAlignPRows[] = {
    append(0, "Align Left", " ALIGN=LEFT"),
    append(1, "Align Right", " ALIGN=RIGHT"),
    append(2, "Align Center", " ALIGN=CENTER"),
    append(3, "Align Justify", " ALIGN=JUSTIFY"),
};
constexpr TagItems kAlignPItems[] = {{"mnuAlignP", kAlignPRows}};
constexpr TagMenu kAlignP{"mnuAlignP", "Align", kAlignPItems};

constexpr TagRow kPRows[] = {
    wrap(0, "P", "<P>", "</P>", 4),
    separator(5),
    replace(6, "Wbr (N)", "<WBR>"),
    replace(7, "Nobr (N)", "<NOBR>"),
    replace(8, "NoWrap", " NOWRAP"),
    submenu(9, "Align", kAlignP),
};
constexpr TagItems kPItems[] = {{"mnuPP", kPRows}};
constexpr TagMenu kP{"mnuP", "P", kPItems, "P"};

// ---- HT/HR -----------------------------------------------------------------------------

constexpr TagRow kHrAlignRows[] = {
    replace(0, "Left", " ALIGN=LEFT"),
    replace(1, "Right", " ALIGN=RIGHT"),
    replace(2, "Center", " ALIGN=CENTER"),
};
constexpr TagItems kHrAlignItems[] = {{"mnunetleft", kHrAlignRows}};
constexpr TagMenu kHrAlign{"mnunetleft", "HR Align (N)", kHrAlignItems};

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
constexpr TagMenu kHt{"mnuHT", "HT/HR", kHtItems, "HT"};

// ---- Menus whose rows are still to come ------------------------------------------------

constexpr TagMenu kHead{"mnuHead", "Head", {}, "Head"};
constexpr TagMenu kBody{"mnuBody", "Body", {}, "Body"};
constexpr TagMenu kLink{"mnuLink", "Link", {}, "Link"};
constexpr TagMenu kStyle{"mnuStyle", "Style", {}, "Style"};
constexpr TagMenu kElem{"mnuE", "Elem.", {}, "Elem"};
constexpr TagMenu kImage{"mnuImage", "Image", {}, "Image"};
constexpr TagMenu kList{"mnuList", "List", {}, "list"};
constexpr TagMenu kFig{"mnuFig", "Fig", {}, "Fig"};
constexpr TagMenu kTable{"mnuTable", "Table", {}, "Table"};
constexpr TagMenu kForm{"mnuform", "Form", {}, "Form1"};

constexpr const TagMenu *kDocumentMenus[] = {
    &kHead, &kBody, &kHeading, &kP,     &kHt,    &kLink, &kStyle,
    &kElem, &kImage, &kList,   &kFig,   &kTable, &kForm,
};

// clang-format on

} // namespace

std::span<const TagMenu *const> DocumentTagMenus()
{
    return kDocumentMenus;
}

const TagMenu *FindTagMenu(const char *name)
{
    for (const TagMenu *menu : kDocumentMenus) {
        if (std::strcmp(menu->name, name) == 0)
            return menu;
    }
    return nullptr;
}
