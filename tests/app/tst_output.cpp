// The editing and output commands, the tool bar, help and the about box, driven through the
// real menus and buttons with scripted answers in place of dialogs.
#include "app/documentwindow.h"
#include "app/editcommands.h"
#include "app/fileops.h"
#include "app/mainframe.h"
#include "app/toolbar.h"
#include "editor/editor.h"
#include "editor/scintillaview.h"
#include "platform/helpviewer.h"
#include "platform/launcher.h"
#include "platform/programfiles.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include "actas.h"
#include "apptest.h"
#include "markedtext.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The text of a PDF, pages ending in form feeds.
QString pdfText(const QString &pdf)
{
    // The trailing "-" makes pdftotext write the text to standard output instead of a file beside
    // the PDF, so it can be read from the process.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // waitForFinished() also returns false when the program could not be started. The callers then
    // get an empty string, in which none of the text they expect is found.
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each private slot is a test, and Qt Test runs a slot whose name ends in _data first, then the
// test of the same name once for each row it added. The tests use active() without opening
// anything, so they rely on a document being there at the start.
class TestOutput final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:

    void foldingFromTheMenuAndKeys();
    void toggleComment_data();
    void toggleComment();
    void clipboardCommands_data();
    void clipboardCommands();
    void deleteKeyDeletesNextCharacter();
    void namedMoments_data();
    void namedMoments();
    void timeDateJoinsDateAndTime();
    void authorship_data();
    void authorship();
    void printing_data();
    void printing();
    void printPreviewDrawsWholeText();
    void viewerNeedsSetting();
    void viewerOnUntitledOnlySaves();
    void viewerGetsRealPathAsOneArgument();
    void viewerThatCannotStartIsReported();
    void templates_data();
    void templates();
    void templatesShipWithProgram();
    void installedTemplateBecomesUsersCopy();
    void toolbarLayout();
    void toolbarGuardsWithoutDocument_data();
    void toolbarGuardsWithoutDocument();
    void markupButtons_data();
    void markupButtons();
    void helpIndexSearch();
    void helpKeywordsLeadToPages();
    void aboutBoxFromEveryHelpMenu();

private:
    // Finds a tool-bar action by its object name. An unknown key gives null, and the tests use the
    // result unchecked, so the keys must match the names listed in toolbarLayout().
    QAction *button(const char *key) const;
    QString fakeViewer() const;
};

QAction *TestOutput::button(const char *key) const
{
    return m_frame->toolBar()->findChild<QAction *>(QString::fromLatin1(key));
}

QString TestOutput::fakeViewer() const
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fakeviewer"));
}

void TestOutput::clipboardCommands_data()
{
    QTest::addColumn<QString>("command"); // a menu item, or a tool-bar key after "button "
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboard"); // what it holds afterwards; it starts with "XY"

    for (const char *way : {"mnuECut", "button Cut"}) {
        QTest::addRow("%s moves the selection", way) << way << "ab[cd]ef"
                                                     << "ab|ef"
                                                     << "cd";
        // Cut with nothing selected must not empty the clipboard: the "XY" put there before the
        // command is still expected.
        QTest::addRow("%s without a selection keeps the clipboard", way) << way << "ab|cdef"
                                                                         << "ab|cdef"
                                                                         << "XY";
    }
    // Copying leaves the selection as it was, and a line break reaches the clipboard as a plain
    // "\n".
    for (const char *way : {"mnuECopy", "button Copy"})
        QTest::addRow("%s copies", way) << way << "ab[c\nd]ef"
                                        << "ab[c\nd]ef"
                                        << "c\nd";
    for (const char *way : {"mnuEPaste", "button Paste"})
        QTest::addRow("%s replaces the selection", way) << way << "ab[cd]ef"
                                                        << "abXY|ef"
                                                        << "XY";
    // Delete takes text away without putting it on the clipboard, which is what tells it from Cut
    // in these rows.
    for (const char *way : {"mnuEDelete", "button Delete"}) {
        QTest::addRow("%s removes the selection", way) << way << "ab[cd]ef"
                                                       << "ab|ef"
                                                       << "XY";
        // The Delete command differs from the Delete key here: without a selection it leaves
        // "ab|cdef" alone, while the key removes the "c", as deleteKeyDeletesNextCharacter()
        // checks.
        QTest::addRow("%s without a selection removes nothing", way) << way << "ab|cdef"
                                                                     << "ab|cdef"
                                                                     << "XY";
    }
    QTest::newRow("Select All") << "mnuESelectAll"
                                << "ab|c\nd"
                                << "[abc\nd]"
                                << "XY";
}

