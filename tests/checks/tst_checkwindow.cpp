// The Page Check window as a user meets it: F7 on a page lists its problems, Return puts the
// caret at one, a clean page says so, a rich-text document is not checked, and an edit gives
// a running check up; the document's text stays as it was.
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/framestatusbar.h"
#include "app/mainframe.h"
#include "checks/checkmain.h"
#include "checks/pagecheckwindow.h"
#include "document/document.h"
#include "editor/editor.h"
#include "platform/singlewindow.h"

#include "apptest.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

class TestCheckWindow final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void listsTheProblemsAndGoesToThem();
    void cleanPageSaysSo();
    void richTextIsNotChecked();
    void followsTheActiveDocument();
    void anEditGivesACheckUp();
    void aLargePageReachesTheHelperWhole();
    void withoutTheHelperOnAThread();
    void stoppedCheckSaysWhy_data();
    void stoppedCheckSaysWhy();
    void theHelperIsBounded_data();
    void theHelperIsBounded();

private:
    PageCheckWindow *checkActive();
};

PageCheckWindow *TestCheckWindow::checkActive()
{
    trigger("mnuCheckPage");
    auto *window = qobject_cast<PageCheckWindow *>(
        singlewindow::find(QStringLiteral("frmPageCheck")));
    if (window && window->isChecking()) {
        QSignalSpy done(window, &PageCheckWindow::checked);
        done.wait(20000);
    }
    return window;
}

void TestCheckWindow::listsTheProblemsAndGoesToThem()
{
    Editor &editor = active()->editor();
    const QString page = QStringLiteral(
        "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n<P><B>bold\n<P><IMG SRC=\"a.png\">\n"
        "<P><BLNK>x</BLNK>\n</BODY></HTML>");
    editor.setText(page);
    PageCheckWindow *window = checkActive();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Page Check - Untitled"));
    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("lstProblems"));
    QVERIFY(list->topLevelItemCount() >= 3);
    QCOMPARE(editor.text(), page);
    // Marked in the text: the unknown tag whole.
    const int blnk = int(page.indexOf(QStringLiteral("<BLNK>")));
    const std::vector<Editor::Mark> marks = editor.problemMarks();
    QVERIFY(std::find(marks.begin(), marks.end(), Editor::Mark{blnk, 6}) != marks.end());
    // The unknown tag, on line 4, column 4.
    QTreeWidgetItem *unknown = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(3).contains(QStringLiteral("<BLNK> is not an element")))
            unknown = list->topLevelItem(i);
    }
    QVERIFY(unknown);
    QCOMPARE(unknown->text(0), QStringLiteral("4"));
    QCOMPARE(unknown->text(1), QStringLiteral("4"));
    QCOMPARE(unknown->text(2), QStringLiteral("Error"));
    list->setCurrentItem(unknown);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(editor.selectionStart(), int(page.indexOf(QStringLiteral("<BLNK>"))));
    // Changed afterwards: the list says so.
    editor.replaceSelection(QStringLiteral("x"));
    QTRY_VERIFY(window->findChild<QLabel *>(QStringLiteral("Label1"))
                    ->text()
                    .contains(QStringLiteral("changed since")));
    window->close();
    QVERIFY(editor.problemMarks().empty());
}

void TestCheckWindow::cleanPageSaysSo()
{
    active()->editor().setText(
        QStringLiteral("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n<P>Fine.\n</BODY></HTML>"));
    PageCheckWindow *window = checkActive();
    QVERIFY(window);
    QCOMPARE(window->findChild<QTreeWidget *>(QStringLiteral("lstProblems"))->topLevelItemCount(),
             0);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("No problems found"));
    window->close();
}

