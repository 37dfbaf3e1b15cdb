/*
 * Tests the application shell by driving a main frame through its menus, keys and settings and
 * comparing what the frame, its document windows and its slot table then show. Most tests start
 * from the one document that is open at the start, in slot 1, and add windows as they need them.
 * Settings are written before a window is opened, because it is the new window that shows their
 * effect. Effects that arrive through the event loop are polled with the QTRY macros, the others
 * compared at once. Messages to the user are recorded instead of shown, and a test can prepare the
 * answer.
 */
#include "app/application.h"
#include "app/commands.h"
#include "app/docslots.h"
#include "app/documentmenus.h"
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/framestatusbar.h"
#include "app/mainframe.h"
#include "app/pageskeleton.h"
#include "app/splashwindow.h"
#include "document/documentfile.h"
#include "editor/editor.h"
#include "platform/centerform.h"
#include "platform/singlewindow.h"
#include "platform/twips.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include "apptest.h"
#include "menudescription.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <csignal>

namespace {

// What a new page holds, compared character by character. It has nine line breaks and none after
// the last tag, so the end of the text, where the caret is expected, lies directly behind that
// tag.
const QString kSkeleton = QStringLiteral(
    "<!--DOCTYPE HTML Public \"-//W30//DTD W3 HTML 3.0//EN\" -->\n"
    "<HTML>\n<HEAD>\n<TITLE></TITLE>\n</HEAD>\n<BODY>\n\n\n</BODY>\n</HTML>");

// Captions keep their "&" marks, and hidden menus are listed too, as the bar's actions are not
// filtered by visibility.
QStringList menuTitles(const QMenuBar *bar)
{
    QStringList titles;
    const QList<QAction *> actions = bar->actions();
    for (const QAction *a : actions)
        titles << a->text();
    return titles;
}

} // namespace

// Qt Test runs each private slot as a test of its own, in the order of declaration. A slot whose
// name ends in _data is not a test: it supplies the rows for the one named before the ending.
class TestApp final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:

    void slotsGrowAndAreReused();
    void unusableSettingsFileIsTold();
    void unsavedSettingsAreTold();
    void commandWithoutItsWindowWarns();
    void startUpDocumentHoldsSkeleton();
    void newDocumentHoldsSkeleton();
    void closedSlotIsTakenFirst();
    void menuBarFollowsActiveDocument();
    void tagMenusActOnActiveDocument();
    void typingSwitchReachesEveryWindow();
    void closingFrameClosesDocuments();
    void centerFormCentresNormalWindows();
    void centerFormLeavesMaximisedWindow();
    void splashEndsAfterThreeSeconds();
    void splashBackgroundIsTiled();
    void statusBarShowsInsertMode();
    void placementIsStoredWithSignPlace();
    void badPlacementAndFontSettingsGiveDefaults();
    void fontComesFromSettings();
    void fileMenuSettingsHideMenus_data();
    void fileMenuSettingsHideMenus();
    void everyChangeMarksDocumentChanged();
    void placementComesBackExactly();
    void tileStacksFullWidthWindows();
    void altWithUnusedLetterTypesNothing();
    void menuLayout_data();
    void menuLayout();
    void htmlPageTemplate();
    void tagMenusAreMadeWhenFirstShown();
    void terminationSignalsCloseLikeTheCloseBox_data();
    void terminationSignalsCloseLikeTheCloseBox();
};

// The placement belongs to the enclosing MDI window, not to the document window inside it, so the
// placement tests read and set the geometry here.
static QWidget *subWindowOf(DocumentWindow *doc)
{
    return doc->parentWidget();
}

// Works on a table of its own, without any window, so the numbering can be followed step by step.
void TestApp::slotsGrowAndAreReused()
{
    DocSlots slots;
    slots.reset();
    // After a reset slot 1 counts as taken: the first request therefore gets 2 and the next 3,
    // each raising the upper bound with it.
    QCOMPARE(slots.upperBound(), 1);
    QCOMPARE(slots.FindFreeDocSlot(), 2);
    QCOMPARE(slots.FindFreeDocSlot(), 3);
    QCOMPARE(slots.upperBound(), 3);

    // A gap is filled before the table grows. With 1 and 3 in use and 2 released, the next request
    // gets 2 with both flags cleared, and the bound stays at 3.
    slots.release(2);
    QVERIFY(slots.AnyDocumentOpen());
    QCOMPARE(slots.FindFreeDocSlot(), 2);
    QCOMPARE(slots.state(2).Deleted, false);
    QCOMPARE(slots.state(2).Dirty, false);
    QCOMPARE(slots.upperBound(), 3);

    // With all three released no document counts as open, and the search begins again at the
    // lowest number.
    for (int slot = 1; slot <= 3; ++slot)
        slots.release(slot);
    QVERIFY(!slots.AnyDocumentOpen());
    QCOMPARE(slots.FindFreeDocSlot(), 1);
}