void TestOutput::clipboardCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, clipboard);
    // The clipboard outlives a row, so it is set anew each time. "XY" occurs in none of the
    // starting texts, so a command that wrongly copied or cut would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    DocumentWindow *doc = active();
    SetMarked(doc->editor(), before);

    // mid(7) drops the seven characters of "button ", so "button Cut" becomes the key "Cut". The
    // temporary byte array lives until the end of the whole statement, so the pointer stays valid
    // during the call.
    if (command.startsWith(QLatin1String("button ")))
        button(command.mid(7).toLatin1().constData())->trigger();
    else
        trigger(command.toLatin1().constData());
    QCOMPARE(Marked(doc->editor()), after);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestOutput::deleteKeyDeletesNextCharacter()
{
    // The window has to be shown and active before the text field can really hold the keyboard
    // focus.
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    DocumentWindow *doc = active();
    doc->text1()->setFocus();
    SetMarked(doc->editor(), QStringLiteral("ab|cdef"));
    QTest::keyClick(doc->text1(), Qt::Key_Delete);
    QCOMPARE(Marked(doc->editor()), QStringLiteral("ab|def"));
    // With a selection the key removes just that: "a[bd]ef" becomes "a|ef" and the "e" after it
    // stays.
    SetMarked(doc->editor(), QStringLiteral("a[bd]ef"));
    QTest::keyClick(doc->text1(), Qt::Key_Delete);
    QCOMPARE(Marked(doc->editor()), QStringLiteral("a|ef"));
}

void TestOutput::namedMoments_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("rendered");
    // 11 February 1996, 17:30:05, as an American English system shows it.
    QTest::newRow("Long Date") << "Long Date"
                               << "Sunday, February 11, 1996";
    QTest::newRow("Medium Date") << "Medium Date"
                                 << "11-Feb-96";
    QTest::newRow("Short Date") << "Short Date"
                                << "2/11/96";
    // The three time forms differ in more than length: Long Time has seconds and no leading zero,
    // Medium Time pads the hour to 05, and Short Time counts to 24 hours.
    QTest::newRow("Long Time") << "Long Time"
                               << "5:30:05 PM";
    QTest::newRow("Medium Time") << "Medium Time"
                                 << "05:30 PM";
    QTest::newRow("Short Time") << "Short Time"
                                << "17:30";
    // An empty format name gives the short date and the long time, joined by one blank.
    QTest::newRow("general form") << ""
                                  << "2/11/96 5:30:05 PM";
}

void TestOutput::namedMoments()
{
    QFETCH(QString, format);
    QFETCH(QString, rendered);
    // Both the moment and the locale are fixed, so the result does not depend on the clock or the
    // language of the machine running the test.
    const QDateTime moment(QDate(1996, 2, 11), QTime(17, 30, 5));
    QCOMPARE(RenderMoment(format, moment, QLocale(QLocale::English, QLocale::UnitedStates)),
             rendered);
}

void TestOutput::timeDateJoinsDateAndTime()
{
    // The two settings name different kinds of format, so a mix-up of date and time would show.
    // For 5 February 1996, 07:05, they give "05-Feb-96" and "07:05", joined by two blanks; the
    // text replaces the selected "now" and the caret ends up behind it.
    WriteSetting(settings::DateFormat, QStringLiteral("Medium Date"));
    WriteSetting(settings::TimeFormat, QStringLiteral("Short Time"));
    Editor &editor = active()->editor();
    SetMarked(editor, QStringLiteral("<P>[now]</P>"));
    InsertTimeDate(editor, QDateTime(QDate(1996, 2, 5), QTime(7, 5)),
                   QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(Marked(editor), QStringLiteral("<P>05-Feb-96  07:05|</P>"));
}

void TestOutput::authorship_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("inserted");
    // The three blanks are the two between name and company and the one before the closing mark,
    // which stay even when both values are empty.
    QTest::newRow("empty settings") << ""
                                    << ""
                                    << "<!--   -->";
    QTest::newRow("name and company") << "Ann Lee"
                                      << "Acme"
                                      << "<!--Ann Lee  Acme -->";
}

