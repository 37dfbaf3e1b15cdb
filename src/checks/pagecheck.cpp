#include "checks/pagecheck.h"

#include "checks/tidywords.h"

#include "editor/utf8.h"
#include "tags/livinghtml.h"
#include "tags/tables.h"

#include <QByteArrayMatcher>
#include <QCoreApplication>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <mutex>

namespace {

// The rules a page without a DOCTYPE, or with one of before HTML 4, is held to.
const QByteArray kHtml32 = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2 Final//EN">)";

// Tidy's first-level accessibility checks that say something about this page (the others
// remind of what to look at on every page alike: colour, flicker, long descriptions).
const char *const kAccessibilityKeys[] = {
    "IMG_MISSING_ALT",
    "IMG_ALT_SUSPICIOUS_FILENAME",
    "IMG_ALT_SUSPICIOUS_FILE_SIZE",
    "IMG_ALT_SUSPICIOUS_PLACEHOLDER",
    "IMG_ALT_SUSPICIOUS_TOO_LONG",
    "IMG_BUTTON_MISSING_ALT",
    "APPLET_MISSING_ALT",
    "OBJECT_MISSING_ALT",
    "AREA_MISSING_ALT",
    "IMG_MAP_SERVER_REQUIRES_TEXT_LINKS",
    "HEADERS_IMPROPERLY_NESTED",
    "DATA_TABLE_MISSING_HEADERS",
    "DATA_TABLE_MISSING_HEADERS_COLUMN",
    "DATA_TABLE_MISSING_HEADERS_ROW",
    "FRAME_MISSING_TITLE",
    "FRAME_TITLE_INVALID_NULL",
    "FRAME_TITLE_INVALID_SPACES",
};

// What the tag menus insert that HTML 3.2 does not know: elements (by how Tidy is to take
// them) and attribute names, lower case.
struct MenuMarkup {
    QByteArray blockTags;
    QByteArray inlineTags;
    QByteArray emptyTags;
    QSet<QByteArray> attributes;
};

// Whether Tidy knows an element of this name.
bool TidyKnows(const QByteArray &tag)
{
    TidyDoc probe = tidyCreate();
    bool unknown = false;
    tidySetAppData(probe, &unknown);
    tidySetMessageCallback(probe, [](TidyMessage message) -> Bool {
        if (qstrcmp(tidyGetMessageKey(message), "UNKNOWN_ELEMENT") == 0)
            *static_cast<bool *>(tidyGetAppData(tidyGetMessageDoc(message))) = true;
        return no;
    });
    tidyParseString(probe, QByteArray("<" + tag + ">x</" + tag + ">").constData());
    tidyRelease(probe);
    return !unknown;
}

// The elements of today's HTML that this Tidy does not know yet (search, ...), for its block
// tags, comma-separated.
const QByteArray &LivingTagsTidyLacks()
{
    static const QByteArray lacking = [] {
        QByteArrayList tags;
        for (const QString &element : livinghtml::ElementsStartingWith(QString())) {
            const QByteArray tag = element.toLatin1();
            if (!TidyKnows(tag))
                tags << tag;
        }
        return tags.join(", ");
    }();
    return lacking;
}

void CollectRows(const TagMenu &menu, QList<const TagRow *> &rows)
{
    for (const TagItems &items : menu.items) {
        for (const TagRow &row : items.rows) {
            rows << &row;
            if (row.submenu)
                CollectRows(*row.submenu, rows);
        }
    }
}

// HTML 3.0's elements that stand as blocks of their own (the rest run within a line).
const QSet<QByteArray> kBlocks = {"banner", "bq", "credit", "div", "fig", "lh", "note"};

const MenuMarkup &FromMenus()
{
    static MenuMarkup markup;
    static std::once_flag made;
    std::call_once(made, [] {
        QList<const TagRow *> rows;
        for (const TagMenu *menu : DocumentTagMenus())
            CollectRows(*menu, rows);
        static const QRegularExpression tagPattern(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)"));
        static const QRegularExpression attributePattern(
            QStringLiteral("\\s([A-Za-z][A-Za-z0-9-]*)(?==|\\s|>|$)"));
        QSet<QByteArray> tags;
        QSet<QByteArray> closed;
        for (const TagRow *row : rows) {
            const QString text = QString::fromLatin1(row->text) + QString::fromLatin1(row->close);
            for (const QRegularExpressionMatch &m : tagPattern.globalMatch(text)) {
                const QByteArray name = m.captured(2).toLower().toLatin1();
                if (m.captured(1).isEmpty())
                    tags.insert(name);
                else
                    closed.insert(name);
            }
            // Attribute names inside tags, and in pieces that go into a tag.
            for (const QRegularExpressionMatch &m : attributePattern.globalMatch(text))
                markup.attributes.insert(m.captured(1).toLower().toLatin1());
        }
        for (const QByteArray &tag : std::as_const(tags)) {
            if (TidyKnows(tag))
                continue;
            QByteArray &list = !closed.contains(tag)   ? markup.emptyTags
                               : kBlocks.contains(tag) ? markup.blockTags
                                                       : markup.inlineTags;
            list += (list.isEmpty() ? "" : ", ") + tag;
        }
    });
    return markup;
}

// Where the DOCTYPE Tidy is given differs from the page's: problems on that line after it
// move back by that much.
struct Shift {
    int line = 0;
    int afterColumn = 0;
    int by = 0;
};

// The page as Tidy reads it, without a copy of it: what goes before (up to a DOCTYPE of its
// own), then the page from resumeAt on with a few names changed in place.
struct TidyText {
    QByteArray prefix;
    qsizetype resumeAt = 0;
    struct Renamed {
        qsizetype at; // in the page
        QByteArray name;
    };
    std::vector<Renamed> renamed; // by place, none overlapping
};

// The page as Tidy is to read it: with HTML 3.2's DOCTYPE in place of none or an older one
// (then old is set).
TidyText ForTidy(const QByteArray &page, Shift *shift, bool *old)
{
    *old = true;
    qsizetype at = 0;
    int line = 1;
    int column = 1;
    // Past blanks and comments.
    for (;;) {
        while (at < page.size() && (page[at] == ' ' || page[at] == '\t' || page[at] == '\n')) {
            if (page[at] == '\n') {
                ++line;
                column = 0;
            }
            ++at;
            ++column;
        }
        if (!page.mid(at, 4).startsWith("<!--"))
            break;
        const qsizetype end = page.indexOf("-->", at + 4);
        if (end < 0)
            break;
        for (; at < end + 3; ++at) {
            if (page[at] == '\n') {
                ++line;
                column = 0;
            }
            ++column;
        }
    }
    if (page.mid(at, 9).toUpper() != "<!DOCTYPE") {
        *shift = {line, column - 1, int(kHtml32.size())};
        return {page.left(at) + kHtml32, at, {}};
    }
    const qsizetype end = page.indexOf('>', at);
    if (end < 0)
        return {};
    const QByteArray declaration = page.mid(at, end + 1 - at);
    const QByteArray upper = declaration.toUpper().simplified();
    if (upper.contains("HTML 4") || upper.contains("XHTML") || upper == "<!DOCTYPE HTML>") {
        *old = false;
        return {};
    }
    // In the old one's room: its line breaks kept, blanks after it to where it ended.
    const int breaks = int(declaration.count('\n'));
    const int endColumn = breaks == 0 ? column + int(declaration.size()) - 1
                                      : int(declaration.size() - declaration.lastIndexOf('\n') - 1);
    QByteArray replacement = kHtml32;
    if (breaks > 0) {
        replacement += QByteArray(breaks, '\n') + QByteArray(endColumn, ' ');
    } else if (replacement.size() < declaration.size()) {
        replacement += QByteArray(declaration.size() - replacement.size(), ' ');
    } else {
        *shift = {line, endColumn, int(replacement.size() - declaration.size())};
    }
    return {page.left(at) + replacement, end + 1, {}};
}

// HTML 3.0 lets a figure have a caption and a list a header, which HTML 3.2 gives to tables
// and has not: in Tidy's copy they take names Tidy takes as such, of the same length so that
// every place stays where it is. A caption in a figure is called kFigureCaption there.
const QByteArray kFigureCaption = "figcapt";

void RenameHtml30(const QByteArray &page, TidyText &text)
{
    int figures = 0;
    for (qsizetype at = page.indexOf('<', text.resumeAt); at >= 0; at = page.indexOf('<', at + 1)) {
        if (page.mid(at, 4) == "<!--") {
            const qsizetype end = page.indexOf("-->", at + 4);
            if (end < 0)
                return;
            at = end;
            continue;
        }
        const bool closing = at + 1 < page.size() && page[at + 1] == '/';
        const qsizetype start = at + (closing ? 2 : 1);
        qsizetype end = start;
        while (end < page.size() && std::isalnum(static_cast<unsigned char>(page[end])))
            ++end;
        const QByteArray name = page.mid(start, end - start).toLower();
        if (name == "fig") {
            figures = std::max(0, figures + (closing ? -1 : 1));
        } else if (name == "caption" && figures > 0) {
            text.renamed.push_back({start, kFigureCaption});
        } else if (name == "lh") {
            text.renamed.push_back({start, "li"});
        }
    }
}

struct Collector {
    std::vector<PageProblem> problems;
    QByteArray page; // as the user wrote it
    // Where each line starts (a page is under 2 GB): held through Tidy's reading, at its
    // largest, so in as little room as it takes.
    std::vector<qint32> lineStarts;
    bool menuAttributes = true; // the attributes the tag menus insert are known
    bool living = false;        // the page is of today's HTML (or of HTML 4.01 or XHTML)
    bool today = false;         // of today's HTML alone: what it dropped is obsolete
    bool lowerCase = false;     // the page writes its names in lower case