// Uses a second frame built on an empty set of providers, beside the frame the other tests share.
void TestApp::commandWithoutItsWindowWarns()
{
    // A program whose floors provided no windows: their commands say so and open nothing.
    const WindowProviders none;
    QVERIFY(none.missing().contains(Command::ColorWizard));
    MainFrame frame(none);
    // The expected warning has to be announced before the command runs. Qt Test also fails the
    // test if the announced message never comes, so this line checks the warning as well as
    // silencing it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "no window is provided for the command \"Color Wizard\"")));
    RunCommand(Command::ColorWizard, {frame, &frame});
    QVERIFY(!singlewindow::find(QStringLiteral("frmcolor")));
    // The counterpart: the program's own providers cover every command that needs a window.
    QVERIFY(m_app->windows.missing().isEmpty());
}

// The start-up document differs from later ones in its caption, which is "Untitled" here and empty
// for a new page.
void TestApp::startUpDocumentHoldsSkeleton()
{
    DocumentWindow *doc = active();
    QVERIFY(doc);
    QCOMPARE(doc->slot(), 1);
    QCOMPARE(doc->document().caption(), QStringLiteral("Untitled"));
    QCOMPARE(doc->property("tag").toString(), QStringLiteral("1"));
    QCOMPARE(m_frame->docSlots().upperBound(), 1);
    Editor *editor = m_frame->ActiveEditor();
    QCOMPARE(editor->text(), kSkeleton);
    QCOMPARE(editor->text().count(QLatin1Char('\n')), 9);
    // The selection starts at the length of the text, which puts the caret behind the last
    // character.
    QCOMPARE(editor->selectionStart(), kSkeleton.size());
    QCOMPARE(m_frame->docSlots().state(1).Dirty, false);
}

void TestApp::newDocumentHoldsSkeleton()
{
    // Gives the first window a status text, so that the empty one found below shows that a new
    // window does not take it over.
    active()->setStatusText(QStringLiteral("Text Has Changed"));
    m_frame->findChild<QAction *>(QStringLiteral("mnuFNew"))->trigger();
    DocumentWindow *doc = active();
    QCOMPARE(doc->slot(), 2);
    // A new page has an empty caption, and IsUntitled() has to accept that as untitled just the
    // same.
    QCOMPARE(doc->document().caption(), QString());
    QVERIFY(IsUntitled(doc->document().caption()));
    QCOMPARE(doc->editor().text(), kSkeleton);
    QCOMPARE(doc->editor().selectionStart(), kSkeleton.size());
    QCOMPARE(doc->statusText(), QString());
    QCOMPARE(m_frame->docSlots().state(2).Dirty, false);
    QCOMPARE(m_frame->mdiArea()->subWindowList().size(), 2);
}

// The same rule as in the slot table test, now with real windows: closing the second of three
// frees its number for the next one opened.
void TestApp::closedSlotIsTakenFirst()
{
    DocumentWindow *second = newWindow();
    DocumentWindow *third = newWindow();
    QCOMPARE(second->slot(), 2);
    QCOMPARE(third->slot(), 3);

    second->requestClose();
    // The slot is marked at once, while the MDI window goes only when the event loop has run,
    // hence the polling in the line that follows.
    QVERIFY(m_frame->docSlots().state(2).Deleted);
    QTRY_COMPARE(m_frame->mdiArea()->subWindowList().size(), 2);

    DocumentWindow *next = newWindow();
    QCOMPARE(next->slot(), 2);
    QCOMPARE(third->slot(), 3);
    QCOMPARE(m_frame->docSlots().upperBound(), 3);
    // The table must lead to the new window, not to the closed one that held the number before.
    QCOMPARE(m_frame->docSlots().window(2), next);
}

// The menu bar has two sets of menus: the full one while a document is active and a short one of
// the frame's own when none is open.
void TestApp::menuBarFollowsActiveDocument()
{
    const QStringList documentMenus = {
        QStringLiteral("&File"),   QStringLiteral("&Edit"),   QStringLiteral("Head"),
        QStringLiteral("Body"),    QStringLiteral("Heading"), QStringLiteral("P"),
        QStringLiteral("HT/HR"),   QStringLiteral("Link"),    QStringLiteral("Style"),
        QStringLiteral("Elem."),   QStringLiteral("Image"),   QStringLiteral("List"),
        QStringLiteral("Fig"),     QStringLiteral("Table"),   QStringLiteral("Form"),
        QStringLiteral("Options"), QStringLiteral("Window"),  QStringLiteral("&Help")};
    QCOMPARE(menuTitles(m_frame->menuBar()), documentMenus);
    QCOMPARE(m_frame->menuBar()->actions(), m_frame->documentMenus()->menuBarActions());

    DocumentWindow *second = newWindow();
    // The very same actions are expected after a second window opens. The menus are shared, and
    // what changes is the window they act on.
    QCOMPARE(m_frame->menuBar()->actions(), m_frame->documentMenus()->menuBarActions());
    QCOMPARE(m_frame->documentMenus()->window(), second);

    m_frame->mdiArea()->closeAllSubWindows();
    QVERIFY(!m_frame->AnyDocumentOpen());
    QVERIFY(!m_frame->ActiveEditor());
    const QStringList frameMenus = {QStringLiteral("&File"), QStringLiteral("&Options"),
                                    QStringLiteral("&Help")};
    // The document count drops at once, but the bar may be exchanged a little later, so its titles
    // are polled.
    QTRY_COMPARE(menuTitles(m_frame->menuBar()), frameMenus);

    // The first page opened after all were closed takes slot 1 again and brings the full menus
    // back.
    NewPage(*m_frame);
    QCOMPARE(active()->slot(), 1);
    QCOMPARE(menuTitles(m_frame->menuBar()), documentMenus);
}

