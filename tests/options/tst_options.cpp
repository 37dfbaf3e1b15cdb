// The options dialog through its real widgets: the date and time formats stored at once with
// their samples, the authorship texts stored by OK only, the font through the font dialog, the
// viewer chosen from a folder, and the help page.
#include "app/conversation.h"
#include "app/documentmenus.h"
#include "app/documentwindow.h"
#include "app/editcommands.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "options/optionsdialog.h"
#include "platform/helpviewer.h"
#include "platform/singlewindow.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include "apptest.h"
#include "named.h"

#include <QAccessible>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

// Opens the options dialog over the main window, works its widgets by object name and compares the
// stored settings, the editors and the menu texts with what is expected. open() triggers a menu
// entry and looks the window up by name, so a test works on the dialog the program itself made.
// The settings store, the conversation object m_talk and the open documents are shared between a
// test and the program. A setting the dialog has to show is therefore written before open(), and
// an answer for the font dialog is given to m_talk before the click that asks for it.
class TestOptions final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnAuthorshipFromBothMenus();
    void momentFormats_data();
    void momentFormats();
    void authorship_data();
    void authorship();
    void font_data();
    void font();
    void fontWithoutDocument();
    void fontDialogAcceptedUnchanged_data();
    void fontDialogAcceptedUnchanged();
    void viewer();
    void labelsReadAsShown();
    void help();

private:
    // Gives null if no window of that name is there or it is of another class. While the dialog is
    // open, a further call returns the same one.
    OptionsDialog *open()
    {
        trigger("mnuback");
        return qobject_cast<OptionsDialog *>(singlewindow::find(QStringLiteral("OptionsFrm")));
    }
    // The dialog must be open, since the result of the lookup is used at once. The window may go
    // only after events have run, hence the wait instead of a single check.
    void closeDialog()
    {
        singlewindow::find(QStringLiteral("OptionsFrm"))->close();
        QTRY_VERIFY(!singlewindow::find(QStringLiteral("OptionsFrm")));
    }
};

void TestOptions::opensOnAuthorshipFromBothMenus()
{
    // The first opening goes through this action and the second, in open(), through mnuback; both
    // have to lead to one window.
    m_frame->findChild<QAction *>(QStringLiteral("mnuOptions"))->trigger();
    auto *dialog = qobject_cast<OptionsDialog *>(singlewindow::find(QStringLiteral("OptionsFrm")));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
    // A dialog that is not modal leaves the document windows usable while it is open.
    QVERIFY(!dialog->isModal());
    QCOMPARE(open(), dialog);
    auto *tabs = widget<QTabWidget>(dialog, "SSTab1");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    QCOMPARE(captions, (QStringList{"Time/Date", "Fonts", "Browser", "Authorship"}));
    // Tabs count from 0, so 3 is Authorship, the last of the four captions above.
    QCOMPARE(tabs->currentIndex(), 3);
    // Reading the options records the keys that were missing, empty.
    QCOMPARE(ReadSetting(QStringLiteral("Authorship"), QStringLiteral("Name"), QStringLiteral("-")),
             QString());
    // The fallback "-" tells the two cases apart: a key that was not recorded would give "-", one
    // recorded empty gives an empty string.
    QCOMPARE(ReadSetting(QStringLiteral("File Menu Caption"), QStringLiteral("Viewer"),
                         QStringLiteral("-")),
             QString());
}

// The three date buttons share Label1 and the key Date, the three time buttons Label2 and the key
// Time. A button wired to the wrong label or key therefore fails in its own row.
void TestOptions::momentFormats_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("key");
    QTest::newRow("Long Date") << "Option1"
                               << "Long Date"
                               << "Label1"
                               << "Date";
    QTest::newRow("Medium Date") << "Option2"
                                 << "Medium Date"
                                 << "Label1"
                                 << "Date";
    QTest::newRow("Short Date") << "Option3"
                                << "Short Date"
                                << "Label1"
                                << "Date";
    QTest::newRow("Long Time") << "Option4"
                               << "Long Time"
                               << "Label2"
                               << "Time";
    QTest::newRow("Medium Time") << "Option5"
                                 << "Medium Time"
                                 << "Label2"
                                 << "Time";
    QTest::newRow("Short Time") << "Option6"
                                << "Short Time"
                                << "Label2"
                                << "Time";
}