    // An element's name as the page writes them.
    QString named(const QByteArray &element) const
    {
        const QString name = QString::fromLatin1(element);
        return lowerCase ? name.toLower() : name.toUpper();
    }
    QString named(const QString &name) const { return named(name.toLatin1()); }
    Shift shift;
    const std::atomic_bool *cancel = nullptr;
    bool cancelled = false;
    // Elements Tidy did not know: what it then says of their tags follows from that.
    QSet<QString> unknownElements;
    // The ids of the page, and where its links and labels name one.
    QSet<QString> ids;
    struct Reference {
        int line = 0;
        int column = 0;
        QString tag;
        QByteArray attribute;
        QString id;
    };
    std::vector<Reference> references;

    // Where the text after the page's body starts (past its end tag, and the html element's),
    // when the page has an end tag of its body.
    bool afterTheBody(int *line, int *column) const
    {
        static const QByteArrayMatcher bodyEnd("</body");
        qsizetype at = -1;
        const QByteArray lower = page.toLower();
        for (qsizetype found = bodyEnd.indexIn(lower); found >= 0;
             found = bodyEnd.indexIn(lower, found + 1))
            at = found;
        if (at < 0 || (at = page.indexOf('>', at)) < 0)
            return false;
        const auto skipBlanks = [this](qsizetype from) {
            while (from < page.size() && std::isspace(static_cast<unsigned char>(page.at(from))))
                ++from;
            return from;
        };
        at = skipBlanks(at + 1);
        if (lower.mid(at, 6) == "</html" && page.indexOf('>', at) >= 0)
            at = skipBlanks(page.indexOf('>', at) + 1);
        if (at >= page.size())
            return false;
        const auto next = std::upper_bound(lineStarts.begin(), lineStarts.end(), at);
        const qsizetype start = *std::prev(next);
        *line = int(next - lineStarts.begin());
        *column = 1 + int(QString::fromUtf8(page.mid(start, at - start)).toUcs4().size());
        return true;
    }

