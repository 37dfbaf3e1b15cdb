// The find dialog through its real widgets: opened from Edit > Search, "Find", "Find Next" and
// "Replace" on the active document, the enabling rules, the not-found message, and the path
// without a document.
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "platform/singlewindow.h"
#include "search/finddialog.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include "apptest.h"
#include "markedtext.h"
#include "named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

// Drives the application's own windows by object name and compares what the editor, the dialog and
// the message log hold afterwards. A typical test writes a document with "|" for the caret or
// "[...]" for the selection through SetMarked, opens the dialog, types and clicks, then reads the
// same marks back with Marked. Answers to messages and questions are queued on m_talk before the
// step that raises them. The tests look the dialog up through singlewindow by the name "frmFind",
// and wait until that lookup is empty before they open it afresh.
class TestFind final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests in the order they are declared here, apart from the
    // data slots.
    void opensOnTopAndOnce();
    // A slot ending in _data is not a test: Qt Test calls it to fill the table for the slot of the
    // same name, which then runs once per row. Rename the two together, or the test loses its
    // rows.
    void findSelectionStartsWithIt_data();
    void findSelectionStartsWithIt();
    void findAgainFromTheKeys();
    void goToLine_data();
    void goToLine();
    void search_data();
    void search();
    void replaceTrimsTheReplacement_data();
    void replaceTrimsTheReplacement();
    void enabling();
    void keys();
    void withoutDocument();
    void actsOnTheDocumentActiveAtTheClick();
    void choicesBelowTheButtonsAndKept();
    void replaceAllTellsItsCount();
    void lastTenTextsOffered();
    void selectionOverLinesIsSearchedIn();

private:
    // Goes through the menu action and then finds the window by name, so a dialog already open
    // comes back as the same pointer. The result is null if there is no such window or it is of
    // another type.
    FindDialog *open()
    {
        trigger("mnuSearch");
        return qobject_cast<FindDialog *>(singlewindow::find(QStringLiteral("frmFind")));
    }
};

void TestFind::opensOnTopAndOnce()
{
    FindDialog *dialog = open();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Find"));
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!dialog->windowIcon().pixmap(16, 16).isNull());
    QVERIFY(widget<QPushButton>(dialog, "Command1")->isDefault());
    QCOMPARE(widget<QLineEdit>(dialog, "Text1")->text(), QString());
    QCOMPARE(widget<QLineEdit>(dialog, "Text2")->text(), QString());
    // The four buttons in one row, in their order.
    int x = -1;
    // x starts at -1, so a first button at the very left edge still passes. After that each button
    // must lie strictly to the right of the one before and at the same height as cmdFind.
    for (const char *name : {"cmdFind", "Command1", "Command2", "cmdcancel"}) {
        auto *b = widget<QPushButton>(dialog, name);
        QVERIFY2(b->x() > x, name);
        QCOMPARE(b->y(), widget<QPushButton>(dialog, "cmdFind")->y());
        x = b->x();
    }
    // Opening again while the dialog is up must give the same object, not a second window.
    QCOMPARE(open(), dialog);
    click(dialog, "cmdcancel");
    // The window need not be gone when the click returns, so this keeps handling events until the
    // lookup finds nothing.
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmFind")));
}

void TestFind::findSelectionStartsWithIt_data()
{
    QTest::addColumn<QString>("text"); // with the selection or caret marked
    QTest::addColumn<QString>("sought");
    QTest::newRow("the selection") << "<P>one [two thr]ee"
                                   << "two thr";
    QTest::newRow("the word at the caret") << "<P>one tw|o three"
                                           << "two";
    // The hyphens belong to the word: a caret inside "trip" yields all of "data-trip-id", not just
    // the part between hyphens.
    QTest::newRow("a name with a hyphen") << "<p data-tr|ip-id=\"7\">"
                                          << "data-trip-id";
    // A caret just after the last letter still counts as on the word.
    QTest::newRow("at a word's end") << "<P>one|"
                                     << "one";
    QTest::newRow("between blanks: nothing") << "<P>one | two"
                                             << "";
    // Text over more than one line is not put in the search box. The same row makes the test
    // expect the "in selection" box to be checked.
    QTest::newRow("over lines: nothing, in the selection") << "[a\nb]"
                                                           << "";
}

