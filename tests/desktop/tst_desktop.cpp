// What only a real desktop shows: the X clipboard, the titles the window manager gets, and
// the keyboard's way after real clicks and keys. Runs under a virtual X server on the xcb
// platform, with and without a window manager.
#include "app/application.h"
#include "app/commands.h"
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "palettes/toolpalette.h"
#include "platform/singlewindow.h"
#include "typing/completionlist.h"
#include "typing/typinghelp.h"
#include "wizards/formelements.h"

#include "apptest.h"
#include "markedtext.h"
#include "realinput.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <xcb/xcb.h>

// Drives the program's windows on an X server and checks what arrives there. Before each test
// init() builds the program through AppTest and shows its frame; a test then opens windows by
// RunCommand or by keys, finds them by name through singlewindow, and reads the result from the
// editor, the window or the server. Some input is sent by QTest straight to a widget, while
// realinput goes wherever the focus is, so those tests first click the text and wait for the frame
// to be active. Replies come late, hence the many QTRY checks.
class TestDesktop final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void pasteWithEmptyClipboard_data();
    void pasteWithEmptyClipboard();
    void pasteAfterOwnerQuit();
    void pasteIntoTextBoxesWithEmptyClipboard_data();
    void pasteIntoTextBoxesWithEmptyClipboard();
    void windowTitlesAreExact();
    void menuBarFitsTheFrame();
    void frameStaysOnTheScreen();
    void paletteChoiceThenTyping_data();
    void paletteChoiceThenTyping();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void longLineTakesRealInput();
    void pageCheckTakesRealKeys();
    void windowsUseTheInstalledColormap();
    void typingHelpTakesRealKeys();
    void findWindowTakesRealKeys();
    void findInFilesTakesRealKeys();

private:
    // Asks for the active document on each call, so it follows a change of window; a pointer kept
    // across such a change would be to the former document's widget.
    QWidget *text1() const { return m_app->active()->text1(); }
    static void paste(QWidget *edit, const QString &how);
};

void TestDesktop::initTestCase()
{
    // Fails at once on a platform such as offscreen, where the X clipboard, xprop and real input
    // would mean nothing.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ConfigureApplication();
}

void TestDesktop::init()
{
    // The base must go first: m_frame is used right after it. This runs again before each test and
    // each row of a table.
    AppTest::init();
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

// The two key ways go to the widget that takes the keyboard, the mouse way to the one that gets
// the clicks, so the caller picks which to pass. Text other than the two key names means a middle
// click.
void TestDesktop::paste(QWidget *edit, const QString &how)
{
    if (how == QLatin1String("Ctrl+V"))
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    else if (how == QLatin1String("Shift+Insert"))
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(5, 5));
}

void TestDesktop::pasteWithEmptyClipboard_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+V") << "Ctrl+V";
    QTest::newRow("Shift+Insert") << "Shift+Insert";
    QTest::newRow("middle click") << "middle click";
}

void TestDesktop::pasteWithEmptyClipboard()
{
    QFETCH(QString, how);
    // X has two stores: the keys paste from the clipboard, a middle click from the selection. Both
    // are emptied so that each row meets nothing to paste.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());
    Editor &editor = m_app->active()->editor();
    // The bar marks the caret, here between b and c, and is not part of the text.
    QVERIFY(SetMarked(editor, QStringLiteral("ab|cd")));
    // A scrolling text widget gets its clicks on an inner surface, so the middle click goes there
    // and the keys go to text1().
    paste(how == QLatin1String("middle click") ? EditorSurface(active()) : text1(), how);
    QCOMPARE(editor.text(), QStringLiteral("abcd"));
}