void TestOptions::momentFormats()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, key);
    OptionsDialog *dialog = open();
    widget<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(0);
    // The clock may move on between the click and the comparison, so the moment is rendered on
    // both sides of the click. With a long time, a click just before a full second may show that
    // second or the next, and either is accepted.
    const QString before = RenderMoment(name, QDateTime::currentDateTime());
    click(dialog, button.toLatin1());
    const QString after = RenderMoment(name, QDateTime::currentDateTime());
    const QString sample = widget<QLabel>(dialog, label.toLatin1())->text();
    QVERIFY2(sample == before || sample == after, qPrintable(sample));
    // Read while the dialog is still open, which shows that the choice is stored without waiting
    // for a button that closes it.
    QCOMPARE(ReadSetting(QStringLiteral("Time/Date"), key, QString()), name);
    // Cancel keeps it; the next opening shows the name, not a sample.
    click(dialog, "Command1_1");
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("OptionsFrm")));
    QCOMPARE(ReadSetting(QStringLiteral("Time/Date"), key, QString()), name);
    dialog = open();
    QCOMPARE(widget<QLabel>(dialog, label.toLatin1())->text(), name);
    // The stored format comes back as text in the label only; its radio button starts unchecked.
    QVERIFY(!widget<QRadioButton>(dialog, button.toLatin1())->isChecked());
}

// Both rows get the same typing and differ in the button alone, so the stored result shows what OK
// and Cancel do.
void TestOptions::authorship_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");    // stored afterwards
    QTest::addColumn<QString>("company"); // stored afterwards
    // The boxes receive "  Ann Author  " and " Pages Ltd"; the outer blanks go, the one between
    // the words stays.
    QTest::newRow("OK trims the blanks") << "Command1_0"
                                         << "Ann Author"
                                         << "Pages Ltd";
    // The name is still the "Old" written before the dialog opened, and the company, which the
    // test does not write, reads as empty.
    QTest::newRow("Cancel stores nothing") << "Command1_1"
                                           << "Old"
                                           << "";
}

void TestOptions::authorship()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, company);
    // Written before the dialog opens, because the box is expected to show it from the start.
    WriteSetting(settings::AuthorName, QStringLiteral("Old"));
    OptionsDialog *dialog = open();
    auto *nameBox = widget<QLineEdit>(dialog, "Text1");
    QCOMPARE(nameBox->text(), QStringLiteral("Old"));
    // Typed keys are added to the text already there, so without this the name would still contain
    // "Old".
    nameBox->clear();
    QTest::keyClicks(nameBox, QStringLiteral("  Ann Author  "));
    QTest::keyClicks(widget<QLineEdit>(dialog, "Text2"), QStringLiteral(" Pages Ltd"));
    click(dialog, button.toLatin1());
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("OptionsFrm")));
    QCOMPARE(ReadSetting(settings::AuthorName), name);
    QCOMPARE(ReadSetting(settings::AuthorCompany), company);
}

// Sizes and styles are given as text because they are compared with the settings in their stored
// form, such as "10.5" and "True".
void TestOptions::font_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("italic");
    QTest::newRow("chosen") << true << "DejaVu Serif"
                            << "10.5"
                            << "True"
                            << "False";
    // These are the values of the editor's own font. Cancelling the font dialog still stores them,
    // although the store was not given them by the test.
    QTest::newRow("cancelled: the font as it was") << false << "DejaVu Sans Mono"
                                                   << "12"
                                                   << "False"
                                                   << "True";
}

