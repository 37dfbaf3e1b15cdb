// The colour wizard through its real widgets: opened from the tool bar, every swatch, the
// sliders, and what reaches the document and the clipboard.
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "platform/singlewindow.h"
#include "wizards/colourwizard.h"

#include "apptest.h"
#include "markedtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

// Walks the colour wizard from its start panel to the text it inserts, once by ready-made swatches
// and once by the three sliders. Command1 leads to the swatches and Command2 to the sliders, and
// each panel has its own confirming button, so a test must pass the start panel before it touches
// the rest. Confirming puts a # and the panel's hex text at the caret or over the selection, then
// closes the window. The swatch tests also expect the colour on the clipboard, which is what
// remains when no document is open.
class TestColorWizard final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnceFromTheToolBar();
    void swatches_data();
    void swatches();
    void sliders_data();
    void sliders();
    void emptyColourTexts_data();
    void emptyColourTexts();
    void withoutDocumentTheClipboardKeepsIt();

private:
    ColourWizard *open();
    // Callers hand the result straight to a click or a getter, so the name is logged first; a null
    // pointer alone would not tell which widget was absent.
    template <class W> W *find(ColourWizard *wizard, const char *name)
    {
        W *widget = wizard->findChild<W *>(QString::fromLatin1(name));
        if (!widget)
            qWarning("no %s", name);
        return widget;
    }
    void verifyClosed();
};

ColourWizard *TestColorWizard::open()
{
    m_frame->toolBar()->findChild<QAction *>(QStringLiteral("Color"))->trigger();
    return qobject_cast<ColourWizard *>(singlewindow::find(QStringLiteral("frmcolor")));
}

// Polls, because the window may leave the lookup only in a later turn of the event loop. A failed
// check returns from this helper and not from the test, so it is called as the last step.
void TestColorWizard::verifyClosed()
{
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmcolor")));
}

void TestColorWizard::opensOnceFromTheToolBar()
{
    ColourWizard *wizard = open();
    QVERIFY(wizard);
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Color Wizard"));
    QVERIFY(wizard->isVisible());
    QVERIFY(!wizard->isModal());
    // A second trigger while the window is open must bring back the same instance, not a new one.
    QCOMPARE(open(), wizard);
    QVERIFY(find<QWidget>(wizard, "Picture1")->isVisible());
    QTest::mouseClick(find<QPushButton>(wizard, "Command4"), Qt::LeftButton);
    verifyClosed();
}

void TestColorWizard::swatches_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("packed");
    QTest::addColumn<QString>("text");
    for (const ColorSwatch &s : kColorSwatches)
        QTest::newRow(s.name) << s.index << s.packed << QString::fromLatin1(s.text);
}

void TestColorWizard::swatches()
{
    QFETCH(int, index);
    QFETCH(int, packed);
    QFETCH(QString, text);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab[XYZ]cd")));
    ColourWizard *wizard = open();
    // The swatches must be visible before one can be grabbed or clicked, and this button turns to
    // their panel.
    QTest::mouseClick(find<QPushButton>(wizard, "Command1"), Qt::LeftButton);
    auto *swatch = find<QToolButton>(wizard, QStringLiteral("Label13_%1").arg(index).toLatin1());
    QVERIFY(swatch && swatch->isVisible());
    QVERIFY(!swatch->accessibleName().isEmpty());
    // A swatch is painted in the colour it inserts, and its decimal box shows that colour.
    const QColor inserted(QLatin1Char('#') + text);
    QCOMPARE(swatch->grab().toImage().pixelColor(swatch->rect().center()), inserted);
    // The packed number holds red in its lowest byte, the reverse of the hex text. FF8000, for
    // example, is 255 + 256 × 128 + 65536 × 0 = 33023.
    QCOMPARE(packed, inserted.red() + 256 * inserted.green() + 65536 * inserted.blue());
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(find<QLineEdit>(wizard, "Text7")->text(), QString::number(packed));
    QCOMPARE(find<QLineEdit>(wizard, "Text6")->text(), text);
    QTest::mouseClick(find<QPushButton>(wizard, "Command3_2"), Qt::LeftButton);
    // The selection is replaced, not wrapped; the caret after the colour.
    QCOMPARE(Marked(editor), QStringLiteral("ab#") + text + QStringLiteral("|cd"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QLatin1Char('#') + text);
    verifyClosed();
}

void TestColorWizard::sliders_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("hex");
    QTest::newRow("orange") << 255 << 128 << 0 << "FF8000";
    // Red 10 is a single hex digit, so this row fails if a channel is not padded to two: A00FF
    // instead of 0A00FF.
    QTest::newRow("leading zero") << 10 << 0 << 255 << "0A00FF";
}

void TestColorWizard::sliders()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, hex);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab|cd")));
    ColourWizard *wizard = open();
    QTest::mouseClick(find<QPushButton>(wizard, "Command2"), Qt::LeftButton);
    QVERIFY(find<QWidget>(wizard, "Picture3")->isVisible());
    find<QSlider>(wizard, "hsbRed")->setValue(red);
    find<QSlider>(wizard, "hsbGreen")->setValue(green);
    find<QSlider>(wizard, "hsbBlue")->setValue(blue);
    // The hex box follows the sliders' values without a further click. Until a slider moves it is
    // empty, as the "OK right after Custom Colors" row below relies on.
    QCOMPARE(find<QLineEdit>(wizard, "Text2")->text(), hex);
    QCOMPARE(find<QLineEdit>(wizard, "Text1")->palette().color(QPalette::Base),
             QColor(red, green, blue));
    QTest::mouseClick(find<QPushButton>(wizard, "Command3D1"), Qt::LeftButton);
    QCOMPARE(Marked(editor), QStringLiteral("ab#") + hex + QStringLiteral("|cd"));
    verifyClosed();
}

void TestColorWizard::emptyColourTexts_data()
{
    QTest::addColumn<QString>("panel");   // the start panel's button
    QTest::addColumn<QString>("confirm"); // the confirming button
    // In both rows the confirming button comes before anything has filled the panel's hex box, so
    // the # goes in alone and the wizard still closes.
    QTest::newRow("Finish before any swatch") << "Command1"
                                              << "Command3_2";
    QTest::newRow("OK right after Custom Colors") << "Command2"
                                                  << "Command3D1";
}

void TestColorWizard::emptyColourTexts()
{
    QFETCH(QString, panel);
    QFETCH(QString, confirm);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab|cd")));
    ColourWizard *wizard = open();
    QTest::mouseClick(find<QPushButton>(wizard, panel.toLatin1()), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(wizard, confirm.toLatin1()), Qt::LeftButton);
    QCOMPARE(Marked(editor), QStringLiteral("ab#|cd"));
    verifyClosed();
}

void TestColorWizard::withoutDocumentTheClipboardKeepsIt()
{
    ColourWizard *wizard = open();
    // Every document closes while the wizard is open.
    closeAllDocuments();
    QTest::mouseClick(find<QPushButton>(wizard, "Command1"), Qt::LeftButton);
    QTest::mouseClick(find<QToolButton>(wizard, "Label13_4"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(wizard, "Command3_2"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF0000"));
    // Unlike the character wizard, this one reports nothing when there is no document: the colour
    // is on the clipboard and the window closes.
    QCOMPARE(m_talk->messages.size(), 0);
    verifyClosed();
}

QTEST_MAIN(TestColorWizard)
#include "tst_colorwizard.moc"