void TestDesktop::pasteAfterOwnerQuit()
{
    // On X the content of the clipboard stays with the program that offered it. A second process
    // offers "XY" here, so the test can end that program and see what pasting does when the
    // content is gone.
    QProcess owner;
    owner.start(QCoreApplication::applicationDirPath() + QStringLiteral("/clipowner"),
                {QStringLiteral("XY")});
    // The helper's first output is taken as the sign that it is ready; pasting sooner could meet
    // the old clipboard.
    QVERIFY(owner.waitForReadyRead(10000));
    Editor &editor = m_app->active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab|cd")));
    // The clipboard learns of its new owner through the event loop.
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasText());
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier);
    // Pasted at the caret, which moves behind the new text: "ab|cd" becomes "abXY|cd".
    QCOMPARE(Marked(editor), QStringLiteral("abXY|cd"));

    // Closing its input makes the helper end. Only when it has finished and the formats are gone
    // do the two paste keys below meet an empty clipboard, and they must change neither text nor
    // caret.
    owner.closeWriteChannel();
    QVERIFY(owner.waitForFinished(10000));
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(text1(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(Marked(editor), QStringLiteral("abXY|cd"));
}

void TestDesktop::pasteIntoTextBoxesWithEmptyClipboard_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");
    // Eight boxes and three ways to paste make 24 rows, named like "frmFind Text2, Shift+Insert".
    const struct {
        Command command;
        const char *window;
        const char *box;
    } boxes[] = {
        {Command::FormWizard, "frmform", "Text1"},   {Command::FindReplace, "frmFind", "Text1"},
        {Command::FindReplace, "frmFind", "Text2"},  {Command::Options, "OptionsFrm", "Text1"},
        {Command::ImageWizard, "frmimage", "Text5"}, {Command::ColorWizard, "frmcolor", "Text6"},
        {Command(-1), "frmcheck", "QPlainTextEdit"}, // a form element dialog's message
        {Command(-1), "frmcheck", "QLineEdit"},
    };
    for (const auto &b : boxes) {
        for (const char *how : {"Ctrl+V", "Shift+Insert", "middle click"})
            QTest::newRow(qPrintable(
                QStringLiteral("%1 %2, %3")
                    .arg(QLatin1String(b.window), QLatin1String(b.box), QLatin1String(how))))
                << int(b.command) << b.window << b.box << how;
    }
}

void TestDesktop::pasteIntoTextBoxesWithEmptyClipboard()
{
    QFETCH(int, command);
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, how);
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());
    // Owns the dialog that the test builds itself, so it goes when the test ends, on a failed
    // check too.
    std::unique_ptr<QDialog> element;
    QWidget *shown = nullptr;
    QWidget *target = nullptr;
    // Command(-1) in the table stands for no command: such a dialog is built here directly instead
    // of through RunCommand. This needs the real commands to have values from 0 up.
    if (command < 0) {
        element = std::make_unique<FormElementDialog>(FormElementOf(FormElementKind::CheckBox),
                                                      [](const QString &) {});
        element->show();
        shown = element.get();
        // The two results have unrelated pointer types, so one is cast to QWidget * to give the
        // choice a common type.
        target = box == QLatin1String("QLineEdit")
                     ? static_cast<QWidget *>(shown->findChild<QLineEdit *>())
                     : shown->findChild<QPlainTextEdit *>();
    } else {
        RunCommand(Command(command), {*m_frame, m_frame});
        shown = singlewindow::find(window);
        QVERIFY(shown);
        target = shown->findChild<QWidget *>(box);
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(target);
    // A box can be disabled when its window opens, depending on the choices made there, and would
    // then ignore the paste.
    target->setEnabled(true);
    // In a QPlainTextEdit the mouse acts on the viewport; a QLineEdit is its own surface.
    QWidget *surface = target;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
        surface = area->viewport();
    paste(how == QLatin1String("middle click") ? surface : target, how);
    QVERIFY(shown->isVisible()); // and the program still runs
    shown->close();
}

void TestDesktop::windowTitlesAreExact()
{
    // What the window manager is given, read back from the X server.
    auto xTitle = [](const QWidget *window) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window->winId()),
                     QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
        xprop.waitForFinished(10000);
        return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    };
    // Tried again until it fits, since the title reaches the server some time after the window is
    // shown.
    QTRY_COMPARE(xTitle(m_app->frame.get()),
                 QStringLiteral("_NET_WM_NAME = \"Tagrelle for Windows 95\""));
}

