#include "scene/CollisionStep.h"

#include "scene/Failure.h"
#include "scene/Scene.h"

namespace {

void RecordContact(Scene& scene)
{
    scene.collided = true;
    scene.reported = false;
    scene.hit1X = scene.x1;
    scene.hit1Y = scene.y1;
    scene.hit2X = scene.x2;
    scene.hit2Y = scene.y2;
}

// The unit normal from ball 1's centre to ball 2's at the instant of contact, and the
// tangent a quarter turn counter-clockwise from it.
bool FindFrame(Scene& scene)
{
    const Num R = Num(scene.r1) + Num(scene.r2);
    const Num impact = scene.impact;
    // nx = sqrt(R^2 - impact^2) / R
    bool stored = Store(scene.nx, Sqrt(R * R - impact * impact) / R);
    // ny = -impact / R
    stored &= Store(scene.ny, -impact / R);
    // (tx, ty) = (-ny, nx)
    stored &= Store(scene.tx, -Num(scene.ny));
    stored &= Store(scene.ty, Num(scene.nx));
    return stored;
}

// Each velocity split into its normal and tangential components.
bool SplitVelocities(Scene& scene)
{
    const Num nx = scene.nx, ny = scene.ny, tx = scene.tx, ty = scene.ty;
    // v1n = n . v1, v1t = t . v1
    bool stored = Store(scene.v1n, nx * Num(scene.v1x) + ny * Num(scene.v1y));
    stored &= Store(scene.v1t, tx * Num(scene.v1x) + ty * Num(scene.v1y));
    // v2n = n . v2, v2t = t . v2
    stored &= Store(scene.v2n, nx * Num(scene.v2x) + ny * Num(scene.v2y));
    stored &= Store(scene.v2t, tx * Num(scene.v2x) + ty * Num(scene.v2y));
    return stored;
}

// The one-dimensional elastic collision of the normal components.
bool ExchangeNormalComponents(Scene& scene)
{
    const Num m1 = scene.m1, m2 = scene.m2;
    const Num v1n = scene.v1n, v2n = scene.v2n;
    // v1n' = (m1 - m2) v1n / (m1 + m2) + 2 m2 v2n / (m1 + m2)
    bool stored = Store(scene.v1nAfter, (m1 - m2) * v1n / (m1 + m2) + Num(2) * m2 * v2n / (m1 + m2));
    // v2n' = (m2 - m1) v2n / (m1 + m2) + 2 m1 v1n / (m1 + m2)
    stored &= Store(scene.v2nAfter, (m2 - m1) * v2n / (m1 + m2) + Num(2) * m1 * v1n / (m1 + m2));
    return stored;
}

// The velocities put back together from the new normal and the unchanged tangential parts.
void RebuildVelocities(Scene& scene)
{
    const Num nx = scene.nx, ny = scene.ny, tx = scene.tx, ty = scene.ty;
    // v1 = v1n' n + v1t t
    Store(scene.v1x, Num(scene.v1nAfter) * nx + Num(scene.v1t) * tx);
    Store(scene.v1y, Num(scene.v1nAfter) * ny + Num(scene.v1t) * ty);
    // v2 = v2n' n + v2t t
    Store(scene.v2x, Num(scene.v2nAfter) * nx + Num(scene.v2t) * tx);
    Store(scene.v2y, Num(scene.v2nAfter) * ny + Num(scene.v2t) * ty);
}

}  // namespace

void CollisionStep(Scene& scene)
{
    RecordContact(scene);
    const bool framed = FindFrame(scene);
    scene.componentsComputed = SplitVelocities(scene) && framed;
    scene.exchangeComputed = ExchangeNormalComponents(scene) && scene.componentsComputed;
    RebuildVelocities(scene);
}