void TestOptions::font()
{
    QFETCH(bool, chosen);
    QFETCH(QString, family);
    QFETCH(QString, size);
    QFETCH(QString, bold);
    QFETCH(QString, italic);
    Editor &editor = active()->editor();
    QFont shown(QStringLiteral("DejaVu Sans Mono"));
    shown.setPointSizeF(12);
    shown.setItalic(true);
    // The editor's font and the choice differ in family, size, bold and italic, so a value taken
    // from the wrong one of them is noticed.
    editor.setFont(shown);
    QFont choice(QStringLiteral("DejaVu Serif"));
    choice.setPointSizeF(10.5);
    choice.setBold(true);
    // An empty optional stands for a cancelled font dialog. The answer has to be in place before
    // the click that asks for it.
    m_talk->chooseFont(chosen ? std::optional<QFont>(choice) : std::nullopt);
    OptionsDialog *dialog = open();
    click(dialog, "Command2");
    QCOMPARE(m_talk->fontDialogs.size(), 1);
    // The font dialog has to start from the font the editor shows, which m_talk noted when it was
    // asked.
    QCOMPARE(m_talk->fontDialogs[0].family(), shown.family());
    QCOMPARE(m_talk->fontDialogs[0].pointSizeF(), shown.pointSizeF());
    QCOMPARE(editor.font().family(), family);
    // QString::number drops needless zeros: 10.5 gives "10.5" and 12.0 gives "12", the form the
    // settings use too.
    QCOMPARE(QString::number(editor.font().pointSizeF()), size);
    QCOMPARE(editor.font().bold(), bold == QLatin1String("True"));
    QCOMPARE(editor.font().italic(), italic == QLatin1String("True"));
    QCOMPARE(ReadSetting(settings::FontName), family);
    QCOMPARE(ReadSetting(settings::FontSize), size);
    QCOMPARE(ReadSetting(settings::FontBold), bold);
    QCOMPARE(ReadSetting(settings::FontItalic), italic);
    // A document window opened later shows the stored font.
    DocumentWindow *later = newWindow();
    QCOMPARE(later->editor().font().family(), family);
}

void TestOptions::fontWithoutDocument()
{
    WriteSetting(settings::FontName, QStringLiteral("DejaVu Serif"));
    WriteSetting(settings::FontSize, QStringLiteral("14"));
    // The dialog is opened first and the documents are closed under it, so it has to manage once
    // the editor it could have asked is gone.
    OptionsDialog *dialog = open();
    closeAllDocuments();
    m_talk->chooseFont(std::nullopt);
    click(dialog, "Command2");
    // The dialog starts at the stored font, so cancelling it changes nothing.
    QCOMPARE(m_talk->fontDialogs[0].family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("DejaVu Serif"));
    QCOMPARE(ReadSetting(settings::FontSize), QStringLiteral("14"));
    // The second round accepts a font. With no editor to change, the store is the one place where
    // the choice can be seen, and a size of 9.0 arrives there as "9".
    QFont choice(QStringLiteral("DejaVu Sans"));
    choice.setPointSizeF(9);
    m_talk->chooseFont(choice);
    click(dialog, "Command2");
    QCOMPARE(ReadSetting(settings::FontName), QStringLiteral("DejaVu Sans"));
    QCOMPARE(ReadSetting(settings::FontSize), QStringLiteral("9"));
}

// Each row is a stored font that accepting the dialog untouched must bring back exactly, in the
// store and in the editor.
void TestOptions::fontDialogAcceptedUnchanged_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("bold");
    QTest::addColumn<QString>("italic");
    // If the size were read back from a dialog that offers whole sizes, 8.5 would come out as
    // another number and the comparison would fail.
    QTest::newRow("a size the dialog cannot show") << "DejaVu Sans"
                                                   << "8.5"
                                                   << "False"
                                                   << "False";
    QTest::newRow("bold") << "DejaVu Sans"
                          << "12"
                          << "True"
                          << "False";
    QTest::newRow("italic") << "DejaVu Serif"
                            << "10"
                            << "False"
                            << "True";
}

