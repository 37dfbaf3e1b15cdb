// The tool palettes and the toolbars dialog through their real widgets: every entry of every
// list and drop-down box on a real editor, with and without a selection; the list palette's
// order; the boxes going back to their titles; the focus; no document; turning palettes on and
// off; their windows; and the main window's close.
#include "app/commands.h"
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "palettes/toolpalette.h"
#include "platform/centerform.h"
#include "platform/singlewindow.h"
#include "platform/twips.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include "apptest.h"
#include "markedtext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Works the palettes through their widgets and compares the editor's text, with caret and
// selection written as marks, before and after. The rows are largely worked out from the
// PaletteSpec tables, which name a palette's list entries, its boxes and the text an entry writes;
// a few rows written by hand check the tables themselves. A test marks the text in the active
// editor, opens a palette by its command and sends a choice through choose(). The later tests
// leave the text aside and look at the focus, the window flags, the stored on and off settings and
// the closing of the windows.
const PaletteSpec *const kPalettes[] = {&kTablePalette, &kListPalette, &kFormPalette};

// Test rows carry a palette's name as text, and this finds the table again. An unknown name gives
// null; the tests that use the result directly rely on their rows naming one of the three.
const PaletteSpec *paletteNamed(const QString &name)
{
    for (const PaletteSpec *spec : kPalettes) {
        if (name == QLatin1String(spec->name))
            return spec;
    }
    return nullptr;
}

// Compares addresses, so it needs one of the three tables itself and not a copy. Whatever is not
// the table or list palette counts as the form palette, so a fourth palette would need its own
// branch.
Command commandOf(const PaletteSpec &spec)
{
    return &spec == &kTablePalette  ? Command::TablePalette
           : &spec == &kListPalette ? Command::ListPalette
                                    : Command::FormPalette;
}

} // namespace

// entries() covers what the choices write; the remaining slots each take one habit of the palettes
// that a table of texts cannot show.
class TestPalettes final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data();
    void entries();
    void listPaletteOrder();
    void sameChoiceTwice_data();
    void sameChoiceTwice();
    void sizeKeepsTheFocus();
    void typedTextInABoxWritesNothing_data();
    void typedTextInABoxWritesNothing();
    void withoutDocumentNothingHappens();
    void windows();
    void toolbarsDialog();
    void mainWindowClosesThePalettes();

private:
    // Runs the command without going through a menu. For a palette already open it returns the
    // same window, and null if no window of that name is found.
    ToolPalette *open(const PaletteSpec &spec)
    {
        RunCommand(commandOf(spec), {*m_frame, m_frame});
        return qobject_cast<ToolPalette *>(singlewindow::find(QString::fromLatin1(spec.name)));
    }
    void choose(ToolPalette *palette, const QString &control, const QString &entry);
};

// List1 gets a real mouse click; another control name is looked up as a drop-down box. A check
// that fails here ends this function only, and the calling test goes on to its own comparisons.
void TestPalettes::choose(ToolPalette *palette, const QString &control, const QString &entry)
{
    if (control == QLatin1String("List1")) {
        auto *list = palette->findChild<QListWidget *>(control);
        const QList<QListWidgetItem *> items = list->findItems(entry, Qt::MatchExactly);
        // Exactly one match: with two equal captions it would be unclear which entry the click
        // tests.
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items[0]).center());
        return;
    }
    auto *box = palette->findChild<QComboBox *>(control);
    QVERIFY(box);
    // findText gives -1 if the box has no such entry.
    const int index = box->findText(entry);
    QVERIFY(index >= 0);
    // As a choice from the drop-down list does.
    box->setCurrentIndex(index);
    // Setting the index from code does not send activated, which Qt keeps for the user's choices,
    // so it is sent by hand.
    Q_EMIT box->activated(index);
}

