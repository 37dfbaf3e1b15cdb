// Finding and replacing with the choices beyond the plain search, over the editor contract on
// each of the two text views: letter case, whole words, patterns with groups, up, wrapping,
// empty matches, characters past the basic plane, and Replace All as one undo step.
#include "editor/editor.h"
#include "search/findtext.h"

#include "bothviews.h"
#include "markedtext.h"

#include <QTest>

#include <memory>

// Qt Test runs the functions once for each row that initTestCase_data adds, so every case below is
// tried on each text view. In the marked texts "|" is the caret and "[...]" the selection;
// SetMarked puts them in the editor and Marked reads them back.
class TestFindText final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void init();
    void cleanup();

    void find_data();
    void find();
    void emptyMatchesMoveOn();
    void badPattern();
    void replaceAll_data();
    void replaceAll();

private:
    // Made new by init before each data row and dropped by cleanup, so no text, selection or undo
    // history passes from one row to the next.
    std::unique_ptr<Editor> m_editor;
};

namespace {

// "case" (ignore letter case), "words", "pattern", "up", "wrap", separated by blanks.
FindChoices ChoicesOf(const QString &words)
{
    FindChoices choices;
    const QStringList list = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The one choice that is turned round: letter case matters unless "case" is listed. So "words
    // case" gives whole words with case ignored, and an empty string gives a plain search that
    // keeps case.
    choices.matchCase = !list.contains(QLatin1String("case"));
    choices.wholeWords = list.contains(QLatin1String("words"));
    choices.pattern = list.contains(QLatin1String("pattern"));
    choices.up = list.contains(QLatin1String("up"));
    choices.wrap = list.contains(QLatin1String("wrap"));
    return choices;
}

} // namespace

void TestFindText::initTestCase_data()
{
    AddViewRows();
}

void TestFindText::init()
{
    m_editor = EditorOfRow();
}

void TestFindText::cleanup()
{
    m_editor.reset();
}

void TestFindText::find_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("choices");
    QTest::addColumn<bool>("next"); // Find Next, else Find
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("wrapped");
    // The texts are written as UTF-8 literals, so fromUtf8 is needed for the accented and
    // four-byte characters to arrive whole. wrapped may be left out where the search does not go
    // round.
    const auto row = [](const char *name, const char *before, const char *what, const char *choices,
                        bool next, const char *after, bool wrapped = false) {
        QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(what)
                            << QString::fromUtf8(choices) << next << QString::fromUtf8(after)
                            << wrapped;
    };
    // clang-format off
    row("letter case ignored", "|x Para", "para", "case", true, "x [Para]");
    // With no match the caret stays where it was.
    row("letter case kept", "|x Para", "para", "", true, "|x Para");
    // Find Next passes over a match that begins at the caret, so the first "cat" is not taken,
    // though it is a whole word; "concat" and "cats" fail as parts of longer words.
    row("whole words", "|cat concat cats cat", "cat", "words", true, "cat concat cats [cat]");
    row("whole words ignoring case", "|cat CAT", "cat", "words case", true, "cat [CAT]");
    row("a pattern with groups", "|a 12-34", "(\\d+)-(\\d+)", "pattern", true, "a [12-34]");
    row("a pattern ignoring case", "|x ABC", "a.c", "pattern case", true, "x [ABC]");
    row("a pattern in whole words", "|cats cat", "ca.", "pattern words", true, "cats [cat]");
    // The pattern reaches the finder as a backslash and an n, while the text holds a real line
    // break. Find, unlike Find Next, takes the match at the caret.
    row("a pattern over a line break", "|a\nb a\nb", "a\\nb", "pattern", false, "[a\nb] a\nb");
    row("lines begin with ^", "|xa\na", "^a", "pattern", true, "xa\n[a]");
    // Going up, the match already selected is not found again.
    row("up: the one before", "para para [para]", "para", "up", true, "para [para] para");
    row("up: none before", "[para] para", "para", "up", true, "[para] para");
    row("up with a pattern", "a1 a2 |a3", "a\\d", "pattern up", true, "a1 [a2] a3");
    // Find with up takes the last match in the text, even with the caret at its start.
    row("Find up: the last", "|para para", "para", "up", false, "para [para]");
    row("wrap down", "para [para]", "para", "wrap", true, "[para] para", true);
    row("wrap up", "[para] para", "para", "up wrap", true, "para [para]", true);
    // The search comes round to the match it set out from: the selection is unchanged, yet wrapped
    // is true.
    row("no wrap without a second match", "x [para]", "para", "wrap", true, "x [para]", true);
    row("two-byte letters ignoring case", "|\u00e9t\u00e9 \u00c9T\u00c9", "\u00c9t\u00e9", "case", true, "\u00e9t\u00e9 [\u00c9T\u00c9]");
    // The dot takes the "b" alone, and the selection must hold the character before it whole,
    // though QString stores that as two units.
    row("a four-byte character in a pattern", "|a\U0001F600b", "\U0001F600.", "pattern", false, "a[\U0001F600b]");
    // Going up, a match that ends right at the caret counts as before it.
    row("a four-byte character up", "\U0001F600x\U0001F600|", "\U0001F600", "up", true, "\U0001F600x[\U0001F600]");
    // clang-format on
}