void TestDesktop::menuBarFitsTheFrame()
{
    // At the frame's first size every menu of a document window shows, Window and Help too.
    const QMenuBar *bar = m_app->frame->menuBar();
    const QList<QAction *> menus = bar->actions();
    QCOMPARE(menus.last()->text(), QStringLiteral("&Help"));
    for (QAction *menu : menus) {
        // QMenuBar gives an empty rectangle to a menu it has no room for, so both checks are
        // needed: there is a place, and it lies within the bar.
        const QRect place = bar->actionGeometry(menu);
        QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(menu->text()));
    }
    // Qt's own name for the button that opens the menus left over. It may exist and be hidden when
    // nothing is left over, so a missing button and a hidden one both pass.
    const auto *overflow = bar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!overflow || overflow->isHidden());
}

// However wide its menu bar wants it and whatever the scale, the frame with its border stays on
// the screen.
void TestDesktop::frameStaysOnTheScreen()
{
    const QRect area = m_frame->screen()->availableGeometry();
    // The check below passes at the first good look, so the wait gives late moves and resizes time
    // to happen first.
    QTest::qWait(200);
    QTRY_VERIFY2(area.contains(m_frame->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                .arg(m_frame->frameGeometry().x())
                                .arg(m_frame->frameGeometry().y())
                                .arg(m_frame->frameGeometry().width())
                                .arg(m_frame->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
}

void TestDesktop::paletteChoiceThenTyping_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("written");
    // clang-format off
    QTest::newRow("Table wraps") << "frmtabletool" << "List1" << "Table" << "<TABLE>xyz</TABLE>";
    QTest::newRow("Border") << "frmtabletool" << "List1" << "Border" << " BORDERxyz";
    QTest::newRow("TR") << "frmtabletool" << "List1" << "TR" << "<TR>xyz";
    QTest::newRow("Align box") << "frmtabletool" << "cscombo1" << "Center" << " ALIGN=CENTERxyz";
    QTest::newRow("UL wraps") << "frmlisttool" << "List1" << "UL" << "<UL>xyz</UL>";
    QTest::newRow("LI") << "frmlisttool" << "List1" << "LI" << "<LI>xyz";
    QTest::newRow("Forms wraps") << "frmformtool" << "List1" << "Forms" << "<FORM>xyz</FORM>";
    QTest::newRow("Action") << "frmformtool" << "List1" << "Action" << " ACTION=xyz";
    // clang-format on
}

void TestDesktop::paletteChoiceThenTyping()
{
    QFETCH(QString, palette);
    QFETCH(QString, control);
    QFETCH(QString, entry);
    QFETCH(QString, written);
    QVERIFY(realinput::available());
    // A name other than the first two opens the forms palette, so a new palette in the table needs
    // a branch here.
    const Command command = palette == QLatin1String("frmtabletool")  ? Command::TablePalette
                            : palette == QLatin1String("frmlisttool") ? Command::ListPalette
                                                                      : Command::FormPalette;
    RunCommand(command, {*m_frame, m_frame});
    auto *tool = qobject_cast<ToolPalette *>(singlewindow::find(palette));
    QVERIFY(tool);
    QVERIFY(QTest::qWaitForWindowExposed(tool));
    // Placed beside the frame once shown. A window manager may give a new window the focus,
    // late on a busy machine: the frame is made active until it stays so for a second.
    QTest::qWait(200);
    // Ten looks in a row, 100 ms apart, must find the frame active. One miss sets the count back
    // to 0 and activates the frame again. After 15 seconds the loop ends anyway, and the wait
    // after the click decides.
    QDeadlineTimer settling(15000);
    for (int steady = 0; steady < 10 && !settling.hasExpired(); QTest::qWait(100)) {
        steady = QApplication::activeWindow() == m_frame ? steady + 1 : 0;
        if (steady == 0)
            m_frame->activateWindow();
    }

    Editor &editor = m_app->active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("|")));
    // A real click, so focus and activation come about as they do for a user. The choice in the
    // palette must later leave them here.
    realinput::click(EditorSurface(active()), QPoint(60, 60));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);

    if (control == QLatin1String("List1")) {
        auto *list = tool->findChild<QListWidget *>(control);
        // Exactly one match is required, so the click can't land on another entry with the same
        // text.
        const QList<QListWidgetItem *> items = list->findItems(entry, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        realinput::click(list->viewport(), list->visualItemRect(items[0]).center());
    } else {
        auto *box = tool->findChild<QComboBox *>(control);
        // 6 pixels from the right edge is the box's arrow, which opens the list.
        realinput::click(box, QPoint(box->width() - 6, box->height() / 2));
        // The positions of the entries are asked for only once the list is on the screen.
        QTRY_VERIFY(box->view()->isVisible());
        QAbstractItemView *view = box->view();
        const QModelIndex index = view->model()->index(box->findText(entry), 0);
        realinput::click(view->viewport(), view->visualRect(index).center());
    }
    // The text wanted before typing is the row's text without its "xyz". For "<TABLE>xyz</TABLE>"
    // the mark is at 7, so left(7) and mid(10) give "<TABLE></TABLE>".
    QTRY_COMPARE(editor.text(), written.left(written.indexOf(QLatin1String("xyz")))
                                    + written.mid(written.indexOf(QLatin1String("xyz")) + 3));
    // These keys are sent to no widget in particular. They reach the document only if the click in
    // the palette left the keyboard there, and they land at the caret the insertion left.
    realinput::type(QStringLiteral("xyz"));
    QTRY_COMPARE(editor.text(), written);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);
    tool->close();
}

