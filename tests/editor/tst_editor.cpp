// The editor contract as the document window and the commands use it, on each of the two text
// views: the one for most texts, and the one for texts with lines too long to lay out whole.
#include "editor/editor.h"
#include "editor/foldlevels.h"
#include "editor/htmlstyler.h"
#include "editor/scintillaview.h"
#include "editor/spanview.h"
#include "editor/textviewaccessible.h"

#include "bothviews.h"
#include "markedtext.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

class TestEditor final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void init();
    void cleanup();

    void loadedTextIsFreshStart();
    void replacedRangesAreOneStep();
    void modifiedFollowsUndo();
    void changesAreCountedAndTold();
    void utf8PiecesMakeTheText();
    void find_data();
    void find();
    void insertKeySwitchesOverwrite();
    void lineSeparatorStaysACharacter();
    void utf16Positions_data();
    void utf16Positions();
    void positionsNearTheEndOfALargeDocument();
    void longLineEditedAtItsEnd();
    void inputMethodQueries();
    void accessibleTextInCharacters();
    void htmlStyles_data();
    void htmlStyles();
    void onlyWhatIsShownIsColoured();
    void shortRuns_data();
    void shortRuns();
    void longLineKeepsItsColoursThroughEdits();
    void tabIndentsSelectedLines();
    void wordsPastAscii();
    void undoStepsAlike_data();
    void undoStepsAlike();
    void dragByWordsStopsAtTheWord();
    void keysNoMenuNamesDoNothing();
    void ctrlWithASignTypesNothing();
    void foldLevels_data();
    void foldLevels();
    void foldAndUnfold();
    void wrappingBreaksLongLines();
    void wrappedRowsFollowEdits();
    void enterKeepsTheIndentation_data();
    void enterKeepsTheIndentation();
    void zoomShowsTheTextLarger();
    void linesAndColumns_data();
    void linesAndColumns();
    void toldChangesMakeTheText();
    void problemMarksGoWithAnEditOfTheirLine();
    void farIntoALongLine_data();
    void farIntoALongLine();
    void longLineScrollsSideways();
    void longLineColoursAfterADeepEdit();
    void viewFollowsTheLongestLine();
    void largeTextGoesToTheLongLineView();
    void viewFollowsEdits_data();
    void viewFollowsEdits();
    void undoAcrossASwitch();

private:
    std::unique_ptr<Editor> m_editor;
};

void TestEditor::initTestCase_data()
{
    AddViewRows();
}

void TestEditor::init()
{
    m_editor = EditorOfRow();
}

// Skips a test of how Scintilla's view is driven, or of what is not a view's at all.
#define SCINTILLA_ONLY()                                                                           \
    do {                                                                                           \
        QFETCH_GLOBAL(bool, spans);                                                                \
        if (spans)                                                                                 \
            QSKIP("Scintilla's view only");                                                        \
    } while (false)

void TestEditor::cleanup()
{
    m_editor.reset();
}

void TestEditor::loadedTextIsFreshStart()
{
    QTest::keyClicks(m_editor->widget(), QStringLiteral("typed"));
    QVERIFY(m_editor->canUndo());
    QSignalSpy undo(m_editor.get(), &Editor::undoAvailable);
    m_editor->loadText(QStringLiteral("one\ntwo"));
    QCOMPARE(Marked(*m_editor), QStringLiteral("|one\ntwo"));
    QVERIFY(!m_editor->canUndo());
    QVERIFY(!m_editor->isModified());
    QCOMPARE(undo.size(), 1);
    QCOMPARE(undo[0][0].toBool(), false);
}

void TestEditor::replacedRangesAreOneStep()
{
    // In bytes: the face takes four. The selection (the "b") moves with the text around it.
    m_editor->loadText(QStringLiteral("a \U0001F600 b\nc"));
    QVERIFY(m_editor->select(5, 1));
    m_editor->replaceRanges({{0, 1, "xy"}, {2, 4, ""}, {9, 1, "z\n"}});
    QCOMPARE(m_editor->text(), QStringLiteral("xy  b\nz\n"));
    QCOMPARE(m_editor->selectedText(), QStringLiteral("b"));
    m_editor->undo();
    QCOMPARE(m_editor->text(), QStringLiteral("a \U0001F600 b\nc"));
    QVERIFY(!m_editor->canUndo());
}

void TestEditor::modifiedFollowsUndo()
{
    m_editor->loadText(QStringLiteral("abc"));
    QSignalSpy modified(m_editor.get(), &Editor::modifiedChanged);
    QTest::keyClicks(m_editor->widget(), QStringLiteral("x"));
    QVERIFY(m_editor->isModified());
    m_editor->undo();
    QVERIFY(!m_editor->isModified());
    QCOMPARE(modified.size(), 2);
    m_editor->redo();
    m_editor->setModified(false);
    m_editor->clearHistory();
    QVERIFY(!m_editor->canUndo());
    QCOMPARE(m_editor->text(), QStringLiteral("xabc"));
}

void TestEditor::find_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("found");
    // "<P>para</P>\n<p>Para part</p>"
    QTest::newRow("first from the start") << "para" << 0 << false << false << false << 3;
    QTest::newRow("next after a match") << "para" << 4 << false << false << false << 15;
    QTest::newRow("case matters") << "Para" << 0 << true << false << false << 15;
    QTest::newRow("case matters, on a later line") << "p>" << 5 << true << false << false << 13;
    QTest::newRow("whole words only") << "par" << 0 << false << true << false << -1;
    QTest::newRow("part of a word") << "par" << 16 << false << false << false << 20;
    QTest::newRow("backward from the end") << "<p>" << 28 << false << false << true << 12;
    QTest::newRow("not there") << "<TABLE>" << 0 << false << false << false << -1;
    QTest::newRow("from past the end") << "p" << 100 << false << false << false << -1;
}

void TestEditor::find()
{
    QFETCH(QString, what);
    QFETCH(int, from);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    QFETCH(bool, backward);
    QFETCH(int, found);
    m_editor->loadText(QStringLiteral("<P>para</P>\n<p>Para part</p>"));
    QCOMPARE(m_editor->find(what, from, {matchCase, wholeWords, backward}), found);
    // Looking moves nothing.
    QCOMPARE(Marked(*m_editor).indexOf(QLatin1Char('|')), 0);
}

void TestEditor::insertKeySwitchesOverwrite()
{
    m_editor->loadText(QStringLiteral("abc"));
    QTest::keyClick(m_editor->widget(), Qt::Key_Insert);
    QVERIFY(m_editor->overwriteMode());
    QTest::keyClicks(m_editor->widget(), QStringLiteral("x"));
    QCOMPARE(m_editor->text(), QStringLiteral("xbc"));
    m_editor->setOverwriteMode(false);
    QTest::keyClicks(m_editor->widget(), QStringLiteral("y"));
    QCOMPARE(m_editor->text(), QStringLiteral("xybc"));
}

void TestEditor::lineSeparatorStaysACharacter()
{
    // U+2028 in a file is no line break of the file: saving must write it back as it was.
    m_editor->loadText(QStringLiteral("a\u2028b\nc"));
    QCOMPARE(m_editor->text(), QStringLiteral("a\u2028b\nc"));
    // Nor are the paragraph separator and the two noncharacters a text widget may use.
    const QString group = QStringLiteral("x\u2028\u2029\uFDD0\uFDD1y");
    m_editor->setText(group);
    QCOMPARE(m_editor->text(), group);
    QCOMPARE(m_editor->length(), 6);
    m_editor->loadText(QStringLiteral("a\u2028b\nc"));
    QVERIFY(m_editor->select(0, 5));
    QCOMPARE(m_editor->selectedText(), QStringLiteral("a\u2028b\nc"));
}