// In the marked texts "[XY]" is a selection and "|" the caret.
void TestPalettes::entries_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // An entry is one of three kinds: without text it writes nothing, with a closing part it wraps
    // the selection, and with text alone it replaces the selection.
    auto addRows = [](const PaletteSpec &spec, const char *control, const PaletteEntry &entry) {
        // The name joins palette, control and caption, so a failing row says which entry it was.
        // The same caption may occur in several boxes.
        const QString name = QStringLiteral("%1 %2 \"%3\"")
                                 .arg(QLatin1String(spec.name), QLatin1String(control),
                                      QLatin1String(entry.caption));
        auto row = [&](const char *what, const QString &before, const QString &after) {
            QTest::newRow(qPrintable(name + QLatin1Char(' ') + QLatin1String(what)))
                << spec.name << control << entry.caption << before << after;
        };
        const QString text = QString::fromLatin1(entry.text ? entry.text : "");
        // The selection has to survive as well: "ab[XY]cd" must come back with its marks
        // unchanged.
        if (!entry.text) {
            row("writes nothing", QStringLiteral("ab[XY]cd"), QStringLiteral("ab[XY]cd"));
        } else if (entry.close) {
            const QString close = QString::fromLatin1(entry.close);
            // With "<TABLE>" and "</TABLE>" the text becomes "ab<TABLE>XY|</TABLE>cd": the
            // selected text is kept and the caret stands before the closing part.
            row("wraps", QStringLiteral("ab[XY]cd"), "ab" + text + "XY|" + close + "cd");
            // Without a selection the caret ends between the two parts, ready for typing:
            // "ab<TABLE>|</TABLE>cd".
            row("at the caret", QStringLiteral("ab|cd"), "ab" + text + "|" + close + "cd");
        } else {
            // With " BORDER" the selected XY is lost and the text becomes "ab BORDER|cd".
            row("replaces", QStringLiteral("ab[XY]cd"), "ab" + text + "|cd");
            row("at the caret", QStringLiteral("ab|cd"), "ab" + text + "|cd");
        }
    };
    for (const PaletteSpec *spec : kPalettes) {
        for (const PaletteBox &box : spec->boxes) {
            for (const PaletteEntry &entry : box.entries)
                addRows(*spec, box.name, entry);
        }
        // The list is kept apart from the boxes in the table, and its control has a fixed name.
        for (const PaletteEntry &entry : spec->list)
            addRows(*spec, "List1", entry);
    }
    // What the user sees, written out.
    QTest::newRow("Table around a word") << "frmtabletool"
                                         << "List1"
                                         << "Table"
                                         << "a [cell] b"
                                         << "a <TABLE>cell|</TABLE> b";
    // The rows above take the expected text from the tables, so a wrong table would agree with
    // itself. These rows spell the result out. Here the selected x gives way to " BORDER", whose
    // leading blank parts it from the tag name.
    QTest::newRow("Border replaces a word") << "frmtabletool"
                                            << "List1"
                                            << "Border"
                                            << "<TABLE[x]>"
                                            << "<TABLE BORDER|>";
    QTest::newRow("clear en, two blanks") << "frmtabletool"
                                          << "cscombo2"
                                          << "en"
                                          << "|"
                                          << " CLEAR=  EN|";
    QTest::newRow("UL at the caret") << "frmlisttool"
                                     << "List1"
                                     << "UL"
                                     << "|"
                                     << "<UL>|</UL>";
    // The caption is "Password" but the value written is in capitals, so the caption cannot simply
    // be copied into the text.
    QTest::newRow("a type in capitals") << "frmformtool"
                                        << "cscombo1"
                                        << "Password"
                                        << "<INPUT|>"
                                        << "<INPUT TYPE=PASSWORD|>";
    QTest::newRow("Type") << "frmformtool"
                          << "List1"
                          << "Type"
                          << "<INPUT|>"
                          << "<INPUT TYPE=|>";
}

void TestPalettes::entries()
{
    QFETCH(QString, palette);
    QFETCH(QString, control);
    QFETCH(QString, entry);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const PaletteSpec *spec = paletteNamed(palette);
    QVERIFY(spec);
    DocumentWindow *window = active();
    // The text is marked before the palette opens, so opening it must leave the selection alone as
    // well.
    QVERIFY(SetMarked(window->editor(), before));
    ToolPalette *tool = open(*spec);
    QVERIFY(tool);
    choose(tool, control, entry);
    // The marks are part of the comparison, so a caret in the wrong place fails even if the text
    // is right.
    QCOMPARE(Marked(window->editor()), after);
    // A drop-down box of the table and form palettes shows its title again.
    if (auto *box = tool->findChild<QComboBox *>(control); box && spec->boxesGoBack)
        QCOMPARE(box->currentIndex(), 0);
}

void TestPalettes::listPaletteOrder()
{
    // The order is alphabetical without regard to case, after an entry of blanks. By character
    // code "DL" and "DT" would come before "Dingbat", since capital letters precede small ones.
    auto *list = open(kListPalette)->findChild<QListWidget *>(QStringLiteral("List1"));
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    QCOMPARE(shown,
             (QStringList{"     ", "Class",  "Compact", "Continue", "DD", "Dingbat", "Dir",  "DL",
                          "DT",    "Id",     "Lang",    "LH",       "LI", "MD",      "Menu", "OL",
                          "Plain", "Seqnum", "Skip",    "Src",      "UL", "Wrap"}));
    // The blank entry is the current one at the start, so no real entry looks chosen.
    QCOMPARE(list->currentRow(), 0);
}