void TestOutput::authorship()
{
    QFETCH(QString, name);
    QFETCH(QString, company);
    QFETCH(QString, inserted);
    // Empty values are not written, so the first row runs with the settings left untouched rather
    // than set to empty strings.
    if (!name.isEmpty())
        WriteSetting(settings::AuthorName, name);
    if (!company.isEmpty())
        WriteSetting(settings::AuthorCompany, company);
    Editor &editor = active()->editor();
    SetMarked(editor, QStringLiteral("a|b"));
    trigger("mnuEdittab_3");
    // The comment goes in at the caret of "a|b", and the caret moves behind it, in front of the
    // "b".
    QCOMPARE(Marked(editor), QStringLiteral("a") + inserted + QStringLiteral("|b"));
}

void TestOutput::printing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keepSelection"); // the dialog is left on the selection
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("notPrinted");

    // The bar in the text marks the caret and is not part of it, so "second|line" is expected on
    // paper as "secondline".
    QTest::newRow("nothing selected prints everything")
        << "first line\nsecond|line" << false << false << "first line\nsecondline"
        << "";
    // "first" stands outside the selection, so finding it in the PDF would mean that the whole
    // text was printed.
    QTest::newRow("the selection alone") << "first line\n[second] line" << true << true << "second"
                                         << "first";
    QTest::newRow("everything although something is selected")
        << "first line\n[second] line" << false << true << "first line\nsecond line"
        << "";
}

void TestOutput::printing()
{
    QFETCH(QString, text);
    QFETCH(bool, keepSelection);
    QFETCH(bool, offered);
    QFETCH(QString, printed);
    QFETCH(QString, notPrinted);
    // Without this check a missing pdftotext would give empty text, and the failure would look
    // like a printing error.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils, installed by scripts/setup) reads the printed PDF");
    SetMarked(active()->editor(), text);
    const QString pdf = m_app->path(QStringLiteral("printed.pdf"));
    // The answer has to be ready before the command is triggered, because the dialog is answered
    // while trigger() is still running.
    m_talk->print(pdf, keepSelection ? QPrinter::Selection : QPrinter::AllPages);

    trigger("mnuprint_0");
    QCOMPARE(m_talk->printDialogs.size(), 1);
    QCOMPARE(m_talk->printDialogs[0].selectionOffered, offered);
    // This is the range the dialog was opened with, not the one answered. In the third row the
    // answer is all pages, yet the dialog must still have started on the selection because there
    // was one.
    QCOMPARE(m_talk->printDialogs[0].range == QPrinter::Selection, offered);
    const QString out = pdfText(pdf);
    // The lines are looked for one at a time, so blanks that the layout mode of pdftotext puts
    // around them do not matter.
    for (const QString &line : printed.split(QLatin1Char('\n')))
        QVERIFY2(out.contains(line), qPrintable(out));
    if (!notPrinted.isEmpty())
        QVERIFY2(!out.contains(notPrinted), qPrintable(out));
    QCOMPARE(out.count(QLatin1Char('\f')), 1); // one page, no blank one after it
}

void TestOutput::printPreviewDrawsWholeText()
{
    // Part of the text is selected on purpose: unlike printing, the preview must show the selected
    // "preview" together with the text around it.
    SetMarked(active()->editor(), QStringLiteral("<P>[preview] me</P>"));
    m_talk->previewPath = m_app->path(QStringLiteral("preview.pdf"));
    trigger("mnuprint_1");
    QCOMPARE(m_talk->previews, 1);
    QVERIFY(pdfText(m_talk->previewPath).contains(QStringLiteral("<P>preview me</P>")));
}

void TestOutput::viewerNeedsSetting()
{
    // A setting made only of blanks counts as no viewer at all.
    WriteSetting(settings::Viewer, QStringLiteral("   "));
    m_talk->answer(QMessageBox::Ok);
    trigger("mnuprint_3");
    QCOMPARE(m_talk->messages.size(), 1);
    QCOMPARE(m_talk->messages[0].text,
             QStringLiteral("Please Define the Viewer in the Option Menu"));
    QCOMPARE(m_talk->messages[0].title, QStringLiteral("Quorvane for Win95"));
    // The missing viewer is noticed before the document is saved. Otherwise the untitled document
    // would have asked for a file name first, as it does in viewerOnUntitledOnlySaves().
    QCOMPARE(m_talk->fileRequests.size(), 0);
}

