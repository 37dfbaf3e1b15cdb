/*
 * Searches an editor's text and replaces what was found, by two main routes. A plain text goes to
 * the editor's own search or, for replacing all, to a scan of the UTF-8 bytes; a pattern, or a
 * text with characters past ASCII and case ignored, is matched in a UTF-16 copy. The Finder
 * constructor settles the route, and later calls read it from m_choices.pattern and
 * m_literalInCopy. The free functions at the end work out where to start, ask the Finder for
 * places and change the editor. Match counts UTF-16 units while Editor::Replacement counts bytes,
 * so the two must not be mixed.
 */
#include "search/findtext.h"

#include "editor/editor.h"
#include "editor/linebreaks.h"
#include "platform/blanks.h"
#include "tags/insertion.h"

#include <QRegularExpressionMatchIterator>

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A word's characters as the editors see them: letters, digits, "_" and everything past ASCII.
bool IsWordCharacter(QChar c)
{
    return c.unicode() >= 0x80 || (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'_';
}

// The same for a byte of UTF-8: every byte of a character past ASCII counts as a letter.
bool IsWordByte(char c)
{
    // Where char is signed, bytes from 0x80 up are negative and would fail the test below without
    // this cast.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
           || u == '_';
}

// How many bytes text takes in UTF-8.
qint64 Utf8Length(QStringView text)
{
    qint64 bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // The lengths follow from the code point: "a", "é" and "€" take 1, 2 and 3 bytes, so the
        // three together give 6.
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // A surrogate pair is one character of four bytes; the extra step skips its second
            // half, which would otherwise be counted again.
            bytes += 4;
            ++i;
        } else {
            // A surrogate without its partner ends up here too and counts as three bytes.
            bytes += 3;
        }
    }
    return bytes;
}

QRegularExpression::PatternOptions OptionsOf(const FindChoices &choices)
{
    // Multiline lets "^" and "$" match at each line rather than only at the ends of the whole
    // text. A text escaped to stand for itself has no anchors, so the option makes no difference
    // to it.
    QRegularExpression::PatternOptions options = QRegularExpression::MultilineOption;
    if (!choices.matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    return options;
}

} // namespace

// Changes one byte into one byte and leaves those of multi-byte characters alone, so a folded copy
// keeps its length and an offset found in it holds for the original as well.
char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Sixteen places at a time are tried against what's first and last bytes, and only those where
// both agree are compared whole: several times glibc's memmem on HTML, where "<" and letters
// abound.
const char *FindBytes(const char *at, const char *end, const char *what, std::size_t k)
{
#if defined(__SSE2__)
    if (k >= 2) {
        const __m128i first = _mm_set1_epi8(what[0]);
        const __m128i last = _mm_set1_epi8(what[k - 1]);
        // The second load reads up to at + k + 14, so k + 15 bytes must remain. For k = 3 that
        // means 18: the loads cover bytes 0 to 15 and 2 to 17.
        while (end - at >= std::ptrdiff_t(k + 15)) {
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
            const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + k - 1));
            unsigned both = unsigned(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi8(first, starts), _mm_cmpeq_epi8(last, ends))));
            // Each set bit is a place where first and last byte agree, lowest place first, so the
            // first one confirmed is the earliest occurrence. The comparison leaves out the two
            // bytes already known to match, hence k - 2.
            while (both != 0) {
                const int place = __builtin_ctz(both);
                if (std::memcmp(at + place + 1, what + 1, k - 2) == 0)
                    return at + place;
                // Clears the lowest set bit, moving on to the next candidate: 0b10100 becomes
                // 0b10000.
                both &= both - 1;
            }
            at += 16;
        }
    }
#endif
    if (at >= end)
        return nullptr;
    // Takes the tail too short for a full step, and the whole range when k is 1 or SSE2 is not
    // there.
    return static_cast<const char *>(memmem(at, std::size_t(end - at), what, k));
}

Finder::Finder(const QString &what, const FindChoices &choices)
    : m_what(what)
    , m_choices(choices)
{
    if (what.isEmpty())
        return;
    if (choices.pattern) {
        // The group keeps alternatives together: "cat|dog" must become \b(?:cat|dog)\b, as without
        // it each \b would bind to one alternative only. It captures nothing, so the numbers of
        // the pattern's own groups do not shift and \1 in a replacement still means the first of
        // them.
        const QString pattern = choices.wholeWords ? QStringLiteral("\\b(?:%1)\\b").arg(what)
                                                   : what;
        m_pattern = QRegularExpression(pattern, OptionsOf(choices));
    } else if (!choices.matchCase && std::any_of(what.begin(), what.end(), [](QChar c) {
                   return c.unicode() >= 0x80;
               })) {
        // Scintilla folds the case of ASCII letters alone: a text with others is looked for in
        // a copy, as a pattern that stands for itself.
        m_pattern = QRegularExpression(QRegularExpression::escape(what), OptionsOf(choices));
        m_literalInCopy = true;
    }
}

