/*
 * Answers what today's HTML allows, from constant tables: whether a name is an element, which
 * attributes and values it takes, which names are obsolete and what replaces them, and what a
 * character reference stands for. FindElement gets a single element's row by lowering the name's
 * case and searching a sorted table; attribute and value questions look through space-separated
 * word lists with ListHas or Words. The element and reference tables must stay in byte order of
 * their names, while the others are scanned from the top. PageHtmlOf reads the start of a page and
 * tells which HTML it declares.
 */
#include "tags/livinghtml.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace livinghtml {
namespace {

// Never makes IsVoid true and Optional makes HasOptionalEndTag true. An element marked Always
// answers no to both, and so does a name that is not in the table, so a caller that must tell
// these two apart asks IsElement as well.
enum class Ends { Always, Optional, Never };

// An element, how its end tag goes, its own attributes and what it is for.
struct ElementRow {
    // In lower case, because FindElement lowers the name it looks for and not this one. The rows
    // must stand in strcmp order of this field, each name once: a row out of place can be missed
    // by the binary search, though ElementsStartingWith, which walks the whole table, would still
    // list it.
    const char *name;
    Ends ends;
    // What the element has beyond the shared lists kGlobal, kEvents and kAria, the names parted by
    // single blanks, empty for none. A name put here also stops ObsoleteAttribute from reporting
    // it for this element, as coords does for area.
    const char *attributes;
    // Stored in English and marked for translation by QT_TRANSLATE_NOOP, which leaves the text
    // unchanged; the translation is looked up when ElementDescription asks, so it follows the
    // translators installed at that time.
    const char *description;
};

// These three fill the ends column of kElements. The row of br has V, so IsVoid is true for it;
// the row of li has O, so HasOptionalEndTag is true; the row of div has A and gets false from
// both.
constexpr Ends A = Ends::Always;
constexpr Ends O = Ends::Optional;
constexpr Ends V = Ends::Never;

// clang-format off
constexpr ElementRow kElements[] = {
    {"a",          A, "download href hreflang ping referrerpolicy rel target type", QT_TRANSLATE_NOOP("LivingHtml", "a link to another page or place")},
    {"abbr",       A, "", QT_TRANSLATE_NOOP("LivingHtml", "an abbreviation, its expansion in title")},
    {"address",    A, "", QT_TRANSLATE_NOOP("LivingHtml", "contact details for the page or the article")},
    {"area",       V, "alt coords download href ping referrerpolicy rel shape target", QT_TRANSLATE_NOOP("LivingHtml", "a clickable region of an image map")},
    {"article",    A, "", QT_TRANSLATE_NOOP("LivingHtml", "a piece that stands on its own: a post, a story, a comment")},
    {"aside",      A, "", QT_TRANSLATE_NOOP("LivingHtml", "content beside the main flow: a sidebar, a note")},
    {"audio",      A, "autoplay controls crossorigin loop muted preload src", QT_TRANSLATE_NOOP("LivingHtml", "a sound or music player")},
    {"b",          A, "", QT_TRANSLATE_NOOP("LivingHtml", "text set apart without extra importance, in bold")},
    {"base",       V, "href target", QT_TRANSLATE_NOOP("LivingHtml", "the address other relative addresses start from")},
    {"bdi",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "text kept apart from the direction of the text around it")},
    {"bdo",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "text in the direction dir gives, whatever its letters")},
    {"blockquote", A, "cite", QT_TRANSLATE_NOOP("LivingHtml", "a quotation set off as a block")},
    {"body",       O, "onafterprint onbeforeprint onbeforeunload onhashchange onlanguagechange onmessage onmessageerror onoffline ononline onpagehide onpagereveal onpageshow onpageswap onpopstate onrejectionhandled onstorage onunhandledrejection onunload", QT_TRANSLATE_NOOP("LivingHtml", "the content of the page")},
    {"br",         V, "", QT_TRANSLATE_NOOP("LivingHtml", "a line break within a paragraph")},
    {"button",     A, "disabled form formaction formenctype formmethod formnovalidate formtarget name popovertarget popovertargetaction type value", QT_TRANSLATE_NOOP("LivingHtml", "a button to press")},
    {"canvas",     A, "height width", QT_TRANSLATE_NOOP("LivingHtml", "a surface that scripts draw on")},
    {"caption",    O, "", QT_TRANSLATE_NOOP("LivingHtml", "the title of a table")},
    {"cite",       A, "", QT_TRANSLATE_NOOP("LivingHtml", "the title of a work: a book, a film, a song")},
    {"code",       A, "", QT_TRANSLATE_NOOP("LivingHtml", "a piece of computer code")},
    {"col",        V, "span", QT_TRANSLATE_NOOP("LivingHtml", "a column of a table, for styling")},
    {"colgroup",   O, "span", QT_TRANSLATE_NOOP("LivingHtml", "a group of columns of a table")},
    {"data",       A, "value", QT_TRANSLATE_NOOP("LivingHtml", "content with a value machines can read")},
    {"datalist",   A, "", QT_TRANSLATE_NOOP("LivingHtml", "the suggestions an input offers")},
    {"dd",         O, "", QT_TRANSLATE_NOOP("LivingHtml", "the description of a term in a description list")},
    {"del",        A, "cite datetime", QT_TRANSLATE_NOOP("LivingHtml", "text taken out of the document")},
    {"details",    A, "name open", QT_TRANSLATE_NOOP("LivingHtml", "a section the reader opens and closes")},
    {"dfn",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "the term being defined")},
    {"dialog",     A, "open", QT_TRANSLATE_NOOP("LivingHtml", "a dialog box or window over the page")},
    {"div",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "a block with no meaning of its own, for styling")},
    {"dl",         A, "", QT_TRANSLATE_NOOP("LivingHtml", "a description list of terms and descriptions")},
    {"dt",         O, "", QT_TRANSLATE_NOOP("LivingHtml", "a term in a description list")},
    {"em",         A, "", QT_TRANSLATE_NOOP("LivingHtml", "stressed emphasis")},
    {"embed",      V, "height src type width", QT_TRANSLATE_NOOP("LivingHtml", "content a plugin or the browser shows")},
    {"fieldset",   A, "disabled form name", QT_TRANSLATE_NOOP("LivingHtml", "a group of form controls")},
    {"figcaption", A, "", QT_TRANSLATE_NOOP("LivingHtml", "the caption of a figure")},
    {"figure",     A, "", QT_TRANSLATE_NOOP("LivingHtml", "an illustration, diagram or listing with its caption")},
    {"footer",     A, "", QT_TRANSLATE_NOOP("LivingHtml", "the footer of the page or a section")},
    {"form",       A, "accept-charset action autocomplete enctype method name novalidate rel target", QT_TRANSLATE_NOOP("LivingHtml", "a form the reader fills in and sends")},
    {"h1",         A, "", QT_TRANSLATE_NOOP("LivingHtml", "a heading of the first level")},
    {"h2",         A, "", QT_TRANSLATE_NOOP("LivingHtml", "a heading of the second level")},
    {"h3",         A, "", QT_TRANSLATE_NOOP("LivingHtml", "a heading of the third level")},
    {"h4",         A, "", QT_TRANSLATE_NOOP("LivingHtml", "a heading of the fourth level")},
    {"h5",         A, "", QT_TRANSLATE_NOOP("LivingHtml", "a heading of the fifth level")},
    {"h6",         A, "", QT_TRANSLATE_NOOP("LivingHtml", "a heading of the sixth level")},
    {"head",       O, "", QT_TRANSLATE_NOOP("LivingHtml", "what the page says about itself: title, links, scripts")},
    {"header",     A, "", QT_TRANSLATE_NOOP("LivingHtml", "the introduction of the page or a section")},
    {"hgroup",     A, "", QT_TRANSLATE_NOOP("LivingHtml", "a heading with its subtitles")},
    {"hr",         V, "", QT_TRANSLATE_NOOP("LivingHtml", "a break between topics, shown as a line")},
    {"html",       O, "", QT_TRANSLATE_NOOP("LivingHtml", "the root of the page")},
    {"i",          A, "", QT_TRANSLATE_NOOP("LivingHtml", "text in another voice or mood, in italics")},
    {"iframe",     A, "allow allowfullscreen height loading name referrerpolicy sandbox src srcdoc width", QT_TRANSLATE_NOOP("LivingHtml", "another page shown inside this one")},
    {"img",        V, "alt crossorigin decoding fetchpriority height ismap loading referrerpolicy sizes src srcset usemap width", QT_TRANSLATE_NOOP("LivingHtml", "an image")},
    {"input",      V, "accept alt autocomplete checked dirname disabled form formaction formenctype formmethod formnovalidate formtarget height list max maxlength min minlength multiple name pattern placeholder popovertarget popovertargetaction readonly required size src step type value width", QT_TRANSLATE_NOOP("LivingHtml", "a form control for text, choices, files and more")},
    {"ins",        A, "cite datetime", QT_TRANSLATE_NOOP("LivingHtml", "text added to the document")},
    {"kbd",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "keys or other input the reader types")},
    {"label",      A, "for", QT_TRANSLATE_NOOP("LivingHtml", "the caption of a form control")},
    {"legend",     A, "", QT_TRANSLATE_NOOP("LivingHtml", "the caption of a fieldset")},
    {"li",         O, "value", QT_TRANSLATE_NOOP("LivingHtml", "an item of a list")},
    {"link",       V, "as blocking color crossorigin disabled fetchpriority href hreflang imagesizes imagesrcset integrity media referrerpolicy rel sizes type", QT_TRANSLATE_NOOP("LivingHtml", "a stylesheet, an icon or another resource the page uses")},
    {"main",       A, "", QT_TRANSLATE_NOOP("LivingHtml", "the main content of the page")},
    {"map",        A, "name", QT_TRANSLATE_NOOP("LivingHtml", "an image map, its areas inside")},
    {"mark",       A, "", QT_TRANSLATE_NOOP("LivingHtml", "text highlighted for reference")},
    {"math",       A, "display", QT_TRANSLATE_NOOP("LivingHtml", "mathematics in MathML")},
    {"menu",       A, "", QT_TRANSLATE_NOOP("LivingHtml", "a list of commands or tools")},
    {"meta",       V, "charset content http-equiv media name", QT_TRANSLATE_NOOP("LivingHtml", "data about the page: its encoding, description, viewport")},
    {"meter",      A, "high low max min optimum value", QT_TRANSLATE_NOOP("LivingHtml", "a measurement within a known range")},
    {"nav",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "a block of navigation links")},
    {"noscript",   A, "", QT_TRANSLATE_NOOP("LivingHtml", "content for browsers that run no scripts")},
    {"object",     A, "data form height name type width", QT_TRANSLATE_NOOP("LivingHtml", "an external resource: a picture, a page, a plugin's content")},
    {"ol",         A, "reversed start type", QT_TRANSLATE_NOOP("LivingHtml", "a numbered list")},
    {"optgroup",   O, "disabled label", QT_TRANSLATE_NOOP("LivingHtml", "a group of options in a select")},
    {"option",     O, "disabled label selected value", QT_TRANSLATE_NOOP("LivingHtml", "a choice in a select or a datalist")},
    {"output",     A, "for form name", QT_TRANSLATE_NOOP("LivingHtml", "the result of a calculation")},
    {"p",          O, "", QT_TRANSLATE_NOOP("LivingHtml", "a paragraph")},
    {"picture",    A, "", QT_TRANSLATE_NOOP("LivingHtml", "an image with other sources for other screens")},
    {"pre",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "text shown as written, with its blanks and line breaks")},
    {"progress",   A, "max value", QT_TRANSLATE_NOOP("LivingHtml", "how far a task has come")},
    {"q",          A, "cite", QT_TRANSLATE_NOOP("LivingHtml", "a short quotation within the text")},
    {"rp",         O, "", QT_TRANSLATE_NOOP("LivingHtml", "brackets around a ruby text for browsers without ruby")},
    {"rt",         O, "", QT_TRANSLATE_NOOP("LivingHtml", "the ruby text: the reading of the characters before it")},
    {"ruby",       A, "", QT_TRANSLATE_NOOP("LivingHtml", "characters with their reading above or beside them")},
    {"s",          A, "", QT_TRANSLATE_NOOP("LivingHtml", "text no longer accurate, struck through")},
    {"samp",       A, "", QT_TRANSLATE_NOOP("LivingHtml", "what a program printed")},
    {"script",     A, "async blocking crossorigin defer fetchpriority integrity nomodule referrerpolicy src type", QT_TRANSLATE_NOOP("LivingHtml", "a script, in the page or from a file")},
    {"search",     A, "", QT_TRANSLATE_NOOP("LivingHtml", "a search or filter form")},
    {"section",    A, "", QT_TRANSLATE_NOOP("LivingHtml", "a section of the page, usually with a heading")},
    {"select",     A, "autocomplete disabled form multiple name required size", QT_TRANSLATE_NOOP("LivingHtml", "a drop-down list or list box of options")},
    {"slot",       A, "name", QT_TRANSLATE_NOOP("LivingHtml", "a place in a web component that its user fills")},
    {"small",      A, "", QT_TRANSLATE_NOOP("LivingHtml", "side comments and fine print")},
    {"source",     V, "height media sizes src srcset type width", QT_TRANSLATE_NOOP("LivingHtml", "another source of a picture, video or sound")},
    {"span",       A, "", QT_TRANSLATE_NOOP("LivingHtml", "a piece of text with no meaning of its own, for styling")},
    {"strong",     A, "", QT_TRANSLATE_NOOP("LivingHtml", "text of strong importance")},
    {"style",      A, "blocking media", QT_TRANSLATE_NOOP("LivingHtml", "a stylesheet in the page")},
    {"sub",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "a subscript")},
    {"summary",    A, "", QT_TRANSLATE_NOOP("LivingHtml", "the caption of a details section, which opens it")},
    {"sup",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "a superscript")},
    {"svg",        A, "height viewBox width xmlns", QT_TRANSLATE_NOOP("LivingHtml", "a vector drawing in SVG")},
    {"table",      A, "", QT_TRANSLATE_NOOP("LivingHtml", "a table of rows and columns")},
    {"tbody",      O, "", QT_TRANSLATE_NOOP("LivingHtml", "the body rows of a table")},
    {"td",         O, "colspan headers rowspan", QT_TRANSLATE_NOOP("LivingHtml", "a cell of a table")},
    {"template",   A, "shadowrootclonable shadowrootdelegatesfocus shadowrootmode shadowrootserializable", QT_TRANSLATE_NOOP("LivingHtml", "markup kept for scripts to copy, not shown")},
    {"textarea",   A, "autocomplete cols dirname disabled form maxlength minlength name placeholder readonly required rows wrap", QT_TRANSLATE_NOOP("LivingHtml", "a box for several lines of text")},
    {"tfoot",      O, "", QT_TRANSLATE_NOOP("LivingHtml", "the footer rows of a table")},
    {"th",         O, "abbr colspan headers rowspan scope", QT_TRANSLATE_NOOP("LivingHtml", "a header cell of a table")},
    {"thead",      O, "", QT_TRANSLATE_NOOP("LivingHtml", "the header rows of a table")},
    {"time",       A, "datetime", QT_TRANSLATE_NOOP("LivingHtml", "a date or time machines can read")},
    {"title",      A, "", QT_TRANSLATE_NOOP("LivingHtml", "the title of the page, shown in the browser's tab")},
    {"tr",         O, "", QT_TRANSLATE_NOOP("LivingHtml", "a row of a table")},
    {"track",      V, "default kind label src srclang", QT_TRANSLATE_NOOP("LivingHtml", "subtitles or captions for a video or sound")},
    {"u",          A, "", QT_TRANSLATE_NOOP("LivingHtml", "text marked without words, underlined")},
    {"ul",         A, "", QT_TRANSLATE_NOOP("LivingHtml", "a list of items in no order")},
    {"var",        A, "", QT_TRANSLATE_NOOP("LivingHtml", "a variable in mathematics or programming")},
    {"video",      A, "autoplay controls crossorigin height loop muted playsinline poster preload src width", QT_TRANSLATE_NOOP("LivingHtml", "a video player")},
    {"wbr",        V, "", QT_TRANSLATE_NOOP("LivingHtml", "a place a long word may break")},
};