void TestDesktop::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("colour wizard, Basic Colors") << int(Command::ColorWizard) << "frmcolor"
                                                 << "Command1";
    QTest::newRow("image wizard, Cancel") << int(Command::ImageWizard) << "frmimage"
                                          << "Cscmd2";
    QTest::newRow("form wizard, Finish") << int(Command::FormWizard) << "frmform"
                                         << "Command4";
    QTest::newRow("toolbars dialog, a palette's button") << int(Command::Toolbars) << "frmtoolbar"
                                                         << "Command4";
    QTest::newRow("options, Cancel") << int(Command::Options) << "OptionsFrm"
                                     << "Command1_1";
}

void TestDesktop::returnPressesTheFocusedButton()
{
    QFETCH(int, command);
    QFETCH(QString, window);
    QFETCH(QString, button);
    RunCommand(Command(command), {*m_frame, m_frame});
    // A QPointer, because the button may close and delete the window; it then turns null and the
    // close at the end is skipped.
    QPointer<QWidget> shown = singlewindow::find(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // A widget reports focus only in the active window, so activation is waited for before the
    // button is given the focus.
    shown->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), shown.data());
    auto *pressed = shown->findChild<QPushButton *>(button);
    QVERIFY(pressed);
    pressed->setFocus();
    QTRY_VERIFY(pressed->hasFocus());
    // Set up before the key is pressed, or the click could be missed. The spy keeps its count even
    // if the button is deleted.
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    realinput::key("Return");
    QTRY_COMPARE(clicks.size(), 1);
    if (shown)
        shown->close();
}

