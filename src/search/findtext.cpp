#include "search/findtext.h"

#include "editor/editor.h"
#include "platform/blanks.h"
#include "tags/insertion.h"

#include <QRegularExpressionMatchIterator>

#include <vector>

namespace {

// A word's characters as the editors see them: letters, digits, "_" and everything past ASCII.
bool IsWordCharacter(QChar c)
{
    return c.unicode() >= 0x80 || (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'_';
}

QRegularExpression::PatternOptions OptionsOf(const FindChoices &choices)
{
    QRegularExpression::PatternOptions options = QRegularExpression::MultilineOption;
    if (!choices.matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    return options;
}

} // namespace

Finder::Finder(const QString &what, const FindChoices &choices)
    : m_what(what)
    , m_choices(choices)
{
    if (what.isEmpty())
        return;
    if (choices.pattern) {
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
        if (c != u'\\' || i + 1 == replacement.size()) {
            result += c;
            continue;
        }
        const QChar next = replacement.at(++i);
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
        at += length - 1;
    }
    return matches;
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
    std::optional<Match> match = finder.find(editor, up ? start : start + 1);
    if (!match && finder.choices().wrap) {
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
    if (finder && finder->choices().pattern && finder->error().isEmpty()
        && editor.selectionLength() > 0) {
        ReplaceSelection(editor, finder->replacementFor(editor.selectedText(), trimmed));
        return;
    }
    ReplaceSelection(editor, trimmed);
}

int ReplaceAll(Editor &editor, const Finder &finder, const QString &replacement, bool inSelection)
{
    if (!finder.error().isEmpty())
        return -1;
    if (finder.what().isEmpty())
        return 0;
    const QString with = TrimBlanks(replacement);
    const int selectionStart = editor.selectionStart();
    const int selectionEnd = selectionStart + editor.selectionLength();
    const int from = inSelection ? selectionStart : 0;
    const int to = inSelection ? selectionEnd : editor.length();
    const QString text = editor.textAt(from, to - from);

    // The matches, as places in text, and for a pattern what each is replaced with.
    QStringList expanded;
    const std::vector<Match> matches = finder.matchesIn(text, &with, &expanded);
    if (matches.empty())
        return 0;

    // One undo step; the text around the matches is left as it is.
    std::vector<Editor::Replacement> replacements;
    replacements.reserve(matches.size());
    const int caret = selectionStart - from; // where the caret was, in text
    int caretAfter = caret;
    int grownInAll = 0;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const Match &match = matches[i];
        const QString &in = expanded.isEmpty() ? with : expanded.at(qsizetype(i));
        const int grown = int(in.size()) - match.length;
        if (match.start + match.length <= caret)
            caretAfter += grown;
        else if (match.start < caret)
            caretAfter = match.start + int(in.size()) + (caretAfter - caret);
        grownInAll += grown;
        replacements.push_back({from + match.start, match.length, in});
    }
    editor.replaceRanges(replacements);
    if (inSelection)
        editor.select(selectionStart, selectionEnd - selectionStart + grownInAll);
    else
        editor.setCaret(std::clamp(from + caretAfter, 0, editor.length()));
    return int(matches.size());
}