// Every element's attributes, then the event handlers, then ARIA's.
constexpr const char *kGlobal =
    "accesskey autocapitalize autocorrect autofocus class contenteditable dir draggable "
    "enterkeyhint hidden id inert inputmode is itemid itemprop itemref itemscope itemtype lang "
    "nonce popover role slot spellcheck style tabindex title translate writingsuggestions";
// The parts of the literal join with nothing between them, so each part but the last must end in a
// blank; without it oncanplay and oncanplaythrough would become one word and neither would be
// found. Handlers listed for body alone, such as onhashchange, are in the row of body instead, so
// HasAttribute refuses them for other elements.
constexpr const char *kEvents =
    "onabort onauxclick onbeforeinput onbeforematch onbeforetoggle onblur oncancel oncanplay "
    "oncanplaythrough onchange onclick onclose oncontextlost oncontextmenu oncontextrestored "
    "oncopy oncuechange oncut ondblclick ondrag ondragend ondragenter ondragleave ondragover "
    "ondragstart ondrop ondurationchange onemptied onended onerror onfocus onformdata oninput "
    "oninvalid onkeydown onkeypress onkeyup onload onloadeddata onloadedmetadata onloadstart "
    "onmousedown onmouseenter onmouseleave onmousemove onmouseout onmouseover onmouseup onpaste "
    "onpause onplay onplaying onprogress onratechange onreset onresize onscroll onscrollend "
    "onsecuritypolicyviolation onseeked onseeking onselect onslotchange onstalled onsubmit "
    "onsuspend ontimeupdate ontoggle onvolumechange onwaiting onwheel";