// "</" closes what is open, and the list of names opens under the caret without taking the
// keyboard from the text or the activation from the frame: Down and Tab reach it, and the
// letters typed go on into the text.
void TestDesktop::typingHelpTakesRealKeys()
{
    // The keys of this test come from outside the program, so it can't go on without the means to
    // send them.
    QVERIFY(realinput::available());
    Editor &editor = m_app->active()->editor();
    editor.setText(QStringLiteral("<B>x"));
    realinput::click(EditorSurface(active()), QPoint(40, 40));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);
    // The click may put the caret anywhere in the text, so it is moved to the end before anything
    // is typed.
    realinput::key("End", realinput::Held::Ctrl);
    // Shift with comma types "<". With the slash after it the open <B> gets its whole end tag,
    // though only two characters were typed.
    realinput::key("comma", realinput::Held::Shift);
    realinput::key("slash");
    QTRY_COMPARE(editor.text(), QStringLiteral("<B>x</B>"));
    realinput::key("comma", realinput::Held::Shift);
    realinput::type(QStringLiteral("ta"));
    TypingHelp *help = TypingHelp::of(editor);
    QVERIFY(help);
    QTRY_VERIFY(help->shownList());
    QVERIFY(QTest::qWaitForWindowExposed(help->shownList()));
    // The list is on the screen by now, and still the frame is the active window and the text has
    // the focus.
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_frame));
    QCOMPARE(QApplication::focusWidget(), text1());
    // The first row, 0, is chosen when the list opens, so one Down leads to row 1. Tab then puts
    // that name in place of the typed "ta".
    realinput::key("Down");
    QTRY_COMPARE(help->shownList()->currentRow(), 1);
    realinput::key("Tab");
    QTRY_COMPARE(editor.text(), QStringLiteral("<B>x</B><table"));
    QVERIFY(!help->shownList());
    realinput::type(QStringLiteral(" b"));
    QTRY_VERIFY(help->shownList());
    // Once closed by Escape, the list stays away while the same word goes on: the "o" is typed and
    // opens nothing.
    realinput::key("Escape");
    QTRY_VERIFY(!help->shownList());
    realinput::type(QStringLiteral("o"));
    QTRY_COMPARE(editor.text(), QStringLiteral("<B>x</B><table bo"));
    QVERIFY(!help->shownList());
    // Ctrl+Space opens the list by hand; Ctrl+M goes from a tag to its partner.
    realinput::key("space", realinput::Held::Ctrl);
    QTRY_VERIFY(help->shownList());
    QCOMPARE(help->shownList()->item(0)->text(), QStringLiteral("border"));
    realinput::key("Escape");
    // The text is now "<B>x</B><table bo" and 2 is inside the first tag, just before its ">". The
    // partner tag starts at 4, and the caret goes behind its "</", to 6. The two marks are one for
    // each tag of the pair.
    editor.setCaret(2);
    realinput::key("m", realinput::Held::Ctrl);
    QTRY_COMPARE(editor.selectionStart(), 6);
    QCOMPARE(editor.tagPairMarks().size(), std::size_t(2));
}

// The find window from the Edit menu by its keys; the new choices and Replace All by their
// mnemonics.
void TestDesktop::findWindowTakesRealKeys()
{
    QVERIFY(realinput::available());
    Editor &editor = m_app->active()->editor();
    // Four places hold the letters: two whole words in lower case, one inside "concat" and one
    // with a capital. Only the first two may be replaced, one of them on the second line.
    editor.setText(QStringLiteral("cat concat Cat\ncat"));
    realinput::click(EditorSurface(active()), QPoint(40, 40));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);
    realinput::key("e", realinput::Held::Alt);
    realinput::key("s");
    QWidget *window = nullptr;
    // The assignment inside the check is repeated at each try, so window is set as soon as the
    // window exists. The second pair of parentheses shows that "=" is meant.
    QTRY_VERIFY((window = singlewindow::find(QStringLiteral("frmFind"))));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 10000);
    auto *what = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *with = window->findChild<QLineEdit *>(QStringLiteral("Text2"));
    // The first box must have the keyboard without a click, or the letters typed next would go
    // elsewhere.
    QTRY_VERIFY(what->hasFocus());
    realinput::type(QStringLiteral("cat"));
    realinput::click(with, QPoint(10, with->height() / 2));
    QTRY_VERIFY(with->hasFocus());
    realinput::type(QStringLiteral("dog"));
    // Alt+W is pressed before Alt+A, so the choice is in force when the replacing starts; "concat"
    // staying whole shows that it was.
    realinput::key("w", realinput::Held::Alt);
    realinput::key("a", realinput::Held::Alt);
    QTRY_COMPARE(editor.text(), QStringLiteral("dog concat Cat\ndog"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblStatus"))->text(),
             QStringLiteral("2 replaced"));
    // Ctrl+Z in the document takes it all back at once.
    realinput::click(EditorSurface(active()), QPoint(40, 40));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);
    // Both replacements must form one undo step: a single Ctrl+Z brings back the first text.
    realinput::key("z", realinput::Held::Ctrl);
    QTRY_COMPARE(editor.text(), QStringLiteral("cat concat Cat\ncat"));
    window->close();
}

