// The text store of documents with long lines and its undo history, checked against a plain
// copy of the text under random edits.
#include "editor/textstore.h"
#include "editor/undohistory.h"
#include "editor/utf8.h"

#include <QRandomGenerator>
#include <QTest>

class TestTextStore final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomEditsKeepTheIndex_data();
    void randomEditsKeepTheIndex();
    void positionsInsideCharacters();
    void countsOfAnyStretch();
    void longestLineGrows();
    void typingAndDeletingJoin();
    void savePointFollowsUndo();
};

namespace {

// Pieces of text in one-, two-, three- and four-byte characters, with line breaks.
const QString kPieces[] = {
    QStringLiteral("a"),  QStringLiteral("<p>"), QStringLiteral("é"),       QStringLiteral("€uro"),
    QStringLiteral("\n"), QStringLiteral("😀"),   QStringLiteral("x😀y\n\n"), QStringLiteral(" "),
};

// Draws count pieces, repeats allowed; zero gives an empty string. A piece may hold several
// characters, so the result is often longer than count.
QString RandomPiece(QRandomGenerator &random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += kPieces[random.bounded(int(std::size(kPieces)))];
    return text;
}

// Checks every position of the store against the text it should hold.
void CheckStore(const TextStore &store, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(store.bytes(0, store.size()), utf8);
    QCOMPARE(store.units(), text.size());
    QCOMPARE(store.lineCount(), text.count(QLatin1Char('\n')) + 1);
    qint64 byte = 0;
    qint64 character = 0;
    for (qsizetype unit = 0; unit <= text.size(); ++unit) {
        if (unit > 0 && text.at(unit - 1).isHighSurrogate())
            continue; // inside a pair: checked in positionsInsideCharacters
        QCOMPARE(store.byteAt(unit), byte);
        QCOMPARE(store.unitAt(byte), unit);
        // Characters, as screen readers count them: a pair is one.
        QCOMPARE(store.characterAt(byte), character);
        QCOMPARE(store.byteAtCharacter(character), byte);
        ++character;
        if (unit < text.size())
            byte += QStringView(text)
                        .mid(unit, text.at(unit).isHighSurrogate() ? 2 : 1)
                        .toUtf8()
                        .size();
    }
    qint64 start = 0;
    for (qint64 line = 0; line < store.lineCount(); ++line) {
        QCOMPARE(store.lineStart(line), start);
        const qint64 end = utf8.indexOf('\n', start);
        QCOMPARE(store.lineEnd(line), end < 0 ? utf8.size() : end);
        QCOMPARE(store.lineOf(start), line);
        start = end + 1;
    }
}

} // namespace

void TestTextStore::randomEditsKeepTheIndex_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<quint32>("seed");
    // The seeds are fixed, so a failing row fails again with the same edits. The u suffix matters:
    // the value must have the column's type, quint32.
    QTest::newRow("an entry every byte") << 1 << 1u;
    QTest::newRow("an entry every 7 bytes") << 7 << 2u;
    QTest::newRow("an entry every 64 bytes") << 64 << 3u;
}

void TestTextStore::randomEditsKeepTheIndex()
{
    QFETCH(int, spacing);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    TextStore store(spacing);
    QString text = RandomPiece(random, 60);
    store.assign(text.toUtf8().toStdString());
    CheckStore(store, text);
    for (int edit = 0; edit < 300; ++edit) {
        // A range between characters, replaced by up to 40 pieces (often nothing).
        auto boundary = [&](qsizetype unit) {
            // Steps back from the second half of a pair. In x😀y unit 2 becomes 1, so no edit
            // splits the character.
            return unit > 0 && unit < text.size() && text.at(unit).isLowSurrogate() ? unit - 1
                                                                                    : unit;
        };
        const qsizetype from = boundary(random.bounded(int(text.size()) + 1));
        // Every tenth edit may span up to 199 units, the others up to 7, cut off at the end of the
        // text. An empty range makes the edit a plain insertion.
        const qsizetype to = boundary(
            std::min<qsizetype>(text.size(), from + random.bounded(edit % 10 == 0 ? 200 : 8)));
        // One edit in three only deletes; the rest insert 1 to 39 pieces, as the upper bound is
        // exclusive.
        const QString with = random.bounded(3) == 0 ? QString()
                                                    : RandomPiece(random, random.bounded(1, 40));
        // The store takes two byte ends, QString a start and a length. Both ends are looked up
        // before the store changes.
        store.replace(store.byteAt(from), store.byteAt(std::max(from, to)),
                      with.toUtf8().toStdString());
        text.replace(from, std::max(from, to) - from, with);
        // The full check visits every position, so it runs on every 25th edit and the last one;
        // the unit count below is compared each time.
        if (edit % 25 == 0 || edit == 299)
            CheckStore(store, text);
        QCOMPARE(store.units(), text.size());
    }
    // Reading a range moves the gap; the text stays.
    const qint64 middle = store.size() / 2;
    // The second argument is a length, not an end: middle bytes starting at byte 1.
    QCOMPARE(QByteArray(store.range(1, middle), middle), text.toUtf8().mid(1, middle));
    CheckStore(store, text);
}

