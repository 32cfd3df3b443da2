#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "problem/ProblemRules.h"
#include "scene/Scene.h"
#include "tests/doubles/StartScenes.h"

namespace {

// The rules work on the problem-mode scene (ProblemStartScene): the circle of radius 200 around
// ball 2's start, both radii 10, V1 "2"; each test places the hole or the target.

// The hole's centre on the circle at the given angle.
void PutHoleAt(Scene& scene, double angle)
{
    scene.holeX = static_cast<float>(scene.arcX + scene.arcR * std::cos(angle));
    scene.holeY = static_cast<float>(scene.arcY + scene.arcR * std::sin(angle));
}

// --- pass prediction ---

TEST(PredictPass, HeadOnMissesTheNearestHole)
{
    Scene scene = ProblemStartScene();
    PutHoleAt(scene, 6.20818);  // the hole nearest to angle 0 that the set-up can give
    scene.impact = 0;
    bool passThrough = false;
    PredictPass(scene, passThrough);
    EXPECT_EQ(scene.nx, 1.0F);
    EXPECT_EQ(scene.ny, 0.0F);
    EXPECT_FALSE(passThrough);
}

struct Aim {
    const char* name;
    double offset;  // angle from the hole's centre to P, radians (200 x offset is about the distance)
    bool passes;
};

class PredictPassAim : public ::testing::TestWithParam<Aim> {};

// The impact parameter that sends ball 2 off towards the given angle is -(r1 + r2) sin(angle).
TEST_P(PredictPassAim, PassesWithinFiveOfTheHole)
{
    const Aim& c = GetParam();
    Scene scene = ProblemStartScene();
    const double hole = 5.5;
    PutHoleAt(scene, hole);
    scene.impact = static_cast<float>(-20 * std::sin(hole + c.offset));
    bool passThrough = false;
    PredictPass(scene, passThrough);
    EXPECT_NEAR(scene.nx, std::cos(hole + c.offset), 1e-6);
    EXPECT_NEAR(scene.ny, std::sin(hole + c.offset), 1e-6);
    EXPECT_EQ(passThrough, c.passes);
}

INSTANTIATE_TEST_SUITE_P(Offsets, PredictPassAim,
                         ::testing::Values(Aim{"OnTheHole", 0.0, true}, Aim{"Inside4_9Before", -0.0245, true},
                                           Aim{"Inside4_9After", 0.0245, true}, Aim{"Outside5_1", 0.0255, false},
                                           Aim{"FarAway", 0.3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HoleNearP {
    const char* name;
    float dx, dy;  // from P to the hole's centre
    bool passes;
};

class PredictPassThreshold : public ::testing::TestWithParam<HoleNearP> {};

// Impact 16 gives n = (0.6, -0.8) and P = (485, -160), both exact in single precision, so the
// hole's centre can be put exactly 5 from P: that is no pass, only a point closer than 5 is.
TEST_P(PredictPassThreshold, OnlyCloserThanFivePasses)
{
    const HoleNearP& c = GetParam();
    Scene scene = ProblemStartScene();
    scene.impact = 16;
    scene.holeX = 485 + c.dx;
    scene.holeY = -160 + c.dy;
    bool passThrough = false;
    PredictPass(scene, passThrough);
    ASSERT_EQ(scene.nx, 0.6F);
    ASSERT_EQ(scene.ny, -0.8F);
    EXPECT_EQ(passThrough, c.passes);
}

INSTANTIATE_TEST_SUITE_P(Distances, PredictPassThreshold,
                         ::testing::Values(HoleNearP{"ExactlyFiveAlongTheArc", 4, 3, false},
                                           HoleNearP{"ExactlyFiveOutwards", 3, -4, false},
                                           HoleNearP{"ExactlyFiveStraightDown", 0, -5, false},
                                           HoleNearP{"JustUnderFive", 4, 2.999F, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PredictPass, ImpactBeyondTheRadiiKeepsNxAndComputesNy)
{
    Scene scene = ProblemStartScene();
    PutHoleAt(scene, 5.5);
    scene.nx = 0.3F;
    scene.impact = 25;
    bool passThrough = false;
    PredictPass(scene, passThrough);
    EXPECT_EQ(scene.nx, 0.3F);
    EXPECT_EQ(scene.ny, -1.25F);
    EXPECT_FALSE(passThrough);  // P = (425, -250) lies far from the hole
}

TEST(PredictPass, FailingDistanceCountsAsAPass)
{
    Scene scene = ProblemStartScene();
    PutHoleAt(scene, 5.5);
    scene.nx = 3e38F;  // kept, as the impact is beyond the radii; arcR x nx does not fit P
    scene.impact = 25;
    bool passThrough = false;
    PredictPass(scene, passThrough);
    EXPECT_TRUE(passThrough);
}

// --- target bounce ---

// The target at (500, 100); ball 1 placed around it.
class TargetBounceTest : public ::testing::Test {
protected:
    TargetBounceTest()
    {
        scene.targetX = 500;
        scene.targetY = 100;
    }
    void Ball1(float x, float y, float vx, float vy)
    {
        scene.x1 = x;
        scene.y1 = y;
        scene.v1x = vx;
        scene.v1y = vy;
    }
    Scene scene = ProblemStartScene();
    Num lastT;
};

struct Bounce {
    const char* name;
    float x, y, vx, vy;  // ball 1 before
    float wantX, wantY;  // velocity after
    double wantT;        // tangential speed of this bounce
};

class TargetBounceCases : public TargetBounceTest, public ::testing::WithParamInterface<Bounce> {};

// Ball 1 leaves with the entered speed 80: the component towards the target reversed, the
// tangential direction kept. The speed before does not matter.
TEST_P(TargetBounceCases, LeavesWithTheEnteredSpeed)
{
    const Bounce& c = GetParam();
    Ball1(c.x, c.y, c.vx, c.vy);
    TargetBounce(scene, lastT);
    const double tolerance = 1e-4;  // single-precision components of about 80
    EXPECT_NEAR(scene.v1x, c.wantX, tolerance);
    EXPECT_NEAR(scene.v1y, c.wantY, tolerance);
    EXPECT_NEAR(std::hypot(scene.v1x, scene.v1y), 80.0, tolerance);
    ASSERT_TRUE(lastT.HasValue());
    EXPECT_NEAR(lastT.Value(), c.wantT, tolerance);
}

const double kT30 = std::sqrt(6400.0 - 900.0);  // tangential speed left when 30 of 80 is normal

INSTANTIATE_TEST_SUITE_P(
    Approaches, TargetBounceCases,
    ::testing::Values(Bounce{"HeadOnAtEnteredSpeed", 490, 100, 80, 0, -80, 0, 0},
                      Bounce{"SlowedTurnsLeft", 490, 100, 30, 10, -30, static_cast<float>(kT30), kT30},
                      Bounce{"SlowedTurnsRight", 490, 100, 30, -10, -30, static_cast<float>(-kT30), kT30},
                      Bounce{"MovingAwayStillTurned", 490, 100, -30, 0, 30, static_cast<float>(kT30), kT30},
                      Bounce{"JustInside", 485.1F, 100, 80, 0, -80, 0, 0},
                      // u = (0.6, 0.8): s = 48, c = -64 takes p = (0.8, -0.6), T = 64
                      Bounce{"Diagonal", 494, 92, 80, 0, 22.4F, -76.8F, 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetBounceTest, NoBounceFromTheRimOutwards)
{
    for (float x : {485.0F, 480.0F, 300.0F}) {
        Ball1(x, 100, 80, 0);
        TargetBounce(scene, lastT);
        EXPECT_EQ(scene.v1x, 80.0F) << x;
        EXPECT_EQ(scene.v1y, 0.0F) << x;
        EXPECT_FALSE(lastT.HasValue()) << x;
    }
}

// Ball 1 faster than entered along u: T cannot be formed and keeps the last bounce's
// value, or counts as 0 before the first bounce of the run.
TEST_F(TargetBounceTest, FasterThanEnteredWithoutAnEarlierBounce)
{
    Ball1(490, 100, 200, 0);
    TargetBounce(scene, lastT);
    EXPECT_EQ(scene.v1x, -200.0F);
    EXPECT_EQ(scene.v1y, 0.0F);
    EXPECT_FALSE(lastT.HasValue());
}

TEST_F(TargetBounceTest, FasterThanEnteredKeepsTheLastTangentialSpeed)
{
    lastT = Num(30);
    Ball1(490, 100, 200, 0);
    TargetBounce(scene, lastT);
    EXPECT_EQ(scene.v1x, -200.0F);
    EXPECT_EQ(scene.v1y, 30.0F);  // c = 0 takes p = (0, 1)
    EXPECT_EQ(lastT.Value(), 30.0);
}

// On the target's centre there is no direction to bounce along: nothing is set.
TEST_F(TargetBounceTest, CentreOnTheTargetCentreChangesNothing)
{
    lastT = Num(30);
    Ball1(500, 100, 80, 0);
    TargetBounce(scene, lastT);
    EXPECT_EQ(scene.v1x, 80.0F);
    EXPECT_EQ(scene.v1y, 0.0F);
    EXPECT_EQ(lastT.Value(), 30.0);
}

// --- wall stop ---

struct Wall {
    float x2, y2;
    bool stops;
};

class WallStopBand : public ::testing::TestWithParam<Wall> {};

// With r2 = 10 the run stops while ball 2's centre lies 190 to 210 from the circle's centre.
TEST_P(WallStopBand, StopsInTheBandUnlessAPassWasPredicted)
{
    Scene scene = ProblemStartScene();
    scene.x2 = GetParam().x2;
    scene.y2 = GetParam().y2;
    EXPECT_EQ(WallStop(scene, false), GetParam().stops);
    EXPECT_FALSE(WallStop(scene, true));
}

INSTANTIATE_TEST_SUITE_P(Distances, WallStopBand,
                         ::testing::Values(Wall{365, 0, false}, Wall{554.9F, 0, false}, Wall{555, 0, true},
                                           Wall{565, 0, true}, Wall{575, 0, true}, Wall{575.1F, 0, false},
                                           Wall{165, 0, true}, Wall{485, 160, true}, Wall{365, -209, true},
                                           Wall{365, -211, false}, Wall{2000, 0, false}));

}  // namespace