// ValuesOf has values for those of these names that have a row in kValues, such as aria-live; for
// one that takes free text or a number, such as aria-label or aria-level, it gives an empty list.
constexpr const char *kAria =
    "aria-activedescendant aria-atomic aria-autocomplete aria-braillelabel "
    "aria-brailleroledescription aria-busy aria-checked aria-colcount aria-colindex "
    "aria-colindextext aria-colspan aria-controls aria-current aria-describedby aria-description "
    "aria-details aria-disabled aria-errormessage aria-expanded aria-flowto aria-haspopup "
    "aria-hidden aria-invalid aria-keyshortcuts aria-label aria-labelledby aria-level aria-live "
    "aria-modal aria-multiline aria-multiselectable aria-orientation aria-owns aria-placeholder "
    "aria-posinset aria-pressed aria-readonly aria-relevant aria-required aria-roledescription "
    "aria-rowcount aria-rowindex aria-rowindextext aria-rowspan aria-selected aria-setsize "
    "aria-sort aria-valuemax aria-valuemin aria-valuenow aria-valuetext";

// Looked up by the attribute's name alone, whatever the element: IsBooleanAttribute says yes to
// checked even for a div, where HasAttribute says no. hidden is not among them, as it also takes
// until-found and so has a row in kValues.
constexpr const char *kBoolean =
    "allowfullscreen async autofocus autoplay checked controls default defer disabled "
    "formnovalidate inert ismap itemscope loop multiple muted nomodule novalidate open "
    "playsinline readonly required reversed selected shadowrootclonable shadowrootdelegatesfocus "
    "shadowrootserializable";

