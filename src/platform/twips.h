#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Sizes and places stored in twips (1440 to the inch) turned into screen pixels and back,
// at the primary screen's logical resolution.
namespace twips {

inline constexpr int kPerInch = 1440;

int toPixelsX(int twips);
int toPixelsY(int twips);
int fromPixelsX(int pixels);
int fromPixelsY(int pixels);

QRect toPixels(int left, int top, int width, int height);
QSize toPixels(QSize twipSize);
QPoint toPixels(QPoint twipPoint);

} // namespace twips
