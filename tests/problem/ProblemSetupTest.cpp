#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "problem/ProblemSetup.h"
#include "tests/scene/SceneFixture.h"

namespace {

// The largest float below 1.
const float kAlmostOne = std::nextafter(1.0F, 0.0F);

using ProblemSetup = SceneTest;

TEST_F(ProblemSetup, FixedCircleAroundBallTwo)
{
    ChooseProblemMode(0.4F, 0.6F);
    EXPECT_TRUE(scene.problemMode);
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
    ChooseProblemMode(c.u1, c.u2);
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
    ChooseProblemMode(0.0F, 0.0F);
    EXPECT_FLOAT_EQ(scene.holeStart, 6.13318F);
    EXPECT_EQ(scene.holeEnd, scene.arcEnd);
    EXPECT_NEAR(scene.holeX, 564.4, 0.1);
    EXPECT_NEAR(scene.holeY, -15.0, 0.1);
    EXPECT_NEAR(scene.targetX, 564.4, 0.1);
    EXPECT_NEAR(scene.targetY, 15.0, 0.1);
}

TEST_F(ProblemSetup, DrawsNearOneReachBelowTheArcStart)
{
    ChooseProblemMode(kAlmostOne, kAlmostOne);
    EXPECT_NEAR(scene.holeX, 365.0, 1e-3);
    EXPECT_NEAR(scene.holeY, -200.0, 1e-3);
    EXPECT_NEAR(scene.holeStart, 4.637385, 1e-5);
    EXPECT_LT(scene.holeStart, scene.arcStart);
    EXPECT_NEAR(scene.targetX, 365.0, 1e-3);
    EXPECT_NEAR(scene.targetY, 200.0, 1e-3);
}

// The first reset comes before the geometry: the hole is sized by ball 2's problem-mode
// radius 10, not by the study-mode radius 20 that the scene held before the command.
TEST_F(ProblemSetup, HoleSizedByTheProblemModeRadius)
{
    ASSERT_EQ(scene.r2, 20.0F);
    ChooseProblemMode(0.3F, 0.3F);
    EXPECT_NEAR(scene.holeEnd - scene.holeStart, 0.15, 1e-5);
}

TEST_F(ProblemSetup, SeedsOnceBeforeDrawingHoleThenTarget)
{
    ChooseProblemMode(0.0F, kAlmostOne);
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.drawn, 2);
    EXPECT_FALSE(random.drawnBeforeSeed);
    // the first number went to the hole (nearest the centre line), the second to the target (top)
    EXPECT_NEAR(scene.holeY, -15.0, 0.1);
    EXPECT_NEAR(scene.targetY, 200.0, 1e-3);
}

TEST_F(ProblemSetup, SceneReadyForTheProblem)
{
    kit.boxText = {"2", "-2", "7", "9"};
    ChooseProblemMode(0.5F, 0.5F);
    const FieldList ready = {{&Scene::v1, 80}, {&Scene::v2, 0},      {&Scene::m1, 2},  {&Scene::m2, 2},
                             {&Scene::x1, 40}, {&Scene::x2, 365},    {&Scene::r1, 10}, {&Scene::r2, 10},
                             {&Scene::y1, 15}, {&Scene::impact, 15}, {&Scene::y2, 0}};
    EXPECT_TRUE(FieldsAre(scene, ready));
}

TEST_F(ProblemSetup, WindowPreparedEveryTime)
{
    ChooseProblemMode(0.1F, 0.2F);
    const float firstHoleX = scene.holeX;
    const float firstTargetY = scene.targetY;

    // the user edits what can be edited, and something else changes the controls
    kit.caption = "changed";
    kit.boxText = {"3", "5", "6", "7"};
    kit.boxEnabled = {false, true, false, true};
    area.At(LabelGroup::SceneCaption, 0).left = 12;

    ChooseProblemMode(0.8F, 0.9F);
    EXPECT_EQ(kit.caption, "THE COLLISION PROBLEM");
    EXPECT_EQ(kit.boxText, (std::array<std::string, 4>{"3", "0", "2", "2"}));  // V1 keeps its text
    EXPECT_EQ(kit.boxEnabled, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(area.At(LabelGroup::SceneCaption, 0).left, 730.0F - area.At(LabelGroup::SceneCaption, 0).width);
    EXPECT_EQ(scene.v1, 120.0F);
    EXPECT_NE(scene.holeX, firstHoleX);
    EXPECT_NE(scene.targetY, firstTargetY);
}

TEST_F(ProblemSetup, LeavesRunAsItFindsIt)
{
    for (bool enabled : {false, true}) {
        kit.buttonEnabled[Button::Run] = enabled;
        ChooseProblemMode(0.5F, 0.5F);
        EXPECT_EQ(kit.buttonEnabled[Button::Run], enabled);
    }
}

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
