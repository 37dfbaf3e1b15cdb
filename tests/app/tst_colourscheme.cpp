// Light and dark as the desktop asks through its settings portal, here a portal of the test's
// own on a session bus of its own: the palette, the text's colours and the tool palettes'
// grey follow it, also when it changes while the program runs.
#include "app/application.h"
#include "app/commands.h"
#include "app/mdiform1.h"
#include "app/texteditfrm.h"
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
#include <QThread>

// The settings portal as the desktop's runs it, holding one preference.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    std::atomic<uint> scheme = 0;

public Q_SLOTS:
    // As portals before version 2 answer: the value in a variant in a variant.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        if (group != QLatin1String("org.freedesktop.appearance")
            || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(uint(scheme))));
    }
};

class TestColourScheme final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void portalPreference_data();
    void portalPreference();
    void windowsFollowThePortal();

private:
    void tell(uint scheme);
    QColor textBackground() const;
    QThread m_portalThread;
    FakePortal *m_portal = nullptr;
};

void TestColourScheme::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    QVERIFY(!PortalColourScheme()); // no portal yet
    // The portal answers on a connection and a thread of its own, as another program would.
    QDBusConnection portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                              QStringLiteral("portal"));
    m_portal = new FakePortal;
    m_portal->moveToThread(&m_portalThread);
    m_portalThread.start();
    QVERIFY(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
}

void TestColourScheme::cleanupTestCase()
{
    m_portalThread.quit();
    m_portalThread.wait();
    delete m_portal;
}

// The portal's signal that a setting changed.
void TestColourScheme::tell(uint scheme)
{
    m_portal->scheme = scheme;
    QDBusMessage changed = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
            << QVariant::fromValue(QDBusVariant(scheme));
    QVERIFY(QDBusConnection(QStringLiteral("portal")).send(changed));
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
    m_portal->scheme = value;
    const std::optional<ColourScheme> read = PortalColourScheme();
    QCOMPARE(read ? int(*read) : -1, scheme);
}

// Dark from the start: the windows, the text and its highlighting, the tool palettes without
// their light grey; light again when the portal says so, all without a new start.
void TestColourScheme::windowsFollowThePortal()
{
    m_portal->scheme = 1;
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

    tell(2);
    QTRY_VERIFY(!IsDark(QApplication::palette()));
    QTRY_VERIFY(textBackground().lightness() >= 128);
    QTRY_COMPARE(ground->background().color(), QApplication::palette().color(QPalette::Dark));
    QTRY_COMPARE(tool->palette().color(QPalette::Window), QColor(192, 192, 192));
    tell(1);
    QTRY_VERIFY(IsDark(tool->palette()));
    QTRY_VERIFY(textBackground().lightness() < 128);
    tool->close();
}

QTEST_MAIN(TestColourScheme)
#include "tst_colourscheme.moc"