void TestOutput::viewerOnUntitledOnlySaves()
{
    QStringList started; // what would have been started, in place of starting it
    launcher::useStarter([&started](const QString &program, const QStringList &) {
        started << program;
        return launcher::Started{true, {}};
    });
    WriteSetting(settings::Viewer, fakeViewer());
    const QString file = m_app->path(QStringLiteral("page.htm"));
    m_talk->chooseFile(file);
    trigger("mnuprint_3");
    // The starter is put back before the checks, because a failing QCOMPARE leaves the function at
    // once. The lambda holds a reference to the local list and must not stay installed after that
    // list is gone.
    launcher::useStarter({});
    QCOMPARE(m_talk->fileRequests.size(), 1);
    QVERIFY(QFile::exists(file));
    // The first use asked for a name and wrote the file, but started nothing.
    QCOMPARE(started, QStringList());
    // The next time the document has its file, and the viewer starts.
    launcher::useStarter([&started](const QString &program, const QStringList &) {
        started << program;
        return launcher::Started{true, {}};
    });
    trigger("mnuprint_3");
    launcher::useStarter({});
    // Exactly one entry is expected, from the second use; the list is shared by both starters, so
    // a start during the first use would still show here.
    QCOMPARE(started, QStringList{fakeViewer()});
}

void TestOutput::viewerGetsRealPathAsOneArgument()
{
    const QString out = m_app->path(QStringLiteral("viewer.out"));
    // The variable must be set before the viewer starts, since a child process gets its
    // environment from its parent at that moment.
    qputenv("QUELM_FAKEVIEWER_OUT", out.toLocal8Bit());
    WriteSetting(settings::Viewer, fakeViewer());
    // The blanks and the semicolon are there to show whether the path is split or passed through a
    // shell, where it would arrive in pieces.
    const QString file = m_app->path(QStringLiteral("My Page; x.htm"));
    {
        // The inner block closes the file at its end, so that the text has reached the disk before
        // the Open command reads it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    m_talk->chooseFile(file);
    trigger("mnuFOpen");
    // The caret is at the start of a freshly opened file, so typing turns "old" into "new old".
    QTest::keyClicks(active()->text1(), QStringLiteral("new "));

    trigger("mnuprint_3");
    // Running the viewer saves the changed document first. The file on disk has the typed text and
    // keeps its "\r\n" line end.
    QVERIFY(!active()->document().isModified());
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("new old\r\n"));
    // The viewer is a process of its own and may write later, so the size is polled for a while. A
    // file that does not exist yet has size 0.
    QTRY_VERIFY(QFileInfo(out).size() > 0);
    QFile args(out);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The whole path followed by a single line end is expected; a path broken at its blanks would
    // not compare equal.
    QCOMPARE(QString::fromLocal8Bit(args.readAll()), file + QLatin1Char('\n'));
    QCOMPARE(m_talk->messages.size(), 0);
}

void TestOutput::viewerThatCannotStartIsReported()
{
    // Nothing is created at this path, so starting it has to fail.
    const QString viewer = m_app->path(QStringLiteral("no such browser"));
    WriteSetting(settings::Viewer, viewer);
    const QString file = m_app->path(QStringLiteral("page.htm"));
    // The document gets its file first. While untitled, the viewer command would just save it and
    // never try to start anything.
    m_talk->chooseFile(file);
    trigger("mnuFSaveAs");
    // Typing makes the document modified again, so that the check after the failed start proves
    // that the save still took place.
    QTest::keyClicks(active()->text1(), QStringLiteral("x"));

    m_talk->answer(QMessageBox::Ok);
    trigger("mnuprint_3");
    QVERIFY(!active()->document().isModified()); // saved all the same
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY2(m_talk->messages[0].text.contains(viewer), qPrintable(m_talk->messages[0].text));
    QCOMPARE(m_talk->messages[0].icon, QMessageBox::Warning);
}

void TestOutput::templates_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("present");
    QTest::newRow("Template 1") << "mnuTemplates_0"
                                << "templat1.tpl" << true;
    // A missing template is not an error: an empty document opens under the template's path,
    // without a message, and saving it creates the file.
    QTest::newRow("Template 4 missing opens empty") << "mnuTemplates_3"
                                                    << "templat4.tpl" << false;
    QTest::newRow("Define Templates") << "mnuTemplates_5"
                                      << "mine.tpl" << true;
}