// The units, characters and breaks counted sixteen bytes at a time are those of the text, for
// stretches that start and end anywhere among characters, short and past the 4 KB after which
// the counts are added up.
void TestTextStore::countsOfAnyStretch()
{
    QRandomGenerator random(7);
    // Plain ASCII first: every byte of it a character, each count at its highest.
    const QString text = QString(5000, QLatin1Char('a')) + RandomPiece(random, 6000);
    const QByteArray utf8 = text.toUtf8();
    std::vector<qsizetype> bytesAt; // the byte each character boundary is at, by UTF-16 unit
    QList<qsizetype> units;
    for (qsizetype unit = 0, byte = 0; unit <= text.size(); ++unit) {
        if (unit > 0 && text.at(unit - 1).isHighSurrogate())
            continue;
        bytesAt.push_back(byte);
        units.push_back(unit);
        if (unit < text.size())
            byte += QStringView(text)
                        .mid(unit, text.at(unit).isHighSurrogate() ? 2 : 1)
                        .toUtf8()
                        .size();
    }
    const qsizetype last = qsizetype(bytesAt.size()) - 1;
    for (const auto &[from, to] : std::vector<std::pair<qsizetype, qsizetype>>{
             {0, last}, {1, last}, {3, 20}, {5, 6}, {0, 1700}, {2, 1750}, {13, last - 9}}) {
        const QStringView part = QStringView(text).mid(units[from], units[to] - units[from]);
        const utf8::Counts counts = utf8::Count(utf8.constData() + bytesAt[from],
                                                bytesAt[to] - bytesAt[from]);
        QCOMPARE(counts.units, part.size());
        QCOMPARE(counts.characters, qint64(part.toUcs4().size()));
        QCOMPARE(counts.breaks, qint64(part.count(QLatin1Char('\n'))));
    }
    QVERIFY(utf8.size() > 3 * 4096);
}

void TestTextStore::positionsInsideCharacters()
{
    TextStore store(2);
    // The literal is split because b is a hex digit and would be read as part of the escape before
    // it. Bytes: a at 0, the emoji at 1 to 4, b at 5, é at 6 and 7.
    store.assign("a\xF0\x9F\x98\x80"
                 "b\xC3\xA9");
    QCOMPARE(store.byteAt(2), 1); // inside the pair: its start
    QCOMPARE(store.byteAt(3), 5);
    QCOMPARE(store.byteAt(99), 8); // past the end
    QCOMPARE(store.characterStart(3), 1);
    QCOMPARE(store.characterAfter(1), 5);
    QCOMPARE(store.characterAfter(6), 8);
    // One unit for a and two for the emoji give 3.
    QCOMPARE(store.unitAt(3), 3); // a byte inside a character counts the character started
}

void TestTextStore::longestLineGrows()
{
    TextStore store(16);
    store.assign("one\ntwo\nthree");
    QCOMPARE(store.longestLine(), 5);
    // Inserted before "two", so the lines are now 3, 100, 300, 4 and 5 long.
    store.replace(4, 4, std::string(100, 'x') + "\n" + std::string(300, 'y') + "\nz");
    QCOMPARE(store.longestLine(), 300);
    // Byte 5 lies after the first x of the line starting at 4: 1 + 400 + 99 gives 500.
    store.replace(5, 5, std::string(400, 'q'));
    QCOMPARE(store.longestLine(), 500);
}

void TestTextStore::typingAndDeletingJoin()
{
    UndoHistory history;
    history.record({0, "", "a"}, UndoHistory::Kind::Typing);
    history.record({1, "", "b"}, UndoHistory::Kind::Typing);
    history.record({5, "", "c"}, UndoHistory::Kind::Typing); // elsewhere: a step of its own
    history.record({5, "c", ""}, UndoHistory::Kind::Deleting);
    history.record({1, "b", ""}, UndoHistory::Kind::Deleting); // not next to the last
    // Removed text joins in front, so deleting b and then a reads "ab" at position 0.
    history.record({0, "a", ""}, UndoHistory::Kind::Deleting); // Backspace before it
    history.begin();
    history.record({0, "", "<B>"}, UndoHistory::Kind::Command);
    history.record({3, "", "</B>"}, UndoHistory::Kind::Command);
    history.end();
    // Undo runs backwards through five steps: the command pair, "ab" deleted, c deleted, c typed,
    // "ab" typed.
    QCOMPARE(history.undo().changes.size(), 2u);
    const UndoHistory::Step &deleted = history.undo();
    QCOMPARE(deleted.changes.size(), 1u);
    QCOMPARE(deleted.changes[0].at, 0);
    QCOMPARE(deleted.changes[0].removed, QByteArray("ab"));
    history.undo();
    history.undo();
    const UndoHistory::Step &typed = history.undo();
    QCOMPARE(typed.changes[0].inserted, QByteArray("ab"));
    QVERIFY(!history.canUndo());
}

void TestTextStore::savePointFollowsUndo()
{
    UndoHistory history;
    history.record({0, "", "a"}, UndoHistory::Kind::Typing);
    history.setSavePoint();
    history.record({1, "", "b"}, UndoHistory::Kind::Typing); // never joins across a save
    QVERIFY(!history.atSavePoint());
    // One undo reaches the saved text only because b was kept as a separate step.
    history.undo();
    QVERIFY(history.atSavePoint());
    history.undo();
    history.record({0, "", "z"}, UndoHistory::Kind::Typing); // the saved text is out of reach
    // The history is one step deep again, as it was at the save, but with z instead of a; depth
    // alone must not count as the save point.
    QVERIFY(!history.atSavePoint());
    history.undo();
    QVERIFY(!history.atSavePoint());
    history.clear();
    QVERIFY(!history.canUndo() && !history.canRedo());
}

QTEST_APPLESS_MAIN(TestTextStore)
#include "tst_textstore.moc"