void TestFindText::find()
{
    QFETCH(QString, before);
    QFETCH(QString, what);
    QFETCH(QString, choices);
    QFETCH(bool, next);
    QFETCH(QString, after);
    QFETCH(bool, wrapped);
    QVERIFY(SetMarked(*m_editor, before));
    const Finder finder(what, ChoicesOf(choices));
    QVERIFY(finder.error().isEmpty());
    // Only FindNext is given this, so it stays false in the rows that use Find.
    bool wentRound = false;
    if (next)
        FindNext(*m_editor, finder, &wentRound);
    else
        FindFirst(*m_editor, finder);
    QCOMPARE(Marked(*m_editor), after);
    QCOMPARE(wentRound, wrapped);
}

// A pattern that matches nothing at all steps on a character each time, and ends.
void TestFindText::emptyMatchesMoveOn()
{
    QVERIFY(SetMarked(*m_editor, QStringLiteral("|ab")));
    const Finder finder(QStringLiteral("x*"), ChoicesOf(QStringLiteral("pattern")));
    QStringList places;
    // From the start of "ab" the empty match at 0 is passed over, then those at 1 and 2 are given,
    // and the next call returns false. If a call found the same empty place again, this loop would
    // not end.
    while (FindNext(*m_editor, finder))
        places << Marked(*m_editor);
    QCOMPARE(places, QStringList({QStringLiteral("a|b"), QStringLiteral("ab|")}));
}

// "a(" does stand in the text, so a finder that fell back to a plain search would find it. An
// unusable pattern finds nothing, and ReplaceAll answers -1, which a caller can tell from the 0 of
// no matches.
void TestFindText::badPattern()
{
    QVERIFY(SetMarked(*m_editor, QStringLiteral("|a(b")));
    const Finder finder(QStringLiteral("a("), ChoicesOf(QStringLiteral("pattern")));
    QVERIFY(finder.error().contains(QStringLiteral("cannot be used")));
    QVERIFY(!FindNext(*m_editor, finder));
    QCOMPARE(ReplaceAll(*m_editor, finder, QStringLiteral("x"), false), -1);
    QCOMPARE(Marked(*m_editor), QStringLiteral("|a(b"));
}

