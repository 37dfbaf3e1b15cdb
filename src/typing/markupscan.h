#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Editor;

// Reading the markup around the caret, for the typing help. Nothing here parses a page: each
// question looks back or forward from a place, at most kFarthest characters, and gives up
// past that.
namespace markupscan {

inline constexpr int kFarthest = 1 << 20;

// The element left open before position (the name as its start tag wrote it), for an end
// tag begun there: empty when none is open, when position is inside a comment or a tag, or
// when the answer lies farther back than kFarthest. Void elements are never the answer, nor
// is an element whose end tag may be left out (P, LI, TD, OPTION, ...) once a later start tag
// or its parent's end has ended it.
QString OpenElementBefore(const Editor &editor, int position);

// A tag in the text: where it starts ("<") and how long it is (to ">" included), its name as
// written and where that is, and whether it is an end tag.
struct Tag {
    int start = 0;
    int length = 0;
    QString name;
    int nameStart = 0;
    bool end = false;
};
// The tag whose name position is in (from just before its first letter to just after its
// last).
std::optional<Tag> TagWithNameAt(const Editor &editor, int position);
// The tag that closes the element tag opens, or opens the one it closes, by the same rule:
// none when there is none within kFarthest, when tag's element is void, or when its end tag
// was left out.
std::optional<Tag> PartnerOf(const Editor &editor, const Tag &tag);

// A name being typed at position: an element's after "<", an attribute's inside a start tag
// after a blank, an attribute's value (or a word of a value of several) inside its quotes, a
// character reference's after "&". prefix is what has been typed of it (it may be empty after
// a blank or a quote).
struct NameBeingTyped {
    enum class Kind { Element, Attribute, Value, Reference } kind = Kind::Element;
    int start = 0; // where prefix starts
    QString prefix;
    QString element;     // for an attribute or a value: the tag's element, as written
    QString attribute;   // for a value: its attribute, as written
    QStringList present; // for an attribute: those the tag has already, lower case
};
std::optional<NameBeingTyped> NameBefore(const Editor &editor, int position);

// The words the page gives an attribute anywhere in its first kPageReach bytes (the ids of
// its elements, the names its class attributes use), each once, in alphabetical order.
inline constexpr int kPageReach = 4 << 20;
QStringList WordsOfAttribute(const Editor &editor, const QString &attribute);

// Whether position is inside a quoted attribute value of a start tag.
bool InQuotedValue(const Editor &editor, int position);

} // namespace markupscan