// The item is looked up through the frame, so its effect shows which of the two windows the shared
// menus act on.
void TestApp::tagMenusActOnActiveDocument()
{
    DocumentWindow *first = active();
    DocumentWindow *second = newWindow();
    QVERIFY(second->editor().select(0, 0));
    DocumentItem(*m_frame, "mnuHeadHeadings_2")->trigger();
    QCOMPARE(second->editor().text(), QStringLiteral("<H3></H3>"));
    // The items are numbered from 0, so number 2 gives H3. Position 4 lies behind the four
    // characters of the opening tag: what is typed next goes between the two tags.
    QCOMPARE(second->editor().selectionStart(), 4);
    QCOMPARE(first->editor().text(), kSkeleton);
}

// Switching a typing help off in one window switches it off in every open one (their items
// show it), and windows opened later start without it.
void TestApp::typingSwitchReachesEveryWindow()
{
    DocumentWindow *first = active();
    DocumentWindow *second = newWindow();
    QAction *item = DocumentItem(*m_frame, "mnuCloseTags");
    QVERIFY(item->isChecked());
    item->trigger();
    QCOMPARE(ReadSetting(settings::CloseTags), QStringLiteral("OFF"));
    // Going back to the first window moves the shared menus to it; the item must show the switch
    // as off there too, although it was triggered while the second was active.
    m_frame->activateDocument(first->document());
    QCOMPARE(m_frame->documentMenus()->window(), first);
    QVERIFY(!DocumentItem(*m_frame, "mnuCloseTags")->isChecked());
    // The third window is opened here, after the switch was set off, and so has to start with the
    // stored setting. In each one the caret is put behind the four characters of the text, and the
    // two typed keys must stay as typed.
    for (DocumentWindow *window : {first, second, newWindow()}) {
        Editor &editor = window->editor();
        editor.setText(QStringLiteral("<B>x"));
        editor.setCaret(4);
        QTest::keyClicks(editor.widget(), QStringLiteral("</"));
        QCOMPARE(editor.text(), QStringLiteral("<B>x</"));
    }
}

// Two unchanged documents are open, so nothing is asked: the frame closes, reports it once and
// leaves no document behind.
void TestApp::closingFrameClosesDocuments()
{
    m_frame->NewDocument();
    QSignalSpy unloaded(m_frame, &MainFrame::unloaded);
    QVERIFY(m_frame->close());
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!m_frame->AnyDocumentOpen());
}

// Worked example: on a screen 1920 wide a frame 300 wide must stand 810 from the left edge. The
// offsets are taken from the screen's own origin, so the check also holds on a screen that does
// not begin at 0.
void TestApp::centerFormCentresNormalWindows()
{
    QWidget window;
    window.resize(300, 200);
    window.move(0, 0);
    window.show();
    CenterForm(&window);
    const QRect screen = window.screen()->geometry();
    // The frame with its title bar is measured, not the content of 300 by 200, and its size is
    // known only once the window has been shown.
    const QRect frame = window.frameGeometry();
    QCOMPARE(frame.x() - screen.x(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.y() - screen.y(), (screen.height() - frame.height()) / 2);
}

void TestApp::centerFormLeavesMaximisedWindow()
{
    QWidget window;
    window.showMaximized();
    QVERIFY(window.isMaximized());
    const QPoint before = window.pos();
    CenterForm(&window);
    QCOMPARE(window.pos(), before);
}

// The interval is read and the timer's handler called directly, so the test does not have to wait
// three seconds.
void TestApp::splashEndsAfterThreeSeconds()
{
    SplashWindow splash;
    splash.show();
    QCOMPARE(splash.timer()->interval(), 3000);
    QVERIFY(splash.timer()->isActive());
    QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Tagrelle for Windows 95"));
    QSignalSpy finished(&splash, &SplashWindow::finished);
    splash.timerFired();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!splash.timer()->isActive());
    QVERIFY(!splash.isVisible());
}

