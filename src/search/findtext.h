#pragma once

#include "editor/editor.h"

#include <QPointer>
#include <QRegularExpression>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// Find and replace over the editor contract. By default searches go forward, compare
// characters exactly (capitals and small letters differ) and never wrap around to the start;
// the choices widen that. Positions are the editor's own characters, so a match is selected
// whole whatever it holds.

struct FindChoices {
    bool matchCase = true;
    bool wholeWords = false;
    bool pattern = false; // a regular expression (QRegularExpression's), "^" and "$" per line
    bool up = false;
    bool wrap = false;
};

// An ASCII capital as its small letter; every other byte as it is.
char FoldAscii(char c);
// Where the k bytes of what first occur from at on, before end, or nullptr.
const char *FindBytes(const char *at, const char *end, const char *what, std::size_t k);

// A stretch of the text, in the editor's characters.
struct Match {
    int start = 0;
    int length = 0;
    friend bool operator==(const Match &, const Match &) = default;
};

// A search text with its choices, ready to look in any editor: a pattern is compiled once, and
// the copy of the text a pattern is matched in is kept while the text stays the same.
class Finder
{
public:
    Finder(const QString &what, const FindChoices &choices);

    const QString &what() const { return m_what; }
    const FindChoices &choices() const { return m_choices; }
    // Why the search cannot be made (a pattern that does not compile); empty when it can.
    QString error() const;

    // The first match that starts at or after from; searching up, the last one that starts
    // before from. An empty search text matches nowhere; a pattern may match nothing at all
    // (an empty match).
    std::optional<Match> find(const Editor &editor, int from) const;
    // Every match in text, in order, none overlapping (an empty match once at each place);
    // with a replacement, what each is replaced with goes to expanded (for a pattern; a plain
    // text is replaced by the replacement as it stands). Safe on any thread.
    std::vector<Match> matchesIn(const QString &text, const QString *replacement = nullptr,
                                 QStringList *expanded = nullptr) const;

    // Every match in text (UTF-8, line breaks "\n"), in order and none overlapping, as
    // stretches of its bytes, each with what replaces it (see replacementFor). A plain text
    // is looked for in the bytes themselves (its case folded in ASCII letters alone, as the
    // editor's own search does), anything else in a UTF-16 copy.
    std::vector<Editor::Replacement> replacementsIn(QByteArray text,
                                                    const QString &replacement) const;

    // What a match is replaced with: replacement as it stands, or for a pattern with \0 to \9
    // standing for the match and its groups, \n, \t and \\ for a line break, a tab and "\".
    QString replacementFor(const QString &matched, const QString &replacement) const;

private:
    const QString &textOf(const Editor &editor) const;
    bool wholeWordAt(const QString &text, qsizetype at, qsizetype length) const;

    QString m_what;
    FindChoices m_choices;
    QRegularExpression m_pattern; // for a pattern, or a text with a choice Scintilla lacks
    bool m_literalInCopy = false; // m_pattern is the text itself, looked for in a copy
    // The editor the copy is of: a guarded pointer, so that another editor made where a closed
    // one was is not taken for it.
    mutable QPointer<const Editor> m_copied;
    mutable quint64 m_copiedCount = 0;
    mutable QString m_copy;
};

// Selects the first occurrence in the whole text (searching up, the last); false (and
// nothing changed) when there is none. An empty search text occurs nowhere.
bool FindFirst(Editor &editor, const Finder &finder);
bool FindFirst(Editor &editor, const QString &what);

// Selects the next occurrence that starts after the start of the selection (a match right at
// the caret is skipped), or searching up the last one that starts before it; false (and
// nothing changed) when there is none before the end. With wrap around the search goes on
// from the other end, and wrapped says it did.
bool FindNext(Editor &editor, const Finder &finder, bool *wrapped = nullptr);
bool FindNext(Editor &editor, const QString &what);

// What "Find Next" says when it reaches the end.
QString NotFoundMessage(const QString &what);

// Replaces the selection (or inserts at the caret) with the replacement, without the blanks
// at its ends. With a pattern the selection matches whole, its groups stand in for \1 to \9.
void ReplaceFound(Editor &editor, const QString &replacement, const Finder *finder = nullptr);

// Replaces every match in the text, or in the selection (inSelection), with the replacement
// (without the blanks at its ends, as ReplaceFound) as one undo step; the caret keeps its
// place among the text around it, a selection searched in covers what it held. The number of
// matches replaced; -1 when the search cannot be made.
int ReplaceAll(Editor &editor, const Finder &finder, const QString &replacement, bool inSelection);