void TestFindText::replaceAll_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("choices");
    QTest::addColumn<bool>("inSelection");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("count");
    const auto row = [](const char *name, const char *before, const char *what, const char *with,
                        const char *choices, bool inSelection, const char *after, int count) {
        QTest::newRow(name) << QString::fromUtf8(before) << QString::fromUtf8(what)
                            << QString::fromUtf8(with) << QString::fromUtf8(choices) << inSelection
                            << QString::fromUtf8(after) << count;
    };
    // clang-format off
    row("letter case kept", "|a cat, a Cat", "cat", "dog", "", false, "|a dog, a Cat", 1);
    row("letter case ignored", "|a cat, a Cat", "cat", "dog", "case", false, "|a dog, a dog", 2);
    // An underscore belongs to a word, so cat_x is left alone and the count is 2.
    row("whole words", "|cat concat cat_x cat", "cat", "dog", "words", false, "|dog concat cat_x dog", 2);
    row("groups", "|12-34 5-6", "(\\d+)-(\\d+)", "\\2-\\1", "pattern", false, "|34-12 6-5", 2);
    // After the C++ escapes the replacement is \n\\, which puts in a line break and one backslash.
    row("a line break and a backslash put in", "|a;b", ";", "\\n\\\\", "pattern", false, "|a\n\\b", 1);
    // The empty matches at 0, 1 and 2 each get one dash. The caret, standing on the first, ends up
    // after it.
    row("empty matches, once each", "|ab", "x*", "-", "pattern", false, "-|a-b-", 3);
    row("across lines", "|a\nb a\nb", "a\\nb", "c", "pattern", false, "|c c", 2);
    // The first replacement is two letters longer, so the caret moves from 4 to 6 and still stands
    // before the second word.
    row("the caret keeps its place", "cat |cat", "cat", "tiger", "", false, "tiger |tiger", 2);
    row("a caret in a match goes after it", "ca|t x", "cat", "tiger", "", false, "tiger| x", 1);
    // The selection shrinks with its text and goes on covering the same part; the words outside it
    // are kept.
    row("only in the selection", "two\n[two two\ntwo] two", "two", "2", "", true, "two\n[2 2\n2] two", 3);
    row("none", "|abc", "x", "y", "", false, "|abc", 0);
    // " + " is put in as "+".
    row("the replacement's end blanks go", "|a-b", "-", " + ", "", false, "|a+b", 1);
    row("four-byte characters", "|\U0001F600a\U0001F600", "\U0001F600", "x", "", false, "|xax", 2);
    // ß is not taken as equal to SS, so only the second word matches.
    row("case ignored in ASCII letters beside others", "|Stra\u00dfe STRASSE", "strasse", "x", "case", false, "|Stra\u00dfe x", 1);
    row("case ignored in letters past ASCII", "|\u00c9t\u00e9 \u00e9t\u00c9", "\u00e9t\u00e9", "\U0001F600", "case", false, "|\U0001F600 \U0001F600", 2);
    // é counts as a letter of a word, so just the "a" standing alone is whole.
    row("whole words beside letters past ASCII", "|\u00e9a a a\u00e9", "a", "b", "words", false, "|\u00e9a b a\u00e9", 1);
    // The caret has to follow in whichever unit a view counts: from 9 to 5 in UTF-16 units, from
    // 11 to 9 in UTF-8 bytes.
    row("the caret after characters that change size", "caf\u00e9 caf\u00e9|", "caf\u00e9", "\U0001F600", "", false, "\U0001F600 \U0001F600|", 2);
    row("a pattern over characters past ASCII", "|ab\u00e9t\u00e8 \U0001F600t!", "(.)t(.)", "\\2t\\1", "pattern", false, "|ab\u00e8t\u00e9 !t\U0001F600", 2);
    // The start of the "b" line lies on the selection's first edge and counts; the start of the
    // "d" line is past its end and does not. The selection grows to take in the first mark.
    row("empty matches at a selection's ends", "a\n[b\nc]\nd", "^", ">", "pattern", true, "a\n[>b\n>c]\nd", 2);
    // clang-format on
}

void TestFindText::replaceAll()
{
    QFETCH(QString, before);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(QString, choices);
    QFETCH(bool, inSelection);
    QFETCH(QString, after);
    QFETCH(int, count);
    QVERIFY(SetMarked(*m_editor, before));
    // Setting the text may itself leave something to undo; with the history cleared, what canUndo
    // tells below comes from ReplaceAll alone.
    m_editor->clearHistory();
    const QString text = m_editor->text();
    QCOMPARE(ReplaceAll(*m_editor, Finder(what, ChoicesOf(choices)), with, inSelection), count);
    QCOMPARE(Marked(*m_editor), after);
    // One undo step takes it all back.
    QCOMPARE(m_editor->canUndo(), count > 0);
    if (count > 0) {
        m_editor->undo();
        QCOMPARE(m_editor->text(), text);
        // Nothing is left to undo after one undo, so the replacements made a single step, however
        // many there were.
        QVERIFY(!m_editor->canUndo());
    }
}

QTEST_MAIN(TestFindText)
#include "tst_findtext.moc"