// Ctrl+F opens Find with what is sought in its box, chosen, so that Enter finds it or typing
// replaces it; Edit > Search opens it as it was.
void TestFind::findSelectionStartsWithIt()
{
    QFETCH(QString, text);
    QFETCH(QString, sought);
    m_frame->show();
    // Keyboard shortcuts are only matched in the active window, so the key sequence below would do
    // nothing before this.
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QVERIFY(SetMarked(active()->editor(), text));
    QTest::keySequence(active()->text1(), QKeySequence(Qt::CTRL | Qt::Key_F));
    auto *dialog = qobject_cast<FindDialog *>(singlewindow::find(QStringLiteral("frmFind")));
    QVERIFY(dialog);
    auto *box = widget<QLineEdit>(dialog, "Text1");
    QCOMPARE(box->text(), sought);
    // Equal to the whole text of the box, so all of it is selected. For the rows that seek nothing
    // both are empty.
    QCOMPARE(box->selectedText(), sought);
    // The line break in the marked text decides what is expected: checked for "[a\nb]", unchecked
    // for the rows on a single line.
    QCOMPARE(widget<QCheckBox>(dialog, "chkInSelection")->isChecked(),
             text.contains(QLatin1Char('\n')));
    click(dialog, "cmdcancel");
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmFind")));
    // The caret or selection is still where it was, yet the menu leaves the box empty: only the
    // shortcut takes the text over.
    QCOMPARE(open()->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QString());
}

// Ctrl+F3 and Ctrl+Shift+F3 find the text last searched for, on and back, with the Find window
// open or closed; with nothing searched yet Find opens.
void TestFind::findAgainFromTheKeys()
{
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("a x| b x c x")));
    QWidget *text = active()->text1();
    // Nothing has been searched for yet, so the key opens Find instead, with the word at the
    // caret, "x", in its box.
    QTest::keySequence(text, QKeySequence(Qt::CTRL | Qt::Key_F3));
    auto *dialog = qobject_cast<FindDialog *>(singlewindow::find(QStringLiteral("frmFind")));
    QVERIFY(dialog);
    QCOMPARE(widget<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("x"));
    click(dialog, "Command1");
    // The caret stood after the first x, so the search goes on to the second of the three.
    QCOMPARE(Marked(editor), QStringLiteral("a x b [x] c x"));
    // Open: its text and choices.
    QTest::keySequence(text, QKeySequence(Qt::CTRL | Qt::Key_F3));
    QCOMPARE(Marked(editor), QStringLiteral("a x b x c [x]"));
    QTest::keySequence(text, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3));
    QCOMPARE(Marked(editor), QStringLiteral("a x b [x] c x"));
    // Searching back with the shortcut works for that one search and leaves the dialog's direction
    // at down.
    QVERIFY(widget<QRadioButton>(dialog, "optDown")->isChecked());
    // Closed: the text last searched for, as stored.
    click(dialog, "cmdcancel");
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmFind")));
    // The dialog had been in use, so the main window has to be active again before its shortcuts
    // work.
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QTest::keySequence(text, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3));
    QCOMPARE(Marked(editor), QStringLiteral("a [x] b x c x"));
    // The first x is now selected and nothing lies before it. The search does not wrap, so a
    // message is due, and its answer must be queued before the key is pressed.
    m_talk->answer(QMessageBox::Ok);
    QTest::keySequence(text, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3));
    QCOMPARE(Marked(editor), QStringLiteral("a [x] b x c x"));
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(m_talk->messages[0].text.startsWith(QLatin1String("x Not Found")));
    // A failed search for a stored text only gives the message. Find opens from this key only when
    // there is no text to search for.
    QVERIFY(!singlewindow::find(QStringLiteral("frmFind")));
}

