// The menu items dialog through its real widgets: set from the settings when it opens, a click
// showing or hiding the active window's tag menu and storing the choice for later windows.
#include "app/documentmenus.h"
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "options/menuitemsdialog.h"
#include "platform/singlewindow.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include "apptest.h"
#include "named.h"

#include <QCheckBox>
#include <QMenu>
#include <QTest>

// These tests trigger the main frame's own actions and read the outcome back from two places: the
// visibility of the document menus and the text stored under "File Menu". The helpers find the
// dialog and its boxes by object name. Asking whether a menu shows also activates the window asked
// about, so the order of the checks decides which window a later click changes.
class TestMenuItems final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void firstOpeningTicksAndStoresEveryBox();
    void clearingFiqures();
    void storedValuesAtOpening_data();
    void storedValuesAtOpening();
    void withoutDocumentOnlyTheSettingChanges();

private:
    MenuItemsDialog *open()
    {
        trigger("mnuOToolbar_3");
        // Null when the lookup yields no dialog of this type; callers use the result directly, so
        // the dialog must have opened.
        return qobject_cast<MenuItemsDialog *>(singlewindow::find(QStringLiteral("frmMenu")));
    }
    static QCheckBox *box(QWidget *dialog, int index)
    {
        return dialog->findChild<QCheckBox *>(QStringLiteral("Check1_%1").arg(index));
    }
    // Whether the document menus show menu while window is active.
    bool shows(DocumentWindow *window, const char *menu) const
    {
        // The frame's menus follow the active window, so activation comes before the lookup, and
        // the window stays active afterwards.
        m_frame->activateDocument(window->document());
        return m_frame->documentMenus()
            ->findChild<QMenu *>(QString::fromLatin1(menu))
            ->menuAction()
            ->isVisible();
    }
    static QString stored(const char *key)
    {
        // The fallback differs from both "ON" and "OFF", so it cannot pass for a stored choice.
        return ReadSetting(QStringLiteral("File Menu"), QString::fromLatin1(key),
                           QStringLiteral("missing"));
    }
};

void TestMenuItems::firstOpeningTicksAndStoresEveryBox()
{
    // Ticking a box at opening counts as a click: a menu hidden by hand shows again.
    m_frame->documentMenus()
        ->findChild<QMenu *>(QStringLiteral("mnuFig"))
        ->menuAction()
        ->setVisible(false);
    MenuItemsDialog *dialog = open();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Menu Items"));
    QVERIFY(!dialog->isModal());
    for (const MenuItemBox &item : kMenuItemBoxes) {
        QCheckBox *check = box(dialog, item.index);
        QVERIFY2(check && check->isChecked(), item.caption);
        QCOMPARE(check->text(), QString::fromLatin1(item.caption));
        QCOMPARE(stored(item.setting->key), QStringLiteral("ON"));
        QVERIFY(shows(active(), item.menu));
    }
    // The spelling is compared exactly as the dialog shows it.
    QCOMPARE(box(dialog, 11)->text(), QStringLiteral("Fiqures"));
    QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("Command1")), Qt::LeftButton);
    // Polls with the event loop running, since the dialog may go away only after the click
    // returns.
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmMenu")));
}

void TestMenuItems::clearingFiqures()
{
    // Taken before newWindow(), after which active() is expected to be another window.
    DocumentWindow *before = active();
    DocumentWindow *window = newWindow();
    MenuItemsDialog *dialog = open();
    clickButton(box(dialog, 11));
    QVERIFY(!box(dialog, 11)->isChecked());
    QVERIFY(!shows(window, "mnuFig"));
    QCOMPARE(stored("Fig"), QStringLiteral("OFF"));
    // Hiding applies per window: the older one keeps its menu.
    QVERIFY(shows(before, "mnuFig"));
    QVERIFY(shows(window, "mnuTable"));
    DocumentWindow *later = newWindow();
    QVERIFY(!shows(later, "mnuFig"));

    // Ticking it again shows it in the window active now.
    clickButton(box(dialog, 11));
    QVERIFY(shows(later, "mnuFig"));
    QCOMPARE(stored("Fig"), QStringLiteral("ON"));
}

void TestMenuItems::storedValuesAtOpening_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("after"); // reading it stores the default in place of "on"
    QTest::newRow("ON") << "ON" << true << "ON";
    QTest::newRow("OFF") << "OFF" << false << "OFF";
    QTest::newRow("small letters count as off") << "on" << false << "ON";
}

void TestMenuItems::storedValuesAtOpening()
{
    QFETCH(QString, value);
    QFETCH(bool, ticked);
    QFETCH(QString, after);
    // Must precede open(), because the boxes are set from the settings at opening.
    WriteSetting(settings::MenuTable, value);
    MenuItemsDialog *dialog = open();
    QCOMPARE(box(dialog, 12)->isChecked(), ticked);
    // In the "on" row the box is clear while "ON" is stored, so the two are compared separately.
    QCOMPARE(stored("Table"), after);
}

void TestMenuItems::withoutDocumentOnlyTheSettingChanges()
{
    MenuItemsDialog *dialog = open();
    closeAllDocuments();
    // The box starts ticked, so one click stores "OFF" with no window to change.
    clickButton(box(dialog, 1));
    QCOMPARE(stored("Head"), QStringLiteral("OFF"));
    DocumentWindow *later = newWindow();
    QVERIFY(!shows(later, "mnuHead"));
}

// Widgets need the QApplication this macro creates.
QTEST_MAIN(TestMenuItems)
#include "tst_menuitems.moc"