// A tile of 10 by 8 is laid over an area of 35 by 20: columns begin at 0, 10, 20 and 30, rows at
// 0, 8 and 16. The last column is cut to 5 pixels and the last row to 4.
void TestApp::splashBackgroundIsTiled()
{
    QPixmap tile(10, 8);
    tile.fill(Qt::blue);
    {
        // The block ends this painter before the tile is drawn elsewhere; the same holds for the
        // painter on the area, whose pixels are read afterwards.
        QPainter p(&tile);
        p.fillRect(0, 0, 2, 2, Qt::red);
    }
    QImage area(35, 20, QImage::Format_RGB32);
    area.fill(Qt::black);
    {
        QPainter p(&area);
        TileSplashBackground(p, tile, area.size());
    }
    // The tile's red corner repeats at every step, up to the last partial tile.
    QCOMPARE(area.pixelColor(30, 16), QColor(Qt::red));
    // The last pixel of the area lies 4 across and 3 down in its tile, outside the red corner of 2
    // by 2, so it has to be blue.
    QCOMPARE(area.pixelColor(34, 19), QColor(Qt::blue));
    QCOMPARE(area.pixelColor(20, 8), QColor(Qt::red));
}

void TestApp::statusBarShowsInsertMode()
{
    FrameStatusBar *bar = m_frame->frameStatusBar();
    QCOMPARE(bar->panel(4)->text(), QStringLiteral("CAPS"));
    QCOMPARE(bar->panel(5)->text(), QStringLiteral("NUM"));
    QCOMPARE(bar->panel(6)->text(), QStringLiteral("INS"));
    QVERIFY(!bar->panel(2)->text().isEmpty());
    QVERIFY(!bar->panel(3)->text().isEmpty());

    // The key goes to the editor, which switches its mode; the explicit refresh brings the panel
    // up to date without waiting for the bar to do so itself.
    QTest::keyClick(active()->text1(), Qt::Key_Insert);
    bar->refresh();
    QCOMPARE(bar->panel(6)->text(), QStringLiteral("OVR"));
}

// Numbers are stored with one place for the sign: a blank for 300, giving " 300", and the minus
// itself for -300. Left, top, width and height are given in twips and turned to pixels for the
// window.
void TestApp::placementIsStoredWithSignPlace()
{
    DocumentWindow *doc = active();
    subWindowOf(doc)->setGeometry(twips::toPixels(1200, 300, 7200, 4800));
    doc->requestClose();
    QCOMPARE(ReadSetting(settings::FormsTop), QStringLiteral(" 300"));
    QCOMPARE(ReadSetting(settings::FormsLeft), QStringLiteral(" 1200"));
    QCOMPARE(ReadSetting(settings::FormsWidth), QStringLiteral(" 7200"));
    QCOMPARE(ReadSetting(settings::FormsHeight), QStringLiteral(" 4800"));

    // The next window opens where the closed one stood, which shows that the stored form can also
    // be read back.
    DocumentWindow *next = newWindow();
    QCOMPARE(subWindowOf(next)->geometry(), twips::toPixels(1200, 300, 7200, 4800));

    subWindowOf(next)->move(twips::toPixelsX(-300), 0);
    next->requestClose();
    QCOMPARE(ReadSetting(settings::FormsLeft), QStringLiteral("-300"));
}

// Each setting falls back on its own. The width is no number and the height exceeds a 32-bit
// integer, so they give 6800 and 4550. The left edge of 100000 is large but readable and stays,
// and the font size becomes 8.5.
void TestApp::badPlacementAndFontSettingsGiveDefaults()
{
    WriteSetting(settings::FormsWidth, QStringLiteral("wide"));
    WriteSetting(settings::FormsHeight, QStringLiteral("99999999999"));
    WriteSetting(settings::FormsLeft, QStringLiteral(" 100000"));
    WriteSetting(settings::FontSize, QStringLiteral("big"));
    DocumentWindow *doc = newWindow();
    QCOMPARE(subWindowOf(doc)->geometry(), twips::toPixels(100000, 0, 6800, 4550));
    QCOMPARE(doc->editor().font().pointSizeF(), 8.5);
}

// Italic is not written here, so it has to be off while the three written values take effect.
void TestApp::fontComesFromSettings()
{
    WriteSetting(settings::FontName, QStringLiteral("Courier New"));
    WriteSetting(settings::FontSize, QStringLiteral("12.5"));
    WriteSetting(settings::FontBold, QStringLiteral("True"));
    DocumentWindow *doc = newWindow();
    const QFont font = doc->editor().font();
    QCOMPARE(font.family(), QStringLiteral("Courier New"));
    QCOMPARE(font.pointSizeF(), 12.5);
    QVERIFY(font.bold());
    QVERIFY(!font.italic());
}

// Each row pairs a key of the settings file with the caption of the menu it controls. The two
// differ in places, as HT stands for "HT/HR" and Form1 for "Form".
void TestApp::fileMenuSettingsHideMenus_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("menu");
    // The keys as the settings file spells them; names match without regard to case.
    const char *const menus[][2] = {
        {"Head", "Head"},   {"Body", "Body"}, {"heading", "Heading"}, {"P", "P"},
        {"HT", "HT/HR"},    {"Link", "Link"}, {"Style", "Style"},     {"Elem", "Elem."},
        {"Image", "Image"}, {"List", "List"}, {"Fig", "Fig"},         {"Table", "Table"},
        {"Form1", "Form"},
    };
    for (const auto &m : menus)
        QTest::newRow(m[1]) << m[0] << m[1];
}

