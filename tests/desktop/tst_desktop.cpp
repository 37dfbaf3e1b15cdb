// What only a real desktop shows: the X clipboard and the titles the window manager gets.
// Runs under a virtual X server on the xcb platform.
#include "app/application.h"
#include "app/mdiform1.h"
#include "app/texteditfrm.h"
#include "editor/editor.h"

#include "apptest.h"
#include "markedtext.h"

#include <QClipboard>
#include <QMenuBar>
#include <QProcess>
#include <QtTest>

#include <memory>

class TestDesktop final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void pasteWithEmptyClipboard_data();
    void pasteWithEmptyClipboard();
    void pasteAfterOwnerQuit();
    void windowTitlesAreExact();
    void menuBarFitsTheFrame();

private:
    QWidget *text1() const { return m_app->active()->text1(); }
    static void paste(QWidget *edit, const QString &how);
};

void TestDesktop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ConfigureApplication();
}

void TestDesktop::init()
{
    AppTest::init();
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void TestDesktop::paste(QWidget *edit, const QString &how)
{
    if (how == QLatin1String("Ctrl+V"))
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    else if (how == QLatin1String("Shift+Insert"))
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(5, 5));
}

void TestDesktop::pasteWithEmptyClipboard_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+V") << "Ctrl+V";
    QTest::newRow("Shift+Insert") << "Shift+Insert";
    QTest::newRow("middle click") << "middle click";
}

void TestDesktop::pasteWithEmptyClipboard()
{
    QFETCH(QString, how);
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());
    Editor &editor = m_app->active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab|cd")));
    paste(how == QLatin1String("middle click") ? EditorSurface(active()) : text1(), how);
    QCOMPARE(editor.text(), QStringLiteral("abcd"));
}

void TestDesktop::pasteAfterOwnerQuit()
{
    QProcess owner;
    owner.start(QCoreApplication::applicationDirPath() + QStringLiteral("/clipowner"),
                {QStringLiteral("XY")});
    QVERIFY(owner.waitForReadyRead(10000));
    Editor &editor = m_app->active()->editor();
    QVERIFY(SetMarked(editor, QStringLiteral("ab|cd")));
    // The clipboard learns of its new owner through the event loop.
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasText());
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Marked(editor), QStringLiteral("abXY|cd"));

    owner.closeWriteChannel();
    QVERIFY(owner.waitForFinished(10000));
    QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(text1(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(Marked(editor), QStringLiteral("abXY|cd"));
}

void TestDesktop::windowTitlesAreExact()
{
    // What the window manager is given, read back from the X server.
    auto xTitle = [](const QWidget *window) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window->winId()),
                     QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
        xprop.waitForFinished(10000);
        return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    };
    QTRY_COMPARE(xTitle(m_app->frame.get()),
                 QStringLiteral("_NET_WM_NAME = \"Tagrelle for Windows 95\""));
}

void TestDesktop::menuBarFitsTheFrame()
{
    // At the frame's first size every menu of a document window shows, Window and Help too.
    const QMenuBar *bar = m_app->frame->menuBar();
    const QList<QAction *> menus = bar->actions();
    QCOMPARE(menus.last()->text(), QStringLiteral("&Help"));
    for (QAction *menu : menus) {
        const QRect place = bar->actionGeometry(menu);
        QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(menu->text()));
    }
    const auto *overflow = bar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!overflow || overflow->isHidden());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