QString Finder::error() const
{
    // Only a pattern the user wrote can be at fault here; for plain texts and an empty search the
    // answer is empty, and the callers take that as leave to go on.
    if (!m_choices.pattern || m_what.isEmpty() || m_pattern.isValid())
        return QString();
    return QObject::tr("The pattern cannot be used: %1 (at %2)")
        .arg(m_pattern.errorString())
        .arg(m_pattern.patternErrorOffset());
}

const QString &Finder::textOf(const Editor &editor) const
{
    // A pattern is matched in a copy of the text, made again only once the text changed.
    if (m_copied.data() != &editor || m_copiedCount != editor.changeCount()) {
        m_copy = editor.text();
        m_copied = &editor;
        m_copiedCount = editor.changeCount();
    }
    return m_copy;
}

bool Finder::wholeWordAt(const QString &text, qsizetype at, qsizetype length) const
{
    if (!m_choices.wholeWords)
        return true;
    // An edge fails only when the characters on both its sides belong to words. "cat" in "concat"
    // fails at its start, between "n" and "c", while "+b" in "a+b" passes there because "+" is no
    // word character.
    const bool startsWord = at == 0 || !IsWordCharacter(text.at(at - 1))
                            || !IsWordCharacter(text.at(at));
    const qsizetype end = at + length;
    const bool endsWord = end >= text.size() || !IsWordCharacter(text.at(end))
                          || !IsWordCharacter(text.at(end - 1));
    return startsWord && endsWord;
}

std::optional<Match> Finder::find(const Editor &editor, int from) const
{
    if (m_what.isEmpty() || !error().isEmpty())
        return std::nullopt;
    if (!m_choices.pattern && !m_literalInCopy) {
        // FindNext asks from one past the selection's start, which lies beyond the text when the
        // caret is at its end.
        if (!m_choices.up && from > editor.length())
            return std::nullopt;
        Editor::FindOptions options;
        options.matchCase = m_choices.matchCase;
        options.wholeWords = m_choices.wholeWords;
        options.backward = m_choices.up;
        const int at = editor.find(m_what, from, options);
        if (at < 0)
            return std::nullopt;
        return Match{at, int(m_what.size())};
    }
    const QString &text = textOf(editor);
    // A literal text in whole words takes the matches that stand as words.
    const auto stands = [&](const QRegularExpressionMatch &found) {
        return !m_literalInCopy || wholeWordAt(text, found.capturedStart(), found.capturedLength());
    };
    if (!m_choices.up) {
        if (from > text.size())
            return std::nullopt;
        // Starting at an offset, instead of matching in a cut-off text, lets "^", "\b" and
        // lookbehinds still see what comes before from.
        QRegularExpressionMatchIterator matches = m_pattern.globalMatch(text, from);
        while (matches.hasNext()) {
            const QRegularExpressionMatch found = matches.next();
            if (stands(found))
                return Match{int(found.capturedStart()), int(found.capturedLength())};
        }
        return std::nullopt;
    }
    // Up: the last match that starts before from.
    std::optional<Match> last;
    // Expressions are matched forwards only, so searching up walks all matches from the start and
    // keeps the latest that stands. With matches at 2, 8 and 15 and from = 10, the one at 15 ends
    // the loop and 8 is returned.
    QRegularExpressionMatchIterator matches = m_pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch found = matches.next();
        if (found.capturedStart() >= from)
            break;
        if (stands(found))
            last = Match{int(found.capturedStart()), int(found.capturedLength())};
    }
    return last;
}

namespace {

// replacement with \0 to \9 standing for the match and its groups, \n, \t and \\ for a line
// break, a tab and a backslash.
QString Expand(const QRegularExpressionMatch &found, const QString &replacement)
{
    QString result;
    result.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == replacement.size()) {
            result += c;
            continue;
        }
        const QChar next = replacement.at(++i);
        // One digit is read, so "\12" is group 1 followed by "2". A group that took no part in the
        // match gives an empty text. With groups "a" and "b", "\2-\1" becomes "b-a".
        if (next.unicode() >= u'0' && next.unicode() <= u'9')
            result += found.captured(next.unicode() - u'0');
        else if (next == u'n')
            result += u'\n';
        else if (next == u't')
            result += u'\t';
        else
            result += next;
    }
    return result;
}

} // namespace