void TestApp::fileMenuSettingsHideMenus()
{
    QFETCH(QString, key);
    QFETCH(QString, menu);
    WriteSetting(QStringLiteral("File Menu"), key, QStringLiteral("OFF"));
    // Heading is therefore hidden in every row, whichever menu the row is about. In the row for
    // Heading itself this replaces the OFF written just before, with the same result.
    WriteSetting(settings::MenuHeading, QStringLiteral("on")); // only exactly "ON" shows a menu
    newWindow();
    QStringList hidden;
    for (const QAction *a : m_frame->documentMenus()->menuBarActions()) {
        if (!a->isVisible())
            hidden << a->text();
    }
    // Heading is added once only, or its own row would expect it twice. Both lists are sorted,
    // since the expected one is not in the order of the menu bar.
    QStringList expected = {QStringLiteral("Heading")};
    if (menu != QLatin1String("Heading"))
        expected << menu;
    std::sort(expected.begin(), expected.end());
    std::sort(hidden.begin(), hidden.end());
    QCOMPARE(hidden, expected);
}

// Follows one document through typing, undo and a menu command; the changed mark and the status
// text have to move together at each step.
void TestApp::everyChangeMarksDocumentChanged()
{
    DocumentWindow *doc = active();
    QVERIFY(!doc->document().isModified());
    QCOMPARE(doc->statusText(), QString());

    QTest::keyClicks(doc->text1(), QStringLiteral("x"));
    QVERIFY(m_frame->docSlots().state(doc->slot()).Dirty);
    QCOMPARE(doc->statusText(), QStringLiteral("Text Has Changed"));

    // Undoing the only change brings the document back to its unchanged state, and the status text
    // goes with it.
    doc->editor().undo();
    QVERIFY(!doc->document().isModified());
    QCOMPARE(doc->statusText(), QString());

    DocumentItem(*m_frame, "mnuHTtab_16")->trigger();
    QVERIFY(doc->document().isModified());
    QCOMPARE(doc->statusText(), QStringLiteral("Text Has Changed"));
}

void TestApp::placementComesBackExactly()
{
    // 7000 by 5000 twips are no whole number of pixels at most resolutions.
    WriteSetting(settings::FormsLeft, QStringLiteral(" 1200"));
    WriteSetting(settings::FormsTop, QStringLiteral(" 300"));
    WriteSetting(settings::FormsWidth, QStringLiteral(" 7000"));
    WriteSetting(settings::FormsHeight, QStringLiteral(" 5000"));
    // Opens a window and closes it without moving it, so the stored numbers must not change. At 96
    // dots per inch a pixel is 15 twips: 7000 is about 466.7 pixels, and turning a rounded 467
    // back would store 7005.
    newWindow()->requestClose();
    QCOMPARE(ReadSetting(settings::FormsLeft), QStringLiteral(" 1200"));
    QCOMPARE(ReadSetting(settings::FormsTop), QStringLiteral(" 300"));
    QCOMPARE(ReadSetting(settings::FormsWidth), QStringLiteral(" 7000"));
    QCOMPARE(ReadSetting(settings::FormsHeight), QStringLiteral(" 5000"));
}

void TestApp::tileStacksFullWidthWindows()
{
    // The frame gets its size and is shown first, so that the area the windows are tiled into has
    // real measures.
    m_frame->resize(900, 700);
    m_frame->show();
    m_frame->NewDocument();
    m_frame->NewDocument();
    m_app->trigger("mnuWCascade_1");
    const QRect area = m_frame->mdiArea()->viewport()->rect();
    const QList<QMdiSubWindow *> windows = m_frame->mdiArea()->subWindowList();
    // The document from the start and the two new ones. The list comes in order of creation, and
    // the loop expects them from top to bottom in that order.
    QCOMPARE(windows.size(), 3);
    int top = 0;
    for (const QMdiSubWindow *sub : windows) {
        const QRect g = sub->geometry();
        QCOMPARE(g.left(), 0);
        QCOMPARE(g.width(), area.width());
        // Each window must begin where the one above it ended, so there is neither a gap nor an
        // overlap.
        QCOMPARE(g.top(), top);
        QVERIFY(g.height() >= area.height() / 3);
        top += g.height();
    }
    // The heights must add up to the whole area even when it does not divide by three. Of 500, for
    // instance, each window has at least 166, and the 2 left over must go to some window.
    QCOMPARE(top, area.height());
}