void TestFind::goToLine_data()
{
    QTest::addColumn<QStringList>("typed"); // each answer, the last null for Cancel
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("told");
    const QString text = QStringLiteral("one\ntwo\nthree");
    QTest::newRow("a line") << QStringList{"2"} << "one\n|two\nthree" << 0;
    // Line and column both count from 1, so column 3 puts the caret after two characters:
    // "th|ree".
    QTest::newRow("a line and a column") << QStringList{"3:3"} << "one\ntwo\nth|ree" << 0;
    QTest::newRow("with a comma and blanks") << QStringList{" 3 , 2 "} << "one\ntwo\nt|hree" << 0;
    QTest::newRow("past the last line and its end")
        << QStringList{"40:99"} << "one\ntwo\nthree|" << 0;
    // "two" is no number, so the user is told once and asked again, and the second answer is
    // taken.
    QTest::newRow("no line, then one") << QStringList{"two", "2"} << "one\n|two\nthree" << 1;
    // A null string stands for Cancel, and the caret stays where the test put it.
    QTest::newRow("cancelled") << QStringList{QString()} << "o|ne\ntwo\nthree" << 0;
}

// Ctrl+G asks for a line (the caret's to start with) and goes there.
void TestFind::goToLine()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, after);
    QFETCH(int, told);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("o|ne\ntwo\nthree")));
    // Queued in the order they will be asked for. A row with a wrong answer needs a second one, or
    // the repeated question would have none.
    for (const QString &each : std::as_const(typed))
        m_talk->type(each);
    for (int i = 0; i < told; ++i)
        m_talk->answer(QMessageBox::Ok);
    QTest::keySequence(active()->text1(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QCOMPARE(Marked(editor), after);
    // As many questions as answers: none is left unused, and no further question is put after a
    // good answer or a cancel.
    QCOMPARE(m_talk->textRequests.size(), typed.size());
    // The caret starts in the first line, so "1" is offered, and the label gives the range of the
    // three lines.
    QCOMPARE(m_talk->textRequests[0].text, QStringLiteral("1"));
    QVERIFY(m_talk->textRequests[0].label.contains(QLatin1String("1 to 3")));
    QCOMPARE(m_talk->messages.size(), told);
    // The status bar says where the caret is.
    const QString before = after.left(after.indexOf(QLatin1Char('|')));
    // The line is one more than the line breaks before the caret. The column is the distance from
    // the last break: for "one\ntwo\nth|ree" that is 10 - 7 = 3, so "Ln 3, Col 3". In the first
    // line lastIndexOf gives -1, so "o|ne" has 1 + 1 = column 2.
    const QString place = QStringLiteral("Ln %1, Col %2")
                              .arg(before.count(QLatin1Char('\n')) + 1)
                              .arg(before.size() - before.lastIndexOf(QLatin1Char('\n')));
    QCOMPARE(active()->findChild<QLabel *>(QStringLiteral("lblPosition"))->text(), place);
}

void TestFind::search_data()
{
    QTest::addColumn<QString>("before"); // the document with its selection or caret marked
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message"); // what the user is told, if anything
    const QString find = QStringLiteral("cmdFind");
    const QString next = QStringLiteral("Command1");
    // An empty message means that the test expects no message box at all.
    const QString none;
    // The caret stands before the second "para", yet the first is found: Find ignores the caret,
    // and Find Next starts from it.
    QTest::newRow("Find: the first from the start") << "para |para"
                                                    << "para" << find << "[para] para" << none;
    QTest::newRow("Find Next skips the match at the caret")
        << "|para para"
        << "para" << next << "para [para]" << none;
    QTest::newRow("Find Next from a selected match") << "[para] x\npara"
                                                     << "para" << next << "para x\n[para]" << none;
    // The match already selected stays selected when there is no further one.
    QTest::newRow("Find Next after the last match")
        << "para [para]"
        << "para" << next << "para [para]"
        << "para Not Found, Possible Cause End of Document";
    // There are two "a" before the caret, but without wrapping they are not reached.
    QTest::newRow("Find Next at the end") << "para|"
                                          << "a" << next << "para|"
                                          << "a Not Found, Possible Cause End of Document";
    // Find stays silent when it finds nothing and leaves the caret alone, unlike Find Next, which
    // gives a message.
    QTest::newRow("Find: capitals differ") << "|para"
                                           << "PARA" << find << "|para" << none;
    QTest::newRow("Find Next: capitals differ") << "|x Para para"
                                                << "para" << next << "x Para [para]" << none;
    QTest::newRow("the search text is not trimmed") << "|ba a"
                                                    << " a" << find << "ba[ a]" << none;
    // An emoji like this takes two UTF-16 units in a QString. A selection counted as one unit
    // would cut it in half.
    QTest::newRow("Find: an emoji whole")
        << "a|\U0001F600b\U0001F600"
        << "\U0001F600" << find << "a[\U0001F600]b\U0001F600" << none;
    QTest::newRow("Find Next: the next emoji whole")
        << "a[\U0001F600]b\U0001F600"
        << "\U0001F600" << next << "a\U0001F600b[\U0001F600]" << none;
    // U+00A0 looks like a blank but is another character, so the first "a b" look-alike is passed
    // over.
    QTest::newRow("a no-break space is not a blank") << "|a\u00A0b a b"
                                                     << "a b" << find << "a\u00A0b [a b]" << none;
}

void TestFind::search()
{
    QFETCH(QString, before);
    QFETCH(QString, what);
    QFETCH(QString, button);
    QFETCH(QString, after);
    QFETCH(QString, message);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, before));
    FindDialog *dialog = open();
    widget<QLineEdit>(dialog, "Text1")->insert(what); // as typed; an emoji is no key of its own
    if (!message.isEmpty())
        m_talk->answer(QMessageBox::Ok);
    click(dialog, button.toLatin1());
    QCOMPARE(Marked(editor), after);
    // Checks both ways: one message where the row has a text, and none where it has not.
    QCOMPARE(m_talk->messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_talk->messages[0].text, message);
}

