#include "tags/insertion.h"
#include "tags/menubuilder.h"
#include "tags/plaintexteditor.h"
#include "tags/tables.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

// A document is written "before[selection]after" or "before|after" (the caret); the editor
// is loaded from that form and read back into it.
namespace {

struct Marked {
    QString text;
    int start = 0;
    int length = 0;
};

Marked parseMarked(const QString &marked)
{
    Marked m;
    const int open = marked.indexOf(QLatin1Char('['));
    if (open >= 0) {
        const int close = marked.indexOf(QLatin1Char(']'), open);
        m.start = open;
        m.length = close - open - 1;
        m.text = marked.left(open) + marked.mid(open + 1, m.length) + marked.mid(close + 1);
    } else {
        m.start = marked.indexOf(QLatin1Char('|'));
        m.text = marked.left(m.start) + marked.mid(m.start + 1);
    }
    return m;
}

} // namespace

class TestTags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menuLayout_data();
    void menuLayout();
    void everyRow_data();
    void everyRow();
    void caretIsExactInLargeDocuments_data();
    void caretIsExactInLargeDocuments();
    void caretStepBeforeStartLeavesCaretAfterText();
    void commandIsOneUndoStep();
    void lineBreaksAreNormalised();
    void insertAndStepLeftQueuesOneKeyPress();

private:
    void load(const QString &marked);
    QString marked() const;
    QAction *action(const QString &name) const;

    std::unique_ptr<QPlainTextEdit> m_edit;
    std::unique_ptr<PlainTextEditor> m_editor;
    std::unique_ptr<QWidget> m_menuOwner;
};

void TestTags::init()
{
    m_edit = std::make_unique<QPlainTextEdit>();
    m_editor = std::make_unique<PlainTextEditor>(m_edit.get());
    m_menuOwner = std::make_unique<QWidget>();
    const TagMenuTarget target{[this]() -> Editor * { return m_editor.get(); }, {}};
    for (const TagMenu *menu : DocumentTagMenus())
        BuildTagMenu(*menu, target, m_menuOwner.get());
}

void TestTags::cleanup()
{
    m_menuOwner.reset();
    m_editor.reset();
    m_edit.reset();
}

void TestTags::load(const QString &text)
{
    const Marked m = parseMarked(text);
    m_edit->setPlainText(m.text);
    QVERIFY(m_editor->select(m.start, m.length));
}

QString TestTags::marked() const
{
    QString text = m_editor->text();
    const int start = m_editor->selectionStart();
    const int length = m_editor->selectionLength();
    if (length == 0)
        return text.insert(start, QLatin1Char('|'));
    text.insert(start + length, QLatin1Char(']'));
    return text.insert(start, QLatin1Char('['));
}

QAction *TestTags::action(const QString &name) const
{
    return m_menuOwner->findChild<QAction *>(name);
}

// Each menu's items in order, by object name and caption; "-" is a separator and ">" opens
// a submenu whose items follow in braces.
void TestTags::menuLayout_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("layout");

    QTest::newRow("Heading") << "mnuHeading"
                             << "Heading"
                             << "mnuHeadHeadings_0 H1; mnuHeadHeadings_1 H2; mnuHeadHeadings_2 H3; "
                                "mnuHeadHeadings_3 H4; mnuHeadHeadings_4 H5; mnuHeadHeadings_5 H6";
    QTest::newRow("P")
        << "mnuP"
        << "P"
        << "mnuPP_0 P; mnuPP_5 -; mnuPP_6 Wbr (N); mnuPP_7 Nobr (N); mnuPP_8 NoWrap; "
           "mnuPP_9 >Align {mnuAlignP_0 Align Left; mnuAlignP_1 Align Right; "
           "mnuAlignP_2 Align Center; mnuAlignP_3 Align Justify}";
    QTest::newRow("HT/HR")
        << "mnuHT"
        << "HT/HR"
        << "mnuHTtab_0 Tab; mnuHTtab_5 -; mnuHTtab_6 Tab id; mnuHTtab_7 Tab to; "
           "mnuHTtab_8 Ident; mnuHTtab_9 To; mnuHTtab_10 Dp; mnuHTtab_11 Align Left; "
           "mnuHTtab_12 Align Right; mnuHTtab_13 Align Center; mnuHTtab_14 Align Decimal; "
           "mnuHTtab_15 -; mnuHTtab_16 HR; mnuHTtab_17 HR Size (N); mnuHTtab_18 HR Width (N); "
           "mnuHTtab_19 HR NoShade (N); mnuHTtab_20 >HR Align (N) {mnunetleft_0 Left; "
           "mnunetleft_1 Right; mnunetleft_2 Center}";
}

