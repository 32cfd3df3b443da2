#include "scene/Report.h"

#include <optional>

#include "scene/NumberText.h"
#include "scene/Scene.h"
#include "scene/Texts.h"
#include "scene/Units.h"

namespace {

// The numbers and texts of the twelve lines. A component without a value shows as a dash:
// a run without a collision has no components to report.
struct LineValues {
    std::optional<float> v1n, v1t, v2n, v2t, v1nAfter, v2nAfter;
    std::string speedBefore1, speedBefore2, speedAfter1, speedAfter2;
    Num speedAfter1Read, speedAfter2Read;  // the numbers the speed texts after show
};

// A collision component in cm/s with at most two decimals: divided by 40, taken to single
// precision, written as two-decimal text and read back (RoundTwoDecimals is the number
// that text shows).
void ConvertComponent(float& field)
{
    const auto cmPerS = static_cast<float>(static_cast<double>(field) / kSceneSpeedPerCmPerS);
    Store(field, Num(RoundTwoDecimals(static_cast<double>(cmPerS))));
}

// |v| / 40, the speed in cm/s of a velocity in scene units per second.
Num SpeedInCmPerS(float vx, float vy)
{
    // speed = sqrt(vx^2 + vy^2) / 40
    return Sqrt(Num(vx) * Num(vx) + Num(vy) * Num(vy)) / Num(kSceneSpeedPerCmPerS);
}

// The number that the two-decimal text of value shows.
Num ReadBack(Num value) { return value.HasValue() ? Num(RoundTwoDecimals(value.Value())) : Num(); }

// The speed texts after the collision, from the final velocities.
void SpeedsAfter(const Scene& scene, const NumberStyle& style, LineValues& values)
{
    const Num after1 = SpeedInCmPerS(scene.v1x, scene.v1y);
    values.speedAfter1 = TwoDecimalTextOrDash(after1, style);
    Assign(values.speedAfter1Read, ReadBack(after1));
    const Num after2 = SpeedInCmPerS(scene.v2x, scene.v2y);
    values.speedAfter2 = TwoDecimalTextOrDash(after2, style);
    Assign(values.speedAfter2Read, ReadBack(after2));
}

// After a collision: the components turned into cm/s in the record (once: a report that
// already converted them, such as that of a run started inside this run's yield, left them
// in cm/s), the speeds before recomputed from them, the speeds after from the velocities.
LineValues CollisionValues(Scene& scene, const NumberStyle& style)
{
    LineValues values;
    if (!scene.reported) {
        ConvertComponent(scene.v1n);
        ConvertComponent(scene.v1t);
    }
    // v1 = sqrt(v1n^2 + v1t^2)
    Store(scene.v1, Sqrt(Num(scene.v1n) * Num(scene.v1n) + Num(scene.v1t) * Num(scene.v1t)));
    values.speedBefore1 = TwoDecimalText(static_cast<double>(scene.v1), style);
    SpeedsAfter(scene, style, values);
    if (!scene.reported) {
        ConvertComponent(scene.v2n);
        ConvertComponent(scene.v2t);
        ConvertComponent(scene.v1nAfter);
        ConvertComponent(scene.v2nAfter);
    }
    // v2 = sqrt(v2n^2 + v2t^2)
    Store(scene.v2, Sqrt(Num(scene.v2n) * Num(scene.v2n) + Num(scene.v2t) * Num(scene.v2t)));
    values.speedBefore2 = TwoDecimalText(static_cast<double>(scene.v2), style);
    scene.reported = true;
    values.v1n = scene.v1n;
    values.v1t = scene.v1t;
    values.v2n = scene.v2n;
    values.v2t = scene.v2t;
    values.v1nAfter = scene.v1nAfter;
    values.v2nAfter = scene.v2nAfter;
    return values;
}

// Without a collision the record's components belong to no collision of this run: they are
// left alone and not shown. Each ball kept its speed, which is shown before and after and
// becomes its v1 or v2 in cm/s.
LineValues NoCollisionValues(Scene& scene, const NumberStyle& style)
{
    LineValues values;
    SpeedsAfter(scene, style, values);
    values.speedBefore1 = values.speedAfter1;
    values.speedBefore2 = values.speedAfter2;
    Store(scene.v1, SpeedInCmPerS(scene.v1x, scene.v1y));
    Store(scene.v2, SpeedInCmPerS(scene.v2x, scene.v2y));
    return values;
}

std::string ComponentText(std::optional<float> component, const NumberStyle& style)
{
    return component ? PlainNumberText(static_cast<double>(*component), style) : std::string(kNoValueText);
}

// The text of line i (0 to 9).
std::string LineText(int i, const LineValues& v, const Texts& texts)
{
    const NumberStyle& style = texts.Numbers();
    switch (i) {
    case 0: return texts.Line(TextId::BeforeTheCollision);
    case 1: return texts.Line(TextId::V1Before, {ComponentText(v.v1n, style), ComponentText(v.v1t, style)});
    case 2: return texts.Line(TextId::V2Before, {ComponentText(v.v2n, style), ComponentText(v.v2t, style)});
    case 3: return texts.Line(TextId::SpeedV1Before, {v.speedBefore1});
    case 4: return texts.Line(TextId::SpeedV2Before, {v.speedBefore2});
    case 5: return texts.Line(TextId::AfterTheCollision);
    case 6: return texts.Line(TextId::V1After, {ComponentText(v.v1nAfter, style), ComponentText(v.v1t, style)});
    case 7: return texts.Line(TextId::V2After, {ComponentText(v.v2nAfter, style), ComponentText(v.v2t, style)});
    case 8: return texts.Line(TextId::SpeedV1After, {v.speedAfter1});
    default: return texts.Line(TextId::SpeedV2After, {v.speedAfter2});
    }
}

// The cosine of the angle between a ball's velocity before, (vn, vt), and after, (vnAfter,
// vt), with the speed before from the rounded components and the speed after as shown.
Num Cosine(float vn, float vnAfter, float vt, float speedBefore, Num speedAfterRead)
{
    // cos = ((vn vn' + vt^2) / |v|) / |v'|
    return ((Num(vn) * Num(vnAfter) + Num(vt) * Num(vt)) / Num(speedBefore)) / speedAfterRead;
}

}  // namespace

