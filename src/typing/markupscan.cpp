#include "typing/markupscan.h"

#include "editor/editor.h"
#include "tags/vocabulary.h"

#include <QSet>

namespace markupscan {
namespace {

// Windows read back or forward in turn: most answers are in the first.
constexpr int kWindows[] = {4096, 64 * 1024, kFarthest};

bool IsNameStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool IsNameCharacter(QChar c)
{
    return IsNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || c == QLatin1Char('-');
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

// An element's name folded to a number, whatever its letter case, so that tags are told
// apart without a string each; 0 for a name too long to fold (no HTML name is).
using NameKey = quint64;
constexpr qsizetype kLongestFolded = 10;

NameKey FoldName(QStringView text, qsizetype at, qsizetype length)
{
    if (length <= 0 || length > kLongestFolded)
        return 0;
    NameKey key = 0;
    for (qsizetype i = at; i < at + length; ++i) {
        const char16_t c = text.at(i).unicode();
        const unsigned code = c >= u'a' && c <= u'z'   ? c - u'a' + 1
                              : c >= u'A' && c <= u'Z' ? c - u'A' + 1
                              : c >= u'0' && c <= u'9' ? c - u'0' + 27
                                                       : 37;
        key = key * 64 + code;
    }
    return key;
}

NameKey FoldName(const QString &name)
{
    return FoldName(name, 0, name.size());
}

// Whether the element a key names needs no end tag.
bool NeedsNoEnd(NameKey key)
{
    static const QSet<NameKey> noEnd = [] {
        QSet<NameKey> keys;
        for (const QString &name : vocabulary::ElementsStartingWith(QString())) {
            if (vocabulary::NeedsNoEndTag(name))
                keys.insert(FoldName(name));
        }
        return keys;
    }();
    return noEnd.contains(key);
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

TagSpan ReadTag(QStringView text, qsizetype lt, qsizetype gt)
{
    TagSpan tag;
    tag.lt = lt;
    tag.gt = gt;
    tag.end = lt + 1 < text.size() && text.at(lt + 1) == QLatin1Char('/');
    tag.nameAt = lt + (tag.end ? 2 : 1);
    if (tag.nameAt < text.size() && IsNameStart(text.at(tag.nameAt))) {
        qsizetype end = tag.nameAt;
        while (end < gt && IsNameCharacter(text.at(end)))
            ++end;
        tag.nameLength = end - tag.nameAt;
    }
    tag.selfClosed = gt > lt && text.at(gt - 1) == QLatin1Char('/');
    tag.key = tag.nameLength > 0 ? FoldName(text, tag.nameAt, tag.nameLength) : 0;
    return tag;
}

bool CommentEndsAt(QStringView text, qsizetype gt)
{
    return gt >= 2 && text.at(gt - 1) == QLatin1Char('-') && text.at(gt - 2) == QLatin1Char('-');
}

bool CommentStartsAt(QStringView text, qsizetype lt)
{
    return lt + 3 < text.size() && text.at(lt + 1) == QLatin1Char('!')
           && text.at(lt + 2) == QLatin1Char('-') && text.at(lt + 3) == QLatin1Char('-');
}

// Where the last c before at is, or -1.
qsizetype Back(QStringView text, QChar c, qsizetype at)
{
    const QChar *data = text.data();
    while (--at >= 0) {
        if (data[at] == c)
            return at;
    }
    return -1;
}

// The "<!--" that a comment ending just before at starts with, or -1.
qsizetype CommentStartBefore(QStringView text, qsizetype at)
{
    for (qsizetype lt = Back(text, QLatin1Char('<'), at); lt >= 0;
         lt = Back(text, QLatin1Char('<'), lt)) {
        if (CommentStartsAt(text, lt))
            return lt;
    }
    return -1;
}

// Inside a comment at the end of text: a "<!--" after the last "-->". Both have "-" in
// their third place from "<" or ">", the only character the walk back stops at.
bool EndsInComment(QStringView text)
{
    const QChar *data = text.data();
    const qsizetype size = text.size();
    for (qsizetype at = size - 2; at >= 2; --at) {
        if (data[at] != QLatin1Char('-'))
            continue;
        if (data[at + 1] == QLatin1Char('>') && data[at - 1] == QLatin1Char('-'))
            return false; // "-->"
        if (data[at - 2] == QLatin1Char('<') && data[at - 1] == QLatin1Char('!')
            && data[at + 1] == QLatin1Char('-'))
            return true; // "<!--"
    }
    return false;
}

// Inside a tag at the end of text: a "<" that begins one after the last ">".
bool EndsInTag(QStringView text)
{
    const QChar *data = text.data();
    qsizetype at = text.size() - 1;
    while (at >= 0 && data[at] != QLatin1Char('<') && data[at] != QLatin1Char('>'))
        --at;
    if (at < 0 || data[at] == QLatin1Char('>') || at + 1 >= text.size())
        return false;
    const QChar next = data[at + 1];
    return IsNameStart(next) || next == QLatin1Char('/') || next == QLatin1Char('!');
}

// Walks the tags of text back from at, comments passed over: the next one, or none when the
// text's start is reached (or a tag or comment is cut by it).
std::optional<TagSpan> TagBefore(QStringView text, qsizetype &at)
{
    for (;;) {
        const qsizetype gt = Back(text, QLatin1Char('>'), at);
        if (gt < 0)
            return std::nullopt;
        if (CommentEndsAt(text, gt)) {
            const qsizetype comment = CommentStartBefore(text, gt - 2);
            if (comment < 0)
                return std::nullopt;
            at = comment;
            continue;
        }
        const qsizetype lt = Back(text, QLatin1Char('<'), gt);
        if (lt < 0)
            return std::nullopt;
        at = lt;
        return ReadTag(text, lt, gt);
    }
}

// The same forward from at.
std::optional<TagSpan> TagAfter(QStringView text, qsizetype &at)
{
    for (;;) {
        const qsizetype lt = text.indexOf(QLatin1Char('<'), at);
        if (lt < 0)
            return std::nullopt;
        if (CommentStartsAt(text, lt)) {
            const qsizetype close = text.indexOf(QLatin1String("-->"), lt + 4);
            if (close < 0)
                return std::nullopt;
            at = close + 3;
            continue;
        }
        const qsizetype gt = text.indexOf(QLatin1Char('>'), lt);
        if (gt < 0)
            return std::nullopt;
        at = gt + 1;
        return ReadTag(text, lt, gt);
    }
}

enum class Answer { Found, None, FartherOff };

// The innermost element left open at the end of text; from the start of the whole text
// (whole) or of a piece of it.
Answer OpenElementIn(QStringView text, bool whole, QString *found)
{
    if (EndsInTag(text) || EndsInComment(text))
        return Answer::None;
    // Elements closed later than where the walk has come, and how many times.
    std::vector<std::pair<NameKey, int>> closed;
    qsizetype at = text.size();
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
        } else if (!NeedsNoEnd(tag->key)) {
            if (later != closed.end() && later->second > 0) {
                --later->second;
            } else {
                *found = text.mid(tag->nameAt, tag->nameLength).toString();
                return Answer::Found;
            }
        }
    }
    return whole ? Answer::None : Answer::FartherOff;
}

// The partner of an element's tag in text: forward from the start of text for a start tag,
// back from its end for an end tag.
Answer PartnerIn(QStringView text, NameKey element, bool forward, bool whole, TagSpan *partner)
{
    int depth = 1;
    qsizetype at = forward ? 0 : text.size();
    while (const std::optional<TagSpan> tag = forward ? TagAfter(text, at) : TagBefore(text, at)) {
        if (tag->selfClosed || tag->key != element)
            continue;
        depth += tag->end == forward ? -1 : 1;
        if (depth == 0) {
            *partner = *tag;
            return Answer::Found;
        }
    }
    return whole ? Answer::None : Answer::FartherOff;
}

} // namespace

QString OpenElementBefore(const Editor &editor, int position)
{
    position = std::clamp(position, 0, editor.length());
    for (const int window : kWindows) {
        const int from = std::max(0, position - window);
        QString found;
        const Answer answer = OpenElementIn(editor.textAt(from, position - from),
                                            from == 0 || window == kFarthest, &found);
        if (answer == Answer::Found)
            return found;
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
    const TagSpan tag = ReadTag(text, 0, gt);
    const int nameStart = from + int(lt + tag.nameAt);
    if (tag.nameLength == 0 || position < nameStart || position > nameStart + tag.nameLength)
        return std::nullopt;
    return Tag{from + int(lt), int(gt) + 1, text.mid(tag.nameAt, tag.nameLength), nameStart,
               tag.end};
}

std::optional<Tag> PartnerOf(const Editor &editor, const Tag &tag)
{
    const NameKey element = FoldName(tag.name);
    if (element == 0 || (!tag.end && NeedsNoEnd(element)))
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
        const Answer answer = PartnerIn(text, element, !tag.end, whole || window == kFarthest,
                                        &partner);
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
    qsizetype start = text.size();
    while (start > 0 && IsNameCharacter(text.at(start - 1)))
        --start;
    if (start == 0)
        return std::nullopt;
    const QString prefix = text.mid(start);
    if (!prefix.isEmpty() && !IsNameStart(prefix.at(0)))
        return std::nullopt;
    const QString before = text.left(start);
    if (EndsInComment(before))
        return std::nullopt;
    const QChar previous = before.back();
    if (previous == QLatin1Char('<')) {
        // "<" opens a tag here unless it is itself inside one (a value's text).
        if (EndsInTag(before.left(before.size() - 1)))
            return std::nullopt;
        return NameBeingTyped{NameBeingTyped::Kind::Element, from + int(start), prefix, {}};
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
    return NameBeingTyped{NameBeingTyped::Kind::Attribute, from + int(start), prefix, element};
}

} // namespace markupscan
