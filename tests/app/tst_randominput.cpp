// A user who hits keys, clicks and chooses menu commands at random, for a few thousand steps,
// with dialogs answered at random: the program must neither crash nor lose track of its
// document windows. Seeded, so that a failure can be replayed (QUELM_RANDOM_SEED, and
// QUELM_RANDOM_STEPS for a longer run).
#include "app/documentmenus.h"
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/mainframe.h"
#include "app/pageskeleton.h"
#include "editor/editor.h"
#include "platform/helpviewer.h"
#include "platform/programfiles.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include "appfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// Leaves the frame alone (it would end the run) and the commands that only open the help.
bool allowed(const QAction *action)
{
    static const QStringList skipped = {QStringLiteral("mnuFExit"), QStringLiteral("mnuHelpHelp_0"),
                                        QStringLiteral("mnuHelpHelp_1")};
    // Separators, submenu entries and actions without an object name are all left out. An action
    // that should never be picked at random therefore needs its name in the list above.
    return !action->isSeparator() && !action->menu() && !action->objectName().isEmpty()
           && !skipped.contains(action->objectName());
}

// Walks submenus depth first and adds only the commands at their ends; the entry that opens a
// submenu is not itself added.
void collect(const QMenu *menu, QList<QAction *> &into)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->menu())
            collect(action->menu(), into);
        else if (allowed(action))
            into << action;
    }
}

// An unset variable and one that does not hold a whole number both leave ok false, so a mistyped
// value runs with the fallback.
int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestRandomInput final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomSessionEndsCleanly();

private:
    void step();
    void pressKey();
    void runCommand();
    void click();
    void scriptAnswers();
    void checkDocuments();

    // The one source of every random choice. A draw added, removed or moved anywhere shifts all
    // that follow, so a seed replays a failure only while the code draws in the same order.
    QRandomGenerator m_random;
    std::unique_ptr<AppFixture> m_app;
    // The paths a file dialog may be answered with; filled once before the first step.
    QStringList m_files;
};

void TestRandomInput::randomSessionEndsCleanly()
{
    const int seed = fromEnvironment("QUELM_RANDOM_SEED", 1996);
    const int steps = fromEnvironment("QUELM_RANDOM_STEPS", 3000);
    qInfo("seed %d, %d steps", seed, steps);
    m_random.seed(quint32(seed));
    m_app = std::make_unique<AppFixture>();
    // Saving a template changes it: the program's own must stay as they are.
    const QString templates = m_app->path(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(templates));
    // This holds for the whole process, not just for the fixture, which is why it is set back at
    // the end.
    programfiles::useDirectory(templates);
    m_app->frame->resize(900, 700);
    m_app->frame->show();
    // Nobody owns the clipboard.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    WriteSetting(settings::Viewer, QStringLiteral("/nonexistent/viewer"));
    for (const char *name : {"a.htm", "b.txt", "c.htm"}) {
        const QString file = m_app->path(QString::fromLatin1(name));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<HTML>\r\n<BODY>page</BODY>\r\n</HTML>\r\n");
        m_files << file;
    }
    // Harder choices: a file not there yet, one in a folder that does not exist, a device that
    // never ends when read, and a folder in place of a file.
    m_files << m_app->path(QStringLiteral("new.htm")) << m_app->path(QStringLiteral("no/such.htm"))
            << QStringLiteral("/dev/zero") << m_app->dir.path();

    for (int i = 0; i < steps; ++i) {
        step();
        // A failed check inside a helper only returns from that helper. Without this test the loop
        // would go on, and the step and seed to replay would not be told.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("at step %1 of seed %2").arg(i).arg(seed)));
    }

    qInfo("%d messages, %d file dialogs, %d document slots", int(m_app->talk.messages.size()),
          int(m_app->talk.fileRequests.size()), m_app->frame->docSlots().upperBound());
    // The end: every question answered No, and the frame goes.
    m_app->talk.clearScript();
    // The answers must be queued before close(), which asks its questions while it runs.
    for (int i = 0; i < 64; ++i)
        m_app->talk.answer(QMessageBox::No);
    QSignalSpy unloaded(m_app->frame.get(), &MainFrame::unloaded);
    QVERIFY(m_app->frame->close());
    QCOMPARE(unloaded.size(), 1);
    m_app.reset();
    programfiles::useDirectory(QString());
}

// One round: see that there is a document, queue the answers, act once, clear away what was left
// open, then check the slots.
void TestRandomInput::step()
{
    MainFrame &frame = *m_app->frame;
    if (!frame.activeDocument() || frame.mdiArea()->subWindowList().size() > 8) {
        // Room for documents: too many close, none makes a new one.
        if (DocumentWindow *doc = frame.activeWindow()) {
            // Closing a changed document may ask about saving; the answer has to be waiting by
            // then.
            m_app->talk.answer(QMessageBox::No);
            doc->requestClose();
        } else {
            NewPage(frame);
        }
    }
    // Pasting copied text can double it: 1,000 characters pass this limit after eight doublings.
    // Cutting it back keeps long runs quick.
    if (DocumentWindow *doc = frame.activeWindow(); doc && doc->editor().length() > 200000)
        doc->editor().setText(QStringLiteral("<P>shorter</P>"));

    scriptAnswers();
    // Of ten equal draws, 0 to 2 run a command, 3 clicks, and 4 to 9 press a key.
    switch (m_random.bounded(10)) {
    case 0:
    case 1:
    case 2:
        runCommand();
        break;
    case 3:
        click();
        break;
    default:
        pressKey();
        break;
    }
    QCoreApplication::processEvents();
    // A popup left open would take the input meant for the next step.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    if (HelpWindow *help = HelpWindow::current())
        delete help;
    // Answers this step did not use must not be met by a dialog of a later one.
    m_app->talk.clearScript();
    checkDocuments();
}