Num Acos(Num cosalpha)
{
    // q = sqrt(1 - cos^2) / cos
    const Num q = Sqrt(Num(1) - cosalpha * cosalpha) / cosalpha;
    // angle = atan(q) * 180 / pi
    Num angle = Atan(q) * Num(180) / Num(kPi);
    if (Holds(cosalpha < Num(0))) angle = angle + Num(180);
    return angle;
}

ReportLines ReportValues(Scene& scene, const Texts& texts)
{
    const NumberStyle& style = texts.Numbers();
    const LineValues values = scene.collided ? CollisionValues(scene, style) : NoCollisionValues(scene, style);
    ReportLines lines;
    for (int i = 0; i < 10; ++i) lines[static_cast<std::size_t>(i)] = LineText(i, values, texts);
    // From here on a step that fails is skipped; its value stays without one.
    Num angle1, angle2;
    if (scene.collided) {
        Num cosine1, cosine2;
        Assign(cosine1, Cosine(scene.v1n, scene.v1nAfter, scene.v1t, scene.v1, values.speedAfter1Read));
        Assign(cosine2, Cosine(scene.v2n, scene.v2nAfter, scene.v2t, scene.v2, values.speedAfter2Read));
        Assign(angle1, Acos(cosine1));
        Assign(angle2, Acos(cosine2));
    }
    lines[10] = texts.Line(TextId::AngleV1, {TwoDecimalTextOrDash(angle1, style)});
    lines[11] = texts.Line(TextId::AngleV2, {TwoDecimalTextOrDash(angle2, style)});
    return lines;
}

ReportLines ReportValues(Scene& scene, const std::string& separator)
{
    return ReportValues(scene, SourceTexts(separator));
}
