#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "problem/ProblemSetup.h"
#include "scene/Scene.h"
#include "tests/doubles/ScriptedUniform.h"
#include "tests/scene/SceneFixture.h"

namespace {

// The largest float below 1.
const float kAlmostOne = std::nextafter(1.0F, 0.0F);

// A problem posed on the scene as the problem-mode command's first reset leaves it: the drawing
// area 730 wide and ball 2 of radius 10.
class ProblemSetup : public SceneTest {
protected:
    ScriptedUniform random;

    void SetUp() override
    {
        scene.xMax = 730;
        scene.yMax = 235;
        scene.r2 = 10;
    }

    // The problem posed with u1 drawn for the hole and u2 for the target.
    void Pose(float u1, float u2)
    {
        random.Script({u1, u2});
        PoseProblem(scene, random);
    }
};

TEST_F(ProblemSetup, FixedCircleAroundBallTwo)
{
    Pose(0.4F, 0.6F);
    const FieldList circle = {{&Scene::arcX, 365},           {&Scene::arcY, 0},
                              {&Scene::arcR, 200},           {&Scene::targetR, 5},
                              {&Scene::arcStart, 4.712385F}, {&Scene::arcEnd, 6.28318F}};
    EXPECT_TRUE(FieldsAre(scene, circle));
}

struct Placement {
    const char* name;
    float u1, u2;
    double holeAngle, targetAngle;
};

// The two ends of the random range: u = 0 puts the hole against the centre line on the
// right and the target just above it; u close to 1 puts the hole straight below the centre
// and the target straight above it.
class ProblemPlacement : public ProblemSetup, public ::testing::WithParamInterface<Placement> {};

TEST_P(ProblemPlacement, HoleAndTargetOnTheCircle)
{
    const Placement& c = GetParam();
    Pose(c.u1, c.u2);
    const double tolerance = 1e-4;  // single-precision fields around 6 and 500
    EXPECT_NEAR(scene.holeStart, c.holeAngle - 0.075, tolerance);
    EXPECT_NEAR(scene.holeEnd, c.holeAngle + 0.075, tolerance);
    EXPECT_NEAR(scene.holeX, 365 + 200 * std::cos(c.holeAngle), tolerance * 10);
    EXPECT_NEAR(scene.holeY, 200 * std::sin(c.holeAngle), tolerance * 10);
    EXPECT_NEAR(scene.targetX, 365 + 200 * std::cos(c.targetAngle), tolerance * 10);
    EXPECT_NEAR(scene.targetY, 200 * std::sin(c.targetAngle), tolerance * 10);
}

INSTANTIATE_TEST_SUITE_P(Ends, ProblemPlacement,
                         ::testing::Values(Placement{"Zero", 0.0F, 0.0F, 6.20818, 0.075},
                                           Placement{"AlmostOne", kAlmostOne, kAlmostOne, 4.712385, 1.570795},
                                           Placement{"Middle", 0.5F, 0.25F, 6.20818 - 0.5 * 1.495795,
                                                     0.075 + 0.25 * 1.495795}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProblemSetup, ZeroDrawsPutTheHoleEndOnTheArcEnd)
{
    Pose(0.0F, 0.0F);
    EXPECT_FLOAT_EQ(scene.holeStart, 6.13318F);
    EXPECT_EQ(scene.holeEnd, scene.arcEnd);
    EXPECT_NEAR(scene.holeX, 564.4, 0.1);
    EXPECT_NEAR(scene.holeY, -15.0, 0.1);
    EXPECT_NEAR(scene.targetX, 564.4, 0.1);
    EXPECT_NEAR(scene.targetY, 15.0, 0.1);
}

TEST_F(ProblemSetup, DrawsNearOneReachBelowTheArcStart)
{
    Pose(kAlmostOne, kAlmostOne);
    EXPECT_NEAR(scene.holeX, 365.0, 1e-3);
    EXPECT_NEAR(scene.holeY, -200.0, 1e-3);
    EXPECT_NEAR(scene.holeStart, 4.637385, 1e-5);
    EXPECT_LT(scene.holeStart, scene.arcStart);
    EXPECT_NEAR(scene.targetX, 365.0, 1e-3);
    EXPECT_NEAR(scene.targetY, 200.0, 1e-3);
}

// The first reset comes before the geometry: the hole is sized by ball 2's problem-mode
// radius 10, not by the study-mode radius 20 that the scene held before the command.
TEST(ClockUniform, DrawsSpreadOverZeroToOne)
{
    ClockUniformSource random;
    float lowest = 1;
    float highest = 0;
    for (int seed = 0; seed < 3; ++seed) {
        random.SeedFromClock();
        for (int i = 0; i < 20000; ++i) {
            const float u = random.Next();
            ASSERT_GE(u, 0.0F);
            ASSERT_LT(u, 1.0F);
            lowest = std::min(lowest, u);
            highest = std::max(highest, u);
        }
    }
    EXPECT_LT(lowest, 0.01F);
    EXPECT_GT(highest, 0.99F);
}

}  // namespace
