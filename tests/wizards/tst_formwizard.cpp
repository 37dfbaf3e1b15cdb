// The form wizard and its element dialogs through their real widgets: a whole form assembled
// and put into the document, each dialog's text from its boxes, the Enter key, the action
// dialog's types and its Cancel, the Style menu, and "&Finish" without a document.
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "platform/singlewindow.h"
#include "wizards/formelements.h"
#include "wizards/formwizard.h"

#include "apptest.h"
#include "markedtext.h"
#include "named.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace {

// Assembles forms in the wizard's output box and compares that text, and the document after
// finishing, with exact HTML. Each test calls open(), which sets m_wizard; press(), dialog(),
// output() and outputWithCaret() all work on that pointer. The wizard's steps write at the output
// box's caret, in front of the single blank the box starts with, so most expected texts end in a
// caret mark and a blank. Element dialogs belong to the wizard and write into the same box when
// confirmed. Finishing appends the closing tag and inserts the whole text into the active
// document.
const QString kNoDocument = QStringLiteral("You Must Open or Create a New Document First!");
// Shown by the action dialog at each click on a type box, so a test has to supply a reply before
// each such click.
const QString kEnterUrl = QStringLiteral("Enter in URL Information");

} // namespace

class TestFormWizard final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnceAndFinishesAtOnce();
    void wholeForm();
    void pages_data();
    void pages();
    void elementTexts_data();
    void elementTexts();
    void elementCancelKeepsTheIndent();
    void enterKey_data();
    void enterKey();
    void actionTypes_data();
    void actionTypes();
    void actionOtherBoxStays();
    void escapeKeepsAnAssembledForm_data();
    void escapeKeepsAnAssembledForm();
    void actionCancel_data();
    void actionCancel();
    void styleMenu_data();
    void styleMenu();
    void stepsWriteAtTheMovedCaret();
    void finishWithoutDocumentKeepsTheForm();
    void finishGoesToTheDocumentActiveThen();
    void everyControlIsNamed();

private:
    FormWizard *open();
    QPlainTextEdit *output() const { return widget<QPlainTextEdit>(m_wizard, "Text1"); }
    // The element dialog of that name that is open (a closed one may wait to be deleted).
    QDialog *dialog(const QString &name) const
    {
        // Several dialogs of one name can exist for a moment, as when two radio buttons are added
        // in a row, so the first match by name alone could be the one already closed.
        const QList<QDialog *> found = m_wizard->findChildren<QDialog *>(name);
        for (QDialog *open : found) {
            if (open->isVisible())
                return open;
        }
        return nullptr;
    }
    // Presses each button (by signal: the route may pass hidden pages).
    void press(const QStringList &buttons);
    // Fills an element dialog and confirms it, as a user would by typing.
    void fill(QDialog *dialog, const QStringList &typed);
    QString outputWithCaret() const;

    // Set again by each open(). Once the window has closed, the pointer must not be used until the
    // next open().
    FormWizard *m_wizard = nullptr;
};

FormWizard *TestFormWizard::open()
{
    trigger("mnuformwizard");
    m_wizard = qobject_cast<FormWizard *>(singlewindow::find(QStringLiteral("frmform")));
    return m_wizard;
}