    // The text of the line (after the shift) up to column, in characters.
    QString lineBefore(int line, int column) const
    {
        if (line < 1 || line > int(lineStarts.size()))
            return QString();
        const qsizetype start = lineStarts[std::size_t(line - 1)];
        const QString text = QString::fromUtf8(page.mid(start, page.indexOf('\n', start) - start));
        qsizetype at = 0;
        for (int c = 1; c < column && at < text.size(); ++c)
            at += text.at(at).isHighSurrogate() ? 2 : 1;
        return text.left(at);
    }

    // Whether the page has a start tag of element at a line and column (after the shift).
    bool startTagAt(int line, int column, const QString &element) const
    {
        if (line < 1 || line > int(lineStarts.size()))
            return false;
        const qsizetype start = lineStarts[std::size_t(line - 1)];
        QString text = QString::fromUtf8(page.mid(start, page.indexOf('\n', start) - start));
        // Columns count characters; a pair of UTF-16 units is one.
        qsizetype at = 0;
        for (int c = 1; c < column && at < text.size(); ++c)
            at += text.at(at).isHighSurrogate() ? 2 : 1;
        text = text.mid(at);
        const QString tag = QLatin1Char('<') + element;
        return text.startsWith(tag, Qt::CaseInsensitive)
               && (text.size() == tag.size() || !text.at(tag.size()).isLetterOrNumber());
    }

