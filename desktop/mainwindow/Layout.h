#pragma once

#include <QFont>
#include <QRect>

// The windows are laid out in twips; 15 twips are one device-independent pixel, and Qt
// scales pixels for high-DPI screens by itself.
inline constexpr int kTwipsPerPixel = 15;

// A length in twips as device-independent pixels.
int Pixels(int twips);

// A rectangle given in twips (left, top, width, height) as device-independent pixels.
QRect TwipsRect(int left, int top, int width, int height);

// Arial in the given point size (fontconfig serves Liberation Sans for it).
QFont Arial(double points, bool bold);