// Positions count UTF-16 units: a character outside the basic plane is two of them, and a
// position between the two belongs to the character that starts before it.
void TestEditor::utf16Positions_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("marked"); // after select(start, length)
    // "a😀b\nc😀d\u00E9": a 0, the emoji 1-2, b 3, the break 4, c 5, the emoji 6-7, d 8, é 9
    QTest::newRow("the emoji whole") << 1 << 2 << "a[\U0001F600]b\nc\U0001F600d\u00E9";
    QTest::newRow("after the emoji") << 3 << 1 << "a\U0001F600[b]\nc\U0001F600d\u00E9";
    QTest::newRow("on the next line") << 6 << 3 << "a\U0001F600b\nc[\U0001F600d]\u00E9";
    QTest::newRow("inside a pair rounds down") << 2 << 0 << "a|\U0001F600b\nc\U0001F600d\u00E9";
    QTest::newRow("the last character") << 9 << 1 << "a\U0001F600b\nc\U0001F600d[\u00E9]";
}

void TestEditor::utf16Positions()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, marked);
    m_editor->loadText(QStringLiteral("a\U0001F600b\nc\U0001F600d\u00E9"));
    QCOMPARE(m_editor->length(), 10);
    QVERIFY(m_editor->select(start, length));
    QCOMPARE(Marked(*m_editor), marked);
    QVERIFY(!m_editor->select(10, 1));
    // A search from inside a pair starts at the next character.
    QCOMPARE(m_editor->find(QStringLiteral("\U0001F600"), 2, {true, false, false}), 6);
}

void TestEditor::positionsNearTheEndOfALargeDocument()
{
    QString text;
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("<P>line \u00E9\U0001F600 %1</P>\n").arg(i);
    text += QStringLiteral("end\U0001F600x");
    m_editor->loadText(text);
    QCOMPARE(m_editor->length(), int(text.size()));
    QVERIFY(m_editor->select(int(text.size()) - 3, 2));
    QCOMPARE(m_editor->selectedText(), QStringLiteral("\U0001F600"));
    QCOMPARE(m_editor->selectionStart(), int(text.size()) - 3);
    m_editor->replaceSelection(QStringLiteral("<B>\U0001F600</B>"));
    QCOMPARE(m_editor->selectionStart(), int(text.size()) - 3 + 9);
    QCOMPARE(m_editor->find(QStringLiteral("end"), 0, {true, false, false}), int(text.size()) - 6);
    QVERIFY(m_editor->text().endsWith(QStringLiteral("end<B>\U0001F600</B>x")));
}

void TestEditor::longLineEditedAtItsEnd()
{
    // A minified page: one line of a megabyte.
    const QString line = QStringLiteral("<TD>cell</TD>").repeated(80000);
    m_editor->loadText(line);
    QVERIFY(m_editor->setCaret(int(line.size())));
    m_editor->replaceSelection(QStringLiteral("<TR>"));
    QTest::keyClicks(m_editor->widget(), QStringLiteral("x"));
    QCOMPARE(m_editor->length(), int(line.size()) + 5);
    QCOMPARE(m_editor->selectionStart(), int(line.size()) + 5);
    QVERIFY(m_editor->text().endsWith(QStringLiteral("</TD><TR>x")));
    m_editor->undo();
    m_editor->undo();
    QCOMPARE(m_editor->text(), line);
}

void TestEditor::inputMethodQueries()
{
    m_editor->loadText(QStringLiteral("first line\nab\U0001F600cd\nlast"));
    QVERIFY(m_editor->select(15, 1)); // "c", after the emoji on the second line
    QWidget *view = m_editor->widget();
    QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition
                                 | Qt::ImAnchorPosition);
    QCoreApplication::sendEvent(view, &query);
    QCOMPARE(query.value(Qt::ImSurroundingText).toString(), QStringLiteral("ab\U0001F600cd"));
    QCOMPARE(query.value(Qt::ImAnchorPosition).toInt(), 4);
    QCOMPARE(query.value(Qt::ImCursorPosition).toInt(), 5);
    // Of a long line they see a stretch around the caret, cut between characters.
    const QString line = QStringLiteral("\u00e9x").repeated(100000);
    m_editor->loadText(line);
    QVERIFY(m_editor->setCaret(150001));
    QInputMethodQueryEvent around(Qt::ImSurroundingText | Qt::ImCursorPosition);
    QCoreApplication::sendEvent(m_editor->widget(), &around);
    const QString seen = around.value(Qt::ImSurroundingText).toString();
    const int cursor = around.value(Qt::ImCursorPosition).toInt();
    QVERIFY(seen.size() < 10000);
    QVERIFY(line.left(150001).endsWith(seen.left(cursor)));
    QVERIFY(line.mid(150001).startsWith(seen.mid(cursor)));
}

// Screen readers count characters: a character beyond 16 bits is one, in what is read, in the
// caret and the selection, and in what is set from outside.
void TestEditor::accessibleTextInCharacters()
{
    m_editor->loadText(QStringLiteral("a\U0001F600b\nsecond line"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(m_editor->widget());
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::EditableText);
    QVERIFY(!face->text(QAccessible::Name).isEmpty());
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 15);
    QCOMPARE(text->text(1, 3), QStringLiteral("\U0001F600b"));
    QCOMPARE(text->text(0, text->characterCount()), m_editor->text());
    // Set from outside: the caret and the selection in characters.
    text->setCursorPosition(2);
    QCOMPARE(m_editor->selectionStart(), 3);
    QCOMPARE(text->cursorPosition(), 2);
    text->setSelection(0, 1, 2);
    QCOMPARE(m_editor->selectedText(), QStringLiteral("\U0001F600"));
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 2);
    QCOMPARE(text->textAtOffset(7, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("second line"));
    QCOMPARE(start, 4);
    QCOMPARE(end, 15);
    QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end),
             QStringLiteral("\U0001F600"));
    QCOMPARE(end, 2);
    QAccessibleEditableTextInterface *editable = face->editableTextInterface();
    QVERIFY(editable);
    editable->insertText(3, QStringLiteral("<BR>"));
    QCOMPARE(m_editor->text(), QStringLiteral("a\U0001F600b<BR>\nsecond line"));

    m_editor->loadText(QStringLiteral("\U0001F600\U0001F600\U0001F600abc"));
    QCOMPARE(text->characterCount(), 6);
    text->setCursorPosition(3);
    QCOMPARE(m_editor->selectionStart(), 6);
    QCOMPARE(text->cursorPosition(), 3);
    QCOMPARE(text->textAfterOffset(2, QAccessible::CharBoundary, &start, &end),
             QStringLiteral("a"));
    QCOMPARE(start, 3);
}

void TestEditor::htmlStyles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("state"); // the scanner's state before the text
    QTest::addColumn<QByteArray>("styles");
    const int text = int(htmlstyle::State::Text);
    // 0 text, 1 tag, 2 attribute, 3 value, 4 comment, 5 entity
    QTest::newRow("tag, quoted value, entity")
        << QByteArray("<A HREF=\"x\">t&amp;</A>") << text << QByteArray("1102222033310555551111");
    QTest::newRow("bare value") << QByteArray("<TD ALIGN=RIGHT>") << text
                                << QByteArray("1110222220333331");
    QTest::newRow("comment") << QByteArray("a<!--x-->b") << text << QByteArray("0444444440");
    QTest::newRow("an ampersand alone") << QByteArray("a & b") << text << QByteArray("00000");
    QTest::newRow("starting inside a value")
        << QByteArray("y\" B>") << int(htmlstyle::State::Quoted) << QByteArray("33021");
}

