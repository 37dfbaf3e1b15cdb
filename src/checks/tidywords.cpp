/*
 * Turns a Tidy message, given as its key and arguments, into one sentence in the language of the
 * program. Words looks the key up in a fixed table, makes a list of values from the arguments and
 * from the row's extra names, then has Fill put them into the translated sentence at %1, %2 and so
 * on. The places in a sentence count the values kept, not Tidy's own argument positions, so a
 * row's letters, extra names and sentence must be changed together. Names pass through the
 * caller's function on the way, so that they come out as the page writes them. The table is
 * constant and a lookup changes nothing.
 */
#include "checks/tidywords.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstring>

namespace tidywords {
namespace {

// How each of Tidy's arguments of a message is put into its words, one letter each, in order:
// t a tag as Tidy writes one ("<p>", "</p>"), n an element's name, a an attribute's name,
// v a value as written, x a number written in hexadecimal, - left out. Names are written as the
// page writes them. After Tidy's, names the words need that Tidy does not give: "<img" an
// element's tag, "alt" an attribute's name.
struct Entry {
    // Matched whole and by case. A key may carry an ending that Words adds itself, as in
    // "DISCARDING_UNEXPECTED/end", to give one message two sentences.
    const char *key;
    // The letter at position i speaks for Tidy's argument i, so an argument to be passed over
    // still needs its "-" when a later one is wanted. Arguments beyond the last letter are
    // ignored. Use "" for none, not null: Words reads the first character without a test.
    const char *arguments;
    // Names parted by blanks, numbered on from the values the arguments gave. With arguments "t"
    // and extra "<br", the tag is %1 and "<br>" is %2; with no arguments, "<img alt" gives "<img>"
    // as %1 and "alt" as %2.
    const char *extra;
    // The English source text, which is also what the translation is looked up by. A value may be
    // used twice, as %1 is for NESTED_QUOTATION, or not at all, as the third value of
    // INSERTING_AUTO_ATTRIBUTE.
    const char *words;
};

// The rows may stand in any order, as the lookup compares each key in turn; the groups are for the
// reader. Messages that share a sentence still need a row each, since keys are matched exactly.
// QT_TRANSLATE_NOOP only marks a sentence for the translation tools and leaves the plain text
// here; the translating is done in Words, so the context "PageCheck" must be the same in both
// places or the sentence stays in English.
const Entry kEntries[] = {
    // Tags and elements
    {"UNKNOWN_ELEMENT", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 is not an element of the HTML this page is written in")},
    {"UNKNOWN_ELEMENT_LOOKS_CUSTOM", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 is not an element of the HTML this page is written in")},
    {"PROPRIETARY_ELEMENT", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 is one browser's own element, not one of HTML")},
    {"OBSOLETE_ELEMENT", "tt", "", QT_TRANSLATE_NOOP("PageCheck", "%1 is obsolete: use %2")},
    {"REMOVED_HTML5", "t", "", QT_TRANSLATE_NOOP("PageCheck", "%1 is obsolete in today's HTML")},
    {"ELEMENT_VERS_MISMATCH_ERROR", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 is not part of %2")},
    {"ELEMENT_VERS_MISMATCH_WARN", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 is not part of %2")},
    {"DISCARDING_UNEXPECTED", "t", "", QT_TRANSLATE_NOOP("PageCheck", "%1 is not allowed here")},
    {"DISCARDING_UNEXPECTED/end", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 closes nothing open here")},
    {"NON_MATCHING_ENDTAG", "-n", "",
     QT_TRANSLATE_NOOP(
         "PageCheck",
         "</%1> does not close the element opened last: tags crossed, or one left open")},
    {"UNEXPECTED_ENDTAG", "n", "",
     QT_TRANSLATE_NOOP("PageCheck", "</%1> closes nothing open here")},
    {"UNEXPECTED_ENDTAG_ERR", "n", "",
     QT_TRANSLATE_NOOP("PageCheck", "</%1> closes nothing open here")},
    {"UNEXPECTED_ENDTAG_IN", "nn", "",
     QT_TRANSLATE_NOOP("PageCheck", "</%1> closes nothing open inside <%2>")},
    {"MISSING_ENDTAG_FOR", "n", "",
     QT_TRANSLATE_NOOP("PageCheck", "</%1> is missing: the element is not closed")},
    {"MISSING_ENDTAG_BEFORE", "nt", "",
     QT_TRANSLATE_NOOP("PageCheck", "</%1> is missing before %2")},
    {"MISSING_ENDTAG_OPTIONAL", "n", "",
     QT_TRANSLATE_NOOP("PageCheck", "</%1> is left out, which is allowed")},
    {"MISSING_STARTTAG", "n", "", QT_TRANSLATE_NOOP("PageCheck", "<%1> is missing before this")},
    {"INSERTING_TAG", "n", "", QT_TRANSLATE_NOOP("PageCheck", "<%1> is missing before this")},
    {"COERCE_TO_ENDTAG", "nn", "",
     QT_TRANSLATE_NOOP("PageCheck", "<%1> stands where </%2> was probably meant")},
    {"REPLACING_ELEMENT", "tt", "", QT_TRANSLATE_NOOP("PageCheck", "%1 stands where %2 is meant")},
    {"REPLACING_UNEX_ELEMENT", "tt", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 is not allowed here (%2 perhaps)")},
    {"USING_BR_INPLACE_OF", "t", "<br",
     QT_TRANSLATE_NOOP("PageCheck", "%1 is not allowed here; only %2 is")},
    {"TAG_NOT_ALLOWED_IN", "tn", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 is not allowed inside <%2>")},
    {"CANT_BE_NESTED", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 cannot be inside another of its kind")},
    {"ILLEGAL_NESTING", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 should not be inside another of its kind")},
    {"NESTED_EMPHASIS", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 inside another of its kind emphasises nothing more")},
    {"NESTED_QUOTATION", "", "<q",
     QT_TRANSLATE_NOOP("PageCheck", "%1 inside another %1: perhaps one is not closed")},
    {"TOO_MANY_ELEMENTS", "t", "", QT_TRANSLATE_NOOP("PageCheck", "%1 is given more than once")},
    {"TOO_MANY_ELEMENTS_IN", "nn", "",
     QT_TRANSLATE_NOOP("PageCheck", "<%1> is given more than once inside <%2>")},
    {"ELEMENT_NOT_EMPTY", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 must be empty, or it is not closed")},
    {"TRIM_EMPTY_ELEMENT", "t", "", QT_TRANSLATE_NOOP("PageCheck", "%1 is empty")},
    {"CONTENT_AFTER_BODY", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "there is text or markup after the end of the body")},
    {"DUPLICATE_FRAMESET", "", "<frameset",
     QT_TRANSLATE_NOOP("PageCheck", "%1 is given twice: a page has one")},
    {"NOFRAMES_CONTENT", "t", "<noframes",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1 is outside %2: a browser that shows frames does not show it")},
    {"FOUND_STYLE_IN_BODY", "", "<style",
     QT_TRANSLATE_NOOP("PageCheck", "%1 stands in the body; it belongs in the head")},
    {"MOVED_STYLE_TO_HEAD", "", "<style",
     QT_TRANSLATE_NOOP("PageCheck", "%1 stands in the body; it belongs in the head")},
    {"MISSING_TITLE_ELEMENT", "", "<title", QT_TRANSLATE_NOOP("PageCheck", "the page has no %1")},
    {"PREVIOUS_LOCATION", "n", "", QT_TRANSLATE_NOOP("PageCheck", "<%1> began here")},
    {"CUSTOM_TAG_DETECTED", "t-", "", QT_TRANSLATE_NOOP("PageCheck", "%1 is a custom element")},
    {"UNEXPECTED_END_OF_FILE", "t", "", QT_TRANSLATE_NOOP("PageCheck", "the page ends inside %1")},
    {"UNEXPECTED_END_OF_FILE_ATTR", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "the page ends inside the tag %1")},
    {"UNEXPECTED_GT", "t", "", QT_TRANSLATE_NOOP("PageCheck", "%1 is missing its \">\"")},
    {"BAD_CDATA_CONTENT", "", "",
     QT_TRANSLATE_NOOP("PageCheck",
                       "\"</\" and a letter cannot stand in a script or a style: write <\\/")},
    // Attributes and values
    {"MISMATCHED_ATTRIBUTE_ERROR", "tav", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 cannot have the attribute \"%2\" in %3")},
    {"MISMATCHED_ATTRIBUTE_WARN", "tav", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 cannot have the attribute \"%2\" in %3")},
    {"PROPRIETARY_ATTRIBUTE", "ta", "",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1 has the attribute \"%2\", which is one browser's own, not HTML's")},
    {"PROPRIETARY_ATTR_VALUE", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1 has the value \"%2\", which is one browser's own, not HTML's")},
    {"BAD_ATTRIBUTE_VALUE", "tav", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1: \"%3\" is not a value the attribute \"%2\" takes")},
    {"BAD_ATTRIBUTE_VALUE_REPLACED", "tav", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1: \"%3\" is not a value the attribute \"%2\" takes")},
    {"ATTRIBUTE_VALUE_REPLACED", "tav", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1: \"%3\" is not a value the attribute \"%2\" takes")},
    {"ATTR_VALUE_NOT_LCASE", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1: the value \"%2\" must be in lower case in XHTML")},
    {"ATTRIBUTE_IS_NOT_ALLOWED", "t", "is",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1 is a custom element, which cannot have the attribute \"%2\"")},
    {"INVALID_ATTRIBUTE", "tav", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1: \"%2\" cannot be the name of an attribute")},
    {"MISSING_ATTR_VALUE", "ta", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1: the attribute \"%2\" needs a value")},
    {"MISSING_ATTRIBUTE", "ta", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 needs the attribute \"%2\"")},
    {"INSERTING_AUTO_ATTRIBUTE", "tav", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 needs the attribute \"%2\"")},
    {"REPEATED_ATTRIBUTE", "t-a", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has the attribute \"%2\" more than once")},
    {"JOINING_ATTRIBUTE", "ta", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has the attribute \"%2\" more than once")},
    {"MISSING_QUOTEMARK", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1: a value's closing quote is missing")},
    {"MISSING_QUOTEMARK_OPEN", "a", "",
     QT_TRANSLATE_NOOP("PageCheck", "the value of \"%1\" has no quotes around it")},
    {"SUSPECTED_MISSING_QUOTE", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "a value's quote seems to be missing")},
    {"UNEXPECTED_QUOTEMARK", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has a quote too many, or one out of place")},
    {"UNEXPECTED_EQUALSIGN", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has an \"=\" where an attribute's name should be")},
    {"ANCHOR_NOT_UNIQUE", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1: the id \"%2\" is given to another element too")},
    {"ID_NAME_MISMATCH", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has an id and a name that differ; they should agree")},
    {"INVALID_XML_ID", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has a name that cannot be an id too")},
    {"XML_ID_SYNTAX", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1: the id \"%2\" is written as only XML writes ids")},
    {"BAD_SUMMARY_HTML5", "n", "summary",
     QT_TRANSLATE_NOOP(
         "PageCheck", "<%1> has the obsolete attribute \"%2\": describe the table in its caption")},
    // Addresses
    {"ESCAPED_ILLEGAL_URI", "t", "",
     QT_TRANSLATE_NOOP(
         "PageCheck",
         "%1 has an address with a character that must be escaped (a space is written %20)")},
    {"ILLEGAL_URI_CODEPOINT", "t", "",
     QT_TRANSLATE_NOOP(
         "PageCheck",
         "%1 has an address with a character that must be escaped (a space is written %20)")},
    {"ILLEGAL_URI_REFERENCE", "t", "",
     QT_TRANSLATE_NOOP(
         "PageCheck",
         "%1 has an address with a character that must be escaped (a space is written %20)")},
    {"WHITE_IN_URI", "t", "",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1 has an address with a blank in it (a space is written %20)")},
    {"NEWLINE_IN_URI", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has an address broken over two lines")},
    {"BACKSLASH_IN_URI", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has an address with a \"\\\" in it: addresses use \"/\"")},
    {"FIXED_BACKSLASH", "t", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has an address with a \"\\\" in it: addresses use \"/\"")},
    {"MISSING_IMAGEMAP", "t", "",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1 uses a map on the server: a map in the page serves every reader")},
    // Characters
    {"UNKNOWN_ENTITY", "v", "",
     QT_TRANSLATE_NOOP("PageCheck",
                       "\"%1\" is no character reference: an \"&\" of its own is written &amp;")},
    {"UNESCAPED_AMPERSAND", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "an \"&\" of its own is written &amp;")},
    {"MISSING_SEMICOLON", "v", "",
     QT_TRANSLATE_NOOP("PageCheck", "the character reference \"%1\" does not end in \";\"")},
    {"MISSING_SEMICOLON_NCR", "v", "",
     QT_TRANSLATE_NOOP("PageCheck", "the character reference \"%1\" does not end in \";\"")},
    {"APOS_UNDEFINED", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "&apos; is known only in XHTML: write &#39;")},
    {"INVALID_NCR", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has a character reference, %2, to no character")},
    {"INVALID_SGML_CHARS", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1 has a control character (code %2) that HTML does not allow")},
    {"VENDOR_SPECIFIC_CHARS", "tv", "",
     QT_TRANSLATE_NOOP(
         "PageCheck",
         "%1 has a character (code %2) of one computer's code page: write it as a reference")},
    {"INVALID_UTF8", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has bytes that are not UTF-8 (code %2)")},
    {"INVALID_UTF16", "tv", "",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has half a UTF-16 pair (code %2)")},
    {"BAD_SURROGATE_LEAD", "x", "",
     QT_TRANSLATE_NOOP(
         "PageCheck",
         "a character reference to U+%1, the second half of a pair, without the first")},
    {"BAD_SURROGATE_TAIL", "x", "",
     QT_TRANSLATE_NOOP(
         "PageCheck",
         "a character reference to U+%1, the first half of a pair, without the second")},
    {"BAD_SURROGATE_PAIR", "xx", "",
     QT_TRANSLATE_NOOP("PageCheck", "the character references to U+%1 and U+%2 make no character")},
    {"ENCODING_MISMATCH", "vv", "",
     QT_TRANSLATE_NOOP("PageCheck", "the page is said to be in %1 but is written in %2")},
    {"ADDED_MISSING_CHARSET", "-", "",
     QT_TRANSLATE_NOOP("PageCheck", "the page does not say which encoding it is written in")},
    // Comments, declarations
    {"MALFORMED_COMMENT", "", "", QT_TRANSLATE_NOOP("PageCheck", "a comment has \"--\" inside it")},
    {"MALFORMED_COMMENT_WARN", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "a comment has \"--\" inside it")},
    {"MALFORMED_COMMENT_DROPPING", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "a comment lacks a hyphen: write <!-- ... -->")},
    {"MALFORMED_COMMENT_EOS", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "a comment is not closed: it runs to the page's end")},
    {"MALFORMED_DOCTYPE", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "the <!DOCTYPE> is not one of any HTML")},
    {"DOCTYPE_AFTER_TAGS", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "the <!DOCTYPE> must come before every element")},
    {"MISSING_DOCTYPE", "", "", QT_TRANSLATE_NOOP("PageCheck", "the page has no <!DOCTYPE>")},
    {"SPACE_PRECEDING_XMLDECL", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "the XML declaration must come first, before blanks")},
    {"XML_DECLARATION_DETECTED", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "the page begins with an XML declaration")},
    // For readers who cannot see the page
    {"IMG_MISSING_ALT", "", "<img alt",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has no \"%2\" text for readers who cannot see it")},
    {"IMG_ALT_SUSPICIOUS_FILENAME", "", "<img alt",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1: its \"%2\" text is a file name, which tells a reader nothing")},
    {"IMG_ALT_SUSPICIOUS_FILE_SIZE", "", "<img alt",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1: its \"%2\" text is a file size, which tells a reader nothing")},
    {"IMG_ALT_SUSPICIOUS_PLACEHOLDER", "", "<img alt",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1: its \"%2\" text is a placeholder, which tells a reader nothing")},
    {"IMG_ALT_SUSPICIOUS_TOO_LONG", "", "<img alt",
     QT_TRANSLATE_NOOP("PageCheck", "%1: its \"%2\" text is too long for a short description")},
    {"IMG_BUTTON_MISSING_ALT", "", "<img alt",
     QT_TRANSLATE_NOOP("PageCheck",
                       "%1, a button, has no \"%2\" text for readers who cannot see it")},
    {"APPLET_MISSING_ALT", "", "<applet",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has nothing inside it for where it cannot run")},
    {"OBJECT_MISSING_ALT", "", "<object",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has nothing inside it for where it cannot be shown")},
    {"AREA_MISSING_ALT", "", "<area alt",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has no \"%2\" text for readers who cannot see it")},
    {"IMG_MAP_SERVER_REQUIRES_TEXT_LINKS", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "a map on the server needs the same links in text beside it")},
    {"HEADERS_IMPROPERLY_NESTED", "", "",
     QT_TRANSLATE_NOOP("PageCheck", "a heading skips a level")},
    {"DATA_TABLE_MISSING_HEADERS", "", "<table <th",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has no header cells (%2) for its rows and columns")},
    {"DATA_TABLE_MISSING_HEADERS_COLUMN", "", "<table <th",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has no header cell (%2) for a column")},
    {"DATA_TABLE_MISSING_HEADERS_ROW", "", "<table <th",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has no header cell (%2) for a row")},
    {"FRAME_MISSING_TITLE", "", "<frame title",
     QT_TRANSLATE_NOOP("PageCheck", "%1 has no \"%2\" to say what it shows")},
    {"FRAME_TITLE_INVALID_NULL", "", "<frame title",
     QT_TRANSLATE_NOOP("PageCheck", "%1: its \"%2\" is empty")},
    {"FRAME_TITLE_INVALID_SPACES", "", "<frame title",
     QT_TRANSLATE_NOOP("PageCheck", "%1: its \"%2\" is only blanks")},
};

// Goes through the table from the top and gives the first row with this key, or null when there is
// none. The row belongs to the constant table, so the pointer stays good after the caller's key is
// gone. The key must not be null, since strcmp reads it.
const Entry *EntryFor(const char *key)
{
    for (const Entry &entry : kEntries) {
        // The contents are compared, not the pointers: the key Words passes lies in a buffer of
        // its own. Were a key entered twice, the later row would never be reached.
        if (std::strcmp(entry.key, key) == 0)
            return &entry;
    }
    // A key without a row is an expected case: Words answers it with a general sentence and
    // HasWordsFor with false.
    return nullptr;
}

// A tag as Tidy writes one, "<p>" or "</p>", with its name as the page writes names; anything
// else ("plain text") as it is.
QString InPageCase(const QString &tag, const std::function<QString(const QString &)> &named)
{
    // Static, so that the pattern is compiled once and not for each tag. It takes a bare tag only:
    // a letter, then letters, digits or hyphens, so "<h1>" and "</my-box>" match, while
    // "<!DOCTYPE>" or a tag with attributes does not.
    static const QRegularExpression form(QStringLiteral("^(</?)([A-Za-z][A-Za-z0-9-]*)>$"));
    const QRegularExpressionMatch match = form.match(tag);
    // Text that is not a bare tag must not reach named, which expects a name; an empty string,
    // from an argument that was not given, leaves here too.
    if (!match.hasMatch())
        return tag;
    // The opening "<" or "</" is kept as found and only the name is changed. If named writes names
    // in capitals, "</p>" is split into "</" and "p" and comes back as "</P>".
    return match.captured(1) + named(match.captured(2)) + QLatin1Char('>');
}

// words with %1 to %9 put in by one pass, so that no argument's text is read for more.
QString Fill(const QString &words, const QStringList &values)
{
    // Built as a new string, so that a value put in is never scanned again. If %1 is "a%2b", that
    // "%2" stays as text, where one QString::arg call after another would replace it with the next
    // value.
    QString filled;
    // Room for the sentence and short values; a longer result still fits, as the string grows by
    // itself.
    filled.reserve(words.size() + 32);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QChar c = words.at(i);
        // The test for a following character comes before words.at(i + 1) is read, so a "%" at the
        // very end is copied as it is.
        if (c == QLatin1Char('%') && i + 1 < words.size() && words.at(i + 1).isDigit()) {
            // One digit is read and no more: "%12" would be value 1 followed by "2". This is why a
            // sentence can have nine values at most.
            const int n = words.at(i + 1).digitValue();
            // A number without a value is left as text, and sentences rely on it: in "a space is
            // written %20" the "%2" finds only one value, so "%20" is shown whole. Giving such a
            // row a second value would put that value there, followed by "0". "%0" is left alone
            // as well.
            if (n >= 1 && n <= values.size()) {
                filled += values.at(n - 1);
                // Passes over the digit; the loop's own step then passes over the next character
                // boundary, so that neither "%" nor digit is copied.
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

} // namespace

// Gives the finished sentence for a message, in the language installed at the time of the call.
// Named is handed a bare name, without brackets, and returns it as the page writes it; it must be
// callable, and must bear an empty name, which it gets when an "n" or "a" argument is not there.
// Arguments may be fewer or more than the row expects.
QString Words(const char *key, const Arguments &arguments,
              const std::function<QString(const QString &)> &named)
{
    // A copy, because the ending added below must not touch the caller's key.
    QByteArray wanted(key);
    // Tidy uses one key for a stray start tag and a stray end tag, and they need different
    // sentences. With "</b>" as first argument the key becomes "DISCARDING_UNEXPECTED/end" and the
    // sentence says it closes nothing open; with "<b>" it stays, and the tag is said not to be
    // allowed here. The test for an empty list must come first, as first() needs an element.
    if (wanted == "DISCARDING_UNEXPECTED" && !arguments.isEmpty()
        && arguments.first().toString().startsWith(QLatin1String("</")))
        wanted += "/end";
    const Entry *entry = EntryFor(wanted.constData());
    // A message the table does not know still gets a sentence, though one without names or values.
    // The result alone does not show that this happened; HasWordsFor does.
    if (!entry)
        return QCoreApplication::translate("PageCheck",
                                           "the markup here is not as HTML would have it");
    // Its order decides the numbering: the first value added is %1. The arguments go in first and
    // the extra names after them.
    QStringList values;
    const char *kinds = entry->arguments;
    // The row's letters set the length of the loop, not the arguments given. The index i moves on
    // for "-" too, while values does not: with "t-a" the third argument becomes %2.
    for (qsizetype i = 0; kinds[i] != '\0'; ++i) {
        // An argument that is not there becomes an empty value instead of being passed over, so
        // the values after it keep their numbers. Text then comes out empty, and a number as
        // "0000".
        const QVariant argument = i < arguments.size() ? arguments.at(i) : QVariant();
        switch (kinds[i]) {
        case 't':
            values << InPageCase(argument.toString(), named);
            break;
        case 'n':
        case 'a':
            values << named(argument.toString());
            break;
        case 'x':
            // At least four digits, filled with zeros and in capitals, as code points are written
            // after "U+": 55296 gives "d800", then "D800".
            values
                << QStringLiteral("%1").arg(argument.toUInt(), 4, 16, QLatin1Char('0')).toUpper();
            break;
        case 'v':
            // Left exactly as given, without named: a value's case can matter, and in
            // ATTR_VALUE_NOT_LCASE it is the very thing complained of.
            values << argument.toString();
            break;
        // Where "-" ends up: the argument is used up and no value added. A letter the switch does
        // not know does the same, which would move every later value down by one number.
        default:
            break;
        }
    }
    // Empty parts are skipped, so an extra of "" adds nothing; without that it would add one empty
    // value.
    for (const QString &extra :
         QString::fromLatin1(entry->extra).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The "<" only marks the name as an element's and is taken off before named sees it:
        // "<img" is passed as "img" and comes back between brackets as "<img>". A name without it,
        // such as "alt", is added bare.
        values << (extra.startsWith(QLatin1Char('<'))
                       ? QLatin1Char('<') + named(extra.mid(1)) + QLatin1Char('>')
                       : named(extra));
    }
    // Translated first and filled after, since the lookup needs the sentence with its places still
    // in it. A translation may put the places in another order, as Fill goes by their numbers.
    return Fill(QCoreApplication::translate("PageCheck", entry->words), values);
}

// Tells whether Words has a sentence of its own for this message or would fall back on the general
// one. The key is looked up as given, without the "/end" form; DISCARDING_UNEXPECTED has a row
// under both keys, so the answer holds for either sentence. Here the key must not be null.
bool HasWordsFor(const char *key)
{
    return EntryFor(key) != nullptr;
}

} // namespace tidywords