// QAbstractButton::click() works without the button being on screen, which a simulated mouse click
// would need. It has no effect on a disabled button. A name that is not found ends this helper but
// not the calling test.
void TestFormWizard::press(const QStringList &buttons)
{
    for (const QString &name : buttons) {
        auto *button = m_wizard->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
}

// Entry i goes to the box named Text(i+1), so the first string lands in Text1. A shorter list
// leaves the remaining boxes as the dialog opened them; {"drink"} fills the list's name and leaves
// both sizes alone. Command1_1 is the confirming button, Command1_0 the cancelling one.
void TestFormWizard::fill(QDialog *dialog, const QStringList &typed)
{
    QVERIFY(dialog);
    for (int i = 0; i < typed.size(); ++i) {
        QWidget *box = dialog->findChild<QWidget *>(QStringLiteral("Text%1").arg(i + 1));
        QVERIFY(box);
        QTest::keyClicks(box, typed[i]);
    }
    click(dialog, "Command1_1");
}

// The bar goes in at the cursor's position, so an untouched box, one blank with the caret at 0,
// reads "| ". A selection does not show; only its moving end is marked.
QString TestFormWizard::outputWithCaret() const
{
    QString text = m_wizard->assembled();
    return text.insert(output()->textCursor().position(), u'|');
}

void TestFormWizard::opensOnceAndFinishesAtOnce()
{
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab[XY]cd")));
    FormWizard *wizard = open();
    QVERIFY(wizard && wizard->isVisible());
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Form Wizard"));
    QVERIFY(!wizard->isModal());
    // The tool bar is a second way in and must find the window that the menu opened.
    m_frame->toolBar()->findChild<QAction *>(QStringLiteral("Form"))->trigger();
    QCOMPARE(singlewindow::find(QStringLiteral("frmform")), wizard);
    QCOMPARE(wizard->page(), FormPage::Action);
    QVERIFY(widget<QWidget>(wizard, "Picture1")->isVisible());
    QCOMPARE(outputWithCaret(), QStringLiteral("| "));
    click(wizard, "Command4");
    // The blank is what the box started with, and the closing tag follows on a new line. It is
    // appended at the end although the caret still stands before the blank. The selected XY is
    // replaced.
    QCOMPARE(Marked(editor), QStringLiteral("ab \n</FORM>|cd"));
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmform")));

    // Cancel writes nothing, and the next opening starts afresh.
    open();
    // Leaves both a turned page and changed text behind, so the reopened wizard proves that
    // neither survives a Cancel.
    press({QStringLiteral("Check1_0")});
    output()->setPlainText(QStringLiteral("typed"));
    click(m_wizard, "Command1");
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmform")));
    QCOMPARE(Marked(editor), QStringLiteral("ab \n</FORM>|cd"));
    open();
    QCOMPARE(m_wizard->page(), FormPage::Action);
    QCOMPARE(outputWithCaret(), QStringLiteral("| "));
}

void TestFormWizard::wholeForm()
{
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("<BODY>\n|\n</BODY>")));
    open();
    click(m_wizard, "Check5");
    QDialog *action = dialog(QStringLiteral("frmAction"));
    QVERIFY(action);
    // The dialog blocks the rest of the application, yet the click that opened it has returned. It
    // must therefore be shown without a nested event loop, or the test would hang at that click.
    QCOMPARE(action->windowModality(), Qt::ApplicationModal);
    // Ticking a type brings up a message during the click itself, so the reply has to be in place
    // beforehand.
    m_talk->answer(QMessageBox::Ok);
    click(action, "Option1_0");
    QCOMPARE(m_talk->messages.size(), 1);
    QCOMPARE(m_talk->messages[0].text, kEnterUrl);
    fill(action, {QStringLiteral("me@example.com")});
    QCOMPARE(m_wizard->page(), FormPage::Types);

    click(m_wizard, "Check1_0");
    // A group takes three buttons: _0 writes the opening tag, _1 opens the dialog for one element
    // and may be repeated, _2 writes the closing tag and goes back to the page of element types.
    // The check box group below follows the same scheme with Command3.
    click(m_wizard, "Command5_0");
    click(m_wizard, "Command5_1");
    fill(dialog(QStringLiteral("frmradio")),
         {QStringLiteral("size"), QStringLiteral("S"), QStringLiteral("Small")});
    click(m_wizard, "Command5_1");
    fill(dialog(QStringLiteral("frmradio")),
         {QStringLiteral("size"), QStringLiteral("M"), QStringLiteral("Medium")});
    click(m_wizard, "Command5_2");

    click(m_wizard, "Check1_1");
    click(m_wizard, "Command3_0");
    click(m_wizard, "Command3_1");
    fill(dialog(QStringLiteral("frmcheck")),
         {QStringLiteral("extras"), QStringLiteral("cheese"), QStringLiteral("Cheese")});
    click(m_wizard, "Command3_2");

    // A text area has no page of its own: its box on the types page opens the dialog directly, as
    // the submit and reset boxes do.
    click(m_wizard, "Check1_2");
    fill(dialog(QStringLiteral("frmtext")),
         {QStringLiteral("notes"), QStringLiteral("4"), QStringLiteral("40")});

    click(m_wizard, "Check1_5");
    // The list's buttons are not numbered in the order of use. _2 asks for the name and writes the
    // SELECT tag, so it must come first; _0 adds one option, and _1 closes the list.
    click(m_wizard, "Command2_2");
    fill(dialog(QStringLiteral("frmname")), {QStringLiteral("drink")});
    for (const char *option : {"tea", "coffee"}) {
        click(m_wizard, "Command2_0");
        const QString value = QString::fromLatin1(option);
        fill(dialog(QStringLiteral("frmlist")), {value, value.toUpper()});
    }
    click(m_wizard, "Command2_1");

    click(m_wizard, "Check1_3");
    fill(dialog(QStringLiteral("frmsubmit")), {QStringLiteral("Send")});
    click(m_wizard, "Check1_4");
    fill(dialog(QStringLiteral("frmreset")), {QStringLiteral("Clear")});

    // The user selects a word in the output box and makes it bold.
    QTextCursor word = output()->document()->find(QStringLiteral("Cheese<"));
    // QTextDocument::find ignores case by default, so the "<" in the search keeps it off
    // VALUE="cheese". Moving to the start drops the match's selection, and the next line selects
    // just the six letters, without the "<".
    word.setPosition(word.selectionStart());
    word.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 6);
    output()->setTextCursor(word);
    widget<QAction>(m_wizard, "mnustyle_4")->trigger();

    click(m_wizard, "Command4");
    // Every line break and each five-blank indent here was written by the wizard's steps. The
    // blank at the end of the RESET line is the one the output box started with, pushed along by
    // all that was inserted before it. The bold tags show that an edit made by hand in the box
    // reaches the document.
    QCOMPARE(Marked(editor), QStringLiteral(R"(<BODY>
<FORM METHOD=POST ACTION="mailto:me@example.com">
<MENU>
     <INPUT NAME="size" VALUE="S" TYPE="RADIO">Small<BR>
     <INPUT NAME="size" VALUE="M" TYPE="RADIO">Medium<BR>
</MENU>
<MENU>
     <INPUT NAME="extras" VALUE="cheese" TYPE="CHECKBOX"><B>Cheese</B><BR>
</MENU>
     <TEXTAREA NAME="notes" ROWS=4 COLS=40></TEXTAREA><BR>
<SELECT NAME="drink" >
     <OPTION VALUE="tea" >TEA
     <OPTION VALUE="coffee" >COFFEE
</SELECT><BR>
     <INPUT TYPE="SUBMIT" VALUE="Send">
     <INPUT TYPE="RESET" VALUE="Clear" > 
</FORM>|
</BODY>)"));
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmform")));
}

