#pragma once

#include "drawing/DrawFailed.h"
#include "drawing/DrawingArea.h"
#include "drawing/ScenePoint.h"

// One vector: a shaft from the start along the line towards the direction point, signed
// length (negative points away from the direction point), and a head of 13 cross strokes.
// Nothing is drawn for |length| < 0.01. Throws DrawFailed when the direction cannot be
// formed or a point does not fit single precision.
void DrawArrow(DrawingArea& area, double startX, double startY, double length, double directionX, double directionY,
               Rgb colour);

// The same arrow from computed points and length; DrawFailed when one of them failed.
inline void DrawArrow(DrawingArea& area, ScenePoint start, Num length, ScenePoint direction, Rgb colour)
{
    DrawArrow(area, NeedValue(start.x), NeedValue(start.y), NeedValue(length), NeedValue(direction.x),
              NeedValue(direction.y), colour);
}