// The two palettes differ in what their units box shows after a choice, and the second choice has
// to work in both.
void TestPalettes::sameChoiceTwice_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("shownAfter"); // what the units box shows after the choices
    QTest::newRow("table palette: back to the title") << "frmtabletool"
                                                      << "Units";
    QTest::newRow("list palette: keeps the choice") << "frmlisttool"
                                                    << "en";
}

// In the list palette the box still shows "en" at the second choice, so its index does not change.
// A palette that listened for a change of index would write once; both choices have to write.
void TestPalettes::sameChoiceTwice()
{
    QFETCH(QString, palette);
    QFETCH(QString, shownAfter);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("|")));
    ToolPalette *tool = open(*paletteNamed(palette));
    choose(tool, QStringLiteral("cscombo3"), QStringLiteral("en"));
    choose(tool, QStringLiteral("cscombo3"), QStringLiteral("en"));
    // The caret ends behind the first text, so the second one follows it.
    QCOMPARE(Marked(editor), QStringLiteral(" UNITS=EN UNITS=EN|"));
    QCOMPARE(tool->findChild<QComboBox *>(QStringLiteral("cscombo3"))->currentText(), shownAfter);
}

void TestPalettes::sizeKeepsTheFocus()
{
    m_frame->show();
    // Focus can be followed only in an active window, so the test waits for the main window before
    // opening the palette.
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    ToolPalette *tool = open(kFormPalette);
    auto *list = tool->findChild<QListWidget *>(QStringLiteral("List1"));
    tool->activateWindow();
    list->setFocus();
    // The focus has to be in the list before the choice, or the check after it would prove
    // nothing.
    QTRY_COMPARE(QApplication::focusWidget(), list);
    choose(tool, QStringLiteral("List1"), QStringLiteral("Size"));
    // The last six characters are the blank, the four letters of SIZE and the caret mark; what the
    // document held before does not matter.
    QCOMPARE(Marked(active()->editor()).right(6), QStringLiteral(" SIZE|"));
    QCOMPARE(QApplication::focusWidget(), list);

    // Every other entry gives the editor the focus back.
    choose(tool, QStringLiteral("List1"), QStringLiteral("Method"));
    // Moving the focus to another window can take a few events, hence the wait, unlike the direct
    // check for Size.
    QTRY_COMPARE(QApplication::focusWidget(), active()->text1());
}

// The rows try a full caption, a caption in another case and, as the last row says, the start of
// one: texts a box could match to an entry by itself.
void TestPalettes::typedTextInABoxWritesNothing_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("table align, an entry's caption") << "frmtabletool"
                                                     << "cscombo1"
                                                     << "Justify";
    QTest::newRow("table align, lower case") << "frmtabletool"
                                             << "cscombo1"
                                             << "left";
    QTest::newRow("form type, a prefix") << "frmformtool"
                                         << "cscombo1"
                                         << "radio";
}

// Return in an editable QComboBox can send activated when the text matches an entry, the same
// signal that choose() sends for a real choice. The palette has to tell the two apart and leave
// the document as it was.
void TestPalettes::typedTextInABoxWritesNothing()
{
    QFETCH(QString, palette);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab|cd")));
    ToolPalette *tool = open(*paletteNamed(palette));
    auto *box = tool->findChild<QComboBox *>(control);
    // lineEdit() is null unless the box can be edited, so this also checks that typing is
    // possible.
    QVERIFY(box && box->lineEdit());
    // Selected first, so the typed text takes the place of the title instead of joining it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    // Qt tells the main Return key from the Enter key of the number pad, so both are tried.
    QTest::keyClick(box->lineEdit(), Qt::Key_Enter);
    QCOMPARE(Marked(editor), QStringLiteral("ab|cd"));
}