void TestFormWizard::pages_data()
{
    // Each row lists the buttons to press from a fresh wizard, the page that must then show, and
    // the output with its caret.
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<FormPage>("page");
    QTest::addColumn<QString>("output");
    QTest::newRow("Radio") << QStringList{"Check1_0"} << FormPage::RadioGroup << "| ";
    QTest::newRow("Checkbox") << QStringList{"Check1_1"} << FormPage::CheckBoxGroup << "| ";
    QTest::newRow("List Box") << QStringList{"Check1_5"} << FormPage::List << "| ";
    // The second press of Check1_0 unticks it, but the wizard reacts to the click and not to the
    // state, so the radio page opens again.
    QTest::newRow("unticking acts as ticking") << QStringList{"Check1_0", "Command5_2", "Check1_0"}
                                               << FormPage::RadioGroup << "\n</MENU>| ";
    QTest::newRow("start radio group")
        << QStringList{"Check1_0", "Command5_0"} << FormPage::RadioGroup << "\n<MENU>| ";
    // No start is remembered or required: the end button writes its closing tag and returns to the
    // types page either way.
    QTest::newRow("group ended without a start")
        << QStringList{"Check1_1", "Command3_2"} << FormPage::Types << "\n</MENU>| ";
    QTest::newRow("done with list")
        << QStringList{"Check1_5", "Command2_1"} << FormPage::Types << "\n</SELECT><BR>| ";
    QTest::newRow("caption boxes do nothing")
        << QStringList{"Check1_0", "Check2_0", "Check2_1", "Check2_2"} << FormPage::RadioGroup
        << "| ";
}

