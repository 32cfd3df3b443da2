#pragma once

#include "drawing/DrawFailed.h"
#include "drawing/DrawingArea.h"
#include "scene/Failure.h"

// A point of the scene computed in double under the failure rule: a coordinate that
// failed has no value.
struct ScenePoint {
    Num x;
    Num y;

    friend ScenePoint operator+(ScenePoint a, ScenePoint b) { return {a.x + b.x, a.y + b.y}; }
    friend ScenePoint operator-(ScenePoint a, ScenePoint b) { return {a.x - b.x, a.y - b.y}; }
    friend ScenePoint operator*(Num k, ScenePoint a) { return {k * a.x, k * a.y}; }
};

// A line between two computed points, handed to the area in single precision. Throws
// DrawFailed when a coordinate failed or does not fit single precision.
inline void DrawLine(DrawingArea& area, ScenePoint from, ScenePoint to, Rgb colour)
{
    const float x1 = Need(from.x);
    const float y1 = Need(from.y);
    const float x2 = Need(to.x);
    const float y2 = Need(to.y);
    area.Line(x1, y1, x2, y2, colour);
}