// Alt with a letter that no menu uses must not reach the text as a character, with or without
// Shift.
void TestApp::altWithUnusedLetterTypesNothing()
{
    DocumentWindow *doc = active();
    doc->editor().setText(QStringLiteral("abc"));
    QTest::keyClick(doc->text1(), Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(doc->text1(), Qt::Key_J, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(doc->editor().text(), QStringLiteral("abc"));
    // The same letter without Alt is typed, which proves that the keys do arrive at the editor; it
    // lands at the start because the caret is there after setText().
    QTest::keyClick(doc->text1(), Qt::Key_Q);
    QCOMPARE(doc->editor().text(), QStringLiteral("qabc"));
}

// Each layout is the text DescribeMenu() makes of a menu: for every entry the object name, the
// caption, a shortcut in square brackets and any state in round ones. A lone "-" is a separator,
// and ">" opens a submenu with its items in braces.
void TestApp::menuLayout_data()
{
    QTest::addColumn<bool>("ofFrame"); // the frame's own menus, shown while no document is open
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("layout");
    // A submenu of every offered encoding.
    const auto encodings = [](const QString &name, const QString &title) {
        // The list is taken from OfferedEncodings(), so a change to the encodings on offer needs
        // no change here. Item numbers start at 0.
        QStringList items;
        const QList<QByteArray> offered = OfferedEncodings();
        for (qsizetype i = 0; i < offered.size(); ++i)
            items
                << QStringLiteral("%1_%2 %3").arg(name).arg(i).arg(QString::fromLatin1(offered[i]));
        // Passing the three strings in one call replaces them in a single pass, so a percent sign
        // inside an item is not taken for a place marker. The closing "; " joins the submenu to
        // the entry that follows it.
        return QStringLiteral("%1 >%2 {%3}; ").arg(name, title, items.join(QStringLiteral("; ")));
    };
    // The plus signs bind tighter than the stream operator, so the pieces and both submenus become
    // one string in the last column.
    QTest::newRow("document File")
        << false << "mnuFile"
        << "&File"
        << "mnuFNew &New [Ctrl+N]; mnuFOpen &Open... [Ctrl+O]; mnuFClose &Close; "
           "mnuFSave &Save [Ctrl+S]; mnuFSaveAs Save &As... [Ctrl+A]; "
               + encodings(QStringLiteral("mnuReopenEncoding"),
                           QStringLiteral("&Reopen with Encoding"))
               + encodings(QStringLiteral("mnuSaveEncoding"), QStringLiteral("Save with &Encoding"))
               + "mnutabfil -; "
                 "mnuprint_0 Print [Ctrl+P]; mnuprint_1 Print Pre&view; mnuprint_2 -; "
                 "mnuprint_3 Viewer; mnuFSep -; mnuFExit E&xit [F3]; mnuRecentFile_0 - (hidden); "
                 "mnuRecentFile_1 RecentFile1 (hidden); mnuRecentFile_2 RecentFile2 (hidden); "
                 "mnuRecentFile_3 RecentFile3 (hidden); mnuRecentFile_4 RecentFile4 (hidden)";
    QTest::newRow("document Edit")
        << false << "mnuEdit"
        << "&Edit"
        << "mnuUndo_0 &Undo [Ctrl+Z] (disabled); mnuRedo &Redo [Ctrl+Y] (disabled); "
           "mnuUndo_1 -; mnuECut Cu&t [Ctrl+X]; mnuECopy &Copy [Ctrl+C]; "
           "mnuEPaste &Paste [Ctrl+V]; mnuEDelete De&lete [Del]; mnuESep1 -; "
           "mnuESelectAll Select &All; mnuETime Time/&Date; mnuEdittab_0 -; "
           "mnuEdittab_1 Insert File; mnuEdittab_2 -; mnuEdittab_3 Insert Authorship; "
           "mnuEdittab_5 -; mnuSearch &Search; mnuFindSelection Find Selection [Ctrl+F]; "
           "mnuFindNext Find Next [Ctrl+F3]; mnuFindPrevious Find Previous [Ctrl+Shift+F3]; "
           "mnuGoToLine Go to Line... [Ctrl+G]; mnuFindInFiles Find in Files [Ctrl+Shift+F]; "
           "mnuCheckPage Check Page [F7]; "
           "mnuCompleteName Complete Name [Ctrl+Space]; "
           "mnuMatchingTag Go to Matching Tag [Ctrl+M]; "
           "mnuToggleComment Toggle Comment [Ctrl+/]";
    QTest::newRow("document Options")
        << false << "mnuOptions"
        << "Options"
        << "mnutoolbar Toolbars (hidden); mnuOToolbar_3 Menu Items; mnuToolPalettes Tool "
           "Palettes...; mnuMenu1_0 -; mnuback Options; mnuReopenDocuments Reopen Documents at "
           "Start; mnuWindowsAsTabs Windows as Tabs; "
           "mnuShowSep -; mnuHighlight Highlight "
           "HTML; mnuLineNumbers Line Numbers; mnuZoomIn Zoom In [Ctrl++]; "
           "mnuZoomOut Zoom Out [Ctrl+-]; mnuZoomReset Normal Size [Ctrl+0]; mnuWordWrap Word "
           "Wrap; "
           "mnuFoldSep -; "
           "mnuFolding Folding; mnuFold Fold [Ctrl+Shift+[] (disabled); "
           "mnuUnfold Unfold [Ctrl+Shift+]] (disabled); mnuFoldAll Fold All (disabled); "
           "mnuUnfoldAll Unfold All (disabled); mnuTypingSep -; "
           "mnuCloseTags Close Tags; "
           "mnuCompleteNames Complete Names; mnuMatchTags Match Tags; mnuAddEndTags Add End Tags; "
           "mnuAutoIndent Auto-Indent; "
           "mnuMarkupSep -; mnuLowerCaseMarkup Lower-Case Markup";
    QTest::newRow("document Window")
        << false << "mnuWindow"
        << "Window"
        << "mnuWCascade_0 Cascade; mnuWCascade_1 Tile; mnuWCascade_2 Arrange Icons; "
           "mnuWCascade_3 -; mnuWCascade_4 Set Url Bookmark; "
           "mnuWCascade_5 View Url Bookmarks; mnuWCascade_6 -; "
           "mnuWCascade_7 Set File Bookmark; "
           "mnuWCascade_8 View File Bookmarks; mnuWCascade_9 -; "
           "mnuWCascade_10 Special Characters; mnuWCascade_11 -; "
           "mnuWCascade_12 >Templates {mnuTemplates_0 Template 1; mnuTemplates_1 Template 2; "
           "mnuTemplates_2 Template 3; mnuTemplates_3 Template 4; mnuTemplates_4 -; "
           "mnuTemplates_5 Define Templates; mnuTemplatesHtmlSep -; mnuTemplatesHtml HTML Page}";
    QTest::newRow("document Help")
        << false << "mnuHelp"
        << "&Help"
        << "mnuHelpHelp_0 Contents; mnuHelpHelp_1 Search for Help on...; mnuHelpHelp_2 -; "
           "mnuHelpHelp_3 About";
    // The frame's own File menu has fewer entries, and its hidden recent-file items have no
    // caption yet, unlike the document's with their placeholders. Hence two spaces follow each
    // name.
    QTest::newRow("frame File")
        << true << "mnuFile"
        << "&File"
        << "mnuFNew &New; mnuFOpen &Open; mnuFTab -; mnuFExit E&xit; mnuFTab1 -; "
           "mnuRecentFile_1  (hidden); mnuRecentFile_2  (hidden); mnuRecentFile_3  (hidden); "
           "mnuRecentFile_4  (hidden)";
    // The names of this menu are in lower case, apart from those of the document's Help menu, and
    // are looked up with regard to case.
    QTest::newRow("frame Help")
        << true << "mnuhelp"
        << "&Help"
        << "mnuhelphelp_0 &Contents; mnuhelphelp_1 &Search for Help On...; mnuhelphelp_2 -; "
           "mnuhelphelp_3 &About";
}

void TestApp::menuLayout()
{
    QFETCH(bool, ofFrame);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, layout);
    const QObject *owner = ofFrame ? static_cast<QObject *>(m_frame)
                                   : static_cast<QObject *>(m_frame->documentMenus());
    // Only direct children are searched: both owners have a menu called mnuFile, and a deeper
    // search could find the wrong one.
    const auto *qmenu = owner->findChild<QMenu *>(menu, Qt::FindDirectChildrenOnly);
    QVERIFY(qmenu);
    QCOMPARE(qmenu->title(), caption);
    QCOMPARE(DescribeMenu(qmenu), layout);
}

// Window > Templates > HTML Page: a new page of today's HTML, the caret in its title, nothing
// to undo, named as such in the status bar.
void TestApp::htmlPageTemplate()
{
    const int before = int(m_frame->all().size());
    trigger("mnuTemplatesHtml");
    QCOMPARE(int(m_frame->all().size()), before + 1);
    DocumentWindow *page = active();
    const QString text = page->editor().text();
    QVERIFY(text.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"")));
    QVERIFY(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(text.contains(QStringLiteral("name=\"viewport\"")));
    // The eight characters behind the caret are the closing title tag, so the caret stands where
    // the title is to be typed.
    QCOMPARE(page->editor().textAt(page->editor().selectionStart(), 8), QStringLiteral("</title>"));
    QVERIFY(!page->document().isModified());
    // The text counts as the page's starting point: undo must not be able to take it away and
    // leave an empty window.
    QVERIFY(!page->editor().canUndo());
    // The label names the kind of HTML only after a moment, so it is polled.
    QTRY_COMPARE(page->findChild<QLabel *>(QStringLiteral("lblHtml"))->text(),
                 QStringLiteral("HTML Living Standard"));
}