void TestEditor::htmlStyles()
{
    SCINTILLA_ONLY();
    QFETCH(QByteArray, text);
    QFETCH(int, state);
    QFETCH(QByteArray, styles);
    std::vector<std::uint8_t> out(std::size_t(text.size()));
    htmlstyle::StyleBytes(text.constData(), text.size(), htmlstyle::State(state), out.data());
    QByteArray shown;
    for (std::uint8_t style : out)
        shown += char('0' + style);
    QCOMPARE(shown, styles);
    // The state a piece starts in is guessed from the text before it.
    QCOMPARE(htmlstyle::StateAfter("<P>a <A HREF=\"x", 15), htmlstyle::State::Quoted);
    QCOMPARE(htmlstyle::StateAfter("<P>a <!-- x <B>", 15), htmlstyle::State::Comment);
    QCOMPARE(htmlstyle::StateAfter("<P>a</P>", 8), htmlstyle::State::Text);
    using htmlstyle::State;
    for (const auto &[before, after] :
         std::vector<std::pair<QByteArray, State>>{{"<!-- a --> well-known x-y", State::Text},
                                                   {"<!-- a - b -- c", State::Comment},
                                                   {"<!-- a --> b <!-- c-d", State::Comment},
                                                   {"<!-->", State::Comment},
                                                   {"<!--->", State::Comment},
                                                   {"<!-- a --->", State::Text},
                                                   {"-->", State::Text},
                                                   {"<P CLASS=\"a-b\">--", State::Text}}) {
        QCOMPARE(htmlstyle::StateAfter(before.constData(), long(before.size())), after);
    }
}

void TestEditor::onlyWhatIsShownIsColoured()
{
    SCINTILLA_ONLY();
    auto *view = static_cast<ScintillaView *>(m_editor->widget());
    view->resize(400, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    m_editor->setHighlighting(true);
    m_editor->loadText(QStringLiteral("<P CLASS=\"x\">text</P>\n").repeated(50000));
    QCoreApplication::processEvents();
    auto styleAt = [view](long byte) { return view->call(ScintillaView::SCI_GETSTYLEAT, byte); };
    const long end = view->byteLength();
    QCOMPARE(styleAt(1), long(htmlstyle::Tag));
    QCOMPARE(styleAt(view->call(ScintillaView::SCI_POSITIONFROMLINE, 2) + 4),
             long(htmlstyle::Attribute));
    QCOMPARE(styleAt(end - 3), 0L);
    m_editor->setCaret(m_editor->length());
    QCoreApplication::processEvents();
    QTRY_COMPARE(styleAt(end - 3), long(htmlstyle::Tag));
    // Nothing between was coloured: the "P" of a line in the middle.
    QCOMPARE(styleAt(view->call(ScintillaView::SCI_POSITIONFROMLINE, 25000) + 1), 0L);
}

// Runs of equal styles: where each begins.
static std::vector<long> RunStarts(const std::vector<std::uint8_t> &styles)
{
    std::vector<long> starts;
    for (long i = 0; i < long(styles.size()); ++i)
        if (i == 0 || styles[std::size_t(i)] != styles[std::size_t(i - 1)])
            starts.push_back(i);
    return starts;
}

void TestEditor::shortRuns_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("before"); // put before the text: the runs after it realign
    QByteArray data(6000, 0);
    quint32 x = 7;
    for (char &c : data) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    QTest::newRow("a picture's data in a value")
        << "<IMG SRC=\"data:image/png;base64," + data.toBase64() + "\">" << QByteArray("<P>");
    // Words drawn at random from a few: text that repeats, never in step.
    const QStringList words = {QStringLiteral("some"),   QStringLiteral("running"),
                               QStringLiteral("text,"),  QStringLiteral("\u00e9t\u00e9"),
                               QStringLiteral("\u00e0"), QStringLiteral("la"),
                               QStringLiteral("plage."), QStringLiteral("with")};
    QString prose;
    for (int i = 0; i < 2000; ++i) {
        x = x * 1103515245u + 12345u;
        prose += words[int(x >> 16) % words.size()] + QLatin1Char(' ');
    }
    QTest::newRow("words") << prose.toUtf8() << QByteArray("More ");
}

void TestEditor::shortRuns()
{
    SCINTILLA_ONLY();
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, before);
    auto styled = [](const QByteArray &bytes) {
        std::vector<std::uint8_t> styles(std::size_t(bytes.size()));
        htmlstyle::StyleBytes(bytes.constData(), bytes.size(), htmlstyle::State::Text,
                              styles.data());
        const std::vector<std::uint8_t> plain = styles;
        htmlstyle::ShortRuns(bytes.constData(), bytes.size(), styles.data());
        for (std::size_t i = 0; i < styles.size(); ++i)
            if (styles[i] % htmlstyle::kTwin != plain[i])
                qFatal("a byte changed its look");
        return styles;
    };
    const std::vector<std::uint8_t> styles = styled(text);
    const std::vector<long> starts = RunStarts(styles);
    for (std::size_t r = 0; r < starts.size(); ++r) {
        const long end = r + 1 < starts.size() ? starts[r + 1] : text.size();
        QVERIFY2(end - starts[r] < 30, "a run too long for Scintilla to keep its measures");
        QVERIFY2((static_cast<unsigned char>(text.at(qsizetype(starts[r]))) & 0xC0) != 0x80,
                 "a run starts inside a character");
    }
    // The same text after something else: past its first few kilobytes, the same runs.
    const std::vector<std::uint8_t> moved = styled(before + text);
    const std::size_t shift = std::size_t(before.size());
    const std::size_t from = 4096;
    QVERIFY(std::equal(styles.begin() + from, styles.end(), moved.begin() + from + shift));
}

// A long line is styled again only from where it changed: an edit before it, or in it, must
// still leave every byte with the colour of its own text.
void TestEditor::longLineKeepsItsColoursThroughEdits()
{
    SCINTILLA_ONLY();
    auto *view = static_cast<ScintillaView *>(m_editor->widget());
    view->resize(400, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    m_editor->setHighlighting(true);
    m_editor->loadText(QStringLiteral("<B>bold</B> ").repeated(5000));
    auto styleAt = [view](long byte) {
        return view->call(ScintillaView::SCI_GETSTYLEAT, byte) % htmlstyle::kTwin;
    };
    QCoreApplication::processEvents();
    QCOMPARE(styleAt(1), long(htmlstyle::Tag));
    m_editor->setCaret(m_editor->length());
    QTest::keyClicks(view, QStringLiteral("<I"));
    QCoreApplication::processEvents();
    const long end = view->byteLength();
    QTRY_COMPARE(styleAt(end - 1), long(htmlstyle::Tag));
    QCOMPARE(styleAt(end - 12), long(htmlstyle::Tag)); // the "<" of the last "<B>"
    QCOMPARE(styleAt(1), long(htmlstyle::Tag));
    // Three bytes of text before the line: everything after them moves on.
    m_editor->setCaret(0);
    m_editor->replaceSelection(QStringLiteral("ab "));
    QCoreApplication::processEvents();
    QTRY_COMPARE(styleAt(4), long(htmlstyle::Tag));
    QCOMPARE(styleAt(0), long(htmlstyle::Text));
    QCOMPARE(styleAt(7), long(htmlstyle::Text)); // "bold" now starts at 6
    QCOMPARE(styleAt(end + 3 - 1), long(htmlstyle::Tag));
    // Look-alikes look alike.
    for (int style = 0; style < htmlstyle::kStyleCount; ++style) {
        for (int alike = style; alike < htmlstyle::kTwin * htmlstyle::kLookAlikes;
             alike += htmlstyle::kTwin) {
            QCOMPARE(view->call(ScintillaView::SCI_STYLEGETFORE, alike),
                     view->call(ScintillaView::SCI_STYLEGETFORE, style));
            QCOMPARE(view->call(ScintillaView::SCI_STYLEGETITALIC, alike),
                     view->call(ScintillaView::SCI_STYLEGETITALIC, style));
        }
    }
    // Switched off, every byte is text.
    m_editor->setHighlighting(false);
    QCoreApplication::processEvents();
    QCOMPARE(styleAt(4), long(htmlstyle::Text));
    QCOMPARE(styleAt(end + 3 - 1), long(htmlstyle::Text));
}

// Words past ASCII as Scintilla's view has them, in both views: letters and marks make words,
// a dash and an emoji stand apart; Ctrl+Right stops at each, and a whole word beside an emoji
// is found.
void TestEditor::wordsPastAscii()
{
    const QString text = QStringLiteral("na\u00efve\u2014dash \U0001F600x b");
    m_editor->loadText(text);
    m_editor->setCaret(0);
    QList<int> stops;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(m_editor->widget(), Qt::Key_Right, Qt::ControlModifier);
        stops << m_editor->selectionStart();
    }
    QCOMPARE(stops, (QList<int>{5, 6, 11, 13, 15}));
    Editor::FindOptions whole;
    whole.wholeWords = true;
    QCOMPARE(m_editor->find(QStringLiteral("x"), 0, whole), 13);
    QCOMPARE(m_editor->find(QStringLiteral("na\u00efve"), 0, whole), 0);
    QCOMPARE(m_editor->find(QStringLiteral("dash"), 0, whole), 6);
}