void TestFind::replaceTrimsTheReplacement_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("after");
    // Blanks at both ends are dropped, and the caret ends up after the inserted text with nothing
    // selected.
    QTest::newRow("the selection") << "a [para] b"
                                   << "  text  "
                                   << "a text| b";
    QTest::newRow("at the caret") << "a |b"
                                  << " x"
                                  << "a x|b";
    // Trimmed to nothing, so the selection is simply deleted. The two blanks left are those that
    // stood around "para".
    QTest::newRow("blanks only") << "a [para] b"
                                 << "   "
                                 << "a | b";
}

void TestFind::replaceTrimsTheReplacement()
{
    QFETCH(QString, before);
    QFETCH(QString, replacement);
    QFETCH(QString, after);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, before));
    FindDialog *dialog = open();
    // Typing is needed here: Replace is disabled until something has been entered in this box.
    QTest::keyClicks(widget<QLineEdit>(dialog, "Text2"), replacement);
    click(dialog, "Command2");
    QCOMPARE(Marked(editor), after);
}

void TestFind::enabling()
{
    FindDialog *dialog = open();
    auto *findButton = widget<QPushButton>(dialog, "cmdFind");
    auto *replaceButton = widget<QPushButton>(dialog, "Command2");
    auto *what = widget<QLineEdit>(dialog, "Text1");
    auto *replacement = widget<QLineEdit>(dialog, "Text2");
    QVERIFY(findButton->isEnabled()); // although the search box is empty
    QVERIFY(!replaceButton->isEnabled());
    QTest::keyClicks(what, QStringLiteral("a"));
    QVERIFY(findButton->isEnabled());
    QTest::keyClick(what, Qt::Key_Backspace);
    // The same empty box that left Find enabled on opening now disables it: the rule is applied
    // when the text changes, not when the dialog opens.
    QVERIFY(!findButton->isEnabled());
    QTest::keyClicks(what, QStringLiteral("b"));
    QVERIFY(findButton->isEnabled());
    QTest::keyClicks(replacement, QStringLiteral("x"));
    QVERIFY(replaceButton->isEnabled());
    QTest::keyClick(replacement, Qt::Key_Backspace);
    // Once enabled, Replace stays so with an empty replacement, which makes deleting the selection
    // possible.
    QVERIFY(replaceButton->isEnabled());
    QVERIFY(widget<QPushButton>(dialog, "Command1")->isEnabled());
}

void TestFind::keys()
{
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("|para para")));
    FindDialog *dialog = open();
    auto *what = widget<QLineEdit>(dialog, "Text1");
    QTest::keyClicks(what, QStringLiteral("para"));
    QTest::keyClick(what, Qt::Key_Return); // "Find Next", the default button
    // The match at the caret is skipped, which shows that Return pressed Find Next and not Find,
    // which would have selected the first.
    QCOMPARE(Marked(editor), QStringLiteral("para [para]"));
    QTest::keyClick(what, Qt::Key_Escape);
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmFind")));
}