void TestOutput::templates()
{
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(bool, present);
    const QString folder = m_app->path(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder));
    // The program directory is pointed at a folder of the test's own, so the only template there
    // is the one this row writes.
    programfiles::useDirectory(folder);
    const QString file = QDir(folder).filePath(name);
    if (present) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<HTML>\r\n</HTML>\r\n");
    }
    // Define Templates asks for a file, while the numbered items go straight to theirs. An answer
    // is therefore scripted for that item alone.
    if (item == QLatin1String("mnuTemplates_5"))
        m_talk->chooseFile(file);

    trigger(item.toLatin1().constData());
    if (item == QLatin1String("mnuTemplates_5"))
        QCOMPARE(m_talk->fileRequests[0].filter, QStringLiteral("Templet Files (*.tpl)|*.tpl"));
    DocumentWindow *doc = active();
    // The template opens in a slot of its own beside the document that was already there.
    QCOMPARE(doc->slot(), 2);
    QCOMPARE(doc->document().caption(), file);
    QCOMPARE(doc->document().path(), file);
    // In the editor a line ends in "\n" and the last line end of the file is not part of the text,
    // so "<HTML>\r\n</HTML>\r\n" is read as "<HTML>\n</HTML>".
    QCOMPARE(doc->editor().text(), present ? QStringLiteral("<HTML>\n</HTML>") : QString());
    QVERIFY(!doc->document().isModified());
    // Opening a template does not put it on the list of recent files.
    QCOMPARE(RecentFile(1), QString());
    QCOMPARE(m_talk->messages.size(), 0);

    // The document is the template: saving it writes the template file.
    QTest::keyClicks(doc->text1(), QStringLiteral("x"));
    trigger("mnuFSave");
    QVERIFY(QFile::exists(file));
    // Saving must not ask for a name; the single request of the last row comes from choosing the
    // template.
    QCOMPARE(m_talk->fileRequests.size(), item == QLatin1String("mnuTemplates_5") ? 1 : 0);
}

void TestOutput::templatesShipWithProgram()
{
    for (int n = 1; n <= 4; ++n) {
        // With n from 1 to 4 this looks up templat1.tpl to templat4.tpl.
        const QString path = programfiles::locate(QStringLiteral("templat%1.tpl").arg(n));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray page = file.readAll();
        QVERIFY(page.contains("<HTML>") && page.contains("</HTML>"));
    }
}

void TestOutput::installedTemplateBecomesUsersCopy()
{
    // The program's templates belong to root; the user edits and saves one.
    const QString program = m_app->path(QStringLiteral("program"));
    const QString user = m_app->path(QStringLiteral("userdata"));
    QVERIFY(QDir().mkpath(program) && QDir().mkpath(user));
    const QString shipped = QDir(program).filePath(QStringLiteral("templat1.tpl"));
    QFile f(shipped);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<HTML>\r\n");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The folder loses its write permission as well as the file. In a writable folder a read-only
    // file could still be replaced by a new one of the same name.
    QVERIFY(QFile(program).setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                          | QFile::ExeOther));
    const QByteArray userFolder = QFile::encodeName(user);
    // The user's folder is handed to the account that ActAs stands for, so that it can write
    // there. A failed chown is accepted only where the test cannot make files for other users
    // anyway.
    QVERIFY(::chown(userFolder.constData(), ActAs::userId(), ActAs::groupId()) == 0
            || !ActAs::canMakeOtherUsersFiles());
    // The other account must be able to pass through the test's own directory to reach the two
    // folders in it.
    QCOMPARE(::chmod(QFile::encodeName(m_app->dir.path()).constData(), 0755), 0);
    programfiles::useDirectory(program);

    const QString copy = QDir(user).filePath(QStringLiteral("templat1.tpl"));
    {
        // The object covers just this block: opening and saving run as the ordinary user, since
        // root would not be stopped by the read-only permissions. The checks afterwards run as
        // before.
        ActAs ordinaryUser;
        trigger("mnuTemplates_0");
        DocumentWindow *doc = active();
        // The document already bears the path in the user's folder, although its text is that of
        // the shipped file.
        QCOMPARE(doc->document().path(), copy);
        QCOMPARE(doc->editor().text(), QStringLiteral("<HTML>"));
        QTest::keyClicks(doc->text1(), QStringLiteral("x"));
        trigger("mnuFSave");
    }
    QCOMPARE(m_talk->messages.size(), 0);
    QFile saved(copy);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("x<HTML>\r\n"));
    // Once the user's copy exists, the lookup finds it in preference to the program's template.
    QCOMPARE(programfiles::locate(QStringLiteral("templat1.tpl")), copy);
    // Write permission is given back because files in a folder without it cannot be removed, and
    // the test directory would be left behind.
    QVERIFY(QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestOutput::toolbarLayout()
{
    // Empty strings stand for separators, so a single comparison checks the order of the buttons
    // and their grouping.
    const QStringList keys = {"New",  "Open",  "Save",   "",        "Print",  "",         "Cut",
                              "Copy", "Paste", "Delete", "",        "Strong", "Emphasis", "Break",
                              "Line", "",      "Image",  "Browser", "Color",  "Form"};
    const QList<QAction *> actions = m_frame->toolBar()->actions();
    QStringList found;
    for (const QAction *a : actions) {
        found << (a->isSeparator() ? QString() : a->objectName());
        if (!a->isSeparator()) {
            QVERIFY2(!a->toolTip().isEmpty(), qPrintable(a->objectName()));
            QVERIFY2(!a->icon().pixmap(16, 16).isNull(), qPrintable(a->objectName()));
            QVERIFY2(!a->icon().pixmap(32, 32).isNull(), qPrintable(a->objectName()));
        }
    }
    QCOMPARE(found, keys);
    QCOMPARE(button("Save")->toolTip(), QStringLiteral("Save Current Document"));
    QCOMPARE(button("Browser")->toolTip(), QStringLiteral("Run Browser"));
    // The pictures are numbered from 1, and there are as many as there are buttons: twenty entries
    // less four separators make sixteen.
    for (int i = 1; i <= 16; ++i)
        QVERIFY(!ToolbarPicture(i).isNull());
}

void TestOutput::toolbarGuardsWithoutDocument_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("warns");
    // Without a document these buttons do nothing and say nothing; the ones in the next loop show
    // a message.
    for (const char *key :
         {"Save", "Cut", "Copy", "Paste", "Delete", "Strong", "Emphasis", "Break", "Line"})
        QTest::newRow(key) << key << false;
    for (const char *key : {"Print", "Image", "Browser", "Color", "Form"})
        QTest::newRow(key) << key << true;
}