void TestEditor::undoStepsAlike_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("steps");
    QTest::newRow("a selection deleted, then Backspace") << "delete selection, backspace" << 2;
    QTest::newRow("two Ctrl+Backspace") << "ctrl backspace twice" << 2;
    QTest::newRow("three characters typed over") << "overwrite" << 3;
    QTest::newRow("typing over a selection") << "type over selection" << 2;
    QTest::newRow("one character typed over a selection") << "type one over selection" << 1;
    QTest::newRow("a run of typing") << "type" << 1;
    QTest::newRow("a run of Backspace") << "backspace run" << 1;
}

// What one Ctrl+Z takes back is the same in both views, as Scintilla's view has it: a run of
// typing or of Backspace at once; a selection deleted, a word deleted, a character typed over
// in overwrite mode each by itself; a selection typed over with its first character.
void TestEditor::undoStepsAlike()
{
    QFETCH(QString, what);
    QFETCH(int, steps);
    const QString text = QStringLiteral("one two three four");
    m_editor->loadText(text);
    QWidget *view = m_editor->widget();
    if (what == QLatin1String("delete selection, backspace")) {
        QVERIFY(m_editor->select(4, 4));
        QTest::keyClick(view, Qt::Key_Delete);
        QTest::keyClick(view, Qt::Key_Backspace);
    } else if (what == QLatin1String("ctrl backspace twice")) {
        m_editor->setCaret(text.size());
        QTest::keyClick(view, Qt::Key_Backspace, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Backspace, Qt::ControlModifier);
    } else if (what == QLatin1String("overwrite")) {
        m_editor->setCaret(0);
        QTest::keyClick(view, Qt::Key_Insert);
        QTest::keyClicks(view, QStringLiteral("ONE"));
        QTest::keyClick(view, Qt::Key_Insert);
    } else if (what == QLatin1String("type over selection")) {
        QVERIFY(m_editor->select(4, 3));
        QTest::keyClicks(view, QStringLiteral("TWO"));
    } else if (what == QLatin1String("type one over selection")) {
        QVERIFY(m_editor->select(4, 3));
        QTest::keyClicks(view, QStringLiteral("2"));
    } else if (what == QLatin1String("type")) {
        m_editor->setCaret(3);
        QTest::keyClicks(view, QStringLiteral(" and"));
    } else {
        m_editor->setCaret(text.size());
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(view, Qt::Key_Backspace);
    }
    QVERIFY(m_editor->text() != text);
    int undone = 0;
    while (m_editor->canUndo() && undone < 10) {
        m_editor->undo();
        ++undone;
    }
    QCOMPARE(m_editor->text(), text);
    QCOMPARE(undone, steps);
}

// A double click then a drag takes whole words up to the word under the pointer, not the blank
// after it. (Scintilla's view tells a double click by its own clock: the long-line view here.)
void TestEditor::dragByWordsStopsAtTheWord()
{
    QFETCH_GLOBAL(bool, spans);
    if (!spans)
        QSKIP("the view for long lines");
    m_editor->loadText(QStringLiteral("one two three"));
    auto *view = qobject_cast<QAbstractScrollArea *>(m_editor->widget());
    view->resize(400, 100);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(view)->textInterface();
    auto at = [&](int offset) {
        return view->viewport()->mapFromGlobal(text->characterRect(offset).center());
    };
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at(1));
    QCOMPARE(m_editor->selectedText(), QStringLiteral("one"));
    QMouseEvent move(QEvent::MouseMove, QPointF(at(5)),
                     view->viewport()->mapToGlobal(QPointF(at(5))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    QCOMPARE(m_editor->selectedText(), QStringLiteral("one two"));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(5));
}

// Keys of text views that no menu of quelm names change nothing, in both views.
void TestEditor::keysNoMenuNamesDoNothing()
{
    const QString text = QStringLiteral("one two\nthree four");
    m_editor->loadText(text);
    QVERIFY(m_editor->select(4, 3));
    QWidget *view = m_editor->widget();
    for (const Qt::Key key : {Qt::Key_L, Qt::Key_D, Qt::Key_T, Qt::Key_U})
        QTest::keyClick(view, key, Qt::ControlModifier);
    for (const Qt::Key key : {Qt::Key_L, Qt::Key_T, Qt::Key_U, Qt::Key_Backspace, Qt::Key_Delete})
        QTest::keyClick(view, key, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_editor->text(), text);
}

// Ctrl with a digit or a sign is a shortcut (zoom) or nothing: its character never goes in,
// where a user trying a key would change the page without seeing it.
void TestEditor::ctrlWithASignTypesNothing()
{
    const QString text = QStringLiteral("one two");
    m_editor->loadText(text);
    m_editor->setCaret(3);
    QWidget *view = m_editor->widget();
    const std::pair<Qt::Key, const char *> keys[] = {
        {Qt::Key_0, "0"},         {Qt::Key_1, "1"},     {Qt::Key_9, "9"},
        {Qt::Key_Equal, "="},     {Qt::Key_Minus, "-"}, {Qt::Key_Plus, "+"},
        {Qt::Key_Semicolon, ";"}, {Qt::Key_Slash, "/"}, {Qt::Key_Period, "."},
    };
    for (const auto &[key, character] : keys) {
        QTest::keyClick(view, key, Qt::ControlModifier);
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString::fromLatin1(character));
        QCoreApplication::sendEvent(view, &press);
    }
    QCOMPARE(m_editor->text(), text);
    // AltGr (Ctrl+Alt) still types.
    QKeyEvent altGr(QEvent::KeyPress, Qt::Key_BraceLeft, Qt::ControlModifier | Qt::AltModifier,
                    QStringLiteral("{"));
    QCoreApplication::sendEvent(view, &altGr);
    QCOMPARE(m_editor->text(), QStringLiteral("one{ two"));
}

void TestEditor::foldLevels_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("levels"); // each line's level, "+" after a line that folds
    QTest::newRow("a list") << QByteArray("<UL>\n<LI>a\n<LI>b\n</UL>") << "0+ 1 1 0";
    QTest::newRow("nested") << QByteArray("<div>\n<div>\nx\n</div>\n</div>") << "0+ 1+ 2 1 0";
    QTest::newRow("closed and opened on a line")
        << QByteArray("<div>\na\n</div><div>\nb\n</div>") << "0+ 1 0+ 1 0";
    QTest::newRow("void and optional ends do not fold")
        << QByteArray("<P>a\n<IMG SRC=x>\n<P>b\n<BR>") << "0 0 0 0";
    QTest::newRow("a comment") << QByteArray("<!-- a\nb\nc -->\nd") << "0+ 1 0 0";
    QTest::newRow("a script's text is not markup")
        << QByteArray("<script>\nif (a<b) x('<div>');\n</script>\nz") << "0+ 1 0 0";
    QTest::newRow("a tag over lines") << QByteArray("<A\nHREF=\"x\">\ny\n</A>") << "0 0+ 1 0";
    QTest::newRow("self-closed") << QByteArray("<div/>\nx") << "0 0";
    QTest::newRow("a stray end tag") << QByteArray("</div>\n<div>\nx\n</div>") << "0 0+ 1 0";
}

