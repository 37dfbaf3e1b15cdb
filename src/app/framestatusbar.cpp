/*
 * Shows the time, the date and the keyboard state in six panels that one function, refresh, brings
 * up to date. It runs once at construction, then on each timer tick, and shortly after a lock key
 * or Insert is released anywhere in the application. The insert state is not stored here but asked
 * from the callback each time.
 */
#include "app/framestatusbar.h"

#include "platform/keystate.h"
#include "platform/twips.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTimer>

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch 6000 twips are 400 pixels and 600 twips are 40.
constexpr int kTextPanelTwips = 6000;
constexpr int kKeyPanelTwips = 600;
constexpr int kRefreshMs = 1000;

void showKey(QLabel *panel, std::optional<bool> on)
{
    // A lock key whose state cannot be read shows as off.
    panel->setEnabled(on.value_or(false));
}

} // namespace

FrameStatusBar::FrameStatusBar(std::function<bool()> insertMode, QWidget *parent)
    : QStatusBar(parent)
    , m_insertMode(std::move(insertMode))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    const char *names[] = {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"};
    for (const char *name : names) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        // The list order fixes what each index means here and in refresh, and panel() counts the
        // same labels from 1.
        m_panels << label;
    }
    m_panels[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_panels[0]->setMinimumWidth(twips::toPixelsX(kTextPanelTwips));
    m_panels[3]->setText(QStringLiteral("CAPS"));
    m_panels[4]->setText(QStringLiteral("NUM"));
    m_panels[5]->setText(QStringLiteral("INS"));
    for (int i = 3; i < 6; ++i)
        m_panels[i]->setMinimumWidth(twips::toPixelsX(kKeyPanelTwips));
    // Screen readers read a panel as it shows; what it stands for is its description.
    m_panels[1]->setAccessibleDescription(tr("Time"));
    m_panels[2]->setAccessibleDescription(tr("Date"));
    m_panels[3]->setAccessibleDescription(tr("Caps Lock"));
    m_panels[4]->setAccessibleDescription(tr("Num Lock"));
    m_panels[5]->setAccessibleDescription(tr("Insert mode"));

    addWidget(m_panels[0]);
    for (int i = 1; i < 6; ++i) {
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Permanent widgets sit at the right and are not covered by temporary status messages,
        // unlike the first panel.
        addPermanentWidget(m_panels[i]);
    }

    connect(m_timer, &QTimer::timeout, this, &FrameStatusBar::refresh);
    m_timer->start(kRefreshMs);
    // Filtering at the application catches keys whichever widget has the focus. Qt drops the
    // filter when this object is destroyed.
    qApp->installEventFilter(this);
    refresh();
}

QLabel *FrameStatusBar::panel(int number) const
{
    // A number outside 1 to 6 gives null.
    return m_panels.value(number - 1);
}

void FrameStatusBar::refresh()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_panels[1]->setText(locale.toString(now.time(), QLocale::ShortFormat));
    m_panels[2]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    showKey(m_panels[3], keystate::capsLock());
    showKey(m_panels[4], keystate::numLock());
    // Without a callback the panel shows INS.
    const bool inserting = m_insertMode ? m_insertMode() : true;
    m_panels[5]->setText(inserting ? QStringLiteral("INS") : QStringLiteral("OVR"));
}

bool FrameStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The zero timer puts the refresh off until the event loop runs again, after the key has
        // been handled, so that the new state is read.
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_Insert)
            QTimer::singleShot(0, this, &FrameStatusBar::refresh);
    }
    // The key is only watched, not consumed.
    return QStatusBar::eventFilter(watched, event);
}
