#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The HTML that pages are written in today (the living standard): its elements with their
// attributes, which are void and which may leave out their end tags, the values of enumerated
// attributes, the global attributes with ARIA's and the roles, the obsolete elements and
// attributes with what replaces each, and the named character references. Names are lower case;
// lookups ignore case.
namespace livinghtml {

// What a page's DOCTYPE says it is written in, and so which of the editor's vocabularies its
// typing help and Check Page follow.
enum class PageHtml {
    Html30,  // no DOCTYPE, HTML 2.0, 3.0 or 3.2: the tag menus' HTML
    Living,  // <!DOCTYPE html>
    Html401, // HTML 4.01 or XHTML 1.x: the living standard and what 4.01 had that it dropped
};
// Reads the DOCTYPE at the start of a page (after blanks and comments, within its first few
// kilobytes).
PageHtml PageHtmlOf(QStringView start);
// The name the status bar shows for it.
QString PageHtmlName(PageHtml html);

// Element names beginning with prefix, in alphabetical order; a one-line description of one.
QStringList ElementsStartingWith(QStringView prefix);
QString ElementDescription(QStringView element);
bool IsElement(QStringView name);
// A custom element's name: a letter, then anything with a hyphen in it.
bool IsCustomElement(QStringView name);
// Never has an end tag (br, img, input, ...), and may leave its end tag out (p, li, td, ...).
bool IsVoid(QStringView element);
bool HasOptionalEndTag(QStringView element);

// The attributes of element beginning with prefix: its own in alphabetical order, then the
// global ones (the event handlers and ARIA's last); none for an element it does not know.
QStringList AttributesStartingWith(QStringView element, QStringView prefix);
// Whether element may have the attribute: its own, a global one, data-*, a known aria-*.
bool HasAttribute(QStringView element, QStringView attribute);
// The values an enumerated attribute of element takes (type of input, rel, target, aria-live,
// role, ...), in the order a list shows them; none when its value is free. A boolean attribute
// takes none either: it is written alone.
QStringList ValuesOf(QStringView element, QStringView attribute);
bool IsBooleanAttribute(QStringView attribute);
bool IsRole(QStringView value);

// What replaces an obsolete element (center: "CSS text-align") or an obsolete attribute of an
// element (bgcolor of body: "CSS background-color"); empty when it is not obsolete.
QString ObsoleteElement(QStringView element);
QString ObsoleteAttribute(QStringView element, QStringView attribute);

// The named character references beginning with prefix (without "&" and ";"), in the order of
// their names, and the text one stands for (empty for a name HTML does not have).
QStringList CharacterReferencesStartingWith(QStringView prefix);
QString CharacterReference(QStringView name);

} // namespace livinghtml