void TestEditor::foldLevels()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, levels);
    QStringList told;
    for (const foldlevels::Line &line :
         foldlevels::Of(std::string_view(text.constData(), std::size_t(text.size()))))
        told << QString::number(line.level) + (line.header ? QStringLiteral("+") : QString());
    QCOMPARE(told.join(QLatin1Char(' ')), levels);
}

// With folding on, Scintilla's view folds the element at the caret and unfolds it, all of them
// too, and reads the levels again after an edit; the long-line view does not fold.
void TestEditor::foldAndUnfold()
{
    m_editor->loadText(QStringLiteral("<UL>\n<LI>a\n<LI>b\n</UL>\nend"));
    m_editor->setFolding(true);
    auto *view = qobject_cast<ScintillaView *>(m_editor->widget());
    if (!view) {
        QVERIFY(!m_editor->folding());
        m_editor->fold(Editor::Fold::All);
        return;
    }
    QVERIFY(m_editor->folding());
    const auto shown = [view](int line) {
        return view->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, line) != 0;
    };
    m_editor->setCaret(m_editor->positionOf(2, 3));
    m_editor->fold(Editor::Fold::Here);
    QVERIFY(!shown(1) && !shown(2) && shown(3) && shown(4));
    QCOMPARE(m_editor->lineAndColumn(m_editor->caretPosition()).first, 1);
    m_editor->fold(Editor::Fold::Unfold);
    QVERIFY(shown(1) && shown(2));
    m_editor->fold(Editor::Fold::All);
    QVERIFY(!shown(1));
    m_editor->fold(Editor::Fold::None);
    QVERIFY(shown(1));
    // An element made by an edit folds once typing pauses.
    m_editor->setCaret(m_editor->length());
    m_editor->replaceSelection(QStringLiteral("\n<div>\nx\n</div>"));
    m_editor->setCaret(m_editor->positionOf(6, 1));
    QTRY_VERIFY((view->SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, 5)
                 & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG)
                != 0);
    m_editor->fold(Editor::Fold::Here);
    QVERIFY(!shown(6));
    // Off: all shown, nothing folds.
    m_editor->setFolding(false);
    QVERIFY(shown(6) && !m_editor->folding());
}

// Word wrap breaks a line wider than the view onto the rows below, in either view: a place far
// into the line shows lower down, Down goes to the next row of the same line, and the text
// keeps its lines. Off, the line is one row again.
void TestEditor::wrappingBreaksLongLines()
{
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("word%1").arg(i);
    const QString first = words.join(QLatin1Char(' '));
    m_editor->loadText(first + QStringLiteral("\nshort"));
    QWidget *view = m_editor->widget();
    view->resize(300, 200);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const auto caretY = [this, view](int position) {
        m_editor->setCaret(position);
        QCoreApplication::processEvents();
        return view->inputMethodQuery(Qt::ImCursorRectangle).toRect().y();
    };
    const int far = int(first.size()) - 3;
    QCOMPARE(caretY(far), caretY(0));
    m_editor->setWrapping(true);
    QVERIFY(m_editor->wrapping());
    QTRY_VERIFY(caretY(far) > caretY(0));
    m_editor->setCaret(0);
    QTest::keyClick(view, Qt::Key_Down);
    QVERIFY(m_editor->caretPosition() > 0);
    QCOMPARE(m_editor->lineAndColumn(m_editor->caretPosition()).first, 1);
    QCOMPARE(m_editor->lineCount(), 2);
    // Typing in a wrapped line keeps it wrapped.
    m_editor->setCaret(far);
    QTest::keyClicks(view, QStringLiteral("xyz"));
    QTRY_VERIFY(caretY(far + 3) > caretY(0));
    m_editor->setWrapping(false);
    QVERIFY(!m_editor->wrapping());
    QTRY_COMPARE(caretY(far), caretY(0));
}

// In the long-line view a wrapped line's rows are counted once and kept up to date by each
// edit: the lines below it show where their rows are after edits that split, join, shorten and
// lengthen the lines above.
void TestEditor::wrappedRowsFollowEdits()
{
    if (qobject_cast<ScintillaView *>(m_editor->widget()))
        return; // Scintilla counts its own rows
    const QString tall = QString(300, QLatin1Char('x'));
    m_editor->loadText(tall + QStringLiteral("\nshort\n") + tall + QStringLiteral("\nend"));
    QWidget *view = m_editor->widget();
    view->resize(400, 600);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    m_editor->setWrapping(true);
    const auto rowAt = [this, view](int line) {
        m_editor->setCaret(m_editor->positionOf(line, 1));
        QCoreApplication::processEvents();
        return view->inputMethodQuery(Qt::ImCursorRectangle).toRect().y();
    };
    // The heights of the lines, in rows: "short" is one.
    const auto heights = [&rowAt](int lines) {
        QList<int> rows;
        for (int line = 1; line < lines; ++line)
            rows << rowAt(line + 1) - rowAt(line);
        return rows;
    };
    const int row = rowAt(3) - rowAt(2);
    QVERIFY(row > 0);
    const int tallRows = (rowAt(2) - rowAt(1)) / row;
    QVERIFY(tallRows > 2);
    QCOMPARE(heights(4), (QList<int>{tallRows * row, row, tallRows * row}));
    // Split in two halves.
    m_editor->setCaret(150);
    m_editor->replaceSelection(QStringLiteral("\n"));
    const QList<int> split = heights(5);
    QCOMPARE(split[0], split[1]);
    QVERIFY(split[0] < tallRows * row && split[0] > row);
    QCOMPARE(split.mid(2), (QList<int>{row, tallRows * row}));
    // Joined again.
    m_editor->setCaret(150);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(heights(4), (QList<int>{tallRows * row, row, tallRows * row}));
    // Shortened to one row, and lengthened back.
    QVERIFY(m_editor->select(10, 290));
    m_editor->replaceSelection(QString());
    QCOMPARE(heights(4), (QList<int>{row, row, tallRows * row}));
    m_editor->setCaret(5);
    m_editor->replaceSelection(QString(290, QLatin1Char('y')));
    QCOMPARE(heights(4), (QList<int>{tallRows * row, row, tallRows * row}));
    // The last tall line shortened, then one letter typed in the first: the rows before each
    // line are counted from where they changed.
    QVERIFY(m_editor->select(m_editor->positionOf(3, 11), 290));
    m_editor->replaceSelection(QString());
    QCOMPARE(heights(4), (QList<int>{tallRows * row, row, row}));
    m_editor->setCaret(20);
    QTest::keyClick(view, Qt::Key_Z);
    QCOMPARE(heights(4), (QList<int>{tallRows * row, row, row}));
}

void TestEditor::enterKeepsTheIndentation_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("before"); // with the caret or the selection marked
    QTest::addColumn<QString>("after");
    QTest::newRow("spaces") << true << "<UL>\n    <LI>a|"
                            << "<UL>\n    <LI>a\n    |";
    QTest::newRow("tabs") << true << "\t\t<TD>|</TD>"
                          << "\t\t<TD>\n\t\t|</TD>";
    QTest::newRow("both") << true << " \t x|"
                          << " \t x\n \t |";
    QTest::newRow("none") << true << "<P>a|"
                          << "<P>a\n|";
    QTest::newRow("caret in the blanks") << true << "  |  x"
                                         << "  \n  |  x";
    QTest::newRow("a selection") << true << "  a[bc]d"
                                 << "  a\n  |d";
    QTest::newRow("an empty line after blanks") << true << "    |"
                                                << "    \n    |";
    QTest::newRow("switched off") << false << "    <LI>a|"
                                  << "    <LI>a\n|";
}

