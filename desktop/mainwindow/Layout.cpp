/*
 * Converts twips to device-independent pixels, rounding each of a rectangle's four values on its
 * own, so 9585 twips give 639 pixels, and makes Arial fonts.
 */
#include "desktop/mainwindow/Layout.h"

#include <cmath>

int Pixels(int twips)
{
    // pixels = twips / 15, to the nearest pixel
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect TwipsRect(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

QFont Arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
