/*
 * Asks the desktop's settings portal over the session bus for light or dark and sets the
 * application's palette to match. The answer to the first question and each later change signal
 * take the same path: the value is unwrapped to a scheme or to nothing, and Apply picks a palette
 * and sets it on the application. The palette found at the start is shared state, kept in a
 * function's static; it has to be captured before the first palette is set, since every later
 * choice is measured against it. PortalColourScheme asks the same question but waits for the
 * answer and changes nothing.
 */
#include "platform/colourscheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QStyle>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColourSchemeKey = QStringLiteral("color-scheme");

// The portal's values: 0 no preference, 1 dark, 2 light.
std::optional<ColourScheme> SchemeOf(const QVariant &value)
{
    QVariant plain = value;
    // Read answers a variant inside a variant (older portals) or a variant.
    while (plain.canConvert<QDBusVariant>() && plain.userType() == qMetaTypeId<QDBusVariant>())
        plain = plain.value<QDBusVariant>().variant();
    // A value that is no number counts as no preference, just like 0 or a number above 2.
    bool ok = false;
    const uint preference = plain.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    if (preference == 1)
        return ColourScheme::Dark;
    if (preference == 2)
        return ColourScheme::Light;
    return std::nullopt;
}

// The palette the program started with: the desktop's own, through its platform theme and style.
const QPalette &DesktopPalette()
{
    // Filled on the first call and never again. Were that call to come after a palette had been
    // applied, the program's own palette would be taken for the desktop's, and there would be no
    // way back to the real one.
    static const QPalette palette = QApplication::palette();
    return palette;
}

void Apply(std::optional<ColourScheme> wanted)
{
    const QPalette &own = DesktopPalette();
    // With no preference the scheme is taken from the starting palette itself, so PaletteFor finds
    // a match and hands that palette back unchanged.
    const ColourScheme scheme = wanted.value_or(IsDark(own) ? ColourScheme::Dark
                                                            : ColourScheme::Light);
    QApplication::setPalette(PaletteFor(scheme, own));
}

// Receives the portal's SettingChanged signal.
class PortalWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public Q_SLOTS:
    // The connection in FollowDesktopColourScheme names this slot and its argument types in a
    // string, so a change of either must be made there too, or connecting fails at run time. The
    // signal also reports other settings, hence the test. A change to no preference brings the
    // starting palette back.
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
    {
        if (group == kAppearance && key == kColourSchemeKey)
            Apply(SchemeOf(value.variant()));
    }
};

} // namespace

bool IsDark(const QPalette &palette)
{
    // Lightness runs from 0 to 255. The dark palette's window grey of 53 falls below the middle
    // and counts as dark, the light fallback's 239 does not.
    return palette.color(QPalette::Window).lightness() < 128;
}

namespace {

QDBusMessage ReadColourScheme()
{
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettings,
                                                       QStringLiteral("Read"));
    read << kAppearance << kColourSchemeKey;
    return read;
}

// An error reply, which is also what a timeout gives, and a reply without arguments both count as
// no preference.
std::optional<ColourScheme> SchemeOfAnswer(const QDBusMessage &answer)
{
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return std::nullopt;
    return SchemeOf(answer.arguments().constFirst());
}

// A portal answers at once; a desktop without one must not hold anything up.
constexpr int kPortalTimeoutMs = 500;

} // namespace

std::optional<ColourScheme> PortalColourScheme()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    // Blocks the calling thread until the reply comes or the timeout has passed.
    return SchemeOfAnswer(bus.call(ReadColourScheme(), QDBus::Block, kPortalTimeoutMs));
}

QPalette PaletteFor(ColourScheme scheme, const QPalette &own)
{
    // Both sides are truth values: dark wanted and own dark, or light wanted and own light, keep
    // the desktop's colours untouched.
    if ((scheme == ColourScheme::Dark) == IsDark(own))
        return own;
    if (scheme == ColourScheme::Light) {
        const QPalette standard = QApplication::style()->standardPalette();
        // The style's standard palette can be dark as well; then Qt derives a whole light palette
        // from one light grey button colour.
        return IsDark(standard) ? QPalette(QColor(239, 239, 239)) : standard;
    }
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor muted(130, 130, 130);
    const QColor highlight(42, 130, 218);
    // Active and inactive windows get the same colours, so nothing changes shade when a window
    // loses the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::ToolTipBase, base);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, muted);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::BrightText, Qt::white);
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(group, QPalette::Mid, QColor(45, 45, 45));
        dark.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        dark.setColor(group, QPalette::Shadow, Qt::black);
        dark.setColor(group, QPalette::Highlight, highlight);
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::Link, QColor(110, 170, 255));
        dark.setColor(group, QPalette::LinkVisited, QColor(180, 140, 255));
    }
    // These roles look the same when disabled. They are copied from the active group, so this must
    // run after the loop above has filled it.
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
          QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow,
          QPalette::ToolTipBase, QPalette::ToolTipText, QPalette::BrightText, QPalette::Link,
          QPalette::LinkVisited}) {
        dark.setColor(QPalette::Disabled, role, dark.color(QPalette::Active, role));
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText,
          QPalette::HighlightedText}) {
        dark.setColor(QPalette::Disabled, role, muted);
    }
    // A disabled selection is grey instead of blue, which is why Highlight is missing from the
    // copied roles.
    dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    return dark;
}

void FollowDesktopColourScheme(QObject *owner)
{
    DesktopPalette(); // as it is before any scheme is applied
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Asked without waiting: the start goes on, and the answer is applied when it comes (long
    // before the splash window is gone).
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(ReadColourScheme(), kPortalTimeoutMs),
                                               owner);
    // The watcher is its own context and a child of owner, so if owner goes before the answer
    // comes, the handler never runs. Without an answer in time it still runs, with an error, and
    // applies the starting palette.
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, answer,
                     [](QDBusPendingCallWatcher *call) {
                         Apply(SchemeOfAnswer(call->reply()));
                         call->deleteLater();
                     });
    // The slot's argument types are matched by name: QDBusVariant's must be known before the
    // connection is made, else Qt 6.4 refuses it (nothing else may have used the type yet).
    qRegisterMetaType<QDBusVariant>();
    // As a child of owner it is deleted with it, and that ends the connection to the signal.
    auto *watcher = new PortalWatcher(owner);
    if (!QDBusConnection::sessionBus().connect(
            kPortalService, kPortalPath, kSettings, QStringLiteral("SettingChanged"), watcher,
            SLOT(settingChanged(QString, QString, QDBusVariant))))
        qWarning("quelm: the desktop's changes of light and dark cannot be followed: %s",
                 qPrintable(QDBusConnection::sessionBus().lastError().message()));
}

#include "colourscheme.moc"