static QString describe(const QMenu *menu)
{
    QStringList parts;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *a : actions) {
        if (a->isSeparator())
            parts << a->objectName() + QStringLiteral(" -");
        else if (a->menu())
            parts << a->objectName() + QStringLiteral(" >") + a->text() + QStringLiteral(" {")
                         + describe(a->menu()) + QStringLiteral("}");
        else
            parts << a->objectName() + QLatin1Char(' ') + a->text();
    }
    return parts.join(QStringLiteral("; "));
}

void TestTags::menuLayout()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, layout);
    const auto *qmenu = m_menuOwner->findChild<QMenu *>(menu, Qt::FindDirectChildrenOnly);
    QVERIFY(qmenu);
    QCOMPARE(qmenu->title(), caption);
    QCOMPARE(describe(qmenu), layout);
}

// Every action, chosen with nothing selected, with a word selected and with a selection over
// two lines. The document is "ab" + selection + "cd"; in the expected results "XYZ" stands for
// the selection and '|' for the caret.
void TestTags::everyRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    struct Row {
        const char *name;
        const char *withSelection; // the result of "ab[XYZ]cd"
        const char *withCaret;     // the result of "ab|cd"
    };
    const Row rows[] = {
        {"mnuHeadHeadings_0", "ab<H1>XYZ|</H1>cd", "ab<H1>|</H1>cd"},
        {"mnuHeadHeadings_1", "ab<H2>XYZ|</H2>cd", "ab<H2>|</H2>cd"},
        {"mnuHeadHeadings_2", "ab<H3>XYZ|</H3>cd", "ab<H3>|</H3>cd"},
        {"mnuHeadHeadings_3", "ab<H4>XYZ|</H4>cd", "ab<H4>|</H4>cd"},
        {"mnuHeadHeadings_4", "ab<H5>XYZ|</H5>cd", "ab<H5>|</H5>cd"},
        {"mnuHeadHeadings_5", "ab<H6>XYZ|</H6>cd", "ab<H6>|</H6>cd"},
        {"mnuPP_0", "ab<P>XYZ|</P>cd", "ab<P>|</P>cd"},
        {"mnuPP_6", "ab<WBR>|cd", "ab<WBR>|cd"},
        {"mnuPP_7", "ab<NOBR>|cd", "ab<NOBR>|cd"},
        {"mnuPP_8", "ab NOWRAP|cd", "ab NOWRAP|cd"},
        {"mnuAlignP_0", "abXYZ ALIGN=LEFT|cd", "ab ALIGN=LEFT|cd"},
        {"mnuAlignP_1", "abXYZ ALIGN=RIGHT|cd", "ab ALIGN=RIGHT|cd"},
        {"mnuAlignP_2", "abXYZ ALIGN=CENTER|cd", "ab ALIGN=CENTER|cd"},
        {"mnuAlignP_3", "abXYZ ALIGN=JUSTIFY|cd", "ab ALIGN=JUSTIFY|cd"},
        {"mnuHTtab_0", "ab <TAB|>cd", "ab <TAB|>cd"},
        {"mnuHTtab_6", "ab <TAB ID |>cd", "ab <TAB ID |>cd"},
        {"mnuHTtab_7", "ab <TAB TO |>cd", "ab <TAB TO |>cd"},
        {"mnuHTtab_8", "ab IDENT|cd", "ab IDENT|cd"},
        {"mnuHTtab_9", "ab TO|cd", "ab TO|cd"},
        {"mnuHTtab_10", "ab DP=\"|\"cd", "ab DP=\"|\"cd"},
        {"mnuHTtab_11", "abALIGN=LEFT|cd", "abALIGN=LEFT|cd"},
        {"mnuHTtab_12", "abALIGN=RIGHT|cd", "abALIGN=RIGHT|cd"},
        {"mnuHTtab_13", "abALIGN=CENTER|cd", "abALIGN=CENTER|cd"},
        {"mnuHTtab_14", "abALIGN=DECIMAL|cd", "abALIGN=DECIMAL|cd"},
        {"mnuHTtab_16", "ab<HR>|cd", "ab<HR>|cd"},
        {"mnuHTtab_17", "ab<HR SIZE= |>cd", "ab<HR SIZE= |>cd"},
        {"mnuHTtab_18", "ab<HR WIDTH= |>cd", "ab<HR WIDTH= |>cd"},
        {"mnuHTtab_19", "ab NOSHADE|cd", "ab NOSHADE|cd"},
        {"mnunetleft_0", "ab ALIGN=LEFT|cd", "ab ALIGN=LEFT|cd"},
        {"mnunetleft_1", "ab ALIGN=RIGHT|cd", "ab ALIGN=RIGHT|cd"},
        {"mnunetleft_2", "ab ALIGN=CENTER|cd", "ab ALIGN=CENTER|cd"},
    };
    const QString word = QStringLiteral("XYZ");
    const QString lines = QStringLiteral("X\nY Z\n");
    for (const Row &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString withSelection = QString::fromLatin1(row.withSelection);
        QTest::addRow("%s, caret", row.name)
            << name << QStringLiteral("ab|cd") << QString::fromLatin1(row.withCaret);
        QTest::addRow("%s, word", row.name) << name << QStringLiteral("ab[XYZ]cd") << withSelection;
        QTest::addRow("%s, lines", row.name) << name << QStringLiteral("ab[X\nY Z\n]cd")
                                             << QString(withSelection).replace(word, lines);
    }
}