QString Finder::replacementFor(const QString &matched, const QString &replacement) const
{
    if (!m_choices.pattern || m_literalInCopy)
        return replacement;
    // The groups are not kept from the search, so the matched text is matched once more from its
    // first character to get them back. Should it not match on its own, \0 to \9 come out empty
    // and the rest of the replacement stays.
    return Expand(m_pattern.match(matched, 0, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption),
                  replacement);
}

std::vector<Match> Finder::matchesIn(const QString &text, const QString *replacement,
                                     QStringList *expanded) const
{
    std::vector<Match> matches;
    if (m_what.isEmpty() || !error().isEmpty())
        return matches;
    // Just this branch fills expanded, one entry for each match in the same order; replacementsIn
    // relies on both, pairing them by index and taking an empty list to mean one common
    // replacement.
    if (m_choices.pattern) {
        QRegularExpressionMatchIterator found = m_pattern.globalMatch(text);
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            matches.push_back({int(match.capturedStart()), int(match.capturedLength())});
            if (replacement && expanded)
                *expanded << Expand(match, *replacement);
        }
        return matches;
    }
    const Qt::CaseSensitivity sensitivity = m_choices.matchCase ? Qt::CaseSensitive
                                                                : Qt::CaseInsensitive;
    const qsizetype length = m_what.size();
    for (qsizetype at = text.indexOf(m_what, 0, sensitivity); at >= 0;
         at = text.indexOf(m_what, at + 1, sensitivity)) {
        if (!wholeWordAt(text, at, length))
            continue;
        matches.push_back({int(at), int(length)});
        // Together with the loop's own at + 1 this goes on right behind the match. "aa" in "aaaa"
        // is found at 0, at becomes 1, the next search starts at 2, and the matches are 0 and 2. A
        // place refused as no whole word moves on by a single character instead.
        at += length - 1;
    }
    return matches;
}

std::vector<Editor::Replacement> Finder::replacementsIn(QByteArray text,
                                                        const QString &replacement) const
{
    std::vector<Editor::Replacement> replacements;
    if (m_what.isEmpty() || !error().isEmpty())
        return replacements;
    if (!m_choices.pattern && !m_literalInCopy) {
        // A plain text: looked for in the bytes, with no UTF-16 copy either way.
        const QByteArray with = NormaliseLineBreaks(replacement).toUtf8();
        QByteArray what = m_what.toUtf8();
        if (!m_choices.matchCase) {
            // Holding ASCII letters alone (or m_literalInCopy would be set), the text matches
            // the same stretches of a copy with every ASCII letter small.
            std::transform(what.begin(), what.end(), what.begin(), FoldAscii);
            // text came by value, so folding it leaves the caller's bytes untouched; only offsets
            // are taken from it afterwards, never content.
            std::transform(text.begin(), text.end(), text.begin(), FoldAscii);
        }
        const char *bytes = text.constData();
        const std::size_t size = std::size_t(text.size());
        const std::size_t length = std::size_t(what.size());
        std::size_t at = 0;
        // Written as a sum because the sizes are unsigned: size - length would wrap to a huge
        // number when the text is shorter than what is sought.
        while (at + length <= size) {
            const char *found = FindBytes(bytes + at, bytes + size, what.constData(), length);
            if (!found)
                break;
            const std::size_t start = std::size_t(found - bytes);
            const std::size_t end = start + length;
            // The byte counterpart of wholeWordAt. For "cat" in "cat concat", start 0 passes,
            // since a blank follows; start 7 is refused, since "n" comes before it.
            const bool standsAlone
                = !m_choices.wholeWords
                  || ((start == 0 || !IsWordByte(bytes[start - 1]) || !IsWordByte(bytes[start]))
                      && (end == size || !IsWordByte(bytes[end]) || !IsWordByte(bytes[end - 1])));
            if (!standsAlone) {
                // Just one byte on, as a later occurrence overlapping the refused one may still
                // stand alone.
                at = start + 1;
                continue;
            }
            replacements.push_back({qint64(start), qint64(length), with});
            at = end;
        }
        return replacements;
    }
    // Anything else in a copy: its places turned into bytes as the matches go by.
    const QString copy = QString::fromUtf8(text);
    // The bytes are not needed once decoded, so this reference to them is dropped before the
    // matches are gathered.
    text = QByteArray();
    QStringList expanded;
    const std::vector<Match> matches = matchesIn(copy, &replacement, &expanded);
    // Without expanded texts each match gets the same replacement, converted here once.
    const QByteArray with = expanded.isEmpty() ? NormaliseLineBreaks(replacement).toUtf8()
                                               : QByteArray();
    replacements.reserve(matches.size());
    qint64 byte = 0;
    qsizetype unit = 0;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const Match &match = matches[i];
        // byte and unit mark the same place in the two encodings, and only the stretch since the
        // previous match is measured, which keeps the whole conversion to one pass. In "éaéa" the
        // matches of "a" are at units 1 and 3: "é" adds 2 bytes, then "aé" adds 3, giving bytes 2
        // and 5. The matches must come in ascending order, or the slice would get a negative
        // length.
        byte += Utf8Length(QStringView(copy).sliced(unit, match.start - unit));
        unit = match.start;
        replacements.push_back(
            {byte, Utf8Length(QStringView(copy).sliced(match.start, match.length)),
             expanded.isEmpty() ? with : NormaliseLineBreaks(expanded.at(qsizetype(i))).toUtf8()});
    }
    return replacements;
}