constexpr const char *kRoles =
    "alert alertdialog application article banner blockquote button caption cell checkbox code "
    "columnheader combobox complementary contentinfo definition deletion dialog document "
    "emphasis feed figure form generic grid gridcell group heading image img insertion link list "
    "listbox listitem log main mark marquee math menu menubar menuitem menuitemcheckbox "
    "menuitemradio meter navigation none note option paragraph presentation progressbar radio "
    "radiogroup region row rowgroup rowheader scrollbar search searchbox separator slider "
    "spinbutton status strong subscript suggestion superscript switch tab table tablist "
    "tabpanel term textbox time timer toolbar tooltip tree treegrid treeitem";

// The values of enumerated attributes: of the element named ("*": of any that has it).
struct ValuesRow {
    // One name in lower case or an asterisk, not a list: ValuesOf compares the whole text, so a
    // row with two names here would match no element. This is unlike ObsoleteAttributeRow, whose
    // first field may hold several.
    const char *element;
    const char *attribute;
    // Handed out by Words in the order and the case written here, which matters for the type of
    // ol, where a and A are different values.
    const char *values;
};

constexpr const char *kTrueFalse = "true false";
constexpr const char *kTrueFalseUndefined = "true false undefined";
constexpr const char *kTarget = "_blank _self _parent _top";
constexpr const char *kReferrer =
    "no-referrer no-referrer-when-downgrade origin origin-when-cross-origin same-origin "
    "strict-origin strict-origin-when-cross-origin unsafe-url";
constexpr const char *kLinkRel =
    "alternate author bookmark canonical dns-prefetch expect external help icon license "
    "manifest me modulepreload next nofollow noopener noreferrer opener pingback preconnect "
    "prefetch preload prev privacy-policy search stylesheet tag terms-of-service";
constexpr const char *kEnctype = "application/x-www-form-urlencoded multipart/form-data text/plain";
constexpr const char *kAutocomplete =
    "on off name honorific-prefix given-name additional-name family-name honorific-suffix "
    "nickname username new-password current-password one-time-code organization-title "
    "organization street-address address-line1 address-line2 address-line3 address-level4 "
    "address-level3 address-level2 address-level1 country country-name postal-code cc-name "
    "cc-given-name cc-additional-name cc-family-name cc-number cc-exp cc-exp-month cc-exp-year "
    "cc-csc cc-type transaction-currency transaction-amount language bday bday-day bday-month "
    "bday-year sex url photo tel tel-country-code tel-national tel-area-code tel-local "
    "tel-extension email impp webauthn";

// A row naming the element wins over an asterisk row for the same attribute wherever the two
// stand. An attribute whose values differ by element, such as type, has a row for each such
// element and no asterisk row, so asking for the type of embed, which has the attribute, gives an
// empty list and not another element's values. Two asterisk rows for one attribute would leave the
// later in force.
constexpr ValuesRow kValues[] = {
    {"input",    "type",            "text search email url tel password number range date time datetime-local month week color checkbox radio file hidden submit reset button image"},
    {"button",   "type",            "submit reset button"},
    {"ol",       "type",            "1 a A i I"},
    {"script",   "type",            "module importmap speculationrules text/javascript"},
    {"a",        "rel",             kLinkRel},
    {"area",     "rel",             kLinkRel},
    {"link",     "rel",             kLinkRel},
    {"form",     "rel",             "external help license next nofollow noopener noreferrer opener prev search"},
    {"*",        "target",          kTarget},
    {"*",        "formtarget",      kTarget},
    {"form",     "method",          "get post dialog"},
    {"*",        "formmethod",      "get post dialog"},
    {"form",     "enctype",         kEnctype},
    {"*",        "formenctype",     kEnctype},
    {"*",        "loading",         "lazy eager"},
    {"img",      "decoding",        "async sync auto"},
    {"*",        "crossorigin",     "anonymous use-credentials"},
    {"*",        "preload",         "none metadata auto"},
    {"*",        "autocomplete",    kAutocomplete},
    {"*",        "referrerpolicy",  kReferrer},
    {"*",        "fetchpriority",   "high low auto"},
    {"link",     "as",              "audio document embed fetch font image manifest object report script serviceworker sharedworker style track video worker xslt"},
    {"*",        "blocking",        "render"},
    {"meta",     "name",            "application-name author color-scheme description generator keywords referrer robots theme-color viewport"},
    {"meta",     "http-equiv",      "content-language content-security-policy content-type default-style refresh set-cookie x-ua-compatible"},
    {"meta",     "charset",         "utf-8"},
    {"track",    "kind",            "subtitles captions descriptions chapters metadata"},
    {"area",     "shape",           "rect circle poly default"},
    {"th",       "scope",           "row col rowgroup colgroup"},
    {"textarea", "wrap",            "soft hard"},
    {"iframe",   "sandbox",         "allow-downloads allow-forms allow-modals allow-orientation-lock allow-pointer-lock allow-popups allow-popups-to-escape-sandbox allow-presentation allow-same-origin allow-scripts allow-top-navigation allow-top-navigation-by-user-activation allow-top-navigation-to-custom-protocols"},
    {"*",        "popovertargetaction", "toggle show hide"},
    {"template", "shadowrootmode",  "open closed"},
    {"math",     "display",         "block inline"},
    {"*",        "dir",             "ltr rtl auto"},
    {"*",        "draggable",       kTrueFalse},
    {"*",        "contenteditable", "true false plaintext-only"},
    {"*",        "spellcheck",      kTrueFalse},
    {"*",        "translate",       "yes no"},
    {"*",        "autocapitalize",  "off none on sentences words characters"},
    {"*",        "autocorrect",     "on off"},
    {"*",        "writingsuggestions", kTrueFalse},
    {"*",        "enterkeyhint",    "enter done go next previous search send"},
    {"*",        "inputmode",       "none text tel url email numeric decimal search"},
    {"*",        "hidden",          "hidden until-found"},
    {"*",        "popover",         "auto manual hint"},
    {"*",        "role",            kRoles},
    {"*",        "aria-atomic",     kTrueFalse},
    {"*",        "aria-autocomplete", "inline list both none"},
    {"*",        "aria-busy",       kTrueFalse},
    {"*",        "aria-checked",    "true false mixed undefined"},
    {"*",        "aria-current",    "page step location date time true false"},
    {"*",        "aria-disabled",   kTrueFalse},
    {"*",        "aria-expanded",   kTrueFalseUndefined},
    {"*",        "aria-haspopup",   "true false menu listbox tree grid dialog"},
    {"*",        "aria-hidden",     kTrueFalseUndefined},
    {"*",        "aria-invalid",    "true false grammar spelling"},
    {"*",        "aria-live",       "off polite assertive"},
    {"*",        "aria-modal",      kTrueFalse},
    {"*",        "aria-multiline",  kTrueFalse},
    {"*",        "aria-multiselectable", kTrueFalse},
    {"*",        "aria-orientation", "horizontal vertical undefined"},
    {"*",        "aria-pressed",    "true false mixed undefined"},
    {"*",        "aria-readonly",   kTrueFalse},
    {"*",        "aria-relevant",   "additions removals text all"},
    {"*",        "aria-required",   kTrueFalse},
    {"*",        "aria-selected",   kTrueFalseUndefined},
    {"*",        "aria-sort",       "ascending descending none other"},
};