void TestTags::everyRow()
{
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, after);
    load(before);
    QAction *a = action(name);
    QVERIFY2(a, qPrintable(name));
    a->trigger();
    QCOMPARE(marked(), after);
}

// The caret lands five characters before the end of an H1 insertion wherever that end lies.
void TestTags::caretIsExactInLargeDocuments_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("end at 20") << 20;
    QTest::newRow("end at 40,000 (past 15 bits)") << 40'000;
    QTest::newRow("end at 65,550 (past 16 bits)") << 65'550;
    QTest::newRow("end at 4,000,000") << 4'000'000;
}

void TestTags::caretIsExactInLargeDocuments()
{
    QFETCH(int, end);
    // Eleven-character example scaled up: the last five characters are selected.
    const int before = end - 4 - 5 - 5;
    m_edit->setPlainText(QString(before, QLatin1Char('x')) + QStringLiteral("hello"));
    QVERIFY(m_editor->select(before, 5));
    action(QStringLiteral("mnuHeadHeadings_0"))->trigger();
    QCOMPARE(m_editor->length(), end);
    QCOMPARE(m_editor->selectionStart(), end - 5);
    QCOMPARE(m_editor->selectionLength(), 0);
    QCOMPARE(m_editor->text().mid(before), QStringLiteral("<H1>hello</H1>"));
}

void TestTags::caretStepBeforeStartLeavesCaretAfterText()
{
    load(QStringLiteral("|"));
    InsertWithCaret(*m_editor, QStringLiteral("<B>"), 4);
    QCOMPARE(marked(), QStringLiteral("<B>|"));
    WrapSelection(*m_editor, QStringLiteral("<I>"), QStringLiteral("</I>"), 100);
    QCOMPARE(marked(), QStringLiteral("<B><I></I>|"));
}

void TestTags::commandIsOneUndoStep()
{
    load(QStringLiteral("|"));
    QTest::keyClicks(m_edit.get(), QStringLiteral("abc"));
    QVERIFY(m_editor->select(1, 1));
    action(QStringLiteral("mnuAlignP_0"))->trigger();
    QTest::keyClicks(m_edit.get(), QStringLiteral("xy"));
    QCOMPARE(m_editor->text(), QStringLiteral("ab ALIGN=LEFTxyc"));

    m_edit->undo();
    QCOMPARE(m_editor->text(), QStringLiteral("ab ALIGN=LEFTc"));
    m_edit->undo();
    QCOMPARE(m_editor->text(), QStringLiteral("abc"));
    m_edit->redo();
    QCOMPARE(m_editor->text(), QStringLiteral("ab ALIGN=LEFTc"));
}

void TestTags::lineBreaksAreNormalised()
{
    load(QStringLiteral("|"));
    ReplaceSelection(*m_editor, QStringLiteral("a\r\nb\rc\nd\u00A0e"));
    QCOMPARE(m_editor->text(), QStringLiteral("a\nb\nc\nd\u00A0e"));
    QCOMPARE(m_editor->length(), 9);
    QVERIFY(m_editor->select(0, 5));
    QCOMPARE(m_editor->selectedText(), QStringLiteral("a\nb\nc"));
}

void TestTags::insertAndStepLeftQueuesOneKeyPress()
{
    m_edit->show();
    QApplication::setActiveWindow(m_edit.get());
    m_edit->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_edit.get()));
    load(QStringLiteral("ab[XYZ]cd"));
    InsertAndStepLeft(*m_editor, QStringLiteral(" BGCOLOR=\"\""));
    // The key press is handled only once the command has returned.
    QCOMPARE(marked(), QStringLiteral("ab BGCOLOR=\"\"|cd"));
    QTRY_COMPARE(marked(), QStringLiteral("ab BGCOLOR=\"|\"cd"));
}

QTEST_MAIN(TestTags)
#include "tst_tags.moc"