void TestFormWizard::pages()
{
    QFETCH(QStringList, pressed);
    QFETCH(FormPage, page);
    QFETCH(QString, output);
    open();
    press(pressed);
    QCOMPARE(m_wizard->page(), page);
    QCOMPARE(outputWithCaret(), output);
    // One page shows at a time.
    int shown = 0;
    // Adds up the visible flags of the five panels; a sum of 1 rules out both an empty wizard and
    // two panels at once.
    for (const char *name : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"})
        shown += widget<QWidget>(m_wizard, name)->isVisible();
    QCOMPARE(shown, 1);
}

void TestFormWizard::elementTexts_data()
{
    QTest::addColumn<QStringList>("pressed"); // opens the dialog
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // An empty list means the dialog is confirmed untouched, which differs from a list of empty
    // strings: those overwrite what a box opened with. For the list's name, an emptied size box
    // and an untouched one are separate cases.
    QTest::addColumn<QStringList>("boxes"); // set as they stand; none: as the dialog opens
    QTest::addColumn<QString>("written");   // after what the wizard wrote first
    const QStringList check{"Check1_1", "Command3_1"};
    const QStringList radio{"Check1_0", "Command5_1"};
    const QStringList list{"Check1_5", "Command2_0"};
    const QStringList listName{"Check1_5", "Command2_2"};
    QTest::newRow("check box, blanks trimmed")
        << check << "frmcheck"
        << "Check Box" << QStringList{" n ", "  v", "Label text  "}
        << R"(<INPUT NAME="n" VALUE="v" TYPE="CHECKBOX">Label text<BR>)";
    QTest::newRow("check box, empty boxes") << check << "frmcheck"
                                            << "Check Box" << QStringList{"", "", ""}
                                            << R"(<INPUT NAME="" VALUE="" TYPE="CHECKBOX"><BR>)";
    // Trimming takes off blanks only, so the leading tab stays in the value. The quote is written
    // as typed.
    QTest::newRow("check box, a quote and a tab kept")
        << check << "frmcheck"
        << "Check Box" << QStringList{"a\"b", "\tv", "x"}
        << "<INPUT NAME=\"a\"b\" VALUE=\"\tv\" TYPE=\"CHECKBOX\">x<BR>";
    QTest::newRow("radio button as opened")
        << radio << "frmradio"
        << "Radio Button" << QStringList{} << R"(<INPUT NAME="" VALUE="" TYPE="RADIO"><BR>)";
    QTest::newRow("radio button") << radio << "frmradio"
                                  << "Radio Button" << QStringList{" size", "L ", " Large "}
                                  << R"(<INPUT NAME="size" VALUE="L" TYPE="RADIO">Large<BR>)";
    QTest::newRow("text area") << QStringList{"Check1_2"} << "frmtext"
                               << "Text Area" << QStringList{" notes ", " 4", "40 "}
                               << R"(<TEXTAREA NAME="notes" ROWS=4 COLS=40></TEXTAREA><BR>)";
    QTest::newRow("text area as opened")
        << QStringList{"Check1_2"} << "frmtext"
        << "Text Area" << QStringList{} << R"(<TEXTAREA NAME="" ROWS= COLS=></TEXTAREA><BR>)";
    QTest::newRow("list name as opened") << listName << "frmname"
                                         << "Name" << QStringList{} << R"(<SELECT NAME="" >)";
    QTest::newRow("list name, sizes as opened")
        << listName << "frmname"
        << "Name" << QStringList{" drink ", " ", " "} << R"(<SELECT NAME="drink" >)";
    // COLS and ROWS go in together or not at all, each trimmed. The rows after this one pin down
    // which contents of the two boxes bring them out.
    QTest::newRow("list name sized") << listName << "frmname"
                                     << "Name" << QStringList{"drink", " 20 ", " 5"}
                                     << R"(<SELECT NAME="drink" COLS=20 ROWS=5 >)";
    // A blank in the rows box is not the same as an empty one: with 20 columns the blank still
    // gives "COLS=20 ROWS=", while the emptied box further down drops both sizes.
    QTest::newRow("list name sized, rows a blank")
        << listName << "frmname"
        << "Name" << QStringList{"drink", "20", " "} << R"(<SELECT NAME="drink" COLS=20 ROWS= >)";
    // Text that is not a number in the columns box drops both sizes, even though the rows box
    // holds a usable 5.
    QTest::newRow("list name, cols not a number")
        << listName << "frmname"
        << "Name" << QStringList{"drink", "wide", "5"} << R"(<SELECT NAME="drink" >)";
    QTest::newRow("list name, cols emptied")
        << listName << "frmname"
        << "Name" << QStringList{"drink", "", "5"} << R"(<SELECT NAME="drink" >)";
    QTest::newRow("list name, rows emptied")
        << listName << "frmname"
        << "Name" << QStringList{"drink", "20", ""} << R"(<SELECT NAME="drink" >)";
    // With 0 columns an empty rows box does not drop the sizes, in contrast to the row above with
    // 20 columns. Both attributes are expected, the second without a value.
    QTest::newRow("list name, no cols")
        << listName << "frmname"
        << "Name" << QStringList{"drink", "0", ""} << R"(<SELECT NAME="drink" COLS=0 ROWS= >)";
    QTest::newRow("list item") << list << "frmlist"
                               << "List" << QStringList{" tea ", "  Tea "}
                               << R"(<OPTION VALUE="tea" >Tea)";
    QTest::newRow("list item, empty boxes") << list << "frmlist"
                                            << "List" << QStringList{} << R"(<OPTION VALUE="" >)";
    QTest::newRow("submit") << QStringList{"Check1_3"} << "frmsubmit"
                            << "Submit" << QStringList{" Send "}
                            << R"(<INPUT TYPE="SUBMIT" VALUE="Send">)";
    QTest::newRow("submit as opened")
        << QStringList{"Check1_3"} << "frmsubmit"
        << "Submit" << QStringList{} << R"(<INPUT TYPE="SUBMIT" VALUE="">)";
    QTest::newRow("reset") << QStringList{"Check1_4"} << "frmreset"
                           << "Reset" << QStringList{"Clear"}
                           << R"(<INPUT TYPE="RESET" VALUE="Clear" >)";
}

void TestFormWizard::elementTexts()
{
    QFETCH(QStringList, pressed);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(QString, written);
    open();
    press(pressed);
    // Taken after the dialog has opened, so it includes what the wizard wrote on the way. For a
    // check box that is a line break and five blanks, then the starting blank, which the
    // comparison below chops off and puts back behind the caret.
    const QString before = m_wizard->assembled();
    QDialog *element = dialog(name);
    QVERIFY(element);
    QCOMPARE(element->windowTitle(), title);
    QCOMPARE(element->windowModality(), Qt::ApplicationModal);
    for (int i = 0; i < boxes.size(); ++i) {
        QWidget *box = element->findChild<QWidget *>(QStringLiteral("Text%1").arg(i + 1));
        // Some boxes are single-line and others multi-line, so the right setter is picked by type.
        // The text is set and not typed because a typed tab could move the focus instead of
        // entering the box.
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->setText(boxes[i]);
        else
            qobject_cast<QPlainTextEdit *>(box)->setPlainText(boxes[i]);
    }
    click(element, "Command1_1");
    QTRY_VERIFY(!dialog(name));
    // At the caret, before the blank the output box opened with.
    QCOMPARE(outputWithCaret(), before.chopped(1) + written + QStringLiteral("| "));
    // Confirming also copies the element to the clipboard, without the line break and indent that
    // precede it in the output.
    QCOMPARE(QGuiApplication::clipboard()->text(), written);
}

void TestFormWizard::elementCancelKeepsTheIndent()
{
    open();
    press({QStringLiteral("Check1_1"), QStringLiteral("Command3_1")});
    QDialog *element = dialog(QStringLiteral("frmcheck"));
    QVERIFY(element);
    QTest::keyClicks(widget<QLineEdit>(element, "Text1"), QStringLiteral("unused"));
    click(element, "Command1_0");
    QTRY_VERIFY(!dialog(QStringLiteral("frmcheck")));
    // The line break and indent are written when the dialog opens, not when it is confirmed, so
    // cancelling leaves them in place and adds nothing from the boxes.
    QCOMPARE(outputWithCaret(), QStringLiteral("\n     | "));
}

void TestFormWizard::enterKey_data()
{
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("box");       // Enter pressed in TextN
    // Three outcomes are covered: the focus moves on to the next box, the focus stays where it
    // was, or the dialog is confirmed and closes.
    QTest::addColumn<QString>("focus"); // the box with the focus after; empty: the dialog closed
    const QStringList check{"Check1_1", "Command3_1"};
    const QStringList radio{"Check1_0", "Command5_1"};
    const QStringList listName{"Check1_5", "Command2_2"};
    const QStringList list{"Check1_5", "Command2_0"};
    QTest::newRow("check box name") << check << "frmcheck" << 1 << "Text2";
    QTest::newRow("check box value") << check << "frmcheck" << 2 << "Text3";
    QTest::newRow("check box message") << check << "frmcheck" << 3 << "";
    QTest::newRow("radio button name") << radio << "frmradio" << 1 << "Text2";
    QTest::newRow("radio button message") << radio << "frmradio" << 3 << "";
    // In the text area and list name dialogs Enter does nothing in the boxes tested, not even in
    // the last one of the text area, so those dialogs need their button.
    QTest::newRow("text area name") << QStringList{"Check1_2"} << "frmtext" << 1 << "Text1";
    QTest::newRow("text area rows") << QStringList{"Check1_2"} << "frmtext" << 2 << "Text2";
    QTest::newRow("text area cols") << QStringList{"Check1_2"} << "frmtext" << 3 << "Text3";
    QTest::newRow("list name") << listName << "frmname" << 1 << "Text1";
    QTest::newRow("list name cols") << listName << "frmname" << 2 << "Text2";
    QTest::newRow("list value") << list << "frmlist" << 1 << "Text2";
    QTest::newRow("list text") << list << "frmlist" << 2 << "";
    QTest::newRow("submit") << QStringList{"Check1_3"} << "frmsubmit" << 1 << "";
    QTest::newRow("reset") << QStringList{"Check1_4"} << "frmreset" << 1 << "";
}

void TestFormWizard::enterKey()
{
    QFETCH(QStringList, pressed);
    QFETCH(QString, name);
    QFETCH(int, box);
    QFETCH(QString, focus);
    open();
    press(pressed);
    const QString before = m_wizard->assembled();
    QDialog *element = dialog(name);
    QVERIFY(element);
    auto *pressedIn = element->findChild<QWidget *>(QStringLiteral("Text%1").arg(box));
    pressedIn->setFocus();
    // A typed letter gives the box some content, so a line break slipping in behind it would show
    // up as "x" followed by a new line.
    QTest::keyClicks(pressedIn, QStringLiteral("x"));
    QTest::keyClick(pressedIn, Qt::Key_Return);
    if (focus.isEmpty()) {
        QTRY_VERIFY(!dialog(name));
        QVERIFY(m_wizard->assembled().size() > before.size());
        QVERIFY(!m_wizard->assembled().contains(QStringLiteral("x\n")));
    } else {
        QVERIFY(dialog(name));
        // The dialog's own focusWidget() is asked because it answers even when the window system
        // has not made the dialog the active window.
        QCOMPARE(element->focusWidget()->objectName(), focus);
        // Moving between boxes must not write anything; the element goes to the output on
        // confirmation.
        QCOMPARE(m_wizard->assembled(), before);
        // No line break typed into any box.
        if (auto *multi = qobject_cast<QPlainTextEdit *>(pressedIn))
            QVERIFY(!multi->toPlainText().contains(u'\n'));
    }
}

void TestFormWizard::actionTypes_data()
{
    // Boxes are clicked in the order given, so naming the same one twice ticks and unticks it.
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("written"); // empty: nothing, the dialog stays open
    QTest::newRow("mailto") << QStringList{"Option1_0"} << ""
                            << "me@example.com"
                            << R"(ACTION="mailto:me@example.com">)";
    QTest::newRow("http, the URL untrimmed") << QStringList{"Option1_1"} << ""
                                             << " example.com/cgi "
                                             << R"(ACTION="http:// example.com/cgi ">)";
    // Both types end up ticked, yet a single ACTION is written, and it is the mailto one.
    QTest::newRow("http and mailto: mailto") << QStringList{"Option1_1", "Option1_0"} << ""
                                             << "me@example.com"
                                             << R"(ACTION="mailto:me@example.com">)";
    QTest::newRow("other") << QStringList{"Option1_2"} << " ftp:// "
                           << "host/dir"
                           << R"(ACTION="ftp://host/dir">)";
    QTest::newRow("ticked and unticked") << QStringList{"Option1_1", "Option1_1"} << ""
                                         << "example.com"
                                         << "";
}

void TestFormWizard::actionTypes()
{
    QFETCH(QStringList, ticked);
    QFETCH(QString, other);
    QFETCH(QString, url);
    QFETCH(QString, written);
    open();
    click(m_wizard, "Check6");
    // The method goes into the output before the dialog asks for the address, so the tag stays
    // open until the dialog adds ACTION and the closing bracket.
    QCOMPARE(outputWithCaret(), QStringLiteral("<FORM METHOD=GET | "));
    QDialog *action = dialog(QStringLiteral("frmAction"));
    QVERIFY(action);
    QCOMPARE(action->windowTitle(), QStringLiteral("Action Type"));
    auto *urlBox = widget<QLineEdit>(action, "Text1");
    // The URL box stays locked until a type has been clicked.
    QVERIFY(!urlBox->isEnabled());
    for (const QString &box : ticked) {
        m_talk->answer(QMessageBox::Ok);
        click(action, box.toLatin1());
    }
    // One message per click, the unticking click included, so the row with a repeated box expects
    // two.
    QCOMPARE(m_talk->messages.size(), ticked.size());
    for (const MessageRequest &message : std::as_const(m_talk->messages))
        QCOMPARE(message.text, kEnterUrl);
    QVERIFY(urlBox->isEnabled());
    // Clicking a type also moves the focus to the URL box, so the user can type at once.
    QCOMPARE(action->focusWidget(), urlBox);
    if (!other.isEmpty())
        widget<QLineEdit>(action, "Text2")->setText(other);
    QTest::keyClicks(urlBox, url);
    QTest::keyClick(urlBox, Qt::Key_Return); // Enter in the URL box is "&Done"
    // The page turns even in the row where no type is left and nothing is written, so a changed
    // page does not mean the tag is complete.
    QCOMPARE(m_wizard->page(), FormPage::Types);
    if (written.isEmpty()) {
        QVERIFY(dialog(QStringLiteral("frmAction")));
        QCOMPARE(outputWithCaret(), QStringLiteral("<FORM METHOD=GET | "));
        click(action, "Command1_1"); // "&Done" does nothing either
        QVERIFY(dialog(QStringLiteral("frmAction")));
        return;
    }
    QTRY_VERIFY(!dialog(QStringLiteral("frmAction")));
    QCOMPARE(outputWithCaret(),
             QStringLiteral("<FORM METHOD=GET ") + written + QStringLiteral("| "));
}

void TestFormWizard::actionOtherBoxStays()
{
    open();
    click(m_wizard, "Check5");
    QDialog *action = dialog(QStringLiteral("frmAction"));
    auto *otherBox = widget<QLineEdit>(action, "Text2");
    QVERIFY(!otherBox->isVisible());
    m_talk->answer(QMessageBox::Ok);
    click(action, "Option1_2");
    QVERIFY(otherBox->isVisible());
    QVERIFY(widget<QWidget>(action, "Label3")->isVisible());
    m_talk->answer(QMessageBox::Ok);
    // The second click unticks the type, but the prefix box must not disappear again.
    click(action, "Option1_2");
    QVERIFY(otherBox->isVisible());
}

void TestFormWizard::escapeKeepsAnAssembledForm_data()
{
    QTest::addColumn<QString>("typed");
    // Stored as an int and cast back to a button when used. NoButton fills the row in which no
    // question is expected.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closes");
    QTest::newRow("single blank: closes at once")
        << "" << int(QMessageBox::NoButton) << false << true;
    QTest::newRow("a form, No keeps it") << "<FORM>" << int(QMessageBox::No) << true << false;
    QTest::newRow("a form, Yes discards it") << "<FORM>" << int(QMessageBox::Yes) << true << true;
}

void TestFormWizard::escapeKeepsAnAssembledForm()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closes);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab|cd")));
    open();
    // Typed at the caret in front of the starting blank, so the text kept after a No is "<FORM>"
    // and then that blank.
    QTest::keyClicks(output(), typed);
    if (asked)
        m_talk->answer(QMessageBox::StandardButton(answer));
    QTest::keyClick(output(), Qt::Key_Escape);
    QCOMPARE(m_talk->messages.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(m_talk->messages[0].text, QStringLiteral("Discard the form you assembled?"));
    // Gives pending events one turn, so a window on its way out is gone before the lookup. Polling
    // until it vanished would not suit the row that expects it to stay.
    QTest::qWait(0);
    QCOMPARE(singlewindow::find(QStringLiteral("frmform")) == nullptr, closes);
    if (!closes)
        QCOMPARE(m_wizard->assembled(), typed + QLatin1Char(' '));
    // Holds for all rows: neither keeping nor discarding the form may touch the document.
    QCOMPARE(Marked(editor), QStringLiteral("ab|cd"));
}

