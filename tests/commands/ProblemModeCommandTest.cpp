#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "tests/commands/CommandsFixture.h"

namespace {

// The largest float below 1.
const float kAlmostOne = std::nextafter(1.0F, 0.0F);

// "The Collision Problem" chosen from the menu: the problem posed in its turn between the
// resets, the clock seeded, the boxes and the caption prepared.
using ProblemSetup = CommandsTest;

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
    EXPECT_TRUE(scene.problemMode);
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

}  // namespace
