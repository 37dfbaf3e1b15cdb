// The image wizard through its real widgets: the file list, the alternate text rules, the
// alignment, and the tag that reaches the document.
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "platform/singlewindow.h"
#include "wizards/imagewizard.h"

#include "apptest.h"
#include "markedtext.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

// Drives the image wizard by clicks and key presses on its child widgets, which are found by
// object name, and checks the tag, the clipboard and the messages that come out. init() builds a
// folder of sample files, and open() brings up the wizard and points it at that folder. The tests
// then go on through choose() and click(). The main test, tag(), plays the step lists from
// tag_data(), so a new case usually needs just a new row there.
class TestImageWizard final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void fileListTakesEitherCase();
    void tag_data();
    void tag();
    void finishWithoutPicture();
    void withoutDocumentItSaysSoAndStays();
    void openedFromTheImageMenu();

private:
    ImageWizard *open();
    void choose(ImageWizard *wizard, const QString &file);
    void click(ImageWizard *wizard, const char *name);
    QString address(const QString &file) const;

    // Set by init(), then shown in the wizard by open() and turned into the expected address by
    // address().
    QString m_folder;
};

void TestImageWizard::init()
{
    // Qt Test runs this slot before each test function and each data row. It hides the base
    // class's init(), which therefore has to be called by hand.
    AppTest::init();
    // A folder name with a blank and a "#", which a file address must encode.
    m_folder = path(QStringLiteral("my pics #1"));
    QVERIFY(QDir().mkpath(m_folder));
    // The files are empty, as the tests use just their names. The mixed case checks the filter,
    // and notes.txt must stay out of the list.
    for (const char *name : {"LOGO.GIF", "photo.JPG", "a.gif", "notes.txt"}) {
        QFile f(QDir(m_folder).filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

// Returns null if no window of that name is open or it is of another class.
ImageWizard *TestImageWizard::open()
{
    m_frame->toolBar()->findChild<QAction *>(QStringLiteral("Image"))->trigger();
    auto *wizard = qobject_cast<ImageWizard *>(singlewindow::find(QStringLiteral("frmimage")));
    if (wizard) {
        wizard->showDirectory(m_folder);
        // Keyboard focus and shortcuts work in the active window, which the "leave" and "Alt+"
        // steps depend on.
        QApplication::setActiveWindow(wizard);
    }
    return wizard;
}

void TestImageWizard::choose(ImageWizard *wizard, const QString &file)
{
    auto *files = wizard->findChild<QListWidget *>(QStringLiteral("File1"));
    const QList<QListWidgetItem *> found = files->findItems(file, Qt::MatchExactly);
    // A failure here leaves just this helper; the calling test runs on.
    QVERIFY2(found.size() == 1, qPrintable(file));
    // An item view takes mouse events on its viewport, and visualItemRect() is in viewport
    // coordinates.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(found[0]).center());
}

void TestImageWizard::click(ImageWizard *wizard, const char *name)
{
    QTest::mouseClick(wizard->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
}

QString TestImageWizard::address(const QString &file) const
{
    // The folder is copied because replace() changes a string in place. "my pics #1" becomes
    // "my%20pics%20%231"; the file name is added as it is, so sample names must need no encoding.
    return QStringLiteral("file://")
           + QString(m_folder).replace(QLatin1Char(' '), "%20").replace(QLatin1Char('#'), "%23")
           + QLatin1Char('/') + file;
}

void TestImageWizard::fileListTakesEitherCase()
{
    ImageWizard *wizard = open();
    QVERIFY(wizard);
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Image Wizard"));
    QStringList listed;
    auto *files = wizard->findChild<QListWidget *>(QStringLiteral("File1"));
    for (int i = 0; i < files->count(); ++i)
        listed << files->item(i)->text();
    // The order ignores case: by plain character codes LOGO.GIF would come before a.gif.
    QCOMPARE(listed, (QStringList{"a.gif", "LOGO.GIF", "photo.JPG"}));
    wizard->close();
}

void TestImageWizard::tag_data()
{
    // file:NAME, alt:TEXT (typed), enter, leave, align:N, Alt+LETTER (a button's shortcut)
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected"); // with ADDR for the chosen file's address
    // Ends each expected tag; tag() cuts these two characters off again for the clipboard check.
    const QString end = QStringLiteral(" >");
    QTest::newRow("alternate text confirmed with Enter")
        << QStringList{"file:LOGO.GIF", "alt:Our logo", "enter", "align:1"}
        << "<IMG SRC=\"ADDR\"  ALT=\"Our logo\" ALIGN=\"Top\"" + end;
    QTest::newRow("alternate text confirmed by leaving the box")
        << QStringList{"file:LOGO.GIF", "alt:Our logo", "leave", "align:5"}
        << "<IMG SRC=\"ADDR\"  ALT=\"Our logo\" ALIGN=\"Right\"" + end;
    // An untouched box gives no ALT at all, whereas the emptied box in the next row gives ALT="".
    QTest::newRow("box left with its single blank")
        << QStringList{"file:LOGO.GIF", "leave", "align:3"}
        << "<IMG SRC=\"ADDR\"  ALIGN=\"Middle\"" + end;
    QTest::newRow("box emptied and left") << QStringList{"file:LOGO.GIF", "alt:", "leave"}
                                          << "<IMG SRC=\"ADDR\"  ALT=\"\" ALIGN=\"     \"" + end;
    QTest::newRow("text replaced and confirmed again")
        << QStringList{"file:LOGO.GIF", "alt:one", "enter", "alt:two", "enter", "leave"}
        << "<IMG SRC=\"ADDR\"  ALT=\"two\" ALIGN=\"     \"" + end;
    // ADDR stands for photo.JPG here, since the last file chosen counts.
    QTest::newRow("another picture drops the alternate text")
        << QStringList{"file:LOGO.GIF", "alt:logo", "enter", "file:photo.JPG"}
        << "<IMG SRC=\"ADDR\"  ALIGN=\"     \"" + end;
    QTest::newRow("typed text finished by Alt+F")
        << QStringList{"file:LOGO.GIF", "alt:Keys", "Alt+F"}
        << "<IMG SRC=\"ADDR\"  ALT=\"Keys\" ALIGN=\"     \"" + end;
    QTest::newRow("text changed after Enter, finished by Alt+F")
        << QStringList{"file:LOGO.GIF", "alt:First", "enter", "alt:Second", "Alt+F"}
        << "<IMG SRC=\"ADDR\"  ALT=\"Second\" ALIGN=\"     \"" + end;
    // Goes back a page and forward again with the text still unconfirmed, and the text must
    // survive.
    QTest::newRow("typed text, back by Alt+P")
        << QStringList{"file:LOGO.GIF", "alt:Keys", "Alt+P", "Alt+N", "Alt+F"}
        << "<IMG SRC=\"ADDR\"  ALT=\"Keys\" ALIGN=\"     \"" + end;
}

void TestImageWizard::tag()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab[XYZ]cd")));
    ImageWizard *wizard = open();
    auto *alternate = wizard->findChild<QLineEdit *>(QStringLiteral("Text5"));
    auto *alignments = wizard->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QString chosen;
    for (const QString &step : std::as_const(steps)) {
        // Everything after the first colon: "align:3" gives "3", while "enter" and "alt:" give an
        // empty string.
        const QString value = step.section(QLatin1Char(':'), 1);
        if (step.startsWith(QLatin1String("file:"))) {
            click(wizard, "Command1"); // back to the first page, where the files are
            choose(wizard, value);
            chosen = value;
            click(wizard, "Command2");
        } else if (step.startsWith(QLatin1String("alt:"))) {
            alternate->setFocus();
            // Clears what the box holds, including its initial blank, so that "alt:" with nothing
            // to type leaves it empty.
            alternate->selectAll();
            QTest::keyClick(alternate, Qt::Key_Backspace);
            QTest::keyClicks(alternate, value);
        } else if (step == QLatin1String("enter")) {
            QTest::keyClick(alternate, Qt::Key_Return);
        } else if (step == QLatin1String("leave")) {
            // The box must really have the focus before it can lose it; focus changes may arrive
            // late, hence the waiting checks.
            alternate->setFocus();
            QTRY_VERIFY(alternate->hasFocus());
            alignments->setFocus();
            QTRY_VERIFY(!alternate->hasFocus());
        } else if (step.startsWith(QLatin1String("align:"))) {
            alignments->setCurrentIndex(value.toInt());
            // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
            // user, so it is emitted here.
            Q_EMIT alignments->activated(value.toInt());
        } else if (step.startsWith(QLatin1String("Alt+"))) {
            // For "Alt+F", 'F' - 'A' is 5, and Key_A + 5 is Key_F. The letter must be a capital.
            const auto letter = Qt::Key(Qt::Key_A + step.back().unicode() - u'A');
            QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
            QTest::qWait(150); // a shortcut presses its button after a short flash
        }
    }
    // Alt+F has already finished the wizard, so it must be the last step of its row.
    if (!steps.last().startsWith(QLatin1String("Alt+F")))
        click(wizard, "Cscmd1");
    expected.replace(QStringLiteral("ADDR"), address(chosen));
    // The selection is replaced, not wrapped; the clipboard holds the tag without its ">".
    QCOMPARE(Marked(editor), QStringLiteral("ab") + expected + QStringLiteral("|cd"));
    // Drops the blank as well as the ">", so the text ends with the quote after the ALIGN value.
    QCOMPARE(QGuiApplication::clipboard()->text(), expected.chopped(2));
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmimage")));
}

void TestImageWizard::finishWithoutPicture()
{
    ImageWizard *wizard = open();
    click(wizard, "Command2");
    // The answer is set before the click, because the message appears while the click is being
    // handled.
    m_talk->answer(QMessageBox::Ok);
    click(wizard, "Cscmd1");
    QCOMPARE(m_talk->messages.size(), 1);
    QCOMPARE(m_talk->messages[0].text, QStringLiteral("Enter in a Image"));
    QCOMPARE(singlewindow::find(QStringLiteral("frmimage")), wizard);
    QVERIFY(!wizard->findChild<QLineEdit *>(QStringLiteral("Text5"))->isEnabled());
    wizard->close();
}

void TestImageWizard::withoutDocumentItSaysSoAndStays()
{
    ImageWizard *wizard = open();
    // The documents are closed after the wizard is open, and a picture is chosen, so the missing
    // document is what stops the finish.
    closeAllDocuments();
    choose(wizard, QStringLiteral("a.gif"));
    click(wizard, "Command2");
    m_talk->answer(QMessageBox::Ok);
    click(wizard, "Cscmd1");
    QCOMPARE(m_talk->messages.size(), 1);
    QCOMPARE(m_talk->messages[0].text,
             QStringLiteral("You Must Open or Create a New Document First!"));
    QCOMPARE(singlewindow::find(QStringLiteral("frmimage")), wizard);
    wizard->close();
}

void TestImageWizard::openedFromTheImageMenu()
{
    // The other tests open the wizard from the toolbar; the menu must lead to a window of the same
    // name.
    trigger("mnuImageImage_0");
    QVERIFY(singlewindow::find(QStringLiteral("frmimage")));
    singlewindow::find(QStringLiteral("frmimage"))->close();
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestImageWizard)
#include "tst_imagewizard.moc"