void TestFormWizard::actionCancel_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestFormWizard::actionCancel()
{
    QFETCH(bool, escape);
    open();
    click(m_wizard, "Check5");
    QDialog *action = dialog(QStringLiteral("frmAction"));
    m_talk->answer(QMessageBox::Ok);
    click(action, "Option1_0");
    // The second click, which unticks the type, brings up its own message and needs its own reply.
    m_talk->answer(QMessageBox::Ok);
    // A "&Done" with the type unticked again turns the page and keeps the dialog.
    click(action, "Option1_0");
    click(action, "Command1_1");
    QCOMPARE(m_wizard->page(), FormPage::Types);
    // Both ways out must undo the same things: the page that "&Done" turned and the opening tag
    // already in the output.
    if (escape)
        QTest::keyClick(action, Qt::Key_Escape);
    else
        click(action, "Command1_0");
    QTRY_VERIFY(!dialog(QStringLiteral("frmAction")));
    QCOMPARE(m_wizard->page(), FormPage::Action);
    // Cancelling empties the output completely, starting blank included. That is why the text at
    // the end of this test has nothing after the caret, unlike a freshly opened wizard, where a
    // blank would follow.
    QCOMPARE(m_wizard->assembled(), QString());
    // The method can be chosen again.
    click(m_wizard, "Check5");
    QVERIFY(dialog(QStringLiteral("frmAction")));
    QCOMPARE(outputWithCaret(), QStringLiteral("<FORM METHOD=POST |"));
}