// Find in Files by Ctrl+Shift+F from a page: its folder is searched, Return searches, and
// Return on a result opens the file that holds it with the match selected.
void TestDesktop::findInFilesTakesRealKeys()
{
    QVERIFY(realinput::available());
    // Deleted with its files when the test ends.
    QTemporaryDir folder;
    // Only other.htm has the word, and page.htm is the one opened, so the result has to lead to a
    // file that was not open. Each file is closed at the end of its round, so its text is on the
    // disk before the search.
    for (const auto &[name, text] :
         {std::pair{"page.htm", "<P>one\n"}, std::pair{"other.htm", "<P>one\n<P>two needle\n"}}) {
        QFile page(folder.filePath(QLatin1String(name)));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write(text);
    }
    QVERIFY(OpenDocumentFile(*m_frame, folder.filePath(QStringLiteral("page.htm"))));
    realinput::click(EditorSurface(active()), QPoint(40, 40));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);
    realinput::key("f", realinput::Held::Ctrl | realinput::Held::Shift);
    QWidget *window = nullptr;
    QTRY_VERIFY((window = singlewindow::find(QStringLiteral("frmFindInFiles"))));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 10000);
    QTRY_VERIFY(window->findChild<QLineEdit *>(QStringLiteral("txtFindWhat"))->hasFocus());
    realinput::type(QStringLiteral("needle"));
    realinput::key("Return");
    auto *results = window->findChild<QAbstractItemView *>(QStringLiteral("lstResults"));
    QTRY_COMPARE(results->model()->rowCount(), 1);
    const QRect first = results->visualRect(results->model()->index(0, 0));
    // Return in the search box starts a search, so the results get the keyboard by a click, and
    // the test waits for that before it presses Return again.
    realinput::click(results->viewport(), first.center());
    QTRY_VERIFY(results->hasFocus());
    realinput::key("Return");
    // The active document is looked up anew at each try, since opening the result changes it.
    QTRY_VERIFY(m_app->active()->document().caption().endsWith(QStringLiteral("other.htm"))
                && m_app->active()->editor().selectedText() == QStringLiteral("needle"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);
    window->close();
}

// The windows use the screen's default colormap, the one that is always installed: with a
// colormap of Qt's own, which nothing installs, a window wholly over the frame (the Page Check
// window at its place) reads as black from the screen (xwd) until it is moved.
void TestDesktop::windowsUseTheInstalledColormap()
{
    active()->editor().setText(QStringLiteral("<P>a page"));
    RunCommand(Command::CheckPage, {*m_frame, m_frame});
    QWidget *window = nullptr;
    QTRY_VERIFY((window = singlewindow::find(QStringLiteral("frmPageCheck"))));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Gives null where the program does not run on X11, so it is checked before the connection is
    // taken from it.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    for (QWidget *shown : {static_cast<QWidget *>(m_frame), window}) {
        // Asks the server and waits for the answer, which is null on an error. The answer is
        // allocated by xcb and must be freed by the caller.
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            connection,
            xcb_get_window_attributes(connection, xcb_window_t(shown->windowHandle()->winId())),
            nullptr);
        QVERIFY(attributes);
        // Copied out and the answer freed before the comparison, which returns from the function
        // when it fails and would leak it.
        const xcb_colormap_t colormap = attributes->colormap;
        std::free(attributes);
        QCOMPARE(colormap, screen->default_colormap);
    }
    window->close();
}

// Runs with a full QApplication, as the tests use widgets. The two tests defined below it still
// run: they are declared as slots in the class, and that is what Qt Test goes by.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