// Enter keeps the blanks that begin the line, as one step of the history.
void TestEditor::enterKeepsTheIndentation()
{
    QFETCH(bool, on);
    QFETCH(QString, before);
    QFETCH(QString, after);
    m_editor->setAutoIndent(on);
    QVERIFY(SetMarked(*m_editor, before));
    const QString text = m_editor->text();
    m_editor->clearHistory();
    QTest::keyClick(m_editor->widget(), Qt::Key_Return);
    QCOMPARE(Marked(*m_editor), after);
    m_editor->undo();
    QCOMPARE(m_editor->text(), text);
    QVERIFY(!m_editor->canUndo());
}

// Zoom makes the text larger or smaller by points, within its bounds, with Ctrl and the wheel
// too; the editor's font, which printing uses, stays as it is.
void TestEditor::zoomShowsTheTextLarger()
{
    QFont font = m_editor->font();
    font.setPointSizeF(10);
    m_editor->setFont(font);
    m_editor->loadText(QStringLiteral("<P>text"));
    QWidget *view = m_editor->widget();
    const auto shownSize = [view] {
        // Both views draw in the widget's font.
        return view->font().pointSizeF();
    };
    QSignalSpy zoomed(m_editor.get(), &Editor::zoomed);
    m_editor->setZoom(3);
    QCOMPARE(shownSize(), 13.0);
    QCOMPARE(m_editor->font().pointSizeF(), 10.0);
    QCOMPARE(zoomed.count(), 1);
    m_editor->setZoom(100);
    QCOMPARE(m_editor->zoom(), Editor::kZoomIn);
    m_editor->setZoom(-100);
    QCOMPARE(m_editor->zoom(), Editor::kZoomOut);
    QVERIFY(shownSize() >= 2.0);
    m_editor->setZoom(0);
    QCOMPARE(shownSize(), 10.0);
    // Ctrl and the wheel over the text: a step a notch, half a notch twice is one.
    auto *area = qobject_cast<QAbstractScrollArea *>(view);
    QWidget *surface = area ? area->viewport() : view;
    const auto wheel = [surface](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(5, 5), surface->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(surface, &event);
    };
    wheel(120, Qt::ControlModifier);
    QCOMPARE(m_editor->zoom(), 1);
    wheel(60, Qt::ControlModifier);
    wheel(60, Qt::ControlModifier);
    QCOMPARE(m_editor->zoom(), 2);
    wheel(-240, Qt::ControlModifier);
    QCOMPARE(m_editor->zoom(), 0);
    wheel(-120, Qt::NoModifier);
    QCOMPARE(m_editor->zoom(), 0);
    // The other view keeps the zoom: a line too long for Scintilla's.
    m_editor->setZoom(2);
    m_editor->replaceSelection(QString(70 * 1024, QLatin1Char('x')));
    QCOMPARE(m_editor->widget()->font().pointSizeF(), 12.0);
}

void TestEditor::linesAndColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("start") << "ab\ncd" << 0 << 1 << 1;
    QTest::newRow("second line") << "ab\ncd" << 4 << 2 << 2;
    QTest::newRow("end of a line") << "ab\ncd" << 2 << 1 << 3;
    QTest::newRow("past ASCII, a pair one character")
        << QStringLiteral("\u00e9\U0001F600x\ny") << 3 << 1 << 3;
    QTest::newRow("the end") << "ab\ncd\n" << 6 << 3 << 1;
}

void TestEditor::linesAndColumns()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, line);
    QFETCH(int, column);
    m_editor->loadText(text);
    QCOMPARE(m_editor->lineCount(), int(text.count(QLatin1Char('\n'))) + 1);
    QCOMPARE(m_editor->lineAndColumn(position), std::make_pair(line, column));
    QCOMPARE(m_editor->positionOf(line, column), position);
    // Clipped: a column past its line's end, a line past the last.
    const int lineEnd = m_editor->positionOf(line, 1000);
    QVERIFY(lineEnd >= position);
    QVERIFY(lineEnd == m_editor->length() || m_editor->textAt(lineEnd, 1) == QLatin1String("\n"));
    QCOMPARE(m_editor->positionOf(1000, 1), m_editor->positionOf(m_editor->lineCount(), 1));
}

// Tab with lines selected puts a tab before each (not the one the selection ends at the start
// of) as one step; Shift+Tab takes it back; in a line Tab types one. In a window with other
// controls too: the keys reach the text, they do not move the focus on.
void TestEditor::tabIndentsSelectedLines()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit);
    layout->addWidget(m_editor->widget());
    layout->addWidget(new QLineEdit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_editor->focus();
    QTRY_VERIFY(m_editor->widget()->hasFocus());
    m_editor->loadText(QStringLiteral("<UL>\n<LI>a\n<LI>b\n</UL>"));
    QVERIFY(m_editor->select(6, 11)); // from inside the second line to the start of the fourth
    QTest::keyClick(m_editor->widget(), Qt::Key_Tab);
    QCOMPARE(m_editor->text(), QStringLiteral("<UL>\n\t<LI>a\n\t<LI>b\n</UL>"));
    QTest::keyClick(m_editor->widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(m_editor->text(), QStringLiteral("<UL>\n<LI>a\n<LI>b\n</UL>"));
    m_editor->undo();
    m_editor->undo();
    QCOMPARE(m_editor->text(), QStringLiteral("<UL>\n<LI>a\n<LI>b\n</UL>"));
    QVERIFY(!m_editor->canUndo());
    QVERIFY(m_editor->select(1, 2));
    QTest::keyClick(m_editor->widget(), Qt::Key_Tab);
    QCOMPARE(m_editor->text(), QStringLiteral("<\t>\n<LI>a\n<LI>b\n</UL>"));
    QVERIFY(m_editor->widget()->hasFocus());
    layout->removeWidget(m_editor->widget());
    m_editor->widget()->setParent(nullptr);
}

// The changes told one by one, applied in order to the text as loaded, make the text: typing,
// commands, deleting, overwriting, undo and redo alike; a load tells none.
void TestEditor::toldChangesMakeTheText()
{
    QByteArray replayed;
    int told = 0;
    connect(m_editor.get(), &Editor::textReplaced, this,
            [&replayed, &told](qint64 at, qint64 removed, const QByteArray &inserted) {
                replayed.replace(at, removed, inserted);
                ++told;
            });
    const QString start = QStringLiteral("<P>caf\u00e9 \U0001F600</P>\nline two");
    m_editor->loadText(start);
    QCOMPARE(told, 0);
    replayed = start.toUtf8();
    QWidget *view = m_editor->widget();
    m_editor->setCaret(4);
    QTest::keyClicks(view, QStringLiteral("xy"));
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00e9"));
    QCoreApplication::sendEvent(view, &typed);
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Delete);
    QVERIFY(m_editor->select(10, 3));
    m_editor->replaceSelection(QStringLiteral("<B>\r\n</B>"));
    m_editor->setOverwriteMode(true);
    QTest::keyClicks(view, QStringLiteral("ov"));
    m_editor->setOverwriteMode(false);
    m_editor->undo();
    m_editor->undo();
    m_editor->redo();
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(replayed, m_editor->text().toUtf8());
    m_editor->replaceRanges({{0, 1, "{"}, {2, 1, ""}, {3, 0, "\u00e0"}});
    QCOMPARE(replayed, m_editor->text().toUtf8());
    m_editor->setText(QStringLiteral("all \u00e0 new"));
    QCOMPARE(replayed, m_editor->text().toUtf8());
    QVERIFY(told > 8);
}