void TestOutput::toolbarGuardsWithoutDocument()
{
    QFETCH(QString, key);
    QFETCH(bool, warns);
    closeAllDocuments();
    // With a viewer defined, the Browser button cannot stop at the message about the missing
    // setting, so the one seen must be about the missing document.
    WriteSetting(settings::Viewer, fakeViewer());

    if (warns)
        m_talk->answer(QMessageBox::Ok);
    button(key.toLatin1().constData())->trigger();
    QCOMPARE(m_talk->messages.size(), warns ? 1 : 0);
    if (warns) {
        QCOMPARE(m_talk->messages[0].text,
                 QStringLiteral("You Must Open or Create a New Document First!"));
        QCOMPARE(m_talk->messages[0].title, QStringLiteral("Quorvane for Win95"));
    }
    QCOMPARE(m_talk->fileRequests.size(), 0);
    QCOMPARE(m_talk->printDialogs.size(), 0);
    QVERIFY(!m_frame->AnyDocumentOpen());

    // New and Open act all the same.
    m_talk->chooseFile(QString());
    // The empty name leaves Open without a file; that the request was made shows the button works
    // with no document open.
    button("Open")->trigger();
    QCOMPARE(m_talk->fileRequests.size(), 1);
    button("New")->trigger();
    QVERIFY(m_frame->AnyDocumentOpen());
}

void TestOutput::markupButtons_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The caret ends up in front of the closing tag and the selection is gone, so further typing
    // stays inside the element.
    QTest::newRow("Strong wraps") << "Strong"
                                  << "x[abc]y"
                                  << "x<STRONG>abc|</STRONG>y";
    QTest::newRow("Strong at the caret") << "Strong"
                                         << "x|y"
                                         << "x<STRONG>|</STRONG>y";
    QTest::newRow("Emphasis wraps") << "Emphasis"
                                    << "x[abc]y"
                                    << "x<EM>abc|</EM>y";
    // Break and Line insert a single tag in place of the selection, so "abc" is lost here, while
    // Strong and Emphasis keep it.
    QTest::newRow("Break replaces") << "Break"
                                    << "x[abc]y"
                                    << "x<BR>|y";
    QTest::newRow("Line replaces") << "Line"
                                   << "x|y"
                                   << "x<HR>|y";
}

void TestOutput::markupButtons()
{
    QFETCH(QString, key);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // A second window is opened so that the button has to find the active document and not just
    // the first one.
    DocumentWindow *second = newWindow();
    SetMarked(second->editor(), before);
    button(key.toLatin1().constData())->trigger();
    QCOMPARE(Marked(second->editor()), after);
}