void TestFormWizard::styleMenu_data()
{
    QTest::addColumn<int>("item");
    // Square brackets enclose the selection and a bar stands for a bare caret. All three are
    // stripped before the text goes into the box, so a row cannot use them as content.
    QTest::addColumn<QString>("before"); // the output box with its selection or caret marked
    QTest::addColumn<QString>("after");
    QTest::newRow("Boldface around a word") << 4 << "a [word] b"
                                            << "a <B>word</B>| b";
    // Without a selection the pair goes in empty and the caret ends up behind both tags, not
    // between them.
    QTest::newRow("Boldface, nothing selected") << 4 << "a |b"
                                                << "a <B></B>|b";
    QTest::newRow("Address over two lines") << 0 << "[one\ntwo]"
                                            << "<ADDRESS>one\ntwo</ADDRESS>|";
    QTest::newRow("Strike Through") << 7 << "[x]"
                                    << "<S>x</S>|";
    QTest::newRow("P") << 13 << "[x]"
                       << "<P>x</P>|";
    // A tag without a closing partner goes in front of the selected text instead of replacing it,
    // and the caret lands after that text.
    QTest::newRow("HR keeps the selection after it") << 14 << "[x]"
                                                     << "<HR>x|";
    QTest::newRow("BR at the caret") << 15 << "|"
                                     << "<BR>|";
}

