// Light and dark as the desktop asks through its settings portal, here a portal of the test's
// own (a program of its own) on a session bus of its own: the palette, the text's colours and
// the tool palettes' grey follow it, also when it changes while the program runs.
#include "app/application.h"
#include "app/commands.h"
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "editor/htmlstyler.h"
#include "editor/qsci.h"
#include "palettes/toolpalette.h"
#include "platform/colourscheme.h"
#include "platform/singlewindow.h"

#include "apptest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMdiArea>
#include <QProcess>

class TestColourScheme final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    // First: before anything else of the test's has used the portal's types.
    void windowsFollowThePortal();
    void portalPreference_data();
    void portalPreference();

private:
    // Says a line to the portal ("set N", "tell N") and waits until it is done.
    void say(const QByteArray &line);
    QColor textBackground() const;
    QProcess m_portal;
};

void TestColourScheme::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    QVERIFY(!PortalColourScheme()); // no portal yet
    m_portal.start(QCoreApplication::applicationDirPath() + QStringLiteral("/fakeportal"));
    QVERIFY(m_portal.waitForStarted(10000));
    QByteArray said;
    while (!said.contains("ready\n") && m_portal.waitForReadyRead(10000))
        said += m_portal.readAllStandardOutput();
    QVERIFY2(said.contains("ready\n"), m_portal.readAllStandardError().constData());
}

void TestColourScheme::cleanupTestCase()
{
    m_portal.closeWriteChannel();
    if (!m_portal.waitForFinished(5000))
        m_portal.kill();
}

void TestColourScheme::say(const QByteArray &line)
{
    QVERIFY(m_portal.write(line + '\n') == line.size() + 1);
    QByteArray said;
    while (!said.contains("done\n") && m_portal.waitForReadyRead(10000))
        said += m_portal.readAllStandardOutput();
    QVERIFY(said.contains("done\n"));
}

QColor TestColourScheme::textBackground() const
{
    auto *view = qobject_cast<QsciScintillaBase *>(active()->editor().widget());
    const long bgr = view->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK,
                                         QsciScintillaBase::STYLE_DEFAULT);
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

void TestColourScheme::portalPreference_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<int>("scheme"); // -1: none
    QTest::newRow("no preference") << 0u << -1;
    QTest::newRow("dark") << 1u << int(ColourScheme::Dark);
    QTest::newRow("light") << 2u << int(ColourScheme::Light);
}

void TestColourScheme::portalPreference()
{
    QFETCH(uint, value);
    QFETCH(int, scheme);
    say("set " + QByteArray::number(value));
    const std::optional<ColourScheme> read = PortalColourScheme();
    QCOMPARE(read ? int(*read) : -1, scheme);
}

// Dark from the start: the windows, the text and its highlighting, the tool palettes without
// their light grey; light again when the portal says so, all without a new start.
void TestColourScheme::windowsFollowThePortal()
{
    say("set 1");
    FollowDesktopColourScheme(this);
    QTRY_VERIFY(IsDark(QApplication::palette()));
    QTRY_VERIFY(IsDark(m_frame->palette()));
    QTRY_VERIFY(textBackground().lightness() < 128);
    auto *ground = m_frame->findChild<QMdiArea *>(QStringLiteral("MDIArea"));
    QTRY_COMPARE(ground->background().color(), QApplication::palette().color(QPalette::Dark));
    RunCommand(Command::TablePalette, {*m_frame, m_frame});
    auto *tool = qobject_cast<ToolPalette *>(singlewindow::find(QStringLiteral("frmtabletool")));
    QVERIFY(tool);
    QVERIFY(IsDark(tool->palette()));
    // For a look by eye: the frame and the palette, where QUELM_PICTURES says.
    if (const QString folder = qEnvironmentVariable("QUELM_PICTURES"); !folder.isEmpty()) {
        active()->editor().setText(
            QStringLiteral("<!-- a page -->\n<P ALIGN=CENTER>Some <B>bold</B> &amp; <A "
                           "HREF=\"x.htm\">a link</A>"));
        QVERIFY(m_frame->grab().save(QDir(folder).filePath(QStringLiteral("dark-frame.png"))));
        QVERIFY(tool->grab().save(QDir(folder).filePath(QStringLiteral("dark-palette.png"))));
    }

    say("tell 2");
    QTRY_VERIFY(!IsDark(QApplication::palette()));
    QTRY_VERIFY(textBackground().lightness() >= 128);
    QTRY_COMPARE(ground->background().color(), QApplication::palette().color(QPalette::Dark));
    QTRY_COMPARE(tool->palette().color(QPalette::Window), QColor(192, 192, 192));
    say("tell 1");
    QTRY_VERIFY(IsDark(tool->palette()));
    QTRY_VERIFY(textBackground().lightness() < 128);
    tool->close();
}

QTEST_MAIN(TestColourScheme)
#include "tst_colourscheme.moc"