// Problems marked stay until the next marks or an edit on their line; marks after an edit move
// with the text.
void TestEditor::problemMarksGoWithAnEditOfTheirLine()
{
    m_editor->loadText(QStringLiteral("<P>one <BLNK>\n<P>t\u00e9o\n<IMG SRC=x>"));
    m_editor->markProblems({{7, 6}, {21, 11}});
    QCOMPARE(m_editor->problemMarks(), (std::vector<Editor::Mark>{{7, 6}, {21, 11}}));
    // Typed on the second line: the first stays, the third moves on.
    QVERIFY(m_editor->setCaret(16));
    QTest::keyClicks(m_editor->widget(), QStringLiteral("ab"));
    QCoreApplication::processEvents();
    QCOMPARE(m_editor->problemMarks(), (std::vector<Editor::Mark>{{7, 6}, {23, 11}}));
    // Typed in the first one's line: it goes.
    QVERIFY(m_editor->setCaret(0));
    QTest::keyClicks(m_editor->widget(), QStringLiteral("x"));
    QCoreApplication::processEvents();
    QCOMPARE(m_editor->problemMarks(), (std::vector<Editor::Mark>{{24, 11}}));
    m_editor->markProblems({});
    QVERIFY(m_editor->problemMarks().empty());
    // A text loaded has none.
    m_editor->markProblems({{0, 2}});
    m_editor->loadText(QStringLiteral("new"));
    QVERIFY(m_editor->problemMarks().empty());
}

void TestEditor::farIntoALongLine_data()
{
    QTest::addColumn<QString>("piece"); // repeated to a line of 5 MB
    QTest::newRow("two-byte characters") << QStringLiteral("\u00e9t\u00e9 ");
    QTest::newRow("four-byte characters") << QStringLiteral("\U0001F600a\U0001F601 ");
}

// A line of 5 MB: positions, the caret, selections, find and keys far into it count UTF-16
// units as they do at its start.
void TestEditor::farIntoALongLine()
{
    QFETCH(QString, piece);
    QString line = piece.repeated(int((5 << 20) / piece.toUtf8().size()));
    const int marker = int(line.size()) - 1000;
    line.insert(marker, QStringLiteral("<MARK>"));
    m_editor->loadText(line);
    QCOMPARE(m_editor->length(), int(line.size()));
    // A selection far in, and one that starts inside a pair.
    int far = int(line.size()) * 3 / 4;
    if (line.at(far).isLowSurrogate())
        --far;
    const int to = far + 7 + int(line.at(far + 7).isLowSurrogate());
    QVERIFY(m_editor->select(far, to - far));
    QCOMPARE(m_editor->selectedText(), line.mid(far, to - far));
    QCOMPARE(m_editor->textAt(far - 3, 5), line.mid(far - 3, 5));
    const int inPair = int(line.indexOf(QChar::fromUcs4(0x1F601), far)) + 1;
    if (inPair > 0) {
        QVERIFY(m_editor->setCaret(inPair));
        QCOMPARE(m_editor->selectionStart(), inPair - 1);
    }
    QCOMPARE(m_editor->find(QStringLiteral("<mark>"), 10, {}), marker);
    QCOMPARE(m_editor->find(QStringLiteral("<MARK>"), 10, {true, false, false}), marker);
    QCOMPARE(m_editor->find(QStringLiteral("<mark>"), int(line.size()), {false, false, true}),
             marker);
    // Keys: to the end, back a character, select one more, type over it.
    QWidget *view = m_editor->widget();
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(m_editor->selectionStart(), int(line.size()));
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
    const int last = int(line.size()) - 1 - (line.at(line.size() - 2).isLowSurrogate() ? 2 : 1);
    QCOMPARE(m_editor->selectionStart(), last);
    QTest::keyClicks(view, QStringLiteral("Z"));
    QCOMPARE(m_editor->textAt(last - 1, 3), line.mid(last - 1, 1) + QStringLiteral("Z "));
    QCOMPARE(m_editor->length(), int(line.size()) - (line.size() - 1 - last) + 1);
    m_editor->undo();
    QCOMPARE(m_editor->length(), int(line.size()));
    QCOMPARE(m_editor->utf8Length(), line.toUtf8().size());
}

