#include "problem/ProblemRules.h"

#include "scene/Scene.h"

namespace {

// A working value held in single precision: v rounded to float, or without a value when v
// failed or does not fit.
Num Single(Num v)
{
    float held = 0;
    return Store(held, v) ? Num(held) : Num();
}

// Distance from (x0, y0) to (x1, y1).
Num Distance(Num x0, Num y0, Num x1, Num y1)
{
    const Num dx = x1 - x0;
    const Num dy = y1 - y0;
    // d = sqrt(dx^2 + dy^2)
    return Sqrt(dx * dx + dy * dy);
}

// The hole's tolerance: P closer than this to the hole's centre means a pass.
constexpr double kPassTolerance = 5;

}  // namespace

void PredictPass(Scene& scene, bool& passThrough)
{
    const Num sum = Num(scene.r1) + Num(scene.r2);
    const Num impact(scene.impact);
    // nx = sqrt((r1 + r2)^2 - impact^2) / (r1 + r2)
    Store(scene.nx, Sqrt(sum * sum - impact * impact) / sum);
    // ny = -impact / (r1 + r2)
    Store(scene.ny, -impact / sum);

    // P = arc centre + arcR (nx, ny): where ball 2's centre will cross the circle
    const Num px = Single(Num(scene.arcX) + Num(scene.arcR) * Num(scene.nx));
    const Num py = Single(Num(scene.arcY) + Num(scene.arcR) * Num(scene.ny));

    if (Holds(Distance(px, py, Num(scene.holeX), Num(scene.holeY)) < Num(kPassTolerance))) passThrough = true;
}

void TargetBounce(Scene& scene, Num& lastT)
{
    // (dx, dy) = target centre - ball 1's centre, in single precision
    const Num dx = Single(Num(scene.targetX) - Num(scene.x1));
    const Num dy = Single(Num(scene.targetY) - Num(scene.y1));
    // dist = sqrt(dx^2 + dy^2)
    const Num dist = Sqrt(dx * dx + dy * dy);
    if (!Holds(dist < Num(scene.r1) + Num(scene.targetR))) return;

    // u = (dx, dy) / dist; without a value when ball 1's centre is on the target's centre
    const Num ux = dx / dist;
    const Num uy = dy / dist;
    const Num v1x(scene.v1x);
    const Num v1y(scene.v1y);
    // c = ux v1y - uy v1x
    const Num c = ux * v1y - uy * v1x;
    // p: the unit tangent along which ball 1's velocity has a component of zero or more
    const bool turnLeft = Holds(c >= Num(0));
    const Num px = turnLeft ? -uy : uy;
    const Num py = turnLeft ? ux : -ux;
    // s = v1x ux + v1y uy
    const Num s = v1x * ux + v1y * uy;
    // T = sqrt(v1^2 - s^2), from the entered speed; kept from the last bounce when it fails
    const Num v1(scene.v1);
    Assign(lastT, Sqrt(v1 * v1 - s * s));
    const Num t(lastT.ValueOr(0));
    // v1 = -s u + T p
    Store(scene.v1x, -s * ux + t * px);
    Store(scene.v1y, -s * uy + t * py);
}

bool WallStop(const Scene& scene, bool passThrough)
{
    if (passThrough) return false;
    // D = distance of ball 2's centre from the circle's centre
    const Num d = Distance(Num(scene.arcX), Num(scene.arcY), Num(scene.x2), Num(scene.y2));
    return Holds(Abs(Num(scene.arcR) - d) <= Num(scene.r2));
}
