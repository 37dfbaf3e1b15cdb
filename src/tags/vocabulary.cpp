/*
 * Answers questions about HTML element and attribute names: which ones start with a prefix,
 * whether a name is known, and whether it can do without an end tag or a value. Elements turns the
 * static element table into a hash of sorted attribute lists on first use, and the lookups then
 * share it without changing it. Prefix searches ignore case, and exact lookups upper-case their
 * argument first, since the stored names are in capitals. An unknown name gives false or an empty
 * list.
 */
#include "tags/vocabulary.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace {

// An element, whether its start tag alone leaves nothing open, and its attributes. "%" stands
// for the attributes most elements share (ID, LANG, CLASS).
struct ElementRow {
    const char *name;
    // Also true for elements whose end tag may be left out, such as P, LI and TD, besides those
    // that have none, such as BR.
    bool noEnd;
    // Names are separated by blanks; their order does not matter, as Elements sorts them.
    const char *attributes;
};

// clang-format off
constexpr ElementRow kElements[] = {
    {"A",          false, "% HREF NAME REL REV TITLE URN METHODS MD SHAPE TARGET"},
    {"ABBREV",     false, "%"},
    {"ABOVE",      false, "SYM"},
    {"ACRONYM",    false, "%"},
    {"ADDRESS",    false, "% CLEAR NOWRAP"},
    {"AREA",       true,  "SHAPE COORDS HREF NOHREF ALT"},
    {"ARRAY",      false, "ALIGN COLDEF LDELIM RDELIM LABELS"},
    {"ATOP",       true,  ""},
    {"AU",         false, "%"},
    {"B",          false, "%"},
    {"BANNER",     false, "%"},
    {"BAR",        false, ""},
    {"BASE",       true,  "HREF"},
    {"BASEFONT",   true,  "SIZE"},
    {"BELOW",      false, "SYM"},
    {"BIG",        false, "%"},
    {"BLINK",      false, ""},
    {"BLOCKQUOTE", false, "% CLEAR NOWRAP"},
    {"BODY",       false, "% BACKGROUND BGCOLOR TEXT LINK VLINK ALINK"},
    {"BOX",        false, "SIZE"},
    {"BQ",         false, "% CLEAR NOWRAP"},
    {"BR",         true,  "% CLEAR"},
    {"BT",         false, ""},
    {"CAPTION",    false, "% ALIGN VALIGN"},
    {"CENTER",     false, ""},
    {"CHOOSE",     true,  ""},
    {"CITE",       false, "%"},
    {"CODE",       false, "%"},
    {"CREDIT",     false, "%"},
    {"DD",         true,  "%"},
    {"DDOT",       false, ""},
    {"DEL",        false, "%"},
    {"DFN",        false, "%"},
    {"DIR",        false, "% COMPACT"},
    {"DIV",        false, "% ALIGN NOWRAP CLEAR"},
    {"DL",         false, "% CLEAR COMPACT"},
    {"DOT",        false, ""},
    {"DT",         true,  "%"},
    {"EM",         false, "%"},
    {"FIG",        false, "% CLEAR NOFLOW SRC MD ALIGN WIDTH HEIGHT UNITS IMAGEMAP"},
    {"FN",         false, "%"},
    {"FONT",       false, "SIZE COLOR"},
    {"FORM",       false, "ACTION METHOD ENCTYPE SCRIPT"},
    {"H1",         false, "% ALIGN CLEAR SEQNUM SKIP DINGBAT SRC MD NOWRAP"},
    {"H2",         false, "% ALIGN CLEAR SEQNUM SKIP DINGBAT SRC MD NOWRAP"},
    {"H3",         false, "% ALIGN CLEAR SEQNUM SKIP DINGBAT SRC MD NOWRAP"},
    {"H4",         false, "% ALIGN CLEAR SEQNUM SKIP DINGBAT SRC MD NOWRAP"},
    {"H5",         false, "% ALIGN CLEAR SEQNUM SKIP DINGBAT SRC MD NOWRAP"},
    {"H6",         false, "% ALIGN CLEAR SEQNUM SKIP DINGBAT SRC MD NOWRAP"},
    {"HAT",        false, ""},
    {"HEAD",       false, ""},
    {"HR",         true,  "% CLEAR SRC MD ALIGN SIZE WIDTH NOSHADE"},
    {"HTML",       false, "VERSION URN"},
    {"I",          false, "%"},
    {"IMG",        true,  "% SRC MD ALT ALIGN WIDTH HEIGHT UNITS ISMAP BORDER HSPACE VSPACE USEMAP"},
    {"INPUT",      true,  "% TYPE NAME VALUE DISABLED ERROR CHECKED SIZE MAXLENGTH MIN MAX ACCEPT SRC MD ALIGN"},
    {"INS",        false, "%"},
    {"ISINDEX",    true,  "HREF PROMPT"},
    {"ITEM",       true,  "ALIGN COLSPAN ROWSPAN"},
    {"KBD",        false, "%"},
    {"LANG",       false, "%"},
    {"LEFT",       true,  ""},
    {"LH",         false, "%"},
    {"LI",         true,  "% SRC MD DINGBAT SKIP TYPE VALUE"},
    {"LINK",       true,  "% HREF REL REV URN TITLE METHODS"},
    {"MAP",        false, "NAME"},
    {"MATH",       false, "% BOX"},
    {"MENU",       false, "% COMPACT"},
    {"META",       true,  "HTTP-EQUIV NAME CONTENT"},
    {"NEXTID",     true,  "N"},
    {"NOBR",       false, ""},
    {"NOTE",       false, "% CLEAR SRC MD"},
    {"OF",         true,  ""},
    {"OL",         false, "% CLEAR CONTINUE SEQNUM COMPACT TYPE START"},
    {"OPTION",     true,  "% DISABLED ERROR VALUE SELECTED SHAPE"},
    {"OVER",       true,  ""},
    {"OVERLAY",    true,  "SRC MD UNITS X Y WIDTH HEIGHT IMAGEMAP"},
    {"P",          true,  "% ALIGN CLEAR NOWRAP"},
    {"PERSON",     false, "%"},
    {"PRE",        false, "% CLEAR WIDTH"},
    {"Q",          false, "%"},
    {"RANGE",      true,  "ID CLASS FROM UNTIL"},
    {"RIGHT",      true,  ""},
    {"ROOT",       false, ""},
    {"ROW",        true,  ""},
    {"S",          false, "%"},
    {"SAMP",       false, "%"},
    {"SAMPLE",     false, "%"},
    {"SCRIPT",     false, "LANGUAGE SRC TYPE"},
    {"SELECT",     false, "% NAME MULTIPLE DISABLED ERROR SRC MD WIDTH HEIGHT UNITS ALIGN SIZE"},
    {"SMALL",      false, "%"},
    {"SPOT",       true,  "ID"},
    {"SQRT",       false, ""},
    {"STRONG",     false, "%"},
    {"STYLE",      false, "NOTATION"},
    {"SUB",        false, "% ALIGN"},
    {"SUP",        false, "% ALIGN"},
    {"T",          false, ""},
    {"TAB",        true,  "% INDENT TO ALIGN DP"},
    {"TABLE",      false, "% CLEAR NOFLOW ALIGN UNITS COLSPEC DP WIDTH BORDER NOWRAP CELLSPACING CELLPADDING"},
    {"TD",         true,  "% COLSPAN ROWSPAN ALIGN DP VALIGN NOWRAP AXIS AXES WIDTH HEIGHT"},
    {"TEXT",       false, ""},
    {"TEXTAREA",   false, "% NAME ROWS COLS DISABLED ERROR ALIGN WRAP"},
    {"TH",         true,  "% COLSPAN ROWSPAN ALIGN DP VALIGN NOWRAP AXIS AXES WIDTH HEIGHT"},
    {"TILDE",      false, ""},
    {"TITLE",      false, ""},
    {"TR",         true,  "% ALIGN DP VALIGN NOWRAP"},
    {"TT",         false, "%"},
    {"U",          false, "%"},
    {"UL",         false, "% CLEAR PLAIN SRC MD DINGBAT WRAP COMPACT TYPE"},
    {"VAR",        false, "%"},
    {"VEC",        false, ""},
    {"WBR",        true,  ""},
};
// clang-format on