// The window shows the active document's list and names it; each document keeps its last list
// (and its marks) while another is active; one not checked yet is said to be so.
void TestCheckWindow::followsTheActiveDocument()
{
    DocumentWindow *first = active();
    first->editor().setText(QStringLiteral("<P><BLNK>x</BLNK>"));
    PageCheckWindow *window = checkActive();
    QVERIFY(window);
    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("lstProblems"));
    auto *status = window->findChild<QLabel *>(QStringLiteral("Label1"));
    const int problems = list->topLevelItemCount();
    QVERIFY(problems > 0);
    const QString found = status->text();

    DocumentWindow *second = newWindow();
    second->editor().setText(
        QStringLiteral("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n<P>Fine.\n</BODY></HTML>"));
    QCOMPARE(list->topLevelItemCount(), 0);
    QVERIFY(status->text().contains(QStringLiteral("not been checked")));
    QCOMPARE(window->windowTitle(), QStringLiteral("Page Check - Untitled"));
    QVERIFY(!first->editor().problemMarks().empty());

    m_frame->activateDocument(first->document());
    QCOMPARE(list->topLevelItemCount(), problems);
    QCOMPARE(status->text(), found);
    // Changed while another was active: said when it shows again.
    m_frame->activateDocument(second->document());
    first->editor().setText(QStringLiteral("<P><BLNK>y</BLNK>"));
    m_frame->activateDocument(first->document());
    QVERIFY(status->text().contains(QStringLiteral("changed since")));

    // The second checked: its own list, the first's kept.
    m_frame->activateDocument(second->document());
    checkActive();
    QCOMPARE(status->text(), QStringLiteral("No problems found"));
    m_frame->activateDocument(first->document());
    QCOMPARE(list->topLevelItemCount(), problems);
    window->close();
}

void TestCheckWindow::richTextIsNotChecked()
{
    QFile letter(path(QStringLiteral("letter.rtf")));
    QVERIFY(letter.open(QIODevice::WriteOnly));
    letter.write("{\\rtf1\\ansi A {\\b letter}.\\par}");
    letter.close();
    QVERIFY(OpenDocumentFile(*m_frame, letter.fileName()));
    QVERIFY(active()->document().isRichText());
    PageCheckWindow *window = checkActive();
    QVERIFY(window);
    QVERIFY(!window->isChecking());
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("Label1"))
                ->text()
                .contains(QStringLiteral("rich-text")));
    window->close();
}

// A page of 50 MB is checked beside the editor: keys typed meanwhile are taken at once, and the
// check, being of an older text, is given up.
void TestCheckWindow::anEditGivesACheckUp()
{
    Editor &editor = active()->editor();
    editor.setText(QStringLiteral("<P><B>x</B> <I>y</I>\n").repeated(2400000));
    trigger("mnuCheckPage");
    auto *window = qobject_cast<PageCheckWindow *>(
        singlewindow::find(QStringLiteral("frmPageCheck")));
    QVERIFY(window && window->isChecking());
    // How far it has come shows in the frame's status bar.
    QLabel *panel = m_frame->frameStatusBar()->panel(1);
    QTRY_VERIFY(panel->text().startsWith(QStringLiteral("Checking ")));
    QVERIFY(panel->text().endsWith(QLatin1Char('%')));
    editor.setCaret(0);
    QTest::keyClicks(editor.widget(), QStringLiteral("typed"));
    QVERIFY(editor.text().startsWith(QStringLiteral("typed<P>")));
    QTRY_VERIFY(!window->isChecking());
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("Label1"))
                ->text()
                .contains(QStringLiteral("given up")));
    QVERIFY(panel->text().isEmpty());
    window->close();
}

// A page of several megabytes goes to the helper a piece at a time: a problem at its very end
// is found, where it is; closing the document while it goes ends the check.
void TestCheckWindow::aLargePageReachesTheHelperWhole()
{
    Editor &editor = active()->editor();
    const QString lines = QStringLiteral("<P><B>x</B> <I>y</I>\n").repeated(300000); // 6 MB
    editor.setText(QStringLiteral("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n") + lines
                   + QStringLiteral("<P><BLNK>x\n</BODY></HTML>"));
    PageCheckWindow window(*m_frame);
    QSignalSpy done(&window, &PageCheckWindow::checked);
    window.check(active()->document());
    QVERIFY(done.wait(60000));
    auto *list = window.findChild<QTreeWidget *>(QStringLiteral("lstProblems"));
    QVERIFY(list->topLevelItemCount() >= 1);
    QTreeWidgetItem *last = list->topLevelItem(list->topLevelItemCount() - 1);
    QCOMPARE(last->text(0), QString::number(300000 + 2));
    QCOMPARE(last->text(3),
             QStringLiteral("<BLNK> is not an element of the HTML this page is written in"));

    window.check(active()->document());
    QVERIFY(window.isChecking());
    active()->document().setModified(false);
    active()->close();
    QTRY_VERIFY(!window.isChecking());
}

