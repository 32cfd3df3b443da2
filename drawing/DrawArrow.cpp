#include "drawing/DrawArrow.h"

#include <array>
#include <cmath>

#include "drawing/DrawFailed.h"
#include "drawing/ScenePoint.h"
#include "scene/Failure.h"

namespace {

constexpr double kShortestLength = 0.01;  // shorter arrows are not drawn
constexpr int kStrokes = 13;              // cross strokes of the head, one scene unit apart

struct Segment {
    float x1, y1, x2, y2;
};

Segment NeedSegment(ScenePoint from, ScenePoint to)
{
    return Segment{Need(from.x), Need(from.y), Need(to.x), Need(to.y)};
}

// The unit vector from the start towards the direction point; DrawFailed when the two
// points coincide (also after rounding) or the distance cannot be computed.
ScenePoint UnitDirection(ScenePoint start, ScenePoint direction)
{
    const ScenePoint d = direction - start;
    // D = √((xd − x0)² + (yd − y0)²)
    const Num distance = Sqrt(d.x * d.x + d.y * d.y);
    // u = (xd − x0, yd − y0) / D
    const ScenePoint u{d.x / distance, d.y / distance};
    NeedValue(u.x);
    NeedValue(u.y);
    return u;
}

// The shaft and the 13 strokes of the head, all computed before anything is drawn, so that
// an arrow that fails draws nothing at all.
std::array<Segment, 1 + kStrokes> ArrowSegments(ScenePoint start, Num length, ScenePoint u)
{
    // s = −1 for a negative length, else +1
    const double sign = length.Value() < 0 ? -1.0 : 1.0;
    // p = (−uy, ux)
    const ScenePoint p{-u.y, u.x};
    std::array<Segment, 1 + kStrokes> segments{};
    // T = start + length · u
    segments[0] = NeedSegment(start, start + length * u);
    for (int i = 0; i < kStrokes; ++i) {
        // Mi = start + (length − s · i) · u
        const ScenePoint centre = start + (length - Num(sign * i)) * u;
        // stroke from Mi + (i / 4) · p to Mi − (i / 4) · p
        const ScenePoint half = Num(i / 4.0) * p;
        segments[static_cast<std::size_t>(1 + i)] = NeedSegment(centre + half, centre - half);
    }
    return segments;
}

}  // namespace

void DrawArrow(DrawingArea& area, double startX, double startY, double length, double directionX, double directionY,
               Rgb colour)
{
    const Num signedLength(length);
    NeedValue(signedLength);  // a length that is not a finite number fails
    if (std::fabs(signedLength.Value()) < kShortestLength) return;
    const ScenePoint start{startX, startY};
    const ScenePoint u = UnitDirection(start, ScenePoint{directionX, directionY});
    for (const Segment& s : ArrowSegments(start, signedLength, u)) area.Line(s.x1, s.y1, s.x2, s.y2, colour);
}
