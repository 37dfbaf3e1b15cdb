/*
 * Converts between twips and pixels, each axis by its own resolution, multiplying by dots per inch
 * over 1440 or by the inverse.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace twips {
namespace {

constexpr double kFallbackDpi = 96.0;

double dpi(Qt::Orientation orientation)
{
    // There may be no primary screen, and the resolution is a divisor in fromPixelsX and
    // fromPixelsY, so it must not come out as 0.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return kFallbackDpi;
    const double value = orientation == Qt::Horizontal ? screen->logicalDotsPerInchX()
                                                       : screen->logicalDotsPerInchY();
    return value > 0 ? value : kFallbackDpi;
}

int scale(double value, double factor)
{
    return int(std::lround(value * factor));
}

} // namespace

int toPixelsX(int t)
{
    return scale(t, dpi(Qt::Horizontal) / kPerInch);
}
int toPixelsY(int t)
{
    return scale(t, dpi(Qt::Vertical) / kPerInch);
}
int fromPixelsX(int p)
{
    return scale(p, kPerInch / dpi(Qt::Horizontal));
}
int fromPixelsY(int p)
{
    return scale(p, kPerInch / dpi(Qt::Vertical));
}

QRect toPixels(int left, int top, int width, int height)
{
    // Width is rounded apart from left: at 96 dpi, 8 and 8 twips give 1 and 1 pixels, though 16
    // twips give 1.
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

QSize toPixels(QSize s)
{
    return QSize(toPixelsX(s.width()), toPixelsY(s.height()));
}
QPoint toPixels(QPoint p)
{
    return QPoint(toPixelsX(p.x()), toPixelsY(p.y()));
}

} // namespace twips