void TestFormWizard::styleMenu()
{
    QFETCH(int, item);
    QFETCH(QString, before);
    QFETCH(QString, after);
    open();
    // From here on the name means an offset and hides the method called just above.
    const qsizetype open = before.indexOf(QRegularExpression(QStringLiteral("[\\[|]")));
    // One is taken off because the opening bracket before it is removed as well. In "a [word] b"
    // the brackets stand at 2 and 7, so the selection runs from 2 to 6 in "a word b". Without a
    // closing bracket both ends are equal, which is a bare caret.
    const qsizetype close = before.contains(u']') ? before.indexOf(u']') - 1 : open;
    output()->setPlainText(QString(before).remove(u'[').remove(u']').remove(u'|'));
    QTextCursor cursor(output()->document());
    cursor.setPosition(int(open));
    cursor.setPosition(int(close), QTextCursor::KeepAnchor);
    output()->setTextCursor(cursor);
    auto *menu = widget<QMenu>(m_wizard, "mnuelements");
    QCOMPARE(menu->title(), QStringLiteral("&Style"));
    // The separator takes up a number of its own, so the items after it start at 13.
    QVERIFY(widget<QAction>(menu, "mnustyle_12")->isSeparator());
    widget<QAction>(menu, QStringLiteral("mnustyle_%1").arg(item).toLatin1())->trigger();
    QCOMPARE(outputWithCaret(), after);
}

