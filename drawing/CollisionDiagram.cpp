#include "drawing/CollisionDiagram.h"

#include "drawing/DrawArrow.h"
#include "drawing/DrawFailed.h"
#include "drawing/DrawingArea.h"
#include "drawing/Palette.h"
#include "scene/Scene.h"

namespace {

constexpr double kAxisReach = 200;  // how far both axes reach forward from C
constexpr double kAxisBack = 3;     // the axes start this many radii behind C

// The frame of the collision and the centre the diagram is drawn at.
struct Frame {
    ScenePoint c;
    ScenePoint n;
    ScenePoint t;
};

// The grey axes: normal from C − 3·r1·n to C + 200·n, tangent from C − 3·r2·t to C + 200·t.
void DrawAxes(const Scene& scene, const Frame& f, DrawingArea& area)
{
    DrawLine(area, f.c - Num(kAxisBack * static_cast<double>(scene.r1)) * f.n, f.c + Num(kAxisReach) * f.n, kGrey);
    DrawLine(area, f.c - Num(kAxisBack * static_cast<double>(scene.r2)) * f.t, f.c + Num(kAxisReach) * f.t, kGrey);
}

// Both velocities before the collision, along the x axis.
void DrawVelocitiesBefore(const Scene& scene, const Frame& f, DrawingArea& area)
{
    const ScenePoint alongX = f.c + ScenePoint{10, 0};
    DrawArrow(area, f.c, scene.v1, alongX, kMagenta);
    DrawArrow(area, f.c, scene.v2, alongX, kBlue);
}

// The components before; one tangential arrow per ball serves before and after.
void DrawComponentsBefore(const Scene& scene, const Frame& f, DrawingArea& area)
{
    DrawArrow(area, f.c, scene.v1n, f.c + f.n, kMagenta);
    DrawArrow(area, f.c, scene.v1t, f.c + f.t, kMagenta);
    DrawArrow(area, f.c, scene.v2n, f.c + f.n, kBlue);
    DrawArrow(area, f.c, scene.v2t, f.c + f.t, kBlue);
}

// Lines from the tip of each velocity before to the tips of its two components.
void DrawProjectionsBefore(const Scene& scene, const Frame& f, DrawingArea& area)
{
    const ScenePoint tip1 = f.c + ScenePoint{scene.v1, 0};
    const ScenePoint tip2 = f.c + ScenePoint{scene.v2, 0};
    DrawLine(area, tip1, f.c + Num(scene.v1n) * f.n, kGrey);
    DrawLine(area, tip1, f.c + Num(scene.v1t) * f.t, kGrey);
    DrawLine(area, tip2, f.c + Num(scene.v2n) * f.n, kGrey);
    DrawLine(area, tip2, f.c + Num(scene.v2t) * f.t, kGrey);
}

// Lines from the tip of each velocity after to its tangential tip and its normal tip after.
void DrawProjectionsAfter(const Scene& scene, const Frame& f, DrawingArea& area)
{
    const ScenePoint tip1 = f.c + ScenePoint{scene.v1x, scene.v1y};
    const ScenePoint tip2 = f.c + ScenePoint{scene.v2x, scene.v2y};
    DrawLine(area, tip1, f.c + Num(scene.v1t) * f.t, kGrey);
    DrawLine(area, tip1, f.c + Num(scene.v1nAfter) * f.n, kGrey);
    DrawLine(area, tip2, f.c + Num(scene.v2t) * f.t, kGrey);
    DrawLine(area, tip2, f.c + Num(scene.v2nAfter) * f.n, kGrey);
}

void DrawNormalComponentsAfter(const Scene& scene, const Frame& f, DrawingArea& area)
{
    DrawArrow(area, f.c, scene.v1nAfter, f.c + f.n, kMagenta);
    DrawArrow(area, f.c, scene.v2nAfter, f.c + f.n, kBlue);
}

// An after arrow takes the velocity as its direction and its magnitude as its length, so a
// ball at rest has none.
void DrawVelocityAfter(const Frame& f, Num vx, Num vy, Rgb colour, DrawingArea& area)
{
    // |v| = √(vx² + vy²)
    const Num speed = Sqrt(vx * vx + vy * vy);
    DrawArrow(area, f.c, speed, f.c + ScenePoint{vx, vy}, colour);
}

}  // namespace

ScenePoint DiagramCentre(const Scene& scene)
{
    // C = ((hit1X + hit2X) / 2, (hit1Y + hit2Y) / 2), in single precision
    const Num cx = (Num(scene.hit1X) + Num(scene.hit2X)) / Num(2);
    const Num cy = (Num(scene.hit1Y) + Num(scene.hit2Y)) / Num(2);
    return ScenePoint{Need(cx), Need(cy)};
}

ScenePoint DrawCollisionDiagram(const Scene& scene, DrawingArea& area)
{
    const Frame f{DiagramCentre(scene), ScenePoint{scene.nx, scene.ny}, ScenePoint{scene.tx, scene.ty}};
    DrawAxes(scene, f, area);
    area.SetLineWidth(2);
    DrawVelocitiesBefore(scene, f, area);
    area.SetLineStyle(LineStyle::Dotted);
    area.SetLineWidth(1);
    DrawComponentsBefore(scene, f, area);
    DrawProjectionsBefore(scene, f, area);
    DrawProjectionsAfter(scene, f, area);
    DrawNormalComponentsAfter(scene, f, area);
    area.SetLineStyle(LineStyle::Solid);
    area.SetLineWidth(2);
    DrawVelocityAfter(f, scene.v1x, scene.v1y, kMagenta, area);
    DrawVelocityAfter(f, scene.v2x, scene.v2y, kBlue, area);
    area.SetLineWidth(1);
    return f.c;
}
