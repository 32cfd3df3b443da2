#pragma once

#include "drawing/DrawingArea.h"

// One vector: a shaft from the start along the line towards the direction point, signed
// length (negative points away from the direction point), and a head of 13 cross strokes.
// Nothing is drawn for |length| < 0.01. Throws DrawFailed when the direction cannot be
// formed or a point does not fit single precision.
void DrawArrow(DrawingArea& area, double startX, double startY, double length, double directionX, double directionY,
               Rgb colour);