void TestOptions::fontDialogAcceptedUnchanged()
{
    QFETCH(QString, family);
    QFETCH(QString, size);
    QFETCH(QString, bold);
    QFETCH(QString, italic);
    {
        // The batch lives for this block only, so it has ended before the window below is opened
        // with the four values.
        SettingsBatch store;
        WriteSetting(settings::FontName, family);
        WriteSetting(settings::FontSize, size);
        WriteSetting(settings::FontBold, bold);
        WriteSetting(settings::FontItalic, italic);
    }
    // A new window is needed: it takes its font from the store when it is opened, while one opened
    // earlier would still show its old font.
    Editor &editor = newWindow()->editor();
    const QFont before = editor.font();
    OptionsDialog *dialog = open();
    // The real font dialog, accepted as it opened.
    InstallConversation(nullptr);
    // Filled in while the font dialog is up and compared after it has closed.
    QString shownStyle;
    // Has to be set up before the click, which does not return until the modal font dialog is
    // closed. The timer fires inside that dialog's own event loop, while the locals it refers to
    // still exist.
    QTimer::singleShot(0, this, [&] {
        auto *fonts = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        QVERIFY(fonts);
        shownStyle = fonts->currentFont().styleName();
        fonts->accept();
    });
    click(dialog, "Command2");
    // Put back before the first comparison, since a failing one leaves the function and the
    // scripted conversation would then stay out of use.
    InstallConversation(m_talk);
    // The slanted face is called Oblique in some families and Italic in others, so either word
    // counts. In the two upright rows neither may appear.
    QCOMPARE(shownStyle.contains(QLatin1String("Oblique"))
                 || shownStyle.contains(QLatin1String("Italic")),
             italic == QLatin1String("True"));
    QCOMPARE(ReadSetting(settings::FontName), family);
    QCOMPARE(ReadSetting(settings::FontSize), size);
    QCOMPARE(ReadSetting(settings::FontBold), bold);
    QCOMPARE(ReadSetting(settings::FontItalic), italic);
    // The store was checked above; the open editor must not have changed either.
    QCOMPARE(editor.font().family(), before.family());
    QCOMPARE(editor.font().pointSizeF(), before.pointSizeF());
    QCOMPARE(editor.font().bold(), before.bold());
    QCOMPARE(editor.font().italic(), before.italic());
}

void TestOptions::labelsReadAsShown()
{
    // The path has 93 characters, meant to be more than the label has room for.
    const QString longPath = QStringLiteral("/opt/") + QString(40, u'x')
                             + QStringLiteral("/a very long folder name of browsers/bin/browser");
    WriteSetting(settings::Viewer, longPath);
    OptionsDialog *dialog = open();
    dialog->show();
    // Gives Label1 a date sample and Label2 a time sample, so that both have text to compare
    // below.
    click(dialog, "Option1");
    click(dialog, "Option6");
    widget<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(2);
    // Returns what a screen reader is told about a widget.
    auto readAs = [](QWidget *w, QAccessible::Text what) {
        return QAccessible::queryAccessibleInterface(w)->text(what);
    };
    for (const char *name : {"Label1", "Label2", "Label3"}) {
        auto *label = widget<QLabel>(dialog, name);
        QVERIFY(!label->text().isEmpty());
        // These labels change while the dialog is open, so the accessible name has to follow the
        // text. What the text stands for belongs in the description.
        QCOMPARE(readAs(label, QAccessible::Name), label->text());
        QVERIFY(!readAs(label, QAccessible::Description).isEmpty());
    }
    // A path too long for its label: shortened, the whole of it in the tooltip.
    auto *viewer = widget<QLabel>(dialog, "Label3");
    // The shortening may take out the middle or the front but not the end, where the program's own
    // name is.
    QVERIFY(viewer->text() != longPath);
    QVERIFY(viewer->text().endsWith(QLatin1String("browser")));
    QVERIFY(viewer->fontMetrics().horizontalAdvance(viewer->text()) <= viewer->width());
    QCOMPARE(viewer->toolTip(), longPath);
    // The shortened text is for display only and must not find its way back into the store.
    QCOMPARE(ReadSetting(settings::Viewer), longPath);
}