// The elements the living standard dropped, and what a page uses in their place.
struct ObsoleteRow {
    // None of these names is in kElements, so IsElement is false for them, ElementsStartingWith
    // does not list them and HasAttribute refuses each attribute for them. ObsoleteElement
    // compares them with a lower-cased name, so they are in lower case here.
    const char *name;
    const char *instead;
};

constexpr ObsoleteRow kObsoleteElements[] = {
    {"acronym",   QT_TRANSLATE_NOOP("LivingHtml", "abbr")},
    {"applet",    QT_TRANSLATE_NOOP("LivingHtml", "object or embed")},
    {"basefont",  QT_TRANSLATE_NOOP("LivingHtml", "CSS font properties")},
    {"bgsound",   QT_TRANSLATE_NOOP("LivingHtml", "audio")},
    {"big",       QT_TRANSLATE_NOOP("LivingHtml", "CSS font-size")},
    {"blink",     QT_TRANSLATE_NOOP("LivingHtml", "CSS animations")},
    {"center",    QT_TRANSLATE_NOOP("LivingHtml", "CSS text-align or margin")},
    {"dir",       QT_TRANSLATE_NOOP("LivingHtml", "ul")},
    {"font",      QT_TRANSLATE_NOOP("LivingHtml", "CSS font and color")},
    {"frame",     QT_TRANSLATE_NOOP("LivingHtml", "iframe or CSS layout")},
    {"frameset",  QT_TRANSLATE_NOOP("LivingHtml", "iframe or CSS layout")},
    {"isindex",   QT_TRANSLATE_NOOP("LivingHtml", "a form with an input")},
    {"keygen",    QT_TRANSLATE_NOOP("LivingHtml", "the Web Authentication API")},
    {"listing",   QT_TRANSLATE_NOOP("LivingHtml", "pre and code")},
    {"marquee",   QT_TRANSLATE_NOOP("LivingHtml", "CSS animations")},
    {"menuitem",  QT_TRANSLATE_NOOP("LivingHtml", "a button in a menu")},
    {"multicol",  QT_TRANSLATE_NOOP("LivingHtml", "CSS columns")},
    {"nextid",    QT_TRANSLATE_NOOP("LivingHtml", "ids of your own")},
    {"nobr",      QT_TRANSLATE_NOOP("LivingHtml", "CSS white-space")},
    {"noembed",   QT_TRANSLATE_NOOP("LivingHtml", "object")},
    {"noframes",  QT_TRANSLATE_NOOP("LivingHtml", "iframe or CSS layout")},
    {"param",     QT_TRANSLATE_NOOP("LivingHtml", "the data attribute of object")},
    {"plaintext", QT_TRANSLATE_NOOP("LivingHtml", "pre, or a text file")},
    {"rb",        QT_TRANSLATE_NOOP("LivingHtml", "ruby with rt")},
    {"rtc",       QT_TRANSLATE_NOOP("LivingHtml", "ruby with rt")},
    {"spacer",    QT_TRANSLATE_NOOP("LivingHtml", "CSS margin or padding")},
    {"strike",    QT_TRANSLATE_NOOP("LivingHtml", "del or s")},
    {"tt",        QT_TRANSLATE_NOOP("LivingHtml", "code, kbd or samp, or CSS")},
    {"xmp",       QT_TRANSLATE_NOOP("LivingHtml", "pre and code")},
};

// Attributes the living standard dropped, of the elements named ("*": of any element).
struct ObsoleteAttributeRow {
    // Names parted by blanks, or a lone asterisk; an asterisk matches names outside kElements too,
    // such as center or a misspelt one.
    const char *elements;
    const char *attribute;
    const char *instead;
};