// Without the helper program beside it, the check runs on a thread, with the same list.
void TestCheckWindow::withoutTheHelperOnAThread()
{
    Editor &editor = active()->editor();
    editor.setText(QStringLiteral("<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n<P><BLNK>x\n"
                                  "</BODY></HTML>"));
    PageCheckWindow window(*m_frame, nullptr, path(QStringLiteral("no-such-helper")));
    QSignalSpy done(&window, &PageCheckWindow::checked);
    window.check(active()->document());
    QVERIFY(window.isChecking());
    QVERIFY(done.wait(20000));
    auto *list = window.findChild<QTreeWidget *>(QStringLiteral("lstProblems"));
    QVERIFY(list->topLevelItemCount() >= 1);
    QCOMPARE(list->topLevelItem(0)->text(3),
             QStringLiteral("<BLNK> is not an element of the HTML this page is written in"));
}

void TestCheckWindow::stoppedCheckSaysWhy_data()
{
    QTest::addColumn<QByteArray>("ending"); // how the helper ends, in the shell
    QTest::addColumn<QString>("said");
    QTest::newRow("out of time") << QByteArray("exit ") + QByteArray::number(checkhelper::kTooLong)
                                 << QStringLiteral("took longer than it may");
    QTest::newRow("too deep") << QByteArray("exit ") + QByteArray::number(checkhelper::kTooDeep)
                              << QStringLiteral("nests elements more deeply");
    QTest::newRow("crashed") << QByteArray("kill -SEGV $$") << QStringLiteral("checker stopped");
}

// A check its helper could not finish says why, and the document stays as it was.
void TestCheckWindow::stoppedCheckSaysWhy()
{
    QFETCH(QByteArray, ending);
    QFETCH(QString, said);
    const QString helper = path(QStringLiteral("stopping-check"));
    QFile script(helper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ncat >/dev/null\n" + ending + "\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Editor &editor = active()->editor();
    editor.setText(QStringLiteral("<P>a page"));
    PageCheckWindow window(*m_frame, nullptr, helper);
    QSignalSpy done(&window, &PageCheckWindow::checked);
    window.check(active()->document());
    QVERIFY(done.wait(20000));
    const QString status = window.findChild<QLabel *>(QStringLiteral("Label1"))->text();
    QVERIFY2(status.contains(said), qPrintable(status));
    QCOMPARE(window.findChild<QTreeWidget *>(QStringLiteral("lstProblems"))->topLevelItemCount(),
             0);
    QCOMPARE(editor.text(), QStringLiteral("<P>a page"));
}

void TestCheckWindow::theHelperIsBounded_data()
{
    QTest::addColumn<QByteArray>("page");
    QByteArray attributes = "<HTML><BODY><P";
    for (int i = 0; i < 300000; ++i)
        attributes += " A" + QByteArray::number(i) + "=1";
    QTest::newRow("one tag with 300,000 attributes") << attributes + ">x</P></BODY></HTML>";
    QTest::newRow("100,000 elements nested")
        << "<HTML><BODY>" + QByteArray("<DIV>").repeated(100000) + "x"
               + QByteArray("</DIV>").repeated(100000) + "</BODY></HTML>";
}

// Pages that take HTML Tidy minutes, or whose nesting overflows its stack, end the helper
// within the time it is given, saying so by its exit code, not by a crash.
void TestCheckWindow::theHelperIsBounded()
{
    QFETCH(QByteArray, page);
    QProcess helper;
    helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quelm-check"),
                 {QStringLiteral("--seconds"), QStringLiteral("1")});
    QVERIFY(helper.waitForStarted(10000));
    helper.write(page);
    helper.closeWriteChannel();
    QVERIFY(helper.waitForFinished(30000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), checkhelper::kTooLong);
}

QTEST_MAIN(TestCheckWindow)
#include "tst_checkwindow.moc"