void TestOutput::helpIndexSearch()
{
    const QList<help::Keyword> keywords = help::Keywords();
    // The search takes the first keyword that begins with the text, so "pri" gives "Print"
    // although "Print Preview" begins the same way.
    QCOMPARE(keywords[help::FirstKeyword(QStringLiteral("pri"))].keyword, QStringLiteral("Print"));
    // Blanks in front and the case of the letters do not matter.
    QCOMPARE(keywords[help::FirstKeyword(QStringLiteral(" PRINT p"))].keyword,
             QStringLiteral("Print Preview"));
    QCOMPARE(help::FirstKeyword(QStringLiteral("zebra")), qsizetype(-1));

    trigger("mnuHelpHelp_1");
    HelpWindow *help = HelpWindow::current();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // The list follows each key typed: "sav" stops at "Save", and with "e a" added the field holds
    // "save a", which moves on to "Save As".
    QTest::keyClicks(help->searchField(), QStringLiteral("sav"));
    QCOMPARE(help->keywordList()->currentItem()->text(), QStringLiteral("Save"));
    QTest::keyClicks(help->searchField(), QStringLiteral("e a"));
    QCOMPARE(help->keywordList()->currentItem()->text(), QStringLiteral("Save As"));
    // Return opens the page of the current keyword, at its anchor within the page.
    QTest::keyClick(help->searchField(), Qt::Key_Return);
    QCOMPARE(help->page()->source().toString(), QStringLiteral("qrc:/help/file.html#saveas"));
    QVERIFY(help->page()->toPlainText().contains(QStringLiteral("Save As")));

    // Contents, from the frame's own menu as well.
    closeAllDocuments();
    // The frame's menu items are named in lower case, unlike the "mnuHelpHelp_" items used while a
    // document is open, and findChild() tells the cases apart.
    m_frame->findChild<QAction *>(QStringLiteral("mnuhelphelp_0"))->trigger();
    // The open help window is used again instead of a second one being made.
    QCOMPARE(HelpWindow::current(), help);
    QCOMPARE(help->page()->source().toString(), QStringLiteral("qrc:/help/index.html"));
}

void TestOutput::helpKeywordsLeadToPages()
{
    const QList<help::Keyword> keywords = help::Keywords();
    // The lower limit keeps the loop from passing with an empty or cut-off list.
    QVERIFY(keywords.size() > 40);
    for (const help::Keyword &k : keywords) {
        // A target such as "file.html#saveas" is split into "file.html" and "saveas". Without a
        // "#" the anchor is empty and only the page has to exist.
        const QString page = k.target.section(QLatin1Char('#'), 0, 0);
        const QString anchor = k.target.section(QLatin1Char('#'), 1);
        QFile file(QStringLiteral(":/help/") + page);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(k.keyword));
        if (!anchor.isEmpty()) {
            // For the anchor "saveas" the page must contain name="saveas", or the link would open
            // the page at its top.
            QVERIFY2(file.readAll().contains("name=\"" + anchor.toLatin1() + '"'),
                     qPrintable(k.target));
        }
    }
}

void TestOutput::aboutBoxFromEveryHelpMenu()
{
    trigger("mnuHelpHelp_3");
    closeAllDocuments();
    // With the documents closed, the box is asked for from the frame's own menu, and both requests
    // must come out alike.
    m_frame->findChild<QAction *>(QStringLiteral("mnuhelphelp_3"))->trigger();
    QCOMPARE(m_talk->abouts.size(), 2);
    for (const AboutRequest &about : std::as_const(m_talk->abouts)) {
        QCOMPARE(about.title, QStringLiteral("Tagrelle for Windows 95"));
        QVERIFY(about.text.contains(QStringLiteral("2026")));
        QVERIFY(about.text.endsWith(QStringLiteral("\r\n")));
        QVERIFY(!QIcon(about.iconPath).isNull());
    }
    QCOMPARE(m_talk->abouts[0].text, m_talk->abouts[1].text);
}