// The first row that fits gives the answer. The asterisk rows stand at the top, so a row for one
// element can give other advice on the same attribute only if it is put above the asterisk row.
// Rows for elements that are themselves obsolete, such as param, work as well, since the search
// does not need the element to be in kElements.
constexpr ObsoleteAttributeRow kObsoleteAttributes[] = {
    {"*", "align", QT_TRANSLATE_NOOP("LivingHtml", "CSS text-align, float or margin")},
    {"*", "bgcolor", QT_TRANSLATE_NOOP("LivingHtml", "CSS background-color")},
    {"*", "background", QT_TRANSLATE_NOOP("LivingHtml", "CSS background-image")},
    {"*", "valign", QT_TRANSLATE_NOOP("LivingHtml", "CSS vertical-align")},
    {"*", "nowrap", QT_TRANSLATE_NOOP("LivingHtml", "CSS white-space")},
    {"*", "clear", QT_TRANSLATE_NOOP("LivingHtml", "CSS clear")},
    {"*", "hspace", QT_TRANSLATE_NOOP("LivingHtml", "CSS margin")},
    {"*", "vspace", QT_TRANSLATE_NOOP("LivingHtml", "CSS margin")},
    {"*", "char", QT_TRANSLATE_NOOP("LivingHtml", "CSS text-align")},
    {"*", "charoff", QT_TRANSLATE_NOOP("LivingHtml", "CSS text-align")},
    {"*", "compact", QT_TRANSLATE_NOOP("LivingHtml", "CSS margin and padding")},
    {"*", "datafld", QT_TRANSLATE_NOOP("LivingHtml", "scripts")},
    {"*", "dataformatas", QT_TRANSLATE_NOOP("LivingHtml", "scripts")},
    {"*", "datasrc", QT_TRANSLATE_NOOP("LivingHtml", "scripts")},
    {"a area link", "charset", QT_TRANSLATE_NOOP("LivingHtml", "a page in UTF-8")},
    {"a area link", "rev", QT_TRANSLATE_NOOP("LivingHtml", "rel")},
    {"a link", "methods", QT_TRANSLATE_NOOP("LivingHtml", "nothing: it never worked")},
    {"a link", "urn", QT_TRANSLATE_NOOP("LivingHtml", "href")},
    {"a area", "coords", QT_TRANSLATE_NOOP("LivingHtml", "area")},
    {"a", "shape", QT_TRANSLATE_NOOP("LivingHtml", "area")},
    {"a embed img option", "name", QT_TRANSLATE_NOOP("LivingHtml", "id")},
    {"area", "nohref", QT_TRANSLATE_NOOP("LivingHtml", "leaving out href")},
    {"area img iframe", "longdesc", QT_TRANSLATE_NOOP("LivingHtml", "a link to the description")},
    {"body", "text", QT_TRANSLATE_NOOP("LivingHtml", "CSS color")},
    {"body", "link", QT_TRANSLATE_NOOP("LivingHtml", "CSS color of a:link")},
    {"body", "vlink", QT_TRANSLATE_NOOP("LivingHtml", "CSS color of a:visited")},
    {"body", "alink", QT_TRANSLATE_NOOP("LivingHtml", "CSS color of a:active")},
    {"body", "marginheight marginwidth leftmargin rightmargin topmargin bottommargin", QT_TRANSLATE_NOOP("LivingHtml", "CSS margin")},
    {"br", "clear", QT_TRANSLATE_NOOP("LivingHtml", "CSS clear")},
    {"head", "profile", QT_TRANSLATE_NOOP("LivingHtml", "nothing: it is not needed")},
    {"html", "version", QT_TRANSLATE_NOOP("LivingHtml", "nothing: it is not needed")},
    {"html", "manifest", QT_TRANSLATE_NOOP("LivingHtml", "service workers")},
    {"hr", "color", QT_TRANSLATE_NOOP("LivingHtml", "CSS border-color")},
    {"hr", "noshade", QT_TRANSLATE_NOOP("LivingHtml", "CSS border")},
    {"hr", "size", QT_TRANSLATE_NOOP("LivingHtml", "CSS height")},
    {"hr pre table td th col colgroup", "width", QT_TRANSLATE_NOOP("LivingHtml", "CSS width")},
    {"td th", "height", QT_TRANSLATE_NOOP("LivingHtml", "CSS height")},
    {"td th", "axis", QT_TRANSLATE_NOOP("LivingHtml", "scope")},
    {"td", "abbr", QT_TRANSLATE_NOOP("LivingHtml", "a shorter text, or title")},
    {"td", "scope", QT_TRANSLATE_NOOP("LivingHtml", "th")},
    {"table", "border", QT_TRANSLATE_NOOP("LivingHtml", "CSS border")},
    {"table", "cellpadding", QT_TRANSLATE_NOOP("LivingHtml", "CSS padding")},
    {"table", "cellspacing", QT_TRANSLATE_NOOP("LivingHtml", "CSS border-spacing")},
    {"table", "frame", QT_TRANSLATE_NOOP("LivingHtml", "CSS border")},
    {"table", "rules", QT_TRANSLATE_NOOP("LivingHtml", "CSS border")},
    {"table", "summary", QT_TRANSLATE_NOOP("LivingHtml", "caption")},
    {"img object", "border", QT_TRANSLATE_NOOP("LivingHtml", "CSS border")},
    {"iframe", "frameborder", QT_TRANSLATE_NOOP("LivingHtml", "CSS border")},
    {"iframe", "scrolling", QT_TRANSLATE_NOOP("LivingHtml", "CSS overflow")},
    {"iframe", "marginheight marginwidth", QT_TRANSLATE_NOOP("LivingHtml", "CSS margin")},
    {"iframe", "allowtransparency", QT_TRANSLATE_NOOP("LivingHtml", "CSS background")},
    {"img", "lowsrc", QT_TRANSLATE_NOOP("LivingHtml", "a progressive image format")},
    {"input", "ismap usemap", QT_TRANSLATE_NOOP("LivingHtml", "img")},
    {"dl ol ul menu", "compact", QT_TRANSLATE_NOOP("LivingHtml", "CSS margin and padding")},
    {"li ul", "type", QT_TRANSLATE_NOOP("LivingHtml", "CSS list-style-type")},
    {"meta", "scheme", QT_TRANSLATE_NOOP("LivingHtml", "the content's own format")},
    {"object", "archive classid code codebase codetype declare standby typemustmatch", QT_TRANSLATE_NOOP("LivingHtml", "data and type")},
    {"param", "type valuetype", QT_TRANSLATE_NOOP("LivingHtml", "the data attribute of object")},
    {"script", "charset", QT_TRANSLATE_NOOP("LivingHtml", "a script in UTF-8")},
    {"script", "language", QT_TRANSLATE_NOOP("LivingHtml", "type, or nothing")},
    {"script", "event for", QT_TRANSLATE_NOOP("LivingHtml", "event handlers in the script")},
    {"embed", "hspace vspace", QT_TRANSLATE_NOOP("LivingHtml", "CSS margin")},
};

// The named character references, by name.
struct ReferenceRow {
    // Matched with its case kept, as case tells references apart: Auml and auml are two different
    // letters. It is read as Latin-1, while the text that goes with it is UTF-8.
    const char *name;
    const char *text; // UTF-8
};

// The included file supplies the rows inside these braces, each a name and its text. They must be
// in strcmp order, upper case before lower: FirstFrom finds a place by halving, and
// CharacterReferencesStartingWith then relies on names with the same beginning standing together.
constexpr ReferenceRow kReferences[] = {
#include "tags/characterreferences.inc"
};
// clang-format on