// Queues three message answers and three file choices, whether or not the step will ask for them.
void TestRandomInput::scriptAnswers()
{
    static const QMessageBox::StandardButton buttons[] = {QMessageBox::Yes, QMessageBox::No,
                                                          QMessageBox::Cancel, QMessageBox::Ok};
    for (int i = 0; i < 3; ++i) {
        m_app->talk.answer(buttons[m_random.bounded(4)]);
        // Now and then a dialog is cancelled.
        const int pick = int(m_random.bounded(m_files.size() + 1));
        // With seven files pick runs from 0 to 7, and 7, one past the end, is the cancelled
        // dialog.
        m_app->talk.chooseFile(pick < m_files.size() ? m_files[pick] : QString());
    }
}

void TestRandomInput::pressKey()
{
    DocumentWindow *doc = m_app->frame->activeWindow();
    if (!doc)
        return;
    static const Qt::Key keys[] = {
        Qt::Key_A,      Qt::Key_B,        Qt::Key_Less,      Qt::Key_Greater, Qt::Key_Slash,
        Qt::Key_Space,  Qt::Key_Return,   Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Left,
        Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,      Qt::Key_Home,    Qt::Key_End,
        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Insert,    Qt::Key_Tab,     Qt::Key_Z,
        Qt::Key_Y,      Qt::Key_X,        Qt::Key_C,         Qt::Key_V,       Qt::Key_F3};
    // Repeated entries are weights: three of the seven are a plain key.
    static const Qt::KeyboardModifiers modifiers[] = {
        Qt::NoModifier,    Qt::NoModifier,      Qt::NoModifier,
        Qt::ShiftModifier, Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier,
        Qt::AltModifier};
    // Both numbers are drawn before F3 is turned away, so a skipped key uses up as many draws as a
    // pressed one.
    const Qt::Key key = keys[m_random.bounded(int(std::size(keys)))];
    const Qt::KeyboardModifiers mods = modifiers[m_random.bounded(int(std::size(modifiers)))];
    // F3 closes the frame: that is for the end of the run.
    if (key == Qt::Key_F3)
        return;
    QTest::keyClick(doc->text1(), key, mods);
}

void TestRandomInput::runCommand()
{
    MainFrame &frame = *m_app->frame;
    QList<QAction *> actions;
    if (frame.activeWindow()) {
        // The menus are built before their actions are gathered below.
        BuildAllMenus(frame.documentMenus());
        const QList<QAction *> menus = frame.documentMenus()->menuBarActions();
        for (const QAction *menu : menus)
            collect(menu->menu(), actions);
    }
    // The tool bar is offered without a document too, so commands are also tried with no window
    // open.
    const QList<QAction *> buttons = frame.toolBar()->actions();
    for (QAction *button : buttons) {
        if (allowed(button))
            actions << button;
    }
    if (!actions.isEmpty())
        actions[m_random.bounded(int(actions.size()))]->trigger();
}

void TestRandomInput::click()
{
    DocumentWindow *doc = m_app->frame->activeWindow();
    if (!doc)
        return;
    QWidget *view = EditorSurface(doc);
    // A view without width or height still gives a range of one, so the point is 0 there; a width
    // of 640 gives 0 to 639.
    const QPoint at(m_random.bounded(qMax(1, view->width())),
                    m_random.bounded(qMax(1, view->height())));
    const Qt::MouseButton button = m_random.bounded(4) == 0 ? Qt::MiddleButton : Qt::LeftButton;
    QTest::mouseClick(view, button, {}, at);
}

// Checks the slots against the windows in both directions: from each used slot to its window and
// back, and from the active window to its slot.
void TestRandomInput::checkDocuments()
{
    // Every slot in use has its window, and the active window is one of them.
    const DocSlots &docs = m_app->frame->docSlots();
    int open = 0;
    // Slots count from 1, and upperBound() is itself a slot to check.
    for (int slot = 1; slot <= docs.upperBound(); ++slot) {
        if (docs.state(slot).Deleted)
            continue;
        ++open;
        QVERIFY2(docs.window(slot),
                 qPrintable(QStringLiteral("slot %1 lost its window").arg(slot)));
        QCOMPARE(docs.window(slot)->slot(), slot);
    }
    // The frame's own answer must agree with the count made here, also when no document is left.
    QCOMPARE(m_app->frame->AnyDocumentOpen(), open > 0);
    if (DocumentWindow *doc = m_app->frame->activeWindow())
        QCOMPARE(docs.window(doc->slot()), doc);
}

QTEST_MAIN(TestRandomInput)
#include "tst_randominput.moc"