constexpr const char *kNoValue[] = {"BOX",    "CHECKED",  "COMPACT", "CONTINUE", "DISABLED",
                                    "ISMAP",  "MULTIPLE", "NOFLOW",  "NOHREF",   "NOSHADE",
                                    "NOWRAP", "PLAIN",    "SELECTED"};

// The form of a row that lookups use, with "%" already expanded, so that sign is never found as an
// attribute.
struct Element {
    bool noEnd = false;
    QStringList attributes; // sorted
};

// Filled once, by the first caller. Other threads arriving meanwhile wait in call_once, and
// afterwards the hash is only read, so the reference can be shared and stays valid.
const QHash<QString, Element> &Elements()
{
    static QHash<QString, Element> elements;
    static std::once_flag made;
    std::call_once(made, [] {
        for (const ElementRow &row : kElements) {
            Element element;
            element.noEnd = row.noEnd;
            for (const QString &name :
                 QString::fromLatin1(row.attributes).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (name == QLatin1String("%"))
                    element.attributes << QStringLiteral("ID") << QStringLiteral("LANG")
                                       << QStringLiteral("CLASS");
                else
                    element.attributes << name;
            }
            // Prefix searches return names in stored order, so sorting here makes their answers
            // alphabetical.
            element.attributes.sort();
            // Drops a repeat, should a row name ID, LANG or CLASS beside "%".
            element.attributes.removeDuplicates();
            elements.insert(QString::fromLatin1(row.name), element);
        }
    });
    return elements;
}