// Space-separated words.
bool ListHas(const char *list, QStringView word)
{
    // Kept in a variable, since the view compared below points into its bytes. An empty word finds
    // nothing, as long as no list begins with a blank or has two in a row.
    const QByteArray wanted = word.toString().toLower().toLatin1();
    const std::string_view words(list);
    // For the list cite datetime and the word datetime: the first blank is at 4, cite does not
    // match, and the scan goes on at 5; no blank follows, so end becomes 13 and the eight
    // characters from 5 match.
    for (std::size_t at = 0; at < words.size();) {
        std::size_t end = words.find(' ', at);
        if (end == std::string_view::npos)
            end = words.size();
        // Whole words are compared, so id is not found inside hidden or width.
        if (words.substr(at, end - at) == std::string_view(wanted.constData(), wanted.size()))
            return true;
        at = end + 1;
    }
    return false;
}

QStringList Words(const char *list)
{
    // Skipping empty parts turns an empty list into no words at all; without it split would give
    // one empty string, and an element with no attributes of its own would seem to have one with
    // an empty name.
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The first row of a table in the order of its names whose name is not before key.
template <typename Row, std::size_t N>
const Row *FirstFrom(const Row (&rows)[N], const QByteArray &key)
{
    // Halves the range, so a table out of strcmp order gives wrong rows and no error. The result
    // is a place, not a match: for bogus in kElements it is the row of br, the first name not
    // before it, and for a key after the last name it is the end, which must not be read. Callers
    // have to check for both.
    return std::lower_bound(std::begin(rows), std::end(rows), key,
                            [](const Row &row, const QByteArray &wanted) {
                                // Bytes decide, so Z comes before a; a table sorted as a
                                // dictionary would be, without regard to case, breaks this search.
                                return std::strcmp(row.name, wanted.constData()) < 0;
                            });
}

// Null means the name is not in the table, and callers turn that into false or an empty result.
// The pointer goes into the constant table, so it stays good for the whole run and nobody frees
// it.
const ElementRow *FindElement(QStringView name)
{
    const QByteArray wanted = name.toString().toLower().toLatin1();
    const ElementRow *found = FirstFrom(kElements, wanted);
    // The end is tested first: for xmp, which sorts after wbr, there is no row to read. The
    // comparison then rejects a neighbour's row, and with it an empty name, for which the search
    // lands on a.
    return found != std::end(kElements) && wanted == found->name ? found : nullptr;
}

// The context must be the same LivingHtml that the QT_TRANSLATE_NOOP marks in the tables use, or
// no translation is found; Qt then gives back the English text.
QString Translated(const char *text)
{
    return QCoreApplication::translate("LivingHtml", text);
}

} // namespace

// Judges by the declaration alone and never looks at the elements. Html30 is the answer whenever
// no declaration is found or it is not one of those known, so an empty text, a page without a
// declaration and one declared as HTML 3.2 all give it. start may be a cut-off beginning of the
// page, but what comes before the declaration must fit in it.
PageHtml PageHtmlOf(QStringView start)
{
    // Past a byte-order mark, blanks and comments, to the first declaration.
    qsizetype at = 0;
    // Holds at by reference, and so moves the place the whole function reads from. The byte-order
    // mark is tested for by its code, as isSpace does not count it.
    const auto skipBlanks = [&] {
        while (at < start.size() && (start[at].isSpace() || start[at] == QChar(0xFEFF)))
            ++at;
    };
    // Blanks are skipped before the first test and again after each comment, so several comments
    // in a row, with blanks between, are passed.
    for (skipBlanks(); start.mid(at).startsWith(QLatin1String("<!--")); skipBlanks()) {
        const qsizetype end = start.indexOf(QLatin1String("-->"), at + 4);
        if (end < 0)
            return PageHtml::Html30;
        at = end + 3;
    }
    if (!start.mid(at).startsWith(QLatin1String("<!doctype"), Qt::CaseInsensitive))
        return PageHtml::Html30;
    // Not found when start is cut inside the declaration; the rest of the text is then taken, as a
    // length of -1 asks mid for all that is left.
    const qsizetype end = start.indexOf(QLatin1Char('>'), at);
    // The 9 is the length of the opening mark with its keyword. For the plain short declaration
    // the closing sign is at 14 when it opens the text, so five characters are taken, a blank and
    // html, and simplified leaves html. It also turns line breaks and runs of blanks into single
    // blanks, so the comparisons below hold for a declaration spread over lines.
    const QString declaration
        = start.mid(at + 9, end < 0 ? -1 : end - at - 9).toString().simplified().toLower();
    // The plain form must match whole, since older declarations also begin with html and go on
    // with a public name. The legacy-compat form, in either kind of quotes, declares the same HTML
    // for tools that cannot write the short one.
    if (declaration == QLatin1String("html")
        || declaration.startsWith(QLatin1String("html system \"about:legacy-compat\""))
        || declaration.startsWith(QLatin1String("html system 'about:legacy-compat'")))
        return PageHtml::Living;
    // Searched for anywhere in the declaration, as the version stands within the public name. The
    // text html 4.0 is found in html 4.01 too, and XHTML pages are counted with these.
    if (declaration.contains(QLatin1String("html 4.0"))
        || declaration.contains(QLatin1String("xhtml")))
        return PageHtml::Html401;
    return PageHtml::Html30;
}

QString PageHtmlName(PageHtml html)
{
    // There is no default, so a compiler that warns about unhandled values points here when
    // PageHtml grows. Html30 leaves the switch for the last return, which also serves a value
    // outside the enumeration.
    switch (html) {
    case PageHtml::Living:
        // A direct call and not Translated, because Qt's lupdate collects the literals it finds in
        // translate calls and in QT_TRANSLATE_NOOP, and would not see one passed to a function of
        // our own.
        return QCoreApplication::translate("LivingHtml", "HTML Living Standard");
    case PageHtml::Html401:
        return QCoreApplication::translate("LivingHtml", "HTML 4.01");
    case PageHtml::Html30:
        break;
    }
    return QCoreApplication::translate("LivingHtml", "HTML 3.0");
}