void TestOptions::viewer()
{
    const QString folder = path(QStringLiteral("programs"));
    // The folder sub must not turn up in the list of programs.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    // Two of the files may be executed and notes.txt may not, so two names are expected. The files
    // are empty: the permissions decide, not the content.
    const std::pair<const char *, QFile::Permissions> files[] = {
        {"browser", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                        | QFile::ExeOther},
        {"notes.txt", QFile::ReadOwner | QFile::WriteOwner},
        {"Run.sh", QFile::ReadOwner | QFile::ExeOwner},
    };
    for (const auto &[name, permissions] : files) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(permissions));
    }
    // Two windows are needed to see that the choice renames the menu entry for one of them only.
    DocumentWindow *other = active();
    DocumentWindow *window = newWindow();
    OptionsDialog *dialog = open();
    dialog->showDirectory(folder);
    auto *list = widget<QListWidget>(dialog, "File1");
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    // The order ignores case. By character code "Run.sh" would come first, since R is 0x52 and b
    // is 0x62.
    QCOMPARE(listed, (QStringList{"browser", "Run.sh"}));
    QListWidgetItem *browser = list->item(0);
    // The click goes to the viewport because that is the widget which receives a list's mouse
    // events.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(browser).center());
    const QString expected = folder + QStringLiteral("/browser");
    QCOMPARE(widget<QLabel>(dialog, "Label3")->text(), expected);
    QCOMPARE(ReadSetting(settings::Viewer), expected);
    // The window active when the viewer was chosen names it; the other shows what it read.
    QCOMPARE(DocumentItem(*m_frame, "mnuprint_3")->text(), QStringLiteral("Viewer - BROWSER"));
    m_frame->activateDocument(other->document());
    QCOMPARE(DocumentItem(*m_frame, "mnuprint_3")->text(), QStringLiteral("Viewer"));
    m_frame->activateDocument(window->document());
    QCOMPARE(DocumentItem(*m_frame, "mnuprint_3")->text(), QStringLiteral("Viewer - BROWSER"));

    // The next opening shows the viewer, and its folder's programs.
    closeDialog();
    dialog = open();
    QCOMPARE(widget<QLabel>(dialog, "Label3")->text(), expected);
    // Nobody calls showDirectory() this time; the dialog finds the folder from the stored path.
    // The count is again 2, browser and Run.sh.
    QCOMPARE(widget<QListWidget>(dialog, "File1")->count(), 2);

    // With no document open the choice is shown and stored all the same.
    closeAllDocuments();
    QListWidgetItem *run = widget<QListWidget>(dialog, "File1")->item(1);
    // Sends the list's own signal for a click on the row; row 1 is Run.sh in the order checked
    // above.
    Q_EMIT widget<QListWidget>(dialog, "File1")->itemClicked(run);
    QCOMPARE(ReadSetting(settings::Viewer), folder + QStringLiteral("/Run.sh"));
}

void TestOptions::help()
{
    OptionsDialog *dialog = open();
    click(dialog, "Command1_2");
    QVERIFY(HelpWindow::current());
    // Only the page's name is compared, so the folder it is loaded from does not matter.
    QVERIFY(
        HelpWindow::current()->page()->source().toString().contains(QLatin1String("options.html")));
}

// Makes a QApplication, which widgets need, and runs the private slots; a slot ending in _data
// supplies the rows for its namesake.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