// Tests every name and keeps the order of the list, so a sorted list gives a sorted answer. An
// empty prefix matches all names.
QStringList StartingWith(const QStringList &names, QStringView prefix)
{
    QStringList found;
    for (const QString &name : names) {
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            found << name;
    }
    return found;
}

} // namespace

namespace vocabulary {

// The sorted list is made on the first call, from the table and not from the hash, whose order is
// arbitrary. The prefix "bl", in either case, gives BLINK and BLOCKQUOTE.
QStringList ElementsStartingWith(QStringView prefix)
{
    static const QStringList names = [] {
        QStringList all;
        for (const ElementRow &row : kElements)
            all << QString::fromLatin1(row.name);
        all.sort();
        return all;
    }();
    return StartingWith(names, prefix);
}

// The element must match in full, the attribute only by its start: "a" with "t" gives TARGET and
// TITLE. An element without attributes, such as WBR, gives an empty list just as an unknown one
// does.
QStringList AttributesStartingWith(QStringView element, QStringView prefix)
{
    const auto found = Elements().constFind(element.toString().toUpper());
    return found == Elements().cend() ? QStringList() : StartingWith(found->attributes, prefix);
}

// Matches the whole name: "block" is not an element here, though BLOCKQUOTE is.
bool IsElement(QStringView name)
{
    return Elements().contains(name.toString().toUpper());
}

// Asks whether at least one element has the attribute, not whether a given element does. There is
// no index by attribute, so each call scans the elements until one has it; the arbitrary order of
// the hash does not affect the answer.
bool IsAttribute(QStringView name)
{
    const QString wanted = name.toString().toUpper();
    const QHash<QString, Element> &elements = Elements();
    // A QHash iterator yields the value, so the predicate gets the Element and not its name.
    return std::any_of(elements.cbegin(), elements.cend(), [&wanted](const Element &element) {
        return element.attributes.contains(wanted);
    });
}

// False means either that an end tag is needed or that the element is unknown; IsElement tells
// these apart.
bool NeedsNoEndTag(QStringView element)
{
    const auto found = Elements().constFind(element.toString().toUpper());
    return found != Elements().cend() && found->noEnd;
}

// Judged by the attribute's name alone, whatever the element: "nowrap" is true, while "href" or an
// unknown name is false.
bool TakesNoValue(QStringView attribute)
{
    const QString name = attribute.toString().toUpper();
    return std::any_of(std::begin(kNoValue), std::end(kNoValue),
                       [&name](const char *known) { return name == QLatin1String(known); });
}

} // namespace vocabulary