// Options > Folding shows the margin and lets the keys fold; the fold items are greyed while
// it is off.
void TestOutput::foldingFromTheMenuAndKeys()
{
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("<UL>\n<LI>|a\n<LI>b\n</UL>")));
    QVERIFY(!DocumentItem(*m_frame, "mnuFold")->isEnabled());
    trigger("mnuFolding");
    QVERIFY(editor.folding());
    QVERIFY(DocumentItem(*m_frame, "mnuFold")->isEnabled());
    QCOMPARE(ReadSetting(settings::ShowFolding), QStringLiteral("ON"));
    // Whether a line is hidden can only be asked of Scintilla itself, so the cast must succeed.
    // The editor may also have another widget, as toggleComment() shows for very long lines.
    auto *view = qobject_cast<ScintillaView *>(editor.widget());
    QVERIFY(view);
    const auto shown = [view](int line) {
        return view->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, line) != 0;
    };
    QTest::keySequence(active()->text1(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft));
    QVERIFY(!shown(1));
    QTest::keySequence(active()->text1(),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight));
    QVERIFY(shown(1));
    // Folding changes only what is shown; the text is the same as before.
    QCOMPARE(editor.text(), QStringLiteral("<UL>\n<LI>a\n<LI>b\n</UL>"));
    trigger("mnuFolding");
    QVERIFY(!editor.folding());
    QVERIFY(!DocumentItem(*m_frame, "mnuFold")->isEnabled());
}

void TestOutput::toggleComment_data()
{
    QTest::addColumn<QString>("before"); // the selection or caret marked
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("longLines"); // a line too long for Scintilla's view follows
    // The same rows run for both views, and the prefix keeps the row names apart.
    for (const bool longLines : {false, true}) {
        const char *view = longLines ? "long-line view: " : "";
        const auto row = [&](const char *name, const char *before, const char *after) {
            // The strings are read as UTF-8 because one row has characters beyond ASCII.
            QTest::newRow(qPrintable(QString::fromLatin1(view) + QLatin1String(name)))
                << QString::fromUtf8(before) << QString::fromUtf8(after) << longLines;
        };
        // The opening mark goes behind the indentation, and the caret stays between the same two
        // letters.
        row("the caret's line", "  <P>o|ne\n<P>two", "  <!-- <P>o|ne -->\n<P>two");
        row("the line back", "  <!-- <P>o|ne -->\n<P>two", "  <P>o|ne\n<P>two");
        // The selection takes in what was put around it, so that the key takes it away again.
        row("a selection in a line", "<P>[one] two", "<P>[<!-- one -->] two");
        row("the selection back", "<P>[<!-- one -->] two", "<P>[one] two");
        // Several lines get one comment around them all, not one each, and it starts at the first
        // line's text although the selection starts further in.
        row("the selected lines", "<UL>\n  <LI>[a\n  <LI>b]\n</UL>",
            "<UL>\n  <!-- <LI>[a\n  <LI>b -->]\n</UL>");
        row("the lines back", "<UL>\n  <!-- <LI>[a\n  <LI>b -->]\n</UL>",
            "<UL>\n  <LI>[a\n  <LI>b]\n</UL>");
        // A selection that ends before the first character of a line does not count that line, so
        // the closing mark goes in front of the line break.
        row("a selection to a line's start leaves that line", "[<P>a\n]<P>b",
            "[<!-- <P>a -->\n]<P>b");
        // A comment written without blanks inside its marks is taken away too: "<!--x-->" becomes
        // "x".
        row("a comment without blanks", "<!--x|-->", "x|");
        // These characters take two and four bytes in UTF-8 but one and two units in a QString, so
        // a caret moved by the wrong count would land elsewhere.
        row("past ASCII", "<P>\u00e9t\u00e9 \U0001F600|", "<!-- <P>\u00e9t\u00e9 \U0001F600 -->|");
        row("a line of blanks", "  |", "  <!-- | -->");
    }
}

// Ctrl+/ comments out and back in, as one step of the history, in either view.
void TestOutput::toggleComment()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, longLines);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    Editor &editor = active()->editor();
    // The extra line of 71,680 letters follows the text under test, so the lines being commented
    // stay short while the document as a whole needs the other view.
    const QString tail = longLines ? QLatin1Char('\n') + QString(70 * 1024, QLatin1Char('x'))
                                   : QString();
    QVERIFY(SetMarked(editor, before + tail));
    // This makes sure that the row really runs in the view it is meant for.
    QCOMPARE(editor.widget()->inherits("SpanView"), longLines);
    const QString text = editor.text();
    // The history is cleared so that placing the text does not count as a step, and the undo below
    // has just the comment to take back.
    editor.clearHistory();
    QTest::keySequence(active()->text1(), QKeySequence(Qt::CTRL | Qt::Key_Slash));
    QCOMPARE(Marked(editor), after + tail);
    editor.undo();
    QCOMPARE(editor.text(), text);
    // Nothing is left to undo after one step, so the opening and closing marks went in together.
    QVERIFY(!editor.canUndo());
}

// Supplies main() with the application object and runs the slots. The .moc file is included
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestOutput)
#include "tst_output.moc"
