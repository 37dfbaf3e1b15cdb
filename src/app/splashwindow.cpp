/*
 * Shows a fixed-size, frameless window with a tiled background, two captions, a logo and four grey
 * edges, and ends itself by a timer. The constructor lays everything out and starts the timer;
 * timerFired hides the window and emits finished, on which the owner goes on. Measures are mostly
 * in twips, 1440 to the inch, and turned into pixels as they are used.
 */
#include "app/splashwindow.h"

#include "app/captions.h"
#include "platform/centerform.h"
#include "platform/twips.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int kEdgePx = 3;
// At 96 dots per inch a pixel is 15 twips, which makes the tile 65 pixels wide.
constexpr int kTileTwips = 975;
constexpr int kLogoPx = 96;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QColor &colour,
                  double points, QRect twipRect)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Lets the tiled background drawn by the window show behind the text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(
        twips::toPixels(twipRect.x(), twipRect.y(), twipRect.width(), twipRect.height()));
    return label;
}

} // namespace

void TileSplashBackground(QPainter &painter, const QPixmap &tile, QSize area)
{
    const int w = tile.width();
    const int h = tile.height();
    // A pixmap that failed to load has size 0, and the loops below would then never advance.
    if (w <= 0 || h <= 0)
        return;
    // The bound is included: a 130 pixel wide area with a 65 pixel tile draws at 0, 65 and 130,
    // the last falling outside and being clipped.
    for (int y = 0; y <= area.height(); y += h) {
        for (int x = 0; x <= area.width(); x += w)
            painter.drawPixmap(x, y, tile);
    }
}

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmsplash"));
    setWindowTitle(QString::fromLatin1(kProgramCaption));
    // Has to come before the edges are worked out, as they read width() and height().
    setFixedSize(twips::toPixels(QSize(6510, 5190)));
    setAutoFillBackground(false);

    const int tilePx = twips::toPixelsX(kTileTwips);
    m_tile = QIcon(QStringLiteral(":/splash/tile.svg")).pixmap(QSize(tilePx, tilePx));

    makeLabel(this, "Label1", QString::fromLatin1(kProgramCaption), Qt::yellow, 27.75,
              QRect(840, 840, 4935, 2055));
    makeLabel(this, "Label2", tr("by the quelm authors"), Qt::green, 24,
              QRect(480, 4440, 6135, 615));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Picture1"));
    logo->setPixmap(QIcon(QStringLiteral(":/splash/logo.svg")).pixmap(QSize(kLogoPx, kLogoPx)));
    logo->setAttribute(Qt::WA_TranslucentBackground);
    logo->move(twips::toPixels(QPoint(1080, 2880)));
    // Sizes the label to its pixmap, so the pixmap must be set first.
    logo->adjustSize();
    logo->setAccessibleName(tr("quelm logo"));

    // The four grey edges: right, left, bottom, top.
    const QRect edges[] = {
        QRect(width() - kEdgePx, 0, kEdgePx, height()),
        QRect(0, 0, kEdgePx, height()),
        QRect(0, height() - kEdgePx, width(), kEdgePx),
        QRect(0, 0, width(), kEdgePx),
    };
    for (int i = 0; i < 4; ++i) {
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(i));
        line->setGeometry(edges[i]);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        line->setPalette(palette);
    }

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::timerFired);
    // The time runs from construction, not from the moment the window is shown.
    m_timer->start(kShowMs);
    CenterForm(this);
}

void SplashWindow::timerFired()
{
    // As a public slot this can be called before the time is up; stopping the timer keeps it from
    // firing a second finished().
    m_timer->stop();
    hide();
    Q_EMIT finished();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black shows wherever the tile is transparent, or everywhere if it could not be loaded.
    painter.fillRect(rect(), Qt::black);
    TileSplashBackground(painter, m_tile, size());
}