// Walks the whole table instead of searching it, comparing without regard to case; the names come
// out in table order, which is alphabetical, and in lower case. An empty prefix gives all of them,
// and TA gives table alone.
QStringList ElementsStartingWith(QStringView prefix)
{
    QStringList names;
    for (const ElementRow &row : kElements) {
        const QString name = QString::fromLatin1(row.name);
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

QString ElementDescription(QStringView element)
{
    const ElementRow *row = FindElement(element);
    return row ? Translated(row->description) : QString();
}

bool IsElement(QStringView name)
{
    return FindElement(name) != nullptr;
}

// The form of the name is all that is judged: a letter first and a hyphen somewhere after it, so
// my-card and My-Card fit, while card and -card do not. A name that fits need not be in kElements,
// and AttributesStartingWith and HasAttribute, which go by that table, know no attributes for one
// that is not.
bool IsCustomElement(QStringView name)
{
    // Static, so the pattern is built at the first call and kept. The set before the hyphen leaves
    // the hyphen out and the one after it takes it in, so the first hyphen is matched by itself
    // and later ones, as in a-b-c, fall in the second set.
    static const QRegularExpression custom(
        QStringLiteral(
            "^[a-z][a-z0-9._\\x{B7}\\x{C0}-\\x{EFFFF}]*-[a-z0-9._\\-\\x{B7}\\x{C0}-\\x{EFFFF}]*$"),
        QRegularExpression::CaseInsensitiveOption);
    return custom.match(name).hasMatch();
}

bool IsVoid(QStringView element)
{
    const ElementRow *row = FindElement(element);
    return row && row->ends == Ends::Never;
}

bool HasOptionalEndTag(QStringView element)
{
    const ElementRow *row = FindElement(element);
    return row && row->ends == Ends::Optional;
}

// Gives four groups in this order: the element's own attributes, the shared ones, the event
// handlers, then ARIA's. For input and the prefix a, accept, alt and autocomplete come first, then
// accesskey and the other shared names, and the aria- names last. An unknown element gives an
// empty list.
QStringList AttributesStartingWith(QStringView element, QStringView prefix)
{
    const ElementRow *row = FindElement(element);
    if (!row)
        return {};
    QStringList own = Words(row->attributes);
    std::sort(own.begin(), own.end());
    QStringList global = Words(kGlobal);
    std::sort(global.begin(), global.end());
    QStringList names;
    for (const QStringList &group : {own, global, Words(kEvents), Words(kAria)}) {
        for (const QString &name : group) {
            // A name that stands in more than one list is kept at its first place, so one the
            // element lists as its own stays in the first group.
            if (name.startsWith(prefix, Qt::CaseInsensitive) && !names.contains(name))
                names << name;
        }
    }
    return names;
}

// A name not in the element table has no attributes, not even class or id.
bool HasAttribute(QStringView element, QStringView attribute)
{
    const ElementRow *row = FindElement(element);
    if (!row)
        return false;
    // What follows data- is free, as page authors make these names up; the size test refuses the
    // bare prefix of five characters, so data-x passes and data- goes on to the lists, where it is
    // not found.
    if (attribute.startsWith(QLatin1String("data-"), Qt::CaseInsensitive) && attribute.size() > 5)
        return true;
    return ListHas(row->attributes, attribute) || ListHas(kGlobal, attribute)
           || ListHas(kEvents, attribute) || ListHas(kAria, attribute);
}

QStringList ValuesOf(QStringView element, QStringView attribute)
{
    const QString tag = element.toString().toLower();
    // Held back until the scan ends, since a row for the element itself may still follow.
    const ValuesRow *general = nullptr;
    for (const ValuesRow &row : kValues) {
        if (!ListHas(row.attribute, attribute))
            continue;
        if (tag == QLatin1String(row.element))
            return Words(row.values);
        // Compared through string_view, as == between two char pointers would compare addresses.
        // HasAttribute keeps the values from elements without the attribute: target gives four
        // values for a and none for p.
        if (row.element == std::string_view("*") && HasAttribute(element, attribute))
            general = &row;
    }
    // An empty list says that no fixed values are known; it can also mean that the element is
    // unknown or lacks the attribute.
    return general ? Words(general->values) : QStringList();
}

bool IsBooleanAttribute(QStringView attribute)
{
    return ListHas(kBoolean, attribute);
}

bool IsRole(QStringView value)
{
    return ListHas(kRoles, value);
}

// An empty string says that the name is not obsolete and nothing of whether it is an element; a
// made-up name gets it too.
QString ObsoleteElement(QStringView element)
{
    const QByteArray wanted = element.toString().toLower().toLatin1();
    for (const ObsoleteRow &row : kObsoleteElements) {
        if (wanted == row.name)
            return Translated(row.instead);
    }
    return QString();
}

QString ObsoleteAttribute(QStringView element, QStringView attribute)
{
    // Attributes the element still has are not obsolete for it (the width of an img).
    const ElementRow *own = FindElement(element);
    // Must come before the table, because a row may name an element that keeps the attribute:
    // coords of a gives the advice area, while area, whose own list has coords, gets an empty
    // string. For an obsolete or unknown element there is no own list, and the search goes on to
    // the table.
    if (own && ListHas(own->attributes, attribute))
        return QString();
    for (const ObsoleteAttributeRow &row : kObsoleteAttributes) {
        if (!ListHas(row.attribute, attribute))
            continue;
        if (row.elements == std::string_view("*") || ListHas(row.elements, element))
            return Translated(row.instead);
    }
    return QString();
}

QStringList CharacterReferencesStartingWith(QStringView prefix)
{
    // Case is kept here, unlike for elements: the prefix au does not give Auml.
    const QByteArray wanted = prefix.toString().toLatin1();
    const ReferenceRow *first = FirstFrom(kReferences, wanted);
    QStringList names;
    // Names with a common beginning stand next to each other in byte order, so the first that does
    // not fit ends the walk. An empty prefix starts at the first row and takes the whole table.
    for (auto it = first;
         it != std::end(kReferences) && std::string_view(it->name).starts_with(wanted.constData());
         ++it)
        names << QString::fromLatin1(it->name);
    return names;
}

QString CharacterReference(QStringView name)
{
    const QByteArray wanted = name.toString().toLatin1();
    const ReferenceRow *found = FirstFrom(kReferences, wanted);
    if (found == std::end(kReferences) || wanted != found->name)
        return QString();
    // One reference may become more than one QChar, as characters beyond U+FFFF take two, so
    // callers must not count on a length of one.
    return QString::fromUtf8(found->text);
}

} // namespace livinghtml
