#include "scene/Conservation.h"

#include "scene/NumberText.h"
#include "scene/Scene.h"

namespace {

// A value as a single-precision field would hold it; without a value where it does not fit.
Num Single(Num value) { return FitsSingle(value) ? Num(static_cast<float>(value.Value())) : Num(); }

// A velocity in the collision's frame, vn along the normal and vt along the tangent, in x
// and y.
struct Velocity {
    Num x;
    Num y;
};

Velocity InXY(const Scene& scene, float vn, float vt)
{
    // v = vn n + vt t
    return {Single(Num(vn) * Num(scene.nx) + Num(vt) * Num(scene.tx)),
            Single(Num(vn) * Num(scene.ny) + Num(vt) * Num(scene.ty))};
}

// ½ m (vn² + vt²)
Num KineticEnergy(float m, float vn, float vt) { return Num(0.5) * Num(m) * (Num(vn) * Num(vn) + Num(vt) * Num(vt)); }

ConservationRow Row(const Conserved& quantity, const NumberStyle& style)
{
    return {TwoDecimalTextOrDash(quantity.before, style), TwoDecimalTextOrDash(quantity.after, style),
            TwoDecimalTextOrDash(Single(quantity.after - quantity.before), style)};
}

}  // namespace

ConservationValues Conservation(const Scene& scene)
{
    if (scene.problemMode || !scene.collided || !scene.reported) return {};
    const Num m1 = scene.m1, m2 = scene.m2;
    const Velocity before1 = InXY(scene, scene.v1n, scene.v1t);
    const Velocity before2 = InXY(scene, scene.v2n, scene.v2t);
    const Velocity after1 = InXY(scene, scene.v1nAfter, scene.v1t);
    const Velocity after2 = InXY(scene, scene.v2nAfter, scene.v2t);
    ConservationValues values;
    // p = m1 v1 + m2 v2, along x and along y
    values.momentumX = {Single(m1 * before1.x + m2 * before2.x), Single(m1 * after1.x + m2 * after2.x)};
    values.momentumY = {Single(m1 * before1.y + m2 * before2.y), Single(m1 * after1.y + m2 * after2.y)};
    // E = ½ m1 v1² + ½ m2 v2²; the tangential components stay
    values.energy = {
        Single(KineticEnergy(scene.m1, scene.v1n, scene.v1t) + KineticEnergy(scene.m2, scene.v2n, scene.v2t)),
        Single(KineticEnergy(scene.m1, scene.v1nAfter, scene.v1t) +
               KineticEnergy(scene.m2, scene.v2nAfter, scene.v2t))};
    return values;
}

std::array<ConservationRow, 3> ConservationTexts(const ConservationValues& values, const NumberStyle& style)
{
    return {Row(values.momentumX, style), Row(values.momentumY, style), Row(values.energy, style)};
}

std::array<ConservationRow, 3> ConservationTexts(const ConservationValues& values, const std::string& separator)
{
    NumberStyle style;
    style.separator = separator;
    return ConservationTexts(values, style);
}
