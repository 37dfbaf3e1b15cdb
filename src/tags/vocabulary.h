#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The elements and attributes of HTML as this editor knows them: HTML 3.0's, every one the tag
// menus insert, and the HTML 3.2 ones pages of that time are written with. Names are upper
// case; lookups ignore case.
namespace vocabulary {

// Element names beginning with prefix, in alphabetical order.
QStringList ElementsStartingWith(QStringView prefix);
// The attributes of element beginning with prefix, in alphabetical order; none for an element
// it does not know.
QStringList AttributesStartingWith(QStringView element, QStringView prefix);
bool IsElement(QStringView name);
// Whether some element has this attribute.
bool IsAttribute(QStringView name);
// An element whose end tag is never written or may be left out (BR, IMG, P, LI, TD and the
// like): it is not left open by its start tag alone.
bool NeedsNoEndTag(QStringView element);
// An attribute written without a value (COMPACT, ISMAP, NOWRAP and the like).
bool TakesNoValue(QStringView attribute);

} // namespace vocabulary