void TestPalettes::withoutDocumentNothingHappens()
{
    // Filled in the order of kPalettes: 0 is the table palette, 1 the list palette and 2 the form
    // palette.
    QList<ToolPalette *> tools;
    for (const PaletteSpec *spec : kPalettes)
        tools << open(*spec);
    // The palettes were opened while there was a document and stay open without one, so their
    // choices have no editor to write to.
    closeAllDocuments();
    choose(tools[0], QStringLiteral("List1"), QStringLiteral("Table"));
    choose(tools[0], QStringLiteral("cscombo1"), QStringLiteral("Left"));
    choose(tools[1], QStringLiteral("List1"), QStringLiteral("UL"));
    // Size is among the choices because it treats the focus differently from the others.
    choose(tools[2], QStringLiteral("List1"), QStringLiteral("Size"));
    choose(tools[2], QStringLiteral("cscombo1"), QStringLiteral("Text"));
    // A choice without a document is passed over silently, with no message to the user.
    QVERIFY(m_talk->messages.isEmpty());
}

void TestPalettes::windows()
{
    for (const PaletteSpec *spec : kPalettes) {
        ToolPalette *tool = open(*spec);
        QVERIFY(tool->isVisible());
        QCOMPARE(tool->windowTitle(), QString::fromLatin1(spec->caption));
        QCOMPARE(tool->width(), twips::toPixelsX(spec->widthTwips));
        // Without a close button in the title bar, the user turns a palette off by other means,
        // such as the toolbars dialog.
        QVERIFY(!(tool->windowFlags() & Qt::WindowCloseButtonHint));
        // Qt::Tool is made of several bits (0x0b), one of which an ordinary window has too (0x01).
        // Only a comparison with the whole value proves a tool window.
        QVERIFY((tool->windowFlags() & Qt::Tool) == Qt::Tool);
        // A palette is either on top of all windows with no parent, or a child of the main window,
        // as its table says.
        if (spec->topmost) {
            QVERIFY(tool->windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(!tool->parentWidget());
        } else {
            QCOMPARE(tool->parentWidget(), m_frame);
        }
        // One palette of each.
        QCOMPARE(open(*spec), tool);
    }
}

void TestPalettes::toolbarsDialog()
{
    trigger("mnuToolPalettes");
    QWidget *dialog = singlewindow::find(QStringLiteral("frmtoolbar"));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Toolbars"));
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    // Room for the caption in a title bar, beside the bar's buttons.
    QVERIFY(dialog->width() >= TitleBarWidth(dialog));
    // The button turns the table palette on at the first click and off at the second.
    auto *table = dialog->findChild<QPushButton *>(QStringLiteral("Command4"));
    QCOMPARE(table->accessibleName(), QStringLiteral("  Table Toolbar"));
    QTest::mouseClick(table, Qt::LeftButton);
    QWidget *palette = singlewindow::find(QStringLiteral("frmtabletool"));
    QVERIFY(palette && palette->isVisible());
    QCOMPARE(ReadSetting(settings::ToolbarTable), QStringLiteral("ON"));

    // A window opened later shows the palette that is on.
    palette->close();
    // The window goes only after events have run. Closing it this way leaves the setting at ON,
    // which is why the new document brings it back.
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmtabletool")));
    m_frame->NewDocument();
    QVERIFY(singlewindow::find(QStringLiteral("frmtabletool")));

    // The setting is still ON and the palette is showing again, so this click turns it off.
    QTest::mouseClick(table, Qt::LeftButton);
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmtabletool")));
    QCOMPARE(ReadSetting(settings::ToolbarTable), QStringLiteral("OFF"));
    m_frame->NewDocument();
    // Checked after a further new document, since an ON left in the store would have opened the
    // palette again.
    QVERIFY(!singlewindow::find(QStringLiteral("frmtabletool")));

    // The other rows turn their own palettes on.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
    QVERIFY(singlewindow::find(QStringLiteral("frmformtool")));
    QVERIFY(singlewindow::find(QStringLiteral("frmlisttool")));
    QCOMPARE(ReadSetting(settings::ToolbarForm), QStringLiteral("ON"));
    QCOMPARE(ReadSetting(settings::ToolbarList), QStringLiteral("ON"));
}

void TestPalettes::mainWindowClosesThePalettes()
{
    for (const PaletteSpec *spec : kPalettes)
        open(*spec);
    // With the documents closed first, the close of the main window has only the palettes left to
    // deal with.
    closeAllDocuments();
    QVERIFY(m_frame->close());
    // At least one palette has no parent, so closing the main window does not by itself close that
    // one. The wait lets events run; the other two must be gone by the time it ends.
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmlisttool")));
    QVERIFY(!singlewindow::find(QStringLiteral("frmtabletool")));
    QVERIFY(!singlewindow::find(QStringLiteral("frmformtool")));
}

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