bool FindFirst(Editor &editor, const Finder &finder)
{
    const std::optional<Match> match = finder.find(editor,
                                                   finder.choices().up ? editor.length() : 0);
    if (!match)
        return false;
    editor.select(match->start, match->length);
    return true;
}

bool FindFirst(Editor &editor, const QString &what)
{
    return FindFirst(editor, Finder(what, FindChoices()));
}

bool FindNext(Editor &editor, const Finder &finder, bool *wrapped)
{
    if (wrapped)
        *wrapped = false;
    const bool up = finder.choices().up;
    const int start = editor.selectionStart();
    // One past the start, not past the end, so that the current match is not found again but one
    // overlapping it is: with "aa" selected at 0 in "aaa", the next is at 1.
    std::optional<Match> match = finder.find(editor, up ? start : start + 1);
    if (!match && finder.choices().wrap) {
        // Goes over the whole text again, so a sole match already selected is found once more and
        // counts as wrapped.
        match = finder.find(editor, up ? editor.length() : 0);
        if (match && wrapped)
            *wrapped = true;
    }
    if (!match)
        return false;
    editor.select(match->start, match->length);
    return true;
}

bool FindNext(Editor &editor, const QString &what)
{
    return FindNext(editor, Finder(what, FindChoices()));
}

QString NotFoundMessage(const QString &what)
{
    return what + QStringLiteral(" Not Found, Possible Cause End of Document");
}

void ReplaceFound(Editor &editor, const QString &replacement, const Finder *finder)
{
    const QString trimmed = TrimBlanks(replacement);
    // Groups have a meaning only for a usable pattern with something selected; otherwise the
    // replacement goes in literally, backslashes included.
    if (finder && finder->choices().pattern && finder->error().isEmpty()
        && editor.selectionLength() > 0) {
        ReplaceSelection(editor, finder->replacementFor(editor.selectedText(), trimmed));
        return;
    }
    ReplaceSelection(editor, trimmed);
}

int ReplaceAll(Editor &editor, const Finder &finder, const QString &replacement, bool inSelection)
{
    // Tested before the empty result below, since replacementsIn returns nothing for a bad pattern
    // too and the caller could not tell -1 from 0.
    if (!finder.error().isEmpty())
        return -1;
    if (finder.what().isEmpty())
        return 0;
    const int selectionStart = editor.selectionStart();
    // Editor positions are turned into bytes here, because the search and the replacing below both
    // work on UTF-8 offsets. The matches are counted from the start of the stretch handed over,
    // hence from is added to each afterwards.
    const qint64 from = inSelection ? editor.utf8Position(selectionStart) : 0;
    const qint64 to = inSelection ? editor.utf8Position(selectionStart + editor.selectionLength())
                                  : editor.utf8Length();
    std::vector<Editor::Replacement> replacements = finder.replacementsIn(
        editor.utf8At(from, to - from), TrimBlanks(replacement));
    if (replacements.empty())
        return 0;
    for (Editor::Replacement &each : replacements)
        each.start += from;
    // One undo step; the text around the matches is left as it is, and the selection with it:
    // a selection searched in covers what it held.
    editor.replaceRanges(replacements);
    if (!inSelection)
        editor.setCaret(editor.selectionStart());
    return int(replacements.size());
}