void TestFind::withoutDocument()
{
    FindDialog *dialog = open();
    // The dialog is opened while there is still a document, and has to outlive the last one.
    closeAllDocuments();
    QTest::keyClicks(widget<QLineEdit>(dialog, "Text1"), QStringLiteral("a"));
    // Without text here Replace would stay disabled, its click would do nothing, and only two
    // messages would come.
    QTest::keyClicks(widget<QLineEdit>(dialog, "Text2"), QStringLiteral("b"));
    for (const char *button : {"cmdFind", "Command1", "Command2"}) {
        m_talk->answer(QMessageBox::Ok);
        click(dialog, button);
    }
    QCOMPARE(m_talk->messages.size(), 3);
    for (const MessageRequest &message : std::as_const(m_talk->messages))
        QCOMPARE(message.text, QStringLiteral("You Must Open or Create a New Document First!"));
    QVERIFY(singlewindow::find(QStringLiteral("frmFind")));
}

void TestFind::actsOnTheDocumentActiveAtTheClick()
{
    DocumentWindow *first = active();
    QVERIFY(SetMarked(first->editor(), QStringLiteral("|one two")));
    FindDialog *dialog = open();
    QTest::keyClicks(widget<QLineEdit>(dialog, "Text1"), QStringLiteral("two"));
    // The new window becomes the active document after the dialog was opened and filled in. Had
    // the dialog held on to the first document, the search would run there.
    DocumentWindow *second = newWindow();
    QVERIFY(SetMarked(second->editor(), QStringLiteral("|two two")));
    click(dialog, "Command1");
    QCOMPARE(Marked(second->editor()), QStringLiteral("two [two]"));
    QCOMPARE(Marked(first->editor()), QStringLiteral("|one two"));
}

// The choices stand below the four buttons, start as the plain search (case kept, down, no
// wrapping), each with a key of its own, and are kept for the next time.
void TestFind::choicesBelowTheButtonsAndKept()
{
    FindDialog *dialog = open();
    const int buttonsAt = widget<QPushButton>(dialog, "cmdFind")->y();
    const char *added[] = {"chkMatchCase", "chkWholeWords", "chkPattern",     "optUp",
                           "optDown",      "chkWrap",       "chkInSelection", "cmdReplaceAll"};
    QStringList keys;
    // Collects the access key of every button in the dialog: the letter after "&", in lower case.
    // A text without "&" adds an empty string, which the check below refuses for the added
    // controls.
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        keys << QString(b->text().section(QLatin1Char('&'), 1, 1).left(1).toLower());
    // The caption is no button, so the loop above misses its key and it is added by hand.
    keys << QStringLiteral("n"); // the search box's caption, "Fi&nd What:"
    for (const char *name : added) {
        auto *control = widget<QAbstractButton>(dialog, name);
        // Mapped to the dialog, since y() alone is relative to the control's own parent, which may
        // be a container inside the dialog.
        QVERIFY2(control->mapTo(dialog, QPoint()).y() > buttonsAt, name);
        const QString key = control->text().section(QLatin1Char('&'), 1, 1).left(1).toLower();
        // The list already holds the control's own key, so a count of 1 means that no other
        // control uses it.
        QVERIFY2(!key.isEmpty() && keys.count(key) == 1, name);
        QVERIFY2(!control->accessibleName().isEmpty() || !control->text().isEmpty(), name);
    }
    QVERIFY(widget<QCheckBox>(dialog, "chkMatchCase")->isChecked());
    QVERIFY(!widget<QCheckBox>(dialog, "chkWholeWords")->isChecked());
    QVERIFY(!widget<QCheckBox>(dialog, "chkPattern")->isChecked());
    QVERIFY(widget<QRadioButton>(dialog, "optDown")->isChecked());
    QVERIFY(!widget<QCheckBox>(dialog, "chkWrap")->isChecked());
    widget<QCheckBox>(dialog, "chkWrap")->click();
    widget<QRadioButton>(dialog, "optUp")->click();
    // The choices are stored as soon as they are clicked, while the dialog is still open.
    QCOMPARE(ReadSetting(settings::FindWrap), QStringLiteral("ON"));
    QCOMPARE(ReadSetting(settings::FindDirection), QStringLiteral("Up"));
    dialog->close();
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmFind")));
    // The first dialog has gone, so the pointer must be fetched again before it is used.
    dialog = open();
    QVERIFY(widget<QCheckBox>(dialog, "chkWrap")->isChecked());
    QVERIFY(widget<QRadioButton>(dialog, "optUp")->isChecked());
}

