// The program in a Wayland session (a headless Weston): the frame and a document, a menu, a
// modal message, the palettes as tool windows of the frame, the clipboard, and a picture of
// the frame. Run at scale 1 and 2.
#include "app/application.h"
#include "app/commands.h"
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "palettes/toolpalette.h"
#include "platform/singlewindow.h"
#include "typing/completionlist.h"
#include "typing/typinghelp.h"

#include "appfixture.h"
#include "apptest.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

class TestWayland final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void frameAndDocument();
    void menuOpens();
    void modalMessage();
    void palettesAreToolWindowsOfTheFrame_data();
    void palettesAreToolWindowsOfTheFrame();
    void clipboardCopiesAndPastes();
    void completionListShowsByTheCaret();
    void keysLeftWithAPaletteAfterAClickInTheFrameGoToTheDocument();
    void keysLeftWithTheFindWindowAfterAClickInTheFrameGoToTheDocument();
};

void TestWayland::initTestCase()
{
    QVERIFY(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    ConfigureApplication();
}

void TestWayland::init()
{
    AppTest::init();
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

// The frame shows with its document, takes keys, and draws: a picture of it goes where
// QUELM_PICTURES says (for a look by eye) when it is set.
void TestWayland::frameAndDocument()
{
    QVERIFY(active());
    QVERIFY(active()->isVisible());
    QTest::keyClicks(active()->text1(), QStringLiteral("<P>on Wayland"));
    QVERIFY(active()->editor().text().contains(QStringLiteral("<P>on Wayland")));
    const QPixmap picture = m_frame->grab();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.deviceIndependentSize().toSize(), m_frame->size());
    QCOMPARE(picture.devicePixelRatio(), m_frame->devicePixelRatio());
    if (const QString folder = qEnvironmentVariable("QUELM_PICTURES"); !folder.isEmpty()) {
        QVERIFY(picture.save(QDir(folder).filePath(
            QStringLiteral("wayland-%1x.png").arg(m_frame->devicePixelRatio()))));
    }
}

// A menu is a popup of the frame's window, placed by the compositor where the bar asks.
void TestWayland::menuOpens()
{
    QMenu *file = m_frame->menuBar()->actions().constFirst()->menu();
    QVERIFY(file);
    file->popup(m_frame->menuBar()->mapToGlobal(QPoint(0, m_frame->menuBar()->height())));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    QVERIFY(file->windowHandle()->transientParent());
    file->close();
    QTRY_VERIFY(!file->isVisible());
}

// A modal message shows over the frame and gives its answer.
void TestWayland::modalMessage()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("quelm"), QStringLiteral("A message"),
                    QMessageBox::Ok, m_frame);
    bool shown = false;
    QTimer::singleShot(0, &box, [&box, &shown] {
        shown = QTest::qWaitForWindowExposed(&box);
        box.button(QMessageBox::Ok)->click();
    });
    QCOMPARE(box.exec(), int(QMessageBox::Ok));
    QVERIFY(shown);
    QCOMPARE(box.windowHandle()->transientParent(), m_frame->windowHandle());
}

void TestWayland::palettesAreToolWindowsOfTheFrame_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("table") << int(Command::TablePalette) << "frmtabletool";
    QTest::newRow("list") << int(Command::ListPalette) << "frmlisttool";
    QTest::newRow("form") << int(Command::FormPalette) << "frmformtool";
}

// Every palette, the one kept above all others on X11 too, is a child of the frame's window
// for the compositor: placed by it, near the frame and above it.
void TestWayland::palettesAreToolWindowsOfTheFrame()
{
    QFETCH(int, command);
    QFETCH(QString, name);
    RunCommand(Command(command), {*m_frame, m_frame});
    auto *tool = qobject_cast<ToolPalette *>(singlewindow::find(name));
    QVERIFY(tool);
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    QVERIFY(tool->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(tool->windowHandle()->transientParent(), m_frame->windowHandle());
    tool->close();
}

// Copy and paste through the session's clipboard (the seat's selection: without a seat
// nothing could be put there).
void TestWayland::clipboardCopiesAndPastes()
{
    Editor &editor = active()->editor();
    editor.setText(QStringLiteral("abc"));
    QVERIFY(editor.select(0, 3));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("no wl_seats")));
    RunCommand(Command::Copy, {*m_frame, m_frame});
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    editor.setCaret(3);
    RunCommand(Command::Paste, {*m_frame, m_frame});
    QCOMPARE(editor.text(), QStringLiteral("abcabc"));
}

// The typing help's list is a popup of the frame's window, shown under the caret without
// taking the keys.
void TestWayland::completionListShowsByTheCaret()
{
    Editor &editor = active()->editor();
    editor.setText(QString());
    QTest::keyClicks(active()->text1(), QStringLiteral("<ta"));
    TypingHelp *help = TypingHelp::of(editor);
    QVERIFY(help);
    QTRY_VERIFY(help->shownList());
    CompletionList *list = help->shownList();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QVERIFY(list->windowHandle()->transientParent());
    const QPoint caret = active()->text1()->mapToGlobal(QPoint(0, 0));
    QVERIFY(list->geometry().top() > caret.y());
    QVERIFY(list->geometry().top() < caret.y() + 200);
    QTest::keyClick(active()->text1(), Qt::Key_Down);
    QTest::keyClick(active()->text1(), Qt::Key_Tab);
    QTRY_COMPARE(editor.text(), QStringLiteral("<table"));
}

// Weston keeps the keyboard in a child window when its parent is clicked: keys that still
// reach a palette after a click in the frame are the document's, until the palette is clicked.
void TestWayland::keysLeftWithAPaletteAfterAClickInTheFrameGoToTheDocument()
{
    Editor &editor = active()->editor();
    editor.setText(QString());
    RunCommand(Command::ListPalette, {*m_frame, m_frame});
    auto *tool = qobject_cast<ToolPalette *>(singlewindow::find(QStringLiteral("frmlisttool")));
    QVERIFY(tool);
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    auto *list = tool->findChild<QListWidget *>(QStringLiteral("List1"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::keyClicks(list, QStringLiteral("u"));
    QCOMPARE(editor.text(), QString());
    QTest::mouseClick(EditorSurface(active()), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClicks(list, QStringLiteral("xy"));
    QCOMPARE(editor.text(), QStringLiteral("xy"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::keyClicks(list, QStringLiteral("u"));
    QCOMPARE(editor.text(), QStringLiteral("xy"));
    tool->close();
}

// The same for the find window; a click back in it gives it its keys again.
void TestWayland::keysLeftWithTheFindWindowAfterAClickInTheFrameGoToTheDocument()
{
    Editor &editor = active()->editor();
    editor.setText(QString());
    trigger("mnuSearch");
    QWidget *find = singlewindow::find(QStringLiteral("frmFind"));
    QVERIFY(find);
    QVERIFY(QTest::qWaitForWindowExposed(find));
    auto *what = find->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QTest::mouseClick(EditorSurface(active()), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClicks(what, QStringLiteral("ab"));
    QCOMPARE(editor.text(), QStringLiteral("ab"));
    QCOMPARE(what->text(), QString());
    QTest::mouseClick(what, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(what, QStringLiteral("cd"));
    QCOMPARE(what->text(), QStringLiteral("cd"));
    QCOMPARE(editor.text(), QStringLiteral("ab"));
    find->close();
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
