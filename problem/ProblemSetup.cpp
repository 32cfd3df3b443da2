#include "problem/ProblemSetup.h"

#include <chrono>
#include <cstdint>

#include "scene/Failure.h"
#include "scene/Scene.h"

void ClockUniformSource::SeedFromClock()
{
    const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

// The top 24 bits of one draw, scaled by 2^-24: one of 2^24 equally likely floats from 0 to
// 1 - 2^-24, each exact in single precision. std::uniform_real_distribution<float> can round
// up to exactly 1, which must never happen here.
float ClockUniformSource::Next()
{
    const auto bits = static_cast<std::uint32_t>(engine_() >> 8);
    return static_cast<float>(bits) * 0x1p-24F;
}

namespace {

constexpr double kQuarterTurn = kPi / 2;  // 1.570795
constexpr double kFullTurn = 2 * kPi;     // 6.28318

// The circle around ball 2's start, with the arc in its lower right quarter.
void PlaceCircle(Scene& scene)
{
    Store(scene.arcX, Num(scene.xMax) / Num(2));
    scene.arcY = 0;
    scene.arcR = 200;
    scene.targetR = 5;
    // arcStart = 3 pi / 2, straight below the centre
    Store(scene.arcStart, Num(3 * kPi / 2));
    // arcEnd = 2 pi, on the centre line to the right
    Store(scene.arcEnd, Num(kFullTurn));
}

// The hole in the lower right quarter and the target in the upper right quarter, each at a
// random angle that keeps the half-angle w clear of the quarter's ends.
void PlaceHoleAndTarget(Scene& scene, UniformSource& random)
{
    // w = (r2 + targetR) / arcR, in single precision
    float w = 0;
    Store(w, (Num(scene.r2) + Num(scene.targetR)) / Num(scene.arcR));

    const auto u1 = static_cast<double>(random.Next());
    // hole angle = 2 pi - (w + u1 (pi/2 - w))
    const Num holeAngle = Num(kFullTurn) - (Num(w) + Num(u1) * (Num(kQuarterTurn) - Num(w)));
    const auto u2 = static_cast<double>(random.Next());
    // target angle = w + u2 (pi/2 - w)
    const Num targetAngle = Num(w) + Num(u2) * (Num(kQuarterTurn) - Num(w));

    const Num arcX(scene.arcX);
    const Num arcY(scene.arcY);
    const Num arcR(scene.arcR);
    // hole = arc centre + arcR (cos, sin) of the hole angle
    Store(scene.holeX, arcX + arcR * Cos(holeAngle));
    Store(scene.holeY, arcY + arcR * Sin(holeAngle));
    // target = arc centre + arcR (cos, sin) of the target angle
    Store(scene.targetX, arcX + arcR * Cos(targetAngle));
    Store(scene.targetY, arcY + arcR * Sin(targetAngle));
    // the hole spans the hole angle -/+ w
    Store(scene.holeStart, holeAngle - Num(w));
    Store(scene.holeEnd, holeAngle + Num(w));
}

}  // namespace

void PoseProblem(Scene& scene, UniformSource& random)
{
    PlaceCircle(scene);
    PlaceHoleAndTarget(scene, random);
}
