// The editor contract as the document window and the commands use it, on the widget that
// CreateDocumentEditor chooses.
#include "editor/documenteditor.h"

#include "markedtext.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestEditor final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void loadedTextIsFreshStart();
    void modifiedFollowsUndo();
    void find_data();
    void find();
    void insertKeySwitchesOverwrite();
    void lineSeparatorStaysACharacter();

private:
    std::unique_ptr<Editor> m_editor;
};

void TestEditor::init()
{
    m_editor = CreateDocumentEditor();
}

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
    QVERIFY(m_editor->select(0, 5));
    QCOMPARE(m_editor->selectedText(), QStringLiteral("a\u2028b\nc"));
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