// A page on one long line, in the view that shows only what fits: a real click puts the caret
// there and the keyboard with it; End goes to the far end of the line and shows it; Shift with
// an arrow and a drag of the mouse select.
void TestDesktop::longLineTakesRealInput()
{
    QVERIFY(realinput::available());
    // 22 characters 20000 times: 440,000 on one line without a break.
    const QString line = QStringLiteral("<P>words on a line</P>").repeated(20000);
    Editor &editor = m_app->active()->editor();
    editor.loadText(line);
    auto *view = qobject_cast<QAbstractScrollArea *>(text1());
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    QWidget *surface = view->viewport();
    realinput::click(surface, QPoint(4, 4));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);
    QTRY_VERIFY(view->hasFocus());
    // A click at the upper left corner of the view puts the caret at the very start, which shows
    // that the view was not scrolled.
    QCOMPARE(editor.selectionStart(), 0);
    realinput::type(QStringLiteral("xy"));
    QTRY_VERIFY(editor.text().startsWith(QStringLiteral("xy<P>")));
    realinput::key("End");
    // With the "xy" typed before, the end is at 440,002. The scroll bar must have left 0, as the
    // caret is far outside the first screenful.
    QTRY_COMPARE(editor.selectionStart(), editor.length());
    QVERIFY(view->horizontalScrollBar()->value() > 0);
    realinput::key("Left", realinput::Held::Shift);
    QTRY_COMPARE(editor.selectedText(), QStringLiteral(">"));
    // Typing replaces the selected ">", so "</P>" at the end becomes "</Pq" and the length stays
    // the same.
    realinput::type(QStringLiteral("q"));
    QTRY_VERIFY(editor.text().endsWith(QStringLiteral("</Pq")));
    // A drag across the start of what shows selects what it went over.
    const int before = editor.selectionStart();
    realinput::drag(surface, QPoint(4, 4), QPoint(surface->width() / 2, 4));
    QTRY_VERIFY(editor.selectionLength() > 5);
    QVERIFY(editor.selectionStart() < before);
    QCOMPARE(editor.selectedText(),
             editor.textAt(editor.selectionStart(), editor.selectionLength()));
}

// F7 from the keyboard opens Page Check with the keyboard in its list; Down and Return take
// the caret to a problem, and the next keys typed go into the document there.
void TestDesktop::pageCheckTakesRealKeys()
{
    QVERIFY(realinput::available());
    Editor &editor = m_app->active()->editor();
    const QString page = QStringLiteral(
        "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n<P>one\n<P><BLNK>x</BLNK>\n</BODY></HTML>");
    editor.setText(page);
    realinput::click(EditorSurface(active()), QPoint(40, 40));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);
    realinput::key("F7");
    QWidget *window = nullptr;
    QTRY_VERIFY((window = singlewindow::find(QStringLiteral("frmPageCheck"))));
    auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("lstProblems"));
    // The problems may arrive after the window opens, so the test waits for a first row.
    QTRY_VERIFY(list->model()->rowCount() >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 10000);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(window->windowTitle(), QStringLiteral("Page Check - Untitled"));
    const int rows = list->model()->rowCount();
    int unknown = -1;
    // The message is in column 3. The row is looked up rather than assumed, as the page can have
    // other problems in the list.
    for (int row = 0; row < rows; ++row)
        if (list->model()->index(row, 3).data().toString().contains(
                QStringLiteral("is not an element")))
            unknown = row;
    QVERIFY(unknown >= 0);
    // One Down for each row between the current one and the wanted one: from row 0 to row 2 that
    // is two. With no current row the count starts at -1 and one more is pressed.
    for (int row = list->currentIndex().row(); row < unknown; ++row)
        realinput::key("Down");
    QTRY_COMPARE(list->currentIndex().row(), unknown);
    realinput::key("Return");
    // The first line takes 42 characters with its break, "<P>one" and its break 7 and "<P>" 3, so
    // the caret must be at 52.
    QTRY_COMPARE(editor.selectionStart(), int(page.indexOf(QStringLiteral("<BLNK>"))));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(m_frame), 10000);
    // The letter goes in before the tag and <BLNK> stays whole, so Return set a caret there and
    // did not select the tag.
    realinput::type(QStringLiteral("q"));
    QTRY_VERIFY(editor.text().contains(QStringLiteral("<P>q<BLNK>")));
    window->close();
}
