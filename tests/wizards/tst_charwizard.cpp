// The special-character wizard through its real widgets: opened from the Window menu, every
// cell clicked, and the path without a document.
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "platform/singlewindow.h"
#include "wizards/characterwizard.h"

#include "apptest.h"
#include "markedtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

// Drives the character wizard inside the running application and checks the editor's text,
// selection and caret after a click on a cell. The insertion test takes its rows from the wizard's
// own table, kCharacterCells, so a new entry there is tested without a change here, while the
// layout test depends on fixed indexes. Each test gets the window through open(), which fires the
// menu action and then looks the window up by name. A successful insertion is expected to close
// the wizard; a click without a document must leave it open.
class TestCharWizard final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void cells_data();
    void cells();
    void layout();
    void withoutDocumentItSaysSoAndStays();

private:
    CharacterWizard *open();
    QToolButton *cell(CharacterWizard *wizard, int index) const
    {
        return wizard->findChild<QToolButton *>(QStringLiteral("Label1_%1").arg(index));
    }
};

CharacterWizard *TestCharWizard::open()
{
    trigger("mnuWCascade_10");
    return qobject_cast<CharacterWizard *>(singlewindow::find(QStringLiteral("frmchar")));
}

void TestCharWizard::cells_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("shown");
    for (const CharacterCell &c : kCharacterCells) {
        // Qt takes a lone ampersand in button text as a shortcut marker, so the cell has to carry
        // two to show one. An entry whose shown code is zero carries the word instead.
        const QString shown = c.shown == u'&' ? QStringLiteral("&&")
                              : c.shown       ? QString(QChar(c.shown))
                                              : QStringLiteral("Space");
        QTest::newRow(c.entity) << c.index << QString::fromLatin1(c.entity) << shown;
    }
}

void TestCharWizard::cells()
{
    QFETCH(int, index);
    QFETCH(QString, entity);
    QFETCH(QString, shown);
    Editor &editor = active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab[XYZ]cd")));
    // Seeded so the last comparison can prove that inserting an entity leaves the clipboard alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    CharacterWizard *wizard = open();
    QVERIFY(wizard);
    QCOMPARE(wizard->windowTitle(), QStringLiteral("Special Charactor Wizard"));
    QToolButton *box = cell(wizard, index);
    QVERIFY(box);
    QCOMPARE(box->text(), shown);
    QVERIFY(!box->accessibleName().isEmpty());
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(Marked(editor), QStringLiteral("ab") + entity + QStringLiteral("|cd"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmchar")));
}

void TestCharWizard::layout()
{
    CharacterWizard *wizard = open();
    // Twelve to a row for five rows, then the larger last row with the wide "Space".
    QCOMPARE(cell(wizard, 12)->y(), cell(wizard, 0)->y() + cell(wizard, 0)->height() + 2);
    QCOMPARE(cell(wizard, 11)->y(), cell(wizard, 0)->y());
    QVERIFY(cell(wizard, 1)->x() > cell(wizard, 0)->x());
    // Index 60 is 5 × 12, the first cell of the sixth row, so it must line up with cell 0.
    QCOMPARE(cell(wizard, 60)->x(), cell(wizard, 0)->x());
    QVERIFY(cell(wizard, 60)->font().pointSizeF() > cell(wizard, 59)->font().pointSizeF());
    QVERIFY(cell(wizard, 67)->width() > cell(wizard, 66)->width());
    wizard->close();
}

void TestCharWizard::withoutDocumentItSaysSoAndStays()
{
    CharacterWizard *wizard = open();
    // The wizard is opened first, so it has to cope with losing the documents it was opened over.
    closeAllDocuments();
    m_talk->answer(QMessageBox::Ok);
    QTest::mouseClick(cell(wizard, 67), Qt::LeftButton);
    QCOMPARE(m_talk->messages.size(), 1);
    QCOMPARE(m_talk->messages[0].text,
             QStringLiteral("You Must Open or Create a New Document First!"));
    QCOMPARE(singlewindow::find(QStringLiteral("frmchar")), wizard);

    // A document opened now gets the entity.
    DocumentWindow *document = newWindow();
    QTest::mouseClick(cell(wizard, 67), Qt::LeftButton);
    QCOMPARE(document->editor().text(), QStringLiteral("&nbsp;"));
    QTRY_VERIFY(!singlewindow::find(QStringLiteral("frmchar")));
}

QTEST_MAIN(TestCharWizard)
#include "tst_charwizard.moc"
