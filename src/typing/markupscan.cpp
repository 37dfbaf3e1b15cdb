#include "typing/markupscan.h"

#include "editor/editor.h"
#include "tags/livinghtml.h"
#include "tags/vocabulary.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cstring>
#include <string_view>
#include <unordered_set>

namespace markupscan {
namespace {

// Windows read back or forward in turn: most answers are in the first.
constexpr int kWindows[] = {4096, 64 * 1024, kFarthest};

template <typename C> bool IsNameStartOf(C c)
{
    return (c >= C('A') && c <= C('Z')) || (c >= C('a') && c <= C('z'));
}

template <typename C> bool IsNameCharacterOf(C c)
{
    return IsNameStartOf(c) || (c >= C('0') && c <= C('9')) || c == C('-');
}

bool IsNameStart(QChar c)
{
    return c.unicode() < 128 && IsNameStartOf(char(c.unicode()));
}

bool IsNameCharacter(QChar c)
{
    return c.unicode() < 128 && IsNameCharacterOf(char(c.unicode()));
}

// The name that starts at at in text (empty when none does).
QString NameAt(QStringView text, qsizetype at)
{
    if (at >= text.size() || !IsNameStart(text.at(at)))
        return QString();
    qsizetype end = at;
    while (end < text.size() && IsNameCharacter(text.at(end)))
        ++end;
    return text.mid(at, end - at).toString();
}

// The text read: UTF-16 as the editor gives characters, or its UTF-8 bytes where no place in
// it is wanted back. Markup is ASCII, so both are read alike.
using Units = std::u16string_view;
using Bytes = std::string_view;

Units UnitsOf(const QString &text)
{
    return Units(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
}

// An element's name folded to a number, whatever its letter case, so that tags are told
// apart without a string each; 0 for a name too long to fold (no HTML name is).
using NameKey = quint64;
constexpr qsizetype kLongestFolded = 10;

template <typename View> NameKey FoldName(View text, qsizetype at, qsizetype length)
{
    using C = typename View::value_type;
    if (length <= 0 || length > kLongestFolded)
        return 0;
    NameKey key = 0;
    for (qsizetype i = at; i < at + length; ++i) {
        const C c = text[std::size_t(i)];
        const unsigned code = c >= C('a') && c <= C('z')   ? unsigned(c - C('a')) + 1
                              : c >= C('A') && c <= C('Z') ? unsigned(c - C('A')) + 1
                              : c >= C('0') && c <= C('9') ? unsigned(c - C('0')) + 27
                                                           : 37;
        key = key * 64 + code;
    }
    return key;
}

NameKey FoldName(const QString &name)
{
    return FoldName(UnitsOf(name), 0, name.size());
}

// Whether the element a key names never has an end tag (BR, IMG, INPUT, HTML 3.0's own void
// elements): it is never left open.
bool IsVoidKey(NameKey key)
{
    static const QSet<NameKey> voids = [] {
        QSet<NameKey> keys;
        for (const QString &name : livinghtml::ElementsStartingWith(QString())) {
            if (livinghtml::IsVoid(name))
                keys.insert(FoldName(name));
        }
        for (const QString &name : vocabulary::ElementsStartingWith(QString())) {
            if (vocabulary::NeedsNoEndTag(name) && !livinghtml::HasOptionalEndTag(name))
                keys.insert(FoldName(name));
        }
        return keys;
    }();
    return voids.contains(key);
}

// The start tags that end an element whose end tag may be left out (P, LI, TD, OPTION and the
// rest) when they come after it in the same parent: a P ends at the next P or TABLE, an LI at
// the next LI. An element that is not such has none.
const QSet<NameKey> &EndedBy(NameKey key)
{
    static const QHash<NameKey, QSet<NameKey>> endings = [] {
        const auto keys = [](const char *names) {
            QSet<NameKey> set;
            for (const QString &name : QString::fromLatin1(names).split(QLatin1Char(' ')))
                set.insert(FoldName(name));
            return set;
        };
        const QSet<NameKey> cells = keys("td th tr tbody thead tfoot");
        return QHash<NameKey, QSet<NameKey>>{
            {FoldName(QStringLiteral("p")),
             keys("address article aside blockquote center details dialog dir div dl fieldset "
                  "figcaption figure footer form h1 h2 h3 h4 h5 h6 header hgroup hr listing main "
                  "menu nav ol p plaintext pre search section table ul xmp")},
            {FoldName(QStringLiteral("li")), keys("li")},
            {FoldName(QStringLiteral("dt")), keys("dt dd")},
            {FoldName(QStringLiteral("dd")), keys("dt dd")},
            {FoldName(QStringLiteral("rt")), keys("rt rp")},
            {FoldName(QStringLiteral("rp")), keys("rt rp")},
            {FoldName(QStringLiteral("option")), keys("option optgroup")},
            {FoldName(QStringLiteral("optgroup")), keys("optgroup")},
            {FoldName(QStringLiteral("tr")), keys("tr tbody thead tfoot")},
            {FoldName(QStringLiteral("td")), cells},
            {FoldName(QStringLiteral("th")), cells},
            {FoldName(QStringLiteral("thead")), keys("tbody tfoot")},
            {FoldName(QStringLiteral("tbody")), keys("tbody tfoot")},
            {FoldName(QStringLiteral("tfoot")), keys("tbody")},
            {FoldName(QStringLiteral("colgroup")), keys("caption colgroup thead tbody tfoot tr")},
            {FoldName(QStringLiteral("caption")), keys("col colgroup thead tbody tfoot tr")},
            {FoldName(QStringLiteral("head")), keys("body")},
        };
    }();
    static const QSet<NameKey> none;
    const auto found = endings.constFind(key);
    return found == endings.constEnd() ? none : *found;
}

bool HasOptionalEnd(NameKey key)
{
    static const QSet<NameKey> optional = [] {
        QSet<NameKey> keys;
        for (const QString &name : livinghtml::ElementsStartingWith(QString())) {
            if (livinghtml::HasOptionalEndTag(name))
                keys.insert(FoldName(name));
        }
        return keys;
    }();
    return optional.contains(key);
}

// A tag found in text: from "<" at lt to ">" at gt; its name at nameAt, nameLength long.
struct TagSpan {
    qsizetype lt = 0;
    qsizetype gt = 0;
    qsizetype nameAt = 0;
    qsizetype nameLength = 0; // 0: a declaration, a processing instruction, a stray "<"
    bool end = false;
    bool selfClosed = false;
    NameKey key = 0;
};

template <typename View> TagSpan ReadTag(View text, qsizetype lt, qsizetype gt)
{
    using C = typename View::value_type;
    const qsizetype size = qsizetype(text.size());
    TagSpan tag;
    tag.lt = lt;
    tag.gt = gt;
    tag.end = lt + 1 < size && text[std::size_t(lt + 1)] == C('/');
    tag.nameAt = lt + (tag.end ? 2 : 1);
    if (tag.nameAt < size && IsNameStartOf(text[std::size_t(tag.nameAt)])) {
        qsizetype end = tag.nameAt;
        while (end < gt && IsNameCharacterOf(text[std::size_t(end)]))
            ++end;
        tag.nameLength = end - tag.nameAt;
    }
    tag.selfClosed = gt > lt && text[std::size_t(gt - 1)] == C('/');
    tag.key = tag.nameLength > 0 ? FoldName(text, tag.nameAt, tag.nameLength) : 0;
    return tag;
}

template <typename View> bool CommentEndsAt(View text, qsizetype gt)
{
    using C = typename View::value_type;
    return gt >= 2 && text[std::size_t(gt - 1)] == C('-') && text[std::size_t(gt - 2)] == C('-');
}

template <typename View> bool CommentStartsAt(View text, qsizetype lt)
{
    using C = typename View::value_type;
    return lt + 3 < qsizetype(text.size()) && text[std::size_t(lt + 1)] == C('!')
           && text[std::size_t(lt + 2)] == C('-') && text[std::size_t(lt + 3)] == C('-');
}

// Where the last c before at is, or -1.
template <typename View> qsizetype Back(View text, typename View::value_type c, qsizetype at)
{
    const auto *data = text.data();
    while (--at >= 0) {
        if (data[at] == c)
            return at;
    }
    return -1;
}

// The same over bytes, many at a time.
qsizetype Back(Bytes text, char c, qsizetype at)
{
    if (at <= 0)
        return -1;
    const void *found = memrchr(text.data(), c, std::size_t(at));
    return found ? static_cast<const char *>(found) - text.data() : -1;
}

// The "<!--" that a comment ending just before at starts with, or -1.
template <typename View> qsizetype CommentStartBefore(View text, qsizetype at)
{
    using C = typename View::value_type;
    for (qsizetype lt = Back(text, C('<'), at); lt >= 0; lt = Back(text, C('<'), lt)) {
        if (CommentStartsAt(text, lt))
            return lt;
    }
    return -1;
}

// Inside a comment at the end of text: a "<!--" after the last "-->". Both have "-" in
// their third place from "<" or ">", the only character the walk back stops at.
template <typename View> bool EndsInComment(View text)
{
    using C = typename View::value_type;
    const C *data = text.data();
    const qsizetype size = qsizetype(text.size());
    for (qsizetype at = Back(text, C('-'), size - 1); at >= 2; at = Back(text, C('-'), at)) {
        if (data[at + 1] == C('>') && data[at - 1] == C('-'))
            return false; // "-->"
        if (data[at - 2] == C('<') && data[at - 1] == C('!') && data[at + 1] == C('-'))
            return true; // "<!--"
    }
    return false;
}

// Inside a tag at the end of text: a "<" that begins one after the last ">".
template <typename View> bool EndsInTag(View text)
{
    using C = typename View::value_type;
    const C *data = text.data();
    const qsizetype size = qsizetype(text.size());
    qsizetype at = size - 1;
    while (at >= 0 && data[at] != C('<') && data[at] != C('>'))
        --at;
    if (at < 0 || data[at] == C('>') || at + 1 >= size)
        return false;
    const C next = data[at + 1];
    return IsNameStartOf(next) || next == C('/') || next == C('!');
}

bool EndsInComment(const QString &text)
{
    return EndsInComment(UnitsOf(text));
}

bool EndsInTag(const QString &text)
{
    return EndsInTag(UnitsOf(text));
}

// Walks the tags of text back from at, comments passed over: the next one, or none when the
// text's start is reached (or a tag or comment is cut by it).
template <typename View> std::optional<TagSpan> TagBefore(View text, qsizetype &at)
{
    using C = typename View::value_type;
    for (;;) {
        const qsizetype gt = Back(text, C('>'), at);
        if (gt < 0)
            return std::nullopt;
        if (CommentEndsAt(text, gt)) {
            const qsizetype comment = CommentStartBefore(text, gt - 2);
            if (comment < 0)
                return std::nullopt;
            at = comment;
            continue;
        }
        const qsizetype lt = Back(text, C('<'), gt);
        if (lt < 0)
            return std::nullopt;
        at = lt;
        return ReadTag(text, lt, gt);
    }
}

// The same forward from at.
template <typename View> std::optional<TagSpan> TagAfter(View text, qsizetype &at)
{
    using C = typename View::value_type;
    static constexpr C kCommentEnd[] = {C('-'), C('-'), C('>')};
    for (;;) {
        const std::size_t lt = text.find(C('<'), std::size_t(at));
        if (lt == View::npos)
            return std::nullopt;
        if (CommentStartsAt(text, qsizetype(lt))) {
            const std::size_t close = text.find(View(kCommentEnd, 3), lt + 4);
            if (close == View::npos)
                return std::nullopt;
            at = qsizetype(close) + 3;
            continue;
        }
        const std::size_t gt = text.find(C('>'), lt);
        if (gt == View::npos)
            return std::nullopt;
        at = qsizetype(gt) + 1;
        return ReadTag(text, qsizetype(lt), qsizetype(gt));
    }
}

enum class Answer { Found, None, FartherOff };

// The innermost element left open at the end of text (of element wanted, when that is not 0);
// from the start of the whole text (whole) or of a piece of it.
template <typename View> Answer OpenElementIn(View text, bool whole, NameKey wanted, TagSpan *found)
{
    if (EndsInTag(text) || EndsInComment(text))
        return Answer::None;
    // Elements closed later than where the walk has come, and how many times; how many of
    // those the walk is inside; the elements begun later at the level it is at.
    std::vector<std::pair<NameKey, int>> closed;
    int depth = 0;
    QSet<NameKey> begunLater;
    qsizetype at = qsizetype(text.size());
    while (const std::optional<TagSpan> tag = TagBefore(text, at)) {
        if (tag->key == 0 || tag->selfClosed)
            continue;
        auto later = std::find_if(closed.begin(), closed.end(),
                                  [key = tag->key](const auto &each) { return each.first == key; });
        if (tag->end) {
            if (later == closed.end())
                closed.push_back({tag->key, 1});
            else
                ++later->second;
            ++depth;
            continue;
        }
        if (IsVoidKey(tag->key)) {
            if (depth == 0)
                begunLater.insert(tag->key);
            continue;
        }
        if (later != closed.end() && later->second > 0) {
            --later->second;
            --depth;
            if (depth == 0)
                begunLater.insert(tag->key);
            continue;
        }
        // An element whose end tag may be left out has ended inside an element closed later,
        // or where a later start tag in the same parent ended it.
        if (HasOptionalEnd(tag->key) && (depth > 0 || begunLater.intersects(EndedBy(tag->key)))) {
            if (depth == 0)
                begunLater.insert(tag->key);
            continue;
        }
        // Open here; another element than the one wanted is left open inside it.
        if (wanted != 0 && tag->key != wanted) {
            if (depth == 0)
                begunLater.insert(tag->key);
            continue;
        }
        *found = *tag;
        return Answer::Found;
    }
    return whole ? Answer::None : Answer::FartherOff;
}

// The end tag of the element a start tag of element opens, in text that follows the start
// tag: its own end tag, unless a start tag in the same parent or the parent's end implies its
// end first (for an element whose end tag may be left out).
template <typename View> Answer EndTagIn(View text, NameKey element, bool whole, TagSpan *found)
{
    const bool optional = HasOptionalEnd(element);
    qsizetype at = 0;
    if (!optional) {
        // Only tags of its own name count: each start opens one more, each end closes one.
        int depth = 1;
        while (const std::optional<TagSpan> tag = TagAfter(text, at)) {
            if (tag->selfClosed || tag->key != element)
                continue;
            depth += tag->end ? -1 : 1;
            if (depth == 0) {
                *found = *tag;
                return Answer::Found;
            }
        }
        return whole ? Answer::None : Answer::FartherOff;
    }
    // The elements begun after the start tag and open where the walk has come, innermost last.
    std::vector<NameKey> open;
    while (const std::optional<TagSpan> tag = TagAfter(text, at)) {
        if (tag->key == 0 || tag->selfClosed || (!tag->end && IsVoidKey(tag->key)))
            continue;
        if (!tag->end) {
            if (open.empty() && optional && EndedBy(element).contains(tag->key))
                return Answer::None;
            while (!open.empty() && HasOptionalEnd(open.back())
                   && EndedBy(open.back()).contains(tag->key))
                open.pop_back();
            open.push_back(tag->key);
            continue;
        }
        const auto inner = std::find(open.rbegin(), open.rend(), tag->key);
        if (inner != open.rend()) {
            open.erase(std::prev(inner.base()), open.end());
            continue;
        }
        if (tag->key == element) {
            *found = *tag;
            return Answer::Found;
        }
        // The end of an element begun before it: the element ends there.
        return Answer::None;
    }
    return whole ? Answer::None : Answer::FartherOff;
}

QString NameOf(Bytes text, const TagSpan &tag)
{
    return QString::fromLatin1(text.data() + tag.nameAt, tag.nameLength);
}

} // namespace

QString OpenElementBefore(const Editor &editor, int position)
{
    // Read in UTF-8, as the editors keep the text: no place in it is wanted back, only a name.
    position = std::clamp(position, 0, editor.length());
    const qint64 end = editor.utf8Position(position);
    for (const int window : kWindows) {
        const qint64 from = std::max<qint64>(0, end - window);
        const QByteArray bytes = editor.utf8At(from, end - from);
        const Bytes text(bytes.constData(), std::size_t(bytes.size()));
        TagSpan found;
        const Answer answer = OpenElementIn(text, from == 0 || window == kFarthest, 0, &found);
        if (answer == Answer::Found)
            return NameOf(text, found);
        if (answer == Answer::None)
            return QString();
    }
    return QString();
}

std::optional<Tag> TagWithNameAt(const Editor &editor, int position)
{
    constexpr int kAround = 256;
    position = std::clamp(position, 0, editor.length());
    const int from = std::max(0, position - kAround);
    const QString before = editor.textAt(from, position - from);
    const qsizetype lt = before.lastIndexOf(QLatin1Char('<'));
    if (lt < 0 || before.indexOf(QLatin1Char('>'), lt) >= 0)
        return std::nullopt;
    // The tag up to its ">", which a long attribute value may put far off.
    QString text = before.mid(lt);
    qsizetype gt = -1;
    for (int read = position; gt < 0 && read < editor.length() && text.size() < 64 * 1024;) {
        const QString more = editor.textAt(read, kAround * 4);
        if (more.isEmpty())
            break;
        gt = more.indexOf(QLatin1Char('>'));
        if (gt >= 0)
            gt += text.size();
        text += more;
        read += int(more.size());
    }
    if (gt < 0)
        return std::nullopt;
    const TagSpan tag = ReadTag(UnitsOf(text), 0, gt);
    const int nameStart = from + int(lt + tag.nameAt);
    if (tag.nameLength == 0 || position < nameStart || position > nameStart + tag.nameLength)
        return std::nullopt;
    return Tag{from + int(lt), int(gt) + 1, text.mid(tag.nameAt, tag.nameLength), nameStart,
               tag.end};
}

std::optional<Tag> PartnerOf(const Editor &editor, const Tag &tag)
{
    const NameKey element = FoldName(tag.name);
    if (element == 0 || (!tag.end && IsVoidKey(element)))
        return std::nullopt;
    const int length = editor.length();
    for (const int window : kWindows) {
        int from;
        int to;
        if (tag.end) {
            to = tag.start;
            from = std::max(0, to - window);
        } else {
            from = tag.start + tag.length;
            to = int(std::min<qint64>(length, qint64(from) + window));
        }
        const bool whole = tag.end ? from == 0 : to == length;
        const QString text = editor.textAt(from, to - from);
        TagSpan partner;
        const Answer answer = tag.end ? OpenElementIn(UnitsOf(text), whole || window == kFarthest,
                                                      element, &partner)
                                      : EndTagIn(UnitsOf(text), element,
                                                 whole || window == kFarthest, &partner);
        if (answer == Answer::None)
            return std::nullopt;
        if (answer == Answer::Found) {
            return Tag{from + int(partner.lt), int(partner.gt - partner.lt) + 1,
                       text.mid(partner.nameAt, partner.nameLength), from + int(partner.nameAt),
                       partner.end};
        }
    }
    return std::nullopt;
}

namespace {

// The quote a start tag's value is open with at the end of before (which ends in a tag that
// starts at lt), or none.
QChar OpenQuote(const QString &before, qsizetype lt)
{
    QChar quote;
    for (qsizetype i = lt + 1; i < before.size(); ++i) {
        const QChar c = before.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        }
    }
    return quote;
}

constexpr int kTagWindow = 4096;

} // namespace

QStringList WordsOfAttribute(const Editor &editor, const QString &attribute)
{
    // Read in UTF-8, a byte at a time, with no string made but for each word not seen before:
    // a page written by a tool may give a class and an id to every element.
    const QByteArray bytes = editor.utf8At(0, kPageReach);
    const QByteArray name = attribute.toLatin1().toLower();
    const char *text = bytes.constData();
    const qsizetype size = bytes.size();
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    };
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    std::unordered_set<std::string_view> seen;
    for (qsizetype at = 1; at + name.size() < size; ++at) {
        if (lower(text[at]) != name.front())
            continue;
        const char before = text[at - 1];
        if (!isBlank(before) && before != '"' && before != '\'')
            continue;
        qsizetype end = at;
        for (const char c : name) {
            if (lower(text[end]) != c)
                break;
            ++end;
        }
        if (end - at != name.size())
            continue;
        while (end < size && isBlank(text[end]))
            ++end;
        if (end >= size || text[end] != '=')
            continue;
        ++end;
        while (end < size && isBlank(text[end]))
            ++end;
        if (end >= size)
            break;
        // The value: quoted, or up to a blank or a sign that ends one.
        const char quote = text[end] == '"' || text[end] == '\'' ? text[end] : '\0';
        const qsizetype from = quote ? end + 1 : end;
        qsizetype to = from;
        if (quote) {
            while (to < size && text[to] != quote && text[to] != '<' && text[to] != '>')
                ++to;
            if (to >= size || text[to] != quote)
                continue;
        } else {
            while (to < size && !isBlank(text[to]) && !std::strchr("\"'<>=`", text[to]))
                ++to;
        }
        for (qsizetype word = from; word < to;) {
            while (word < to && isBlank(text[word]))
                ++word;
            qsizetype wordEnd = word;
            while (wordEnd < to && !isBlank(text[wordEnd]))
                ++wordEnd;
            if (wordEnd > word)
                seen.emplace(text + word, std::size_t(wordEnd - word));
            word = wordEnd;
        }
        at = to;
    }
    QStringList words;
    words.reserve(qsizetype(seen.size()));
    for (const std::string_view word : seen)
        words << QString::fromUtf8(word.data(), qsizetype(word.size()));
    words.sort();
    return words;
}