void TestApp::tagMenusAreMadeWhenFirstShown()
{
    // The document menus hold their tag menus empty until each first opens, then with every
    // item; a new window makes no menus of its own.
    QWidget *menus = m_frame->documentMenus();
    // Counting before and after a window is opened shows that the new one adds no menus to the
    // shared set.
    const qsizetype made = menus->findChildren<QMenu *>().size();
    newWindow();
    QCOMPARE(menus->findChildren<QMenu *>().size(), made);
    QVERIFY(m_frame->activeWindow()->findChildren<QAction *>().isEmpty());
    auto *heading = menus->findChild<QMenu *>(QStringLiteral("mnuHeading"));
    QVERIFY(heading);
    QVERIFY(heading->actions().isEmpty());
    // Before the first opening the items do not exist and cannot be found by name. Code that needs
    // one earlier has to have its menu filled first.
    QVERIFY(!menus->findChild<QAction *>(QStringLiteral("mnuHeadHeadings_0")));
    heading->popup(QPoint(0, 0));
    QTRY_VERIFY(heading->isVisible());
    heading->close();
    // Six items, numbered 0 to 5, one for each heading level; the count is compared again after
    // the second opening.
    QCOMPARE(heading->actions().size(), 6);
    QCOMPARE(heading->actions().first()->objectName(), QStringLiteral("mnuHeadHeadings_0"));
    // Opening it again adds nothing.
    heading->popup(QPoint(0, 0));
    heading->close();
    QCOMPARE(heading->actions().size(), 6);
}