    // A problem at a place of Tidy's reading (shift moves it to the page's), or of the page's
    // own (inPage).
    void add(int line, int column, PageProblem::Kind kind, const QString &message,
             bool inPage = false)
    {
        if (cancel && cancel->load()) {
            cancelled = true;
            return;
        }
        if (line <= 0) {
            line = 1;
            column = 1;
        }
        if (!inPage && line == shift.line && column > shift.afterColumn)
            column = std::max(shift.afterColumn + 1, column - shift.by);
        problems.push_back({line, std::max(column, 1), kind, message});
    }
};

// The arguments of a message of Tidy's, in order.
tidywords::Arguments ArgumentsOf(TidyMessage message)
{
    tidywords::Arguments arguments;
    for (TidyIterator at = tidyGetMessageArguments(message); at;) {
        TidyMessageArgument argument = tidyGetNextMessageArgument(message, &at);
        switch (tidyGetArgType(message, &argument)) {
        case tidyFormatType_STRING:
            arguments << QString::fromUtf8(tidyGetArgValueString(message, &argument));
            break;
        case tidyFormatType_UINT:
            arguments << tidyGetArgValueUInt(message, &argument);
            break;
        case tidyFormatType_INT:
            arguments << tidyGetArgValueInt(message, &argument);
            break;
        case tidyFormatType_DOUBLE:
            arguments << tidyGetArgValueDouble(message, &argument);
            break;
        default:
            arguments << QVariant();
            break;
        }
    }
    return arguments;
}

// Past the end of any line, as a column.
constexpr int kLongestLine = std::numeric_limits<int>::max();

// The name in a tag as Tidy writes one ("<p>", "</p>"), lower case.
QString TagName(const QString &tag)
{
    QString name = tag;
    name.remove(QLatin1Char('<')).remove(QLatin1Char('/')).remove(QLatin1Char('>'));
    return name.toLower();
}

// What Tidy 5.6 reports of markup today's HTML has: a list item in a menu, a group of terms in
// a description list, the character references it added after Tidy was written, an image with
// an empty alt (one that is there to be passed over).
bool ValidYetReported(const char *key, const tidywords::Arguments &arguments, TidyMessage message,
                      const Collector &collector)
{
    const auto argument = [&arguments](int n) {
        return n < arguments.size() ? arguments.at(n).toString() : QString();
    };
    const int line = tidyGetMessageLine(message);
    const int column = tidyGetMessageColumn(message);
    if (qstrcmp(key, "MISSING_ENDTAG_BEFORE") == 0) {
        return (argument(0) == QLatin1String("menu") && argument(1) == QLatin1String("<li>"))
               || (argument(0) == QLatin1String("div")
                   && (argument(1) == QLatin1String("<dt>")
                       || argument(1) == QLatin1String("<dd>")));
    }
    if (qstrcmp(key, "MISSING_STARTTAG") == 0 && argument(0) == QLatin1String("dd"))
        return collector.startTagAt(line, column, QStringLiteral("div"));
    if (qstrcmp(key, "UNKNOWN_ENTITY") == 0) {
        // "&NotEqualTilde" of "&NotEqualTilde;"
        const QString name = argument(0).mid(1);
        const QString after = collector.lineBefore(line, column + int(name.size()) + 2);
        return !livinghtml::CharacterReference(name).isEmpty()
               && after.endsWith(QLatin1Char('&') + name + QLatin1Char(';'));
    }
    if (qstrcmp(key, "IMG_MISSING_ALT") == 0) {
        // Told at the image's tag, or just after it.
        const QString before = collector.lineBefore(line, column);
        QString tag = collector.lineBefore(line, kLongestLine).mid(before.size());
        if (tag.startsWith(QLatin1Char('<')))
            tag = tag.left(tag.indexOf(QLatin1Char('>')) + 1);
        else
            tag = before.mid(before.lastIndexOf(QLatin1Char('<')));
        static const QRegularExpression alt(QStringLiteral("^<img\\s[^>]*\\salt\\s*(=|\\s|/?>)"),
                                            QRegularExpression::CaseInsensitiveOption);
        return alt.match(tag).hasMatch();
    }
    return false;
}

Bool OnMessage(TidyMessage message)
{
    auto *collector = static_cast<Collector *>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    const char *key = tidyGetMessageKey(message);
    PageProblem::Kind kind;
    if (level == TidyError || level == TidyBadDocument || level == TidyFatal) {
        kind = PageProblem::Kind::Error;
    } else if (level == TidyWarning) {
        kind = PageProblem::Kind::Warning;
    } else if (level == TidyAccess) {
        if (std::none_of(std::begin(kAccessibilityKeys), std::end(kAccessibilityKeys),
                         [key](const char *wanted) { return qstrcmp(key, wanted) == 0; }))
            return no;
        kind = PageProblem::Kind::Accessibility;
    } else {
        return no;
    }
    // Tidy mends an element left open by opening it again in each block after it, and tells of
    // each: the user is told once, where the element was opened.
    if (qstrcmp(key, "INSERTING_TAG") == 0)
        return no;
    // On a page of today's HTML a custom element (a name with a hyphen) is known.
    if (collector->living
        && (qstrcmp(key, "UNKNOWN_ELEMENT_LOOKS_CUSTOM") == 0
            || (qstrcmp(key, "UNKNOWN_ELEMENT") == 0
                && QString::fromUtf8(tidyGetMessage(message)).contains(QLatin1Char('-')))))
        return no;
    const tidywords::Arguments arguments = ArgumentsOf(message);
    if (collector->living && ValidYetReported(key, arguments, message, *collector))
        return no;
    // On a page of today's HTML the page's ids are checked without Tidy.
    if (collector->living
        && (qstrcmp(key, "ANCHOR_NOT_UNIQUE") == 0 || qstrcmp(key, "ANCHOR_DUPLICATED") == 0))
        return no;
    // Tidy drops the tags of an element it does not know, and tells of each: the user is told
    // once, that the element is not known.
    if (qstrcmp(key, "UNKNOWN_ELEMENT") == 0 && !arguments.isEmpty())
        collector->unknownElements.insert(TagName(arguments.first().toString()));
    if (qstrcmp(key, "DISCARDING_UNEXPECTED") == 0 && !arguments.isEmpty()
        && collector->unknownElements.contains(TagName(arguments.first().toString())))
        return no;
    if (qstrcmp(key, "MISSING_ENDTAG_BEFORE") == 0 || qstrcmp(key, "MISSING_ENDTAG_FOR") == 0) {
        static const QRegularExpression element(QStringLiteral("</([A-Za-z0-9]+)>"));
        const QRegularExpressionMatch found = element.match(
            QString::fromUtf8(tidyGetMessageDefault(message)));
        int line = tidyGetMessageLine(message);
        int column = tidyGetMessageColumn(message);
        const Shift &shift = collector->shift;
        if (line == shift.line && column > shift.afterColumn)
            column = std::max(shift.afterColumn + 1, column - shift.by);
        if (found.hasMatch() && !collector->startTagAt(line, column, found.captured(1)))
            return no;
    }
    const QString text = tidywords::Words(key, arguments, [collector](const QString &name) {
        return collector->named(name == QLatin1String(kFigureCaption) ? QByteArray("caption")
                                                                      : name.toLatin1());
    });
    int line = tidyGetMessageLine(message);
    int column = tidyGetMessageColumn(message);
    // Tidy tells of what follows the body at the body's start tag: it is shown where it is.
    const bool inPage = qstrcmp(key, "CONTENT_AFTER_BODY") == 0
                        && collector->afterTheBody(&line, &column);
    collector->add(line, column, kind, text, inPage);
    return no;
}

// Whether node holds text that can be read, or a picture with alternate text.
bool HasReadableContent(TidyDoc doc, TidyNode node)
{
    for (TidyNode child = tidyGetChild(node); child; child = tidyGetNext(child)) {
        if (tidyNodeIsText(child)) {
            TidyBuffer text;
            tidyBufInit(&text);
            tidyNodeGetValue(doc, child, &text);
            const bool readable = text.size > 0
                                  && !QByteArray(reinterpret_cast<const char *>(text.bp),
                                                 int(text.size))
                                          .trimmed()
                                          .isEmpty();
            tidyBufFree(&text);
            if (readable)
                return true;
        } else if (tidyNodeGetId(child) == TidyTag_IMG) {
            const TidyAttr alt = tidyAttrGetById(child, TidyAttr_ALT);
            if (alt && tidyAttrValue(alt) && *tidyAttrValue(alt))
                return true;
        } else if (HasReadableContent(doc, child)) {
            return true;
        }
    }
    return false;
}

// On a page of today's HTML: an aria- attribute's value, or a role, that ARIA does not have.
void CheckAriaValue(const QByteArray &element, const QByteArray &name, const char *value, int line,
                    int column, Collector &collector)
{
    if (!value)
        return;
    const bool role = name == "role";
    if (!role && !name.startsWith("aria-"))
        return;
    const QString attribute = QString::fromLatin1(name);
    const QStringList values = livinghtml::ValuesOf(QString::fromLatin1(element), attribute);
    if (!role && values.isEmpty())
        return; // free text, or ids
    for (const QString &word :
         QString::fromUtf8(value).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (role ? livinghtml::IsRole(word) : values.contains(word, Qt::CaseInsensitive))
            continue;
        collector.add(
            line, column, PageProblem::Kind::Warning,
            role ? QCoreApplication::translate("PageCheck", "<%1>: \"%2\" is not a role of ARIA")
                       .arg(collector.named(element), word)
                 : QCoreApplication::translate(
                       "PageCheck", "<%1>: \"%3\" is not a value the attribute \"%2\" takes")
                       .arg(collector.named(element), collector.named(name), word));
    }
}

// What Tidy does not look for: attributes no version of HTML knows (and the tag menus do not
// insert), and links with nothing to read; on a page of today's HTML also obsolete markup,
// ARIA's values, and the ids the page's links and labels name.
void CheckTree(TidyDoc doc, TidyNode node, Collector &collector)
{
    const MenuMarkup &menus = FromMenus();
    for (TidyNode child = tidyGetChild(node); child; child = tidyGetNext(child)) {
        const TidyNodeType type = tidyNodeGetType(child);
        if (type == TidyNode_Start || type == TidyNode_StartEnd) {
            const QByteArray element = QByteArray(tidyNodeGetName(child)).toUpper();
            const int line = int(tidyNodeLine(child));
            const int column = int(tidyNodeColumn(child));
            const QString tag = collector.named(element);
            if (collector.today) {
                if (const QString instead = livinghtml::ObsoleteElement(
                        QString::fromLatin1(element));
                    !instead.isEmpty())
                    collector.add(line, column, PageProblem::Kind::Warning,
                                  QCoreApplication::translate(
                                      "PageCheck", "<%1> is obsolete in today's HTML: use %2")
                                      .arg(tag, instead));
            }
            QByteArray previous;
            QStringList named; // its id, and an a's name, which may be its id too
            for (TidyAttr attribute = tidyAttrFirst(child); attribute;
                 attribute = tidyAttrNext(attribute)) {
                const QByteArray name = QByteArray(tidyAttrName(attribute)).toLower();
                const bool unknown = tidyAttrGetId(attribute) == TidyAttr_UNKNOWN;
                // Names as strings only where today's HTML is asked about them.
                const QString obsolete = collector.today ? livinghtml::ObsoleteAttribute(
                                             QString::fromLatin1(element),
                                             QString::fromLatin1(name))
                                                         : QString();
                if (!obsolete.isEmpty()) {
                    collector.add(line, column, PageProblem::Kind::Warning,
                                  QCoreApplication::translate(
                                      "PageCheck", "<%1> has the obsolete attribute \"%2\": use %3")
                                      .arg(tag, collector.named(name), obsolete));
                } else if (unknown && !previous.isEmpty() && !tidyAttrValue(attribute)
                           && (name.contains('.') || name.contains('/'))) {
                    // A blank in a value without quotes: the rest of it reads as attributes.
                    collector.add(line, column, PageProblem::Kind::Warning,
                                  QCoreApplication::translate(
                                      "PageCheck",
                                      "<%1>: the value of \"%2\" has a blank in it and needs "
                                      "quotes around it")
                                      .arg(tag, collector.named(previous)));
                } else if (unknown && !(collector.menuAttributes && menus.attributes.contains(name))
                           && !(
                               collector.living
                               && (livinghtml::HasAttribute(QString::fromLatin1(element),
                                                            QString::fromLatin1(name))
                                   || livinghtml::IsCustomElement(QString::fromLatin1(element))))) {
                    collector.add(line, column, PageProblem::Kind::Warning,
                                  QCoreApplication::translate(
                                      "PageCheck", "<%1> has an attribute no HTML knows: \"%2\"")
                                      .arg(tag, collector.named(name)));
                }
                previous = name;
                if (collector.living) {
                    const char *value = tidyAttrValue(attribute);
                    CheckAriaValue(element, name, value, line, column, collector);
                    if (value && *value && (name == "id" || (name == "name" && element == "A")))
                        named << QString::fromUtf8(value);
                    const QString text = QString::fromUtf8(value ? value : "");
                    if (name == "href" && text.startsWith(QLatin1Char('#')) && text.size() > 1
                        && text != QLatin1String("#top"))
                        collector.references.push_back(
                            {line, column, tag, name,
                             QUrl::fromPercentEncoding(text.mid(1).toUtf8())});
                    if (name == "for" && (element == "LABEL" || element == "OUTPUT")) {
                        for (const QString &id : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                            collector.references.push_back({line, column, tag, name, id});
                    }
                }
            }
            // An id, or an a's name, that an element before has: told in place of what this
            // Tidy says, which takes the name of a frame or a picture for an id.
            named.removeDuplicates();
            for (const QString &id : std::as_const(named)) {
                if (collector.ids.contains(id))
                    collector.add(
                        line, column, PageProblem::Kind::Warning,
                        QCoreApplication::translate(
                            "PageCheck", "%1: the id \"%2\" is given to another element too")
                            .arg(QLatin1Char('<') + tag + QLatin1Char('>'), id));
                collector.ids.insert(id);
            }
            if (tidyNodeGetId(child) == TidyTag_A && tidyAttrGetById(child, TidyAttr_HREF)
                && !HasReadableContent(doc, child))
                collector.add(
                    int(tidyNodeLine(child)), int(tidyNodeColumn(child)),
                    PageProblem::Kind::Accessibility,
                    QCoreApplication::translate("PageCheck", "<A> link has no text to read"));
        }
        // Inside SVG and MathML the names are theirs, not HTML's.
        const TidyNodeType kind = tidyNodeGetType(child);
        const QByteArray name = kind == TidyNode_Start || kind == TidyNode_StartEnd
                                    ? QByteArray(tidyNodeGetName(child)).toUpper()
                                    : QByteArray();
        if (name != "SVG" && name != "MATH")
            CheckTree(doc, child, collector);
    }
}

// The ids a page's links and labels name that no element of it has.
void CheckReferences(Collector &collector)
{
    for (const Collector::Reference &reference : collector.references) {
        if (collector.ids.contains(reference.id))
            continue;
        collector.add(
            reference.line, reference.column, PageProblem::Kind::Warning,
            reference.attribute == "href"
                ? QCoreApplication::translate(
                      "PageCheck", "<%1> links to \"#%2\", an id no element of the page has")
                      .arg(reference.tag, reference.id)
                : QCoreApplication::translate(
                      "PageCheck", "<%1>: %2=\"%3\" names an id no element of the page has")
                      .arg(reference.tag, collector.named(reference.attribute), reference.id));
    }
}

// Tidy places what it finds about an element just after its start tag: the problem is shown at
// the tag itself.
void PointAtTags(const QByteArray &page, std::vector<PageProblem> &problems)
{
    std::vector<qsizetype> lineStarts{0};
    for (qsizetype at = page.indexOf('\n'); at >= 0; at = page.indexOf('\n', at + 1))
        lineStarts.push_back(at + 1);
    for (PageProblem &problem : problems) {
        if (problem.kind != PageProblem::Kind::Accessibility || problem.column < 2
            || problem.line > int(lineStarts.size()))
            continue;
        const qsizetype start = lineStarts[std::size_t(problem.line - 1)];
        const qsizetype end = page.indexOf('\n', start);
        const QString line = QString::fromUtf8(page.mid(start, end < 0 ? -1 : end - start));
        const int before = problem.column - 2;
        const bool atTag = before + 1 < line.size() && line.at(before + 1) == QLatin1Char('<');
        if (!atTag && before < line.size() && line.at(before) == QLatin1Char('>')) {
            const qsizetype open = line.lastIndexOf(QLatin1Char('<'), before);
            if (open >= 0)
                problem.column = int(open) + 1;
        }
    }
}

// Where each problem's line and column are in the text, in UTF-16 units; problems sorted.
void FindPositions(const QByteArray &page, std::vector<PageProblem> &problems)
{
    int line = 1;
    int column = 1;
    qint64 units = 0;
    qsizetype at = 0;
    for (PageProblem &problem : problems) {
        while (at < page.size()
               && (line < problem.line || (line == problem.line && column < problem.column))) {
            const auto c = static_cast<unsigned char>(page[at]);
            if (c == '\n' && line == problem.line)
                break; // a column past the end of its line: its end
            units += std::max(1, utf8::UnitsOf(char(c)));
            at += utf8::LengthOf(char(c));
            if (c == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        problem.position = units;
    }
}

// The page as Tidy reads it, a byte at a time: counts how far Tidy has read, and ends the
// page early when the check is given up.
struct PageSource {
    const QByteArray &page;
    const TidyText &text;
    const std::atomic_bool *cancel;
    const CheckProgress &progress;
    int percentOfReading; // how much of the whole check reading the page stands for
    qsizetype at = 0;     // in what Tidy reads
    qsizetype nextLook = 0;
    std::size_t nextRenamed = 0; // the first name changed that does not end before at
    int told = -1;

    qsizetype size() const { return text.prefix.size() + page.size() - text.resumeAt; }

    void tell(int percent)
    {
        if (progress && percent > told) {
            told = percent;
            progress(percent);
        }
    }

    int byteAt(qsizetype read)
    {
        if (read < text.prefix.size())
            return static_cast<unsigned char>(text.prefix.at(read));
        const qsizetype p = text.resumeAt + read - text.prefix.size();
        const auto &renamed = text.renamed;
        while (nextRenamed < renamed.size()
               && renamed[nextRenamed].at + renamed[nextRenamed].name.size() <= p)
            ++nextRenamed;
        while (nextRenamed > 0
               && renamed[nextRenamed - 1].at + renamed[nextRenamed - 1].name.size() > p)
            --nextRenamed; // after a byte given back
        if (nextRenamed < renamed.size() && renamed[nextRenamed].at <= p)
            return static_cast<unsigned char>(
                renamed[nextRenamed].name.at(p - renamed[nextRenamed].at));
        return static_cast<unsigned char>(page.at(p));
    }

    static int TIDY_CALL getByte(void *data)
    {
        auto *source = static_cast<PageSource *>(data);
        if (source->at >= source->nextLook) {
            if (source->at >= source->size() || (source->cancel && source->cancel->load()))
                return EndOfStream;
            constexpr qsizetype kLookEvery = 64 * 1024;
            source->nextLook = std::min(source->at + kLookEvery, source->size());
            source->tell(int(source->at * source->percentOfReading
                             / std::max<qsizetype>(source->size(), 1)));
        }
        return source->byteAt(source->at++);
    }
    static void TIDY_CALL ungetByte(void *data, byte) { --static_cast<PageSource *>(data)->at; }
    static Bool TIDY_CALL eof(void *data)
    {
        auto *source = static_cast<PageSource *>(data);
        return source->at >= source->size() || (source->cancel && source->cancel->load()) ? yes
                                                                                          : no;
    }
};

} // namespace

PageCheck CheckPage(const QByteArray &utf8, const std::atomic_bool *cancel,
                    const CheckProgress &progress)
{
    PageCheck result;
    Collector collector;
    collector.cancel = cancel;
    collector.page = utf8;
    collector.lineStarts.reserve(std::size_t(utf8::Count(utf8.constData(), utf8.size()).breaks)
                                 + 1);
    collector.lineStarts.push_back(0);
    for (qsizetype at = utf8.indexOf('\n'); at >= 0; at = utf8.indexOf('\n', at + 1))
        collector.lineStarts.push_back(qint32(at + 1));
    const MenuMarkup &menus = FromMenus();
    bool old = true;
    TidyText page = ForTidy(utf8, &collector.shift, &old);
    if (old)
        RenameHtml30(utf8, page);
    collector.menuAttributes = old;
    const QString start = QString::fromUtf8(utf8.left(8192));
    const livinghtml::PageHtml html = livinghtml::PageHtmlOf(start);
    collector.living = html != livinghtml::PageHtml::Html30;
    collector.today = html == livinghtml::PageHtml::Living;
    {
        // The case most of its tags are written in.
        static const QRegularExpression names(QStringLiteral("</?([A-Za-z][A-Za-z0-9]*)"));
        int lower = 0;
        int upper = 0;
        for (auto found = names.globalMatch(start); found.hasNext();) {
            const QString name = found.next().captured(1);
            lower += name == name.toLower() ? 1 : 0;
            upper += name == name.toUpper() ? 1 : 0;
        }
        collector.lowerCase = lower > upper;
    }

    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &collector);
    tidySetMessageCallback(doc, OnMessage);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyShowErrors, kMostProblems);
    tidyOptSetInt(doc, TidyAccessibilityCheckLevel, 1);
    tidyOptSetInt(doc, TidyTabSize, 1); // a tab is one column, as in the editor
    tidyOptSetBool(doc, TidyDropEmptyElems, no);
    tidyOptSetBool(doc, TidyDropEmptyParas, no);
    tidyOptSetValue(doc, TidyInCharEncoding, "utf8");
    // What the tag menus insert is known in a page held to HTML 3.2 (and 3.0's), not in a later
    // version's page; in one of today's HTML, its elements and custom ones.
    if (collector.living) {
        tidyOptSetValue(doc, TidyUseCustomTags, "blocklevel");
        if (!LivingTagsTidyLacks().isEmpty())
            tidyOptSetValue(doc, TidyBlockTags, LivingTagsTidyLacks().constData());
    }
    if (old) {
        tidyOptSetValue(doc, TidyBlockTags, (menus.blockTags + ", " + kFigureCaption).constData());
        if (!menus.inlineTags.isEmpty())
            tidyOptSetValue(doc, TidyInlineTags, menus.inlineTags.constData());
        if (!menus.emptyTags.isEmpty())
            tidyOptSetValue(doc, TidyEmptyTags, menus.emptyTags.constData());
    }

    // Reading takes most of the time; what follows it, the rest.
    PageSource source{utf8, page, cancel, progress, 80};
    TidyInputSource input;
    tidyInitSource(&input, &source, &PageSource::getByte, &PageSource::ungetByte, &PageSource::eof);
    tidyParseSource(doc, &input);
    const auto givenUp = [cancel] { return cancel && cancel->load(); };
    if (!givenUp()) {
        source.tell(80);
        CheckTree(doc, tidyGetRoot(doc), collector);
        CheckReferences(collector);
        source.tell(85);
        tidyRunDiagnostics(doc);
    }
    tidyRelease(doc);
    if (givenUp()) {
        result.cancelled = true;
        return result;
    }

    PointAtTags(utf8, collector.problems);
    std::stable_sort(collector.problems.begin(), collector.problems.end(),
                     [](const PageProblem &a, const PageProblem &b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                     });
    // Tidy tells some things twice.
    collector.problems.erase(std::unique(collector.problems.begin(), collector.problems.end()),
                             collector.problems.end());
    FindPositions(utf8, collector.problems);
    if (collector.problems.size() > std::size_t(kMostProblems)) {
        collector.problems.resize(kMostProblems);
        result.more = true;
    }
    result.problems = std::move(collector.problems);
    result.cancelled = collector.cancelled;
    source.tell(100);
    return result;
}