void TestFind::replaceAllTellsItsCount()
{
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("|a b a")));
    FindDialog *dialog = open();
    QTest::keyClicks(widget<QLineEdit>(dialog, "Text1"), QStringLiteral("a"));
    QTest::keyClicks(widget<QLineEdit>(dialog, "Text2"), QStringLiteral("x"));
    click(dialog, "cmdReplaceAll");
    QCOMPARE(editor.text(), QStringLiteral("x b x"));
    auto *status = widget<QLabel>(dialog, "lblStatus");
    // The count appears in the dialog's status label, not in a message box.
    QCOMPARE(status->text(), QStringLiteral("2 replaced"));
    // A pattern that cannot be used says so there, and nothing else happens.
    widget<QCheckBox>(dialog, "chkPattern")->click();
    // An open bracket without its partner is not a valid regular expression.
    widget<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("x("));
    click(dialog, "Command1");
    click(dialog, "cmdReplaceAll");
    QVERIFY(status->text().contains(QStringLiteral("cannot be used")));
    // No answer was queued for the two clicks either: the error is told in the label alone.
    QVERIFY(m_talk->messages.isEmpty());
    QCOMPARE(editor.text(), QStringLiteral("x b x"));
}

void TestFind::lastTenTextsOffered()
{
    QVERIFY(SetMarked(active()->editor(), QStringLiteral("|text")));
    FindDialog *dialog = open();
    auto *what = widget<QLineEdit>(dialog, "Text1");
    // None of these texts occurs in the document, but Find says nothing about that, so no answers
    // are needed. Of the twelve, t3 to t12 remain.
    for (int i = 1; i <= 12; ++i) {
        what->setText(QStringLiteral("t%1").arg(i));
        click(dialog, "cmdFind");
    }
    what->setText(QStringLiteral("t5")); // used again: the newest once, not twice
    click(dialog, "cmdFind");
    auto *box = widget<QComboBox>(dialog, "cboFindWhat");
    QCOMPARE(box->count(), 10);
    QCOMPARE(box->itemText(0), QStringLiteral("t5"));
    QCOMPARE(box->itemText(1), QStringLiteral("t12"));
    // t5 moves to the front, giving t5, t12 down to t6, t4, t3. Had it been added a second time,
    // t3 would have dropped out and t4 stood here.
    QCOMPARE(box->itemText(9), QStringLiteral("t3"));
    QCOMPARE(what->text(), QStringLiteral("t5"));
    dialog->close();
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmFind")));
    dialog = open();
    QCOMPARE(widget<QComboBox>(dialog, "cboFindWhat")->itemText(0), QStringLiteral("t5"));
    // The list is kept from one opening to the next, but the search box itself starts empty.
    QCOMPARE(widget<QLineEdit>(dialog, "Text1")->text(), QString());
}

// A selection over more than a line is where Replace All replaces, as other editors take it.
void TestFind::selectionOverLinesIsSearchedIn()
{
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("a [a\na] a")));
    FindDialog *dialog = open();
    QVERIFY(widget<QCheckBox>(dialog, "chkInSelection")->isChecked());
    QTest::keyClicks(widget<QLineEdit>(dialog, "Text1"), QStringLiteral("a"));
    QTest::keyClicks(widget<QLineEdit>(dialog, "Text2"), QStringLiteral("b"));
    // Find Next moves the selection to a match: the stretch searched in stays.
    click(dialog, "Command1");
    // The match at the start of the selection is passed over, and the one in the second line is
    // selected.
    QCOMPARE(Marked(editor), QStringLiteral("a a\n[a] a"));
    click(dialog, "cmdReplaceAll");
    // Both matches of the first selection are replaced, though only one was still selected, and
    // the outer two are left. Afterwards the whole stretch is selected again.
    QCOMPARE(Marked(editor), QStringLiteral("a [b\nb] a"));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a class with Q_OBJECT in a .cpp file has its generated code compiled there.
QTEST_MAIN(TestFind)
#include "tst_find.moc"