// Ctrl+End goes to the end of a long line and shows it; Ctrl+Home comes back to its start.
void TestEditor::longLineScrollsSideways()
{
    m_editor->loadText(QStringLiteral("<P>a long line</P> ").repeated(300000));
    auto *view = qobject_cast<QAbstractScrollArea *>(m_editor->widget());
    QVERIFY(view);
    view->resize(500, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(view)->textInterface();
    const QRect shown(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(m_editor->selectionStart(), m_editor->length());
    QVERIFY(view->horizontalScrollBar()->value() > 0);
    const QRect end = text->characterRect(m_editor->length() - 1);
    QVERIFY2(shown.contains(end.center()), "the end of the line is not shown");
    QCOMPARE(text->offsetAtPoint(end.center()), m_editor->length() - 1);
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    QVERIFY(shown.contains(text->characterRect(0).center()));
}

// After an edit deep in a long line, what shows there has the colours of its own text: an open
// comment greys what follows it, and undoing it brings the tags' colour back.
void TestEditor::longLineColoursAfterADeepEdit()
{
    QFETCH_GLOBAL(bool, spans);
    if (!spans)
        QSKIP("the view for long lines");
    m_editor->setHighlighting(true);
    m_editor->loadText(QStringLiteral("<B>bold</B> text ").repeated(250000));
    QWidget *view = m_editor->widget();
    view->resize(500, 200);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    auto pixelsOf = [view](QRgb colour) {
        const QImage shown = view->grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += (shown.pixel(x, y) & 0xffffff) == colour;
        return count;
    };
    m_editor->setCaret(m_editor->length() / 2); // before a "<B>"
    const QRgb tag = htmlstyle::kLightColours[htmlstyle::Tag];
    const QRgb comment = htmlstyle::kLightColours[htmlstyle::Comment];
    const int tags = pixelsOf(tag);
    QVERIFY(tags > 0);
    QCOMPARE(pixelsOf(comment), 0);
    m_editor->replaceSelection(QStringLiteral("<!--"));
    QVERIFY(pixelsOf(comment) > 0);
    QVERIFY(pixelsOf(tag) < tags); // the tags before the caret only
    m_editor->undo();
    QCOMPARE(pixelsOf(tag), tags);
    QCOMPARE(pixelsOf(comment), 0);
}

// Loading a text with a line too long for Scintilla's view puts the view for long lines where
// it was, and a text without one brings Scintilla's back; what was told stays true.
void TestEditor::viewFollowsTheLongestLine()
{
    SCINTILLA_ONLY();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    m_editor = std::make_unique<Editor>(&window);
    layout->addWidget(m_editor->widget());
    window.setFocusProxy(m_editor->widget());
    QSignalSpy modified(m_editor.get(), &Editor::modifiedChanged);
    QTest::keyClicks(m_editor->widget(), QStringLiteral("typed"));
    QCOMPARE(modified.size(), 1);
    const quint64 changes = m_editor->changeCount();
    m_editor->loadText(QStringLiteral("x").repeated(100000));
    QWidget *spans = m_editor->widget();
    QVERIFY(qobject_cast<SpanView *>(spans));
    QCOMPARE(layout->indexOf(spans), 0);
    QCOMPARE(window.focusProxy(), spans);
    QVERIFY(m_editor->changeCount() > changes);
    QCOMPARE(modified.size(), 2); // the loaded text is unchanged
    QVERIFY(!m_editor->canUndo());
    m_editor->loadText(QStringLiteral("short\nlines"));
    QVERIFY(qobject_cast<ScintillaView *>(m_editor->widget()));
    QCOMPARE(layout->count(), 1);
    QCOMPARE(m_editor->text(), QStringLiteral("short\nlines"));
}

// A text of 64 MB or more goes to the long-line view however short its lines, stays there
// while it is edited, and goes back once under half of that.
void TestEditor::largeTextGoesToTheLongLineView()
{
    SCINTILLA_ONLY();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    m_editor = std::make_unique<Editor>(&window);
    layout->addWidget(m_editor->widget());
    const QByteArray line = "<P>a short line of the page</P>\n";
    const QByteArray large = line.repeated((qsizetype(64) << 20) / line.size() + 1);
    m_editor->loadUtf8(large);
    QVERIFY(qobject_cast<SpanView *>(m_editor->widget()));
    QByteArray expected = large;
    m_editor->setCaret(100);
    QTest::keyClicks(m_editor->widget(), QStringLiteral("typed"));
    expected.insert(100, "typed");
    const int third = int(large.size() / 3);
    m_editor->select(0, third);
    m_editor->replaceSelection(QString());
    expected.remove(0, third);
    QCoreApplication::processEvents();
    QVERIFY(qobject_cast<SpanView *>(m_editor->widget()));
    m_editor->select(0, third);
    m_editor->replaceSelection(QStringLiteral("start"));
    expected = "start" + expected.mid(third);
    QCoreApplication::processEvents();
    QVERIFY(qobject_cast<ScintillaView *>(m_editor->widget()));
    QCOMPARE(m_editor->utf8Length(), expected.size());
    QCOMPARE(m_editor->utf8At(0, 200), expected.left(200));
    QCOMPARE(m_editor->utf8At(expected.size() - 200, 200), expected.right(200));
}

void TestEditor::viewFollowsEdits_data()
{
    QTest::addColumn<int>("loaded"); // the length of the one line loaded
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("spansAfter");
    QTest::addColumn<bool>("spansUndone");
    QTest::newRow("a long line pasted") << 10 << "paste" << true << false;
    QTest::newRow("the text set") << 10 << "set" << true << false;
    QTest::newRow("typed past the limit, undone above the lower one")
        << 65535 << "type" << true << true;
    QTest::newRow("deleted below the lower limit") << 100000 << "delete" << false << true;
    QTest::newRow("deleted, not below the lower limit") << 100000 << "delete some" << true << true;
}

// An edit that makes a line too long for Scintilla's view moves the text to the other view,
// and back once no line is longer than a lower limit: text, selection, changed state, history
// and focus go with it, in the window's layout.
void TestEditor::viewFollowsEdits()
{
    SCINTILLA_ONLY();
    QFETCH(int, loaded);
    QFETCH(QString, edit);
    QFETCH(bool, spansAfter);
    QFETCH(bool, spansUndone);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit);
    m_editor = std::make_unique<Editor>(&window);
    layout->addWidget(m_editor->widget());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_editor->focus();
    QTRY_VERIFY(m_editor->widget()->hasFocus());
    const QString before = QStringLiteral("x").repeated(loaded);
    m_editor->loadText(before);
    const bool spansBefore = qobject_cast<SpanView *>(m_editor->widget()) != nullptr;
    QCOMPARE(spansBefore, loaded > 65536);
    const QString line = QStringLiteral("<B>y</B>").repeated(10000);
    QString after;
    int caret = 0;
    if (edit == QLatin1String("paste")) {
        m_editor->setCaret(5);
        QGuiApplication::clipboard()->setText(line);
        QTest::keyClick(m_editor->widget(), Qt::Key_V, Qt::ControlModifier);
        after = before.left(5) + line + before.mid(5);
        caret = 5 + line.size();
    } else if (edit == QLatin1String("set")) {
        m_editor->setText(line);
        after = line;
    } else if (edit == QLatin1String("type")) {
        m_editor->setCaret(loaded);
        QTest::keyClicks(m_editor->widget(), QStringLiteral("ab"));
        after = before + QStringLiteral("ab");
        caret = after.size();
    } else {
        caret = edit == QLatin1String("delete") ? 1000 : 40000;
        QVERIFY(m_editor->select(caret, loaded - caret));
        QTest::keyClick(m_editor->widget(), Qt::Key_Delete);
        after = before.left(caret);
    }
    QCoreApplication::processEvents();
    QCOMPARE(qobject_cast<SpanView *>(m_editor->widget()) != nullptr, spansAfter);
    QCOMPARE(m_editor->text(), after);
    QCOMPARE(m_editor->selectionStart(), caret);
    QCOMPARE(layout->indexOf(m_editor->widget()), 1);
    QVERIFY(m_editor->widget()->hasFocus());
    QVERIFY(m_editor->isModified());
    m_editor->undo();
    QCoreApplication::processEvents();
    QCOMPARE(m_editor->text(), before);
    QCOMPARE(qobject_cast<SpanView *>(m_editor->widget()) != nullptr, spansUndone);
    QVERIFY(!m_editor->isModified());
    QVERIFY(m_editor->canRedo());
    QVERIFY(m_editor->widget()->hasFocus());
    QCOMPARE(layout->count(), 2);
}

// The history is the editor's, not a view's: typing before a switch is undone after it, by
// the view's own key, and made again.
void TestEditor::undoAcrossASwitch()
{
    SCINTILLA_ONLY();
    m_editor->loadText(QStringLiteral("<P>a</P>"));
    m_editor->setCaret(4);
    QTest::keyClicks(m_editor->widget(), QStringLiteral("bc"));
    m_editor->setCaret(m_editor->length());
    m_editor->replaceSelection(QStringLiteral("z").repeated(70000));
    QVERIFY(qobject_cast<SpanView *>(m_editor->widget()));
    QTest::keyClick(m_editor->widget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(qobject_cast<ScintillaView *>(m_editor->widget()));
    QTest::keyClick(m_editor->widget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_editor->text(), QStringLiteral("<P>a</P>"));
    QVERIFY(!m_editor->isModified());
    QVERIFY(!m_editor->canUndo());
    m_editor->redo();
    m_editor->redo();
    QCOMPARE(m_editor->text(), QStringLiteral("<P>abc</P>") + QStringLiteral("z").repeated(70000));
    QVERIFY(qobject_cast<SpanView *>(m_editor->widget()));
}

// Every change of the text counts, told once the change is done; colouring is no change.
void TestEditor::changesAreCountedAndTold()
{
    m_editor->setHighlighting(true);
    m_editor->loadText(QStringLiteral("<P>abc</P>\n").repeated(2000));
    QCoreApplication::processEvents();
    QSignalSpy told(m_editor.get(), &Editor::contentsChanged);
    quint64 count = m_editor->changeCount();
    QTest::keyClicks(m_editor->widget(), QStringLiteral("xy"));
    QVERIFY(m_editor->changeCount() > count);
    QCOMPARE(told.size(), 0); // not while the keys are handled
    QCoreApplication::processEvents();
    QCOMPARE(told.size(), 1);
    count = m_editor->changeCount();
    m_editor->undo();
    QVERIFY(m_editor->changeCount() > count);
    count = m_editor->changeCount();
    m_editor->replaceSelection(QStringLiteral("<B>"));
    QVERIFY(m_editor->changeCount() > count);
    QCoreApplication::processEvents();
    told.clear();
    count = m_editor->changeCount();
    auto *view = static_cast<ScintillaView *>(m_editor->widget());
    view->resize(300, 200);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    m_editor->setCaret(m_editor->length());
    QCoreApplication::processEvents();
    QCOMPARE(m_editor->changeCount(), count);
    QCOMPARE(told.size(), 0);
}

void TestEditor::utf8PiecesMakeTheText()
{
    const QString text = QStringLiteral("a\U0001F600b\u00e9\u2028c\nd");
    m_editor->loadText(text);
    QCOMPARE(m_editor->utf8Length(), text.toUtf8().size());
    QByteArray joined;
    for (qint64 at = 0; at < m_editor->utf8Length(); at += 3)
        joined += m_editor->utf8At(at, 3);
    QCOMPARE(joined, text.toUtf8());
    QCOMPARE(m_editor->utf8At(m_editor->utf8Length() - 1, 10), QByteArray("d"));
    QCOMPARE(m_editor->utf8At(-5, 2), QByteArray("a\xf0"));
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