void TestFormWizard::stepsWriteAtTheMovedCaret()
{
    open();
    press({QStringLiteral("Check1_0"), QStringLiteral("Command5_0")});
    // Puts the caret behind the starting blank, where the wizard itself would not write. The
    // closing tag must then follow the typed word instead of the opening tag.
    output()->moveCursor(QTextCursor::End);
    QTest::keyClicks(output(), QStringLiteral("typed"));
    press({QStringLiteral("Command5_2")});
    QCOMPARE(outputWithCaret(), QStringLiteral("\n<MENU> typed\n</MENU>|"));
}

void TestFormWizard::finishWithoutDocumentKeepsTheForm()
{
    open();
    press({QStringLiteral("Check1_0"), QStringLiteral("Command5_0")});
    closeAllDocuments();
    m_talk->answer(QMessageBox::Ok);
    click(m_wizard, "Command4");
    QCOMPARE(m_talk->messages.size(), 1);
    QCOMPARE(m_talk->messages[0].text, kNoDocument);
    QVERIFY(singlewindow::find(QStringLiteral("frmform")));
    // The failed attempt must not leave its closing tag in the output, or the second one would
    // write it twice.
    QCOMPARE(m_wizard->assembled(), QStringLiteral("\n<MENU> "));

    // A document opened now gets the form.
    m_frame->NewDocument();
    click(m_wizard, "Command4");
    // The closing tag appears once, after the starting blank, although this was the second click
    // on the button.
    QCOMPARE(Marked(active()->editor()), QStringLiteral("\n<MENU> \n</FORM>|"));
}

void TestFormWizard::finishGoesToTheDocumentActiveThen()
{
    DocumentWindow *first = active();
    // Kept for the end, to show that the document the wizard was opened over is left unchanged.
    const QString firstText = first->editor().text();
    open();
    // Opened after the wizard, this document is the active one when the form is finished, and the
    // form goes there.
    DocumentWindow *second = newWindow();
    QVERIFY(second != first);
    click(m_wizard, "Command4");
    QCOMPARE(second->editor().text(), QStringLiteral(" \n</FORM>"));
    QCOMPARE(first->editor().text(), firstText);
}

void TestFormWizard::everyControlIsNamed()
{
    open();
    auto verifyNamed = [](QWidget *window) {
        const QList<QWidget *> controls = window->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            // Skips controls that cannot be reached with Tab, and unnamed ones, whose empty object
            // name would make a failure message useless.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->objectName().isEmpty())
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            // A failure here leaves the lambda but not the test; it is still recorded, with the
            // control's name, and the following windows are checked too.
            QVERIFY2(face && !face->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
    };
    verifyNamed(m_wizard);
    // The small buttons are named by the caption beside them.
    QCOMPARE(widget<QWidget>(m_wizard, "Command2_2")->accessibleName(),
             widget<QCheckBox>(m_wizard, "Check4_2")->text());
    // The openers run in turn on the same wizard. The list item needs just Command2_0 because the
    // entry before it has already opened the list's page.
    const QList<QStringList> openers = {{"Check1_1", "Command3_1"},
                                        {"Check1_0", "Command5_1"},
                                        {"Check1_2"},
                                        {"Check1_5", "Command2_2"},
                                        {"Command2_0"},
                                        {"Check1_3"},
                                        {"Check1_4"}};
    for (const QStringList &opener : openers) {
        press(opener);
        QDialog *element = m_wizard->findChild<QDialog *>();
        QVERIFY(element);
        verifyNamed(element);
        element->close();
        // Waits until the dialog has been deleted, not merely hidden: the search above takes any
        // dialog below the wizard and could otherwise pick up the previous one.
        QTRY_VERIFY(!m_wizard->findChild<QDialog *>());
    }
    press({QStringLiteral("Check5")});
    verifyNamed(m_wizard->findChild<QDialog *>(QStringLiteral("frmAction")));
}

QTEST_MAIN(TestFormWizard)
#include "tst_formwizard.moc"
