#include "typing/markupscan.h"

#include "editor/editor.h"
#include "tags/vocabulary.h"

#include <QHash>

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
QString NameAt(const QString &text, qsizetype at)
{
    if (at >= text.size() || !IsNameStart(text.at(at)))
        return QString();
    qsizetype end = at;
    while (end < text.size() && IsNameCharacter(text.at(end)))
        ++end;
    return text.mid(at, end - at);
}

// A tag read from text at "<": its name and whether it ends an element; an empty name for a
// declaration, a processing instruction or a stray "<".
struct TagText {
    QString name;
    bool end = false;
    bool selfClosed = false;
};

TagText ReadTag(const QString &text, qsizetype lt, qsizetype gt)
{
    TagText tag;
    tag.end = lt + 1 < text.size() && text.at(lt + 1) == QLatin1Char('/');
    tag.name = NameAt(text, lt + (tag.end ? 2 : 1));
    tag.selfClosed = gt > lt && text.at(gt - 1) == QLatin1Char('/');
    return tag;
}

// Inside a comment at the end of text: a "<!--" after the last "-->".
bool EndsInComment(const QString &text)
{
    return text.lastIndexOf(QLatin1String("<!--")) > text.lastIndexOf(QLatin1String("-->"));
}

// Inside a tag at the end of text: a "<" that begins one after the last ">".
bool EndsInTag(const QString &text)
{
    const qsizetype lt = text.lastIndexOf(QLatin1Char('<'));
    if (lt < 0 || lt < text.lastIndexOf(QLatin1Char('>')) || lt + 1 >= text.size())
        return false;
    const QChar next = text.at(lt + 1);
    return IsNameStart(next) || next == QLatin1Char('/') || next == QLatin1Char('!');
}

enum class Answer { Found, None, FartherOff };

// The innermost element left open at the end of text; from the start of the whole text
// (whole) or of a piece of it.
Answer OpenElementIn(const QString &text, bool whole, QString *found)
{
    if (EndsInComment(text) || EndsInTag(text))
        return Answer::None;
    QHash<QString, int> closed; // elements closed later, upper case, that many times
    qsizetype at = text.size();
    while (at > 0) {
        const qsizetype gt = text.lastIndexOf(QLatin1Char('>'), at - 1);
        if (gt < 0)
            break;
        if (gt >= 2 && text.at(gt - 1) == QLatin1Char('-') && text.at(gt - 2) == QLatin1Char('-')) {
            const qsizetype comment = text.lastIndexOf(QLatin1String("<!--"), gt - 2);
            if (comment < 0)
                break;
            at = comment;
            continue;
        }
        const qsizetype lt = text.lastIndexOf(QLatin1Char('<'), gt);
        if (lt < 0)
            break;
        at = lt;
        const TagText tag = ReadTag(text, lt, gt);
        if (tag.name.isEmpty() || tag.selfClosed)
            continue;
        const QString key = tag.name.toUpper();
        if (tag.end) {
            ++closed[key];
        } else if (!vocabulary::NeedsNoEndTag(key)) {
            int &later = closed[key];
            if (later > 0) {
                --later;
            } else {
                *found = tag.name;
                return Answer::Found;
            }
        }
    }
    return whole ? Answer::None : Answer::FartherOff;
}

// The partner of an element's tag in text: forward from the start of text for a start tag,
// back from its end for an end tag. Its place in text, or -1.
Answer PartnerIn(const QString &text, const QString &element, bool forward, bool whole,
                 qsizetype *lt, qsizetype *gt)
{
    int depth = 1;
    qsizetype at = forward ? 0 : text.size();
    for (;;) {
        qsizetype start;
        qsizetype end;
        if (forward) {
            start = text.indexOf(QLatin1Char('<'), at);
            if (start < 0)
                break;
            if (QStringView(text).mid(start).startsWith(QLatin1String("<!--"))) {
                const qsizetype close = text.indexOf(QLatin1String("-->"), start + 4);
                if (close < 0)
                    break;
                at = close + 3;
                continue;
            }
            end = text.indexOf(QLatin1Char('>'), start);
            if (end < 0)
                break;
            at = end + 1;
        } else {
            if (at <= 0)
                break;
            end = text.lastIndexOf(QLatin1Char('>'), at - 1);
            if (end < 0)
                break;
            if (end >= 2 && text.at(end - 1) == QLatin1Char('-')
                && text.at(end - 2) == QLatin1Char('-')) {
                const qsizetype comment = text.lastIndexOf(QLatin1String("<!--"), end - 2);
                if (comment < 0)
                    break;
                at = comment;
                continue;
            }
            start = text.lastIndexOf(QLatin1Char('<'), end);
            if (start < 0)
                break;
            at = start;
        }
        const TagText tag = ReadTag(text, start, end);
        if (tag.selfClosed || tag.name.compare(element, Qt::CaseInsensitive) != 0)
            continue;
        depth += tag.end == forward ? -1 : 1;
        if (depth == 0) {
            *lt = start;
            *gt = end;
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
    const TagText tag = ReadTag(text, 0, gt);
    const int nameStart = from + int(lt) + (tag.end ? 2 : 1);
    if (tag.name.isEmpty() || position < nameStart || position > nameStart + tag.name.size())
        return std::nullopt;
    return Tag{from + int(lt), int(gt) + 1, tag.name, nameStart, tag.end};
}

std::optional<Tag> PartnerOf(const Editor &editor, const Tag &tag)
{
    if (!tag.end && vocabulary::NeedsNoEndTag(tag.name))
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
        qsizetype lt = -1;
        qsizetype gt = -1;
        const Answer answer = PartnerIn(text, tag.name, !tag.end, whole || window == kFarthest, &lt,
                                        &gt);
        if (answer == Answer::None)
            return std::nullopt;
        if (answer == Answer::Found) {
            const TagText partner = ReadTag(text, lt, gt);
            return Tag{from + int(lt), int(gt - lt) + 1, partner.name,
                       from + int(lt) + (partner.end ? 2 : 1), partner.end};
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