bool InQuotedValue(const Editor &editor, int position)
{
    position = std::clamp(position, 0, editor.length());
    const int from = std::max(0, position - kTagWindow);
    const QString before = editor.textAt(from, position - from);
    if (EndsInComment(before) || !EndsInTag(before))
        return false;
    const qsizetype lt = before.lastIndexOf(QLatin1Char('<'));
    return !NameAt(before, lt + 1).isEmpty() && !OpenQuote(before, lt).isNull();
}

std::optional<NameBeingTyped> NameBefore(const Editor &editor, int position)
{
    position = std::clamp(position, 0, editor.length());
    const int from = std::max(0, position - kTagWindow);
    const QString text = editor.textAt(from, position - from);
    if (EndsInComment(text))
        return std::nullopt;
    // Inside a quoted value of a start tag: the value, or the word of it being typed.
    if (EndsInTag(text)) {
        const qsizetype lt = text.lastIndexOf(QLatin1Char('<'));
        const QString element = NameAt(text, lt + 1);
        const QChar quote = OpenQuote(text, lt);
        if (!quote.isNull()) {
            const qsizetype open = text.lastIndexOf(quote);
            qsizetype equals = open - 1;
            while (equals > lt && text.at(equals).isSpace())
                --equals;
            if (element.isEmpty() || equals <= lt || text.at(equals) != QLatin1Char('='))
                return std::nullopt;
            qsizetype nameEnd = equals;
            while (nameEnd > lt && text.at(nameEnd - 1).isSpace())
                --nameEnd;
            qsizetype nameStart = nameEnd;
            while (nameStart > lt && IsNameCharacter(text.at(nameStart - 1)))
                --nameStart;
            qsizetype word = open + 1;
            for (qsizetype i = open + 1; i < text.size(); ++i) {
                if (text.at(i).isSpace())
                    word = i + 1;
            }
            return NameBeingTyped{NameBeingTyped::Kind::Value,
                                  from + int(word),
                                  text.mid(word),
                                  element,
                                  text.mid(nameStart, nameEnd - nameStart),
                                  {}};
        }
    }
    qsizetype start = text.size();
    while (start > 0 && IsNameCharacter(text.at(start - 1)))
        --start;
    if (start == 0)
        return std::nullopt;
    // A character reference: "&" and letters, in the text or in a value.
    if (text.at(start - 1) == QLatin1Char('&') && start < text.size() && text.at(start).isLetter())
        return NameBeingTyped{
            NameBeingTyped::Kind::Reference, from + int(start), text.mid(start), {}, {}, {}};
    const QString prefix = text.mid(start);
    if (!prefix.isEmpty() && !IsNameStart(prefix.at(0)))
        return std::nullopt;
    const QString before = text.left(start);
    const QChar previous = before.back();
    if (previous == QLatin1Char('<')) {
        // "<" opens a tag here unless it is itself inside one (a value's text).
        if (EndsInTag(before.left(before.size() - 1)))
            return std::nullopt;
        return NameBeingTyped{NameBeingTyped::Kind::Element, from + int(start), prefix, {}, {}, {}};
    }
    if (!previous.isSpace() || !EndsInTag(before))
        return std::nullopt;
    // After a blank in a start tag, outside any quoted value.
    const qsizetype lt = before.lastIndexOf(QLatin1Char('<'));
    const QString element = NameAt(before, lt + 1);
    if (element.isEmpty())
        return std::nullopt;
    if (!OpenQuote(before, lt).isNull())
        return std::nullopt;
    // The attributes written in the tag so far: a name before "=" or a blank, outside values.
    QStringList present;
    static const QRegularExpression written(
        QStringLiteral("\\s([A-Za-z_:][-A-Za-z0-9_:.]*)(?=\\s*=|\\s|$)"));
    QString tag = before.mid(lt);
    static const QRegularExpression values(QStringLiteral("\"[^\"]*\"|'[^']*'"));
    tag.replace(values, QStringLiteral("\"\""));
    for (auto found = written.globalMatch(tag); found.hasNext();)
        present << found.next().captured(1).toLower();
    return NameBeingTyped{
        NameBeingTyped::Kind::Attribute, from + int(start), prefix, element, {}, present};
}

} // namespace markupscan