// Both signals would by default end the process, so each is run through the same steps as a row of
// its own.
void TestApp::terminationSignalsCloseLikeTheCloseBox_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestApp::terminationSignalsCloseLikeTheCloseBox()
{
    QFETCH(int, signal);
    // Has to come before the first raise(): without a handler in place the signal would end the
    // test program itself.
    CloseOnTermination(*m_frame);
    DocumentWindow *doc = active();
    QTest::keyClicks(doc->text1(), QStringLiteral("unsaved"));
    QSignalSpy unloaded(m_frame, &MainFrame::unloaded);

    // The question about the changed document comes; Cancel keeps everything.
    m_app->talk.answer(QMessageBox::Cancel);
    // raise() reports 0 when the signal was sent. The question follows from the event loop, so it
    // is polled for, not expected at once.
    QCOMPARE(::raise(signal), 0);
    QTRY_COMPARE(m_app->talk.messages.size(), 1);
    QVERIFY(m_app->talk.messages[0].text.contains(QStringLiteral("has changed")));
    QCOMPARE(unloaded.size(), 0);
    QCOMPARE(active(), doc);

    // The same signal again, now with No as the answer: the close goes on without saving and the
    // frame reports that it is gone. This also shows that the handler still works after a
    // cancelled close.
    m_app->talk.answer(QMessageBox::No);
    QCOMPARE(::raise(signal), 0);
    QTRY_COMPARE(unloaded.size(), 1);
}

// A settings file that cannot be used is told once, over the frame: the settings were reset,
// and where the old file is.
void TestApp::unusableSettingsFileIsTold()
{
    QFile file(path(QStringLiteral("quelm.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the escape before it. The length of 8 is given since the bytes include zeros, at which a
    // plain string would end.
    file.write(QByteArray("\x7f"
                          "ELF\0\0\x01\x02",
                          8));
    file.close();
    // Both warnings must be announced before the settings are read again, as reading them is what
    // causes the messages.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("using the defaults")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept as")));
    InitSettings();
    {
        // The block limits this frame's life, so that it is gone before the second one is made.
        MainFrame frame(m_app->windows);
        QTRY_COMPARE(m_talk->messages.size(), 1);
        QVERIFY2(m_talk->messages[0].text.contains(path(QStringLiteral("quelm.ini.broken"))),
                 qPrintable(m_talk->messages[0].text));
        QCOMPARE(m_talk->messages[0].icon, QMessageBox::Warning);
    }
    // A second frame must stay silent. Running the event loop gives a repeated message the chance
    // to appear before the count is compared.
    MainFrame again(m_app->windows);
    QCoreApplication::processEvents();
    QCOMPARE(m_talk->messages.size(), 1);
    // No answer was prepared for this message, so the record and the count of unanswered ones are
    // set back after the checks.
    m_talk->messages.clear();
    m_talk->unanswered = 0;
}

// Settings that cannot be written are told once, over the frame, and the program goes on with
// them as set.
void TestApp::unsavedSettingsAreTold()
{
    // A file where the settings' folder should be: nothing can be written there.
    QFile blocker(path(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path leads through an ordinary file as if it were a folder, so creating the settings
    // file fails, whatever rights the user has.
    UseSettingsFile(path(QStringLiteral("blocked/quelm.ini")));
    InitSettings();
    WriteSetting(settings::FontBold, QStringLiteral("True"));
    QTRY_COMPARE(m_talk->messages.size(), 1);
    QVERIFY2(m_talk->messages[0].text.contains(QStringLiteral("could not be saved")),
             qPrintable(m_talk->messages[0].text));
    // The value that could not be written is still the one read back: the settings in memory do
    // not depend on the file.
    QCOMPARE(ReadSetting(settings::FontBold), QStringLiteral("True"));
    // A second change fails in the same way but must not bring a second message.
    WriteSetting(settings::FontBold, QStringLiteral("False"));
    QCoreApplication::processEvents();
    QCOMPARE(m_talk->messages.size(), 1);
    m_talk->messages.clear();
    m_talk->unanswered = 0;
}

// The class is declared in a source file, so the code that moc generates for it has to be included
// at the end, after the declaration.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
