/*
 * Checks what ResetScene and SetImpact leave in the Scene and the label area: start positions in
 * study and problem mode, the impact taken from the scroll value, how box texts become speeds and
 * masses, and which fields a reset keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/ResetScene.h"
#include "tests/commands/CommandsFixture.h"

namespace {

using ResetSceneTest = CommandsTest;

TEST_F(ResetSceneTest, StartState)
{
    // Nothing is reset in this test, so these are the values the fixture's setup leaves after its
    // own reset.
    const FieldList start = {{&Scene::x1, 40}, {&Scene::y1, 15}, {&Scene::r1, 20},    {&Scene::x2, 690},
                             {&Scene::y2, 0},  {&Scene::r2, 20}, {&Scene::v1, 80},    {&Scene::v2, -80},
                             {&Scene::m1, 2},  {&Scene::m2, 2},  {&Scene::impact, 15}};
    EXPECT_TRUE(FieldsAre(scene, start));
    EXPECT_FALSE(scene.collided);
    EXPECT_FALSE(scene.running);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(area.At(LabelGroup::SceneCaption, i).visible) << i;
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(area.At(LabelGroup::ResultLine, i).visible) << i;
    EXPECT_FALSE(area.At(LabelGroup::AxisCaption, 0).visible);
    EXPECT_FALSE(area.At(LabelGroup::AxisCaption, 1).visible);
    EXPECT_EQ(area.Clears(), 1);  // ends with a redraw
}

TEST_F(ResetSceneTest, ProblemModePlacesBall2AtTheArcCentre)
{
    scene.problemMode = true;
    ResetWith("2", "0");
    const FieldList problem = {{&Scene::x1, 40}, {&Scene::r1, 10}, {&Scene::x2, 365},
                               {&Scene::r2, 10}, {&Scene::v2, 0},  {&Scene::y1, 15}};
    EXPECT_TRUE(FieldsAre(scene, problem));
}

// The cases fit impact = (1000 - value) / 10: 995 gives 0.5 and 850 gives 15; ball 1 takes that
// height and ball 2 stays on the axis.
TEST_F(ResetSceneTest, ImpactFromTheScrollBar)
{
    const struct {
        std::int16_t value;
        float impact;
    } cases[] = {{1000, 0}, {0, 100}, {995, 0.5F}, {850, 15}};
    for (const auto& c : cases) {
        kit.scrollValue = c.value;
        ResetScene(scene, kit, area);
        EXPECT_EQ(scene.impact, c.impact) << c.value;
        EXPECT_EQ(scene.y1, c.impact) << c.value;
        EXPECT_EQ(scene.y2, 0) << c.value;
    }
}

// The cases give 40 times the parsed number: "2.5" gives 100 and V2's "-2" gives -80. A leading
// number is kept ("2abc" gives 80), text without one gives 0, and a value beyond single precision
// leaves v1 as it was.
TEST_F(ResetSceneTest, SpeedFromTheBoxText)
{
    const float kept = -123;  // what v1 held before the reset
    const struct {
        std::string text;
        float v1;
    } cases[] = {
        {"", 0},        {"-", 0},     {".", 0},    {"2abc", 80},
        {" 2", 80},     {"2.5", 100}, {"-0", 0},   {"1e3", 40000},
        {"1e39", kept},  // 4e40 does not fit single precision
        {"inf", 0},     {"nan", 0},   {"0x10", 0}, {std::string(1 << 20, '9'), kept},  // beyond even the double range
    };
    for (const auto& c : cases) {
        scene.v1 = kept;
        ResetWith(c.text, "-2");
        EXPECT_EQ(scene.v1, c.v1) << '"' << c.text.substr(0, 10) << '"';
        EXPECT_EQ(scene.v2, -80);
    }
}

TEST_F(ResetSceneTest, MassBeyondSinglePrecisionKeepsTheField)
{
    // Masses follow the same rule: 1e39 keeps the old 2, 3e38 still fits, and "abc" gives 0.
    ResetWith("2", "-2", "1e39", "-1e39");
    EXPECT_EQ(scene.m1, 2);
    EXPECT_EQ(scene.m2, 2);
    ResetWith("2", "-2", "3e38", "abc");
    EXPECT_EQ(scene.m1, 3e38F);
    EXPECT_EQ(scene.m2, 0);
}

// A reset restores positions and flags but keeps these seven velocity, collision and time-step
// fields.
TEST_F(ResetSceneTest, LeavesVelocitiesAndCollisionValuesAlone)
{
    const FieldList kept = {{&Scene::v1x, 1}, {&Scene::v1y, 2},   {&Scene::v2x, 3},   {&Scene::v2y, 4},
                            {&Scene::v1n, 5}, {&Scene::nx, 0.5F}, {&Scene::dt, 0.01F}};
    SetFields(scene, kept);
    scene.x1 = 500;
    scene.collided = true;
    scene.running = true;
    ResetScene(scene, kit, area);
    EXPECT_TRUE(FieldsAre(scene, kept));
    EXPECT_EQ(scene.x1, 40);
    EXPECT_FALSE(scene.collided);
    EXPECT_FALSE(scene.running);
}

TEST_F(ResetSceneTest, SetImpactPutsBothBallsOnTheirTracks)
{
    scene.x1 = 300;
    scene.y1 = 40;
    scene.x2 = 400;
    scene.y2 = -30;
    const int clears = area.Clears();
    // Scroll value 995 maps to 0.5 as in ResetScene; only the heights change, and one redraw
    // follows.
    SetImpact(scene, kit, area, 1000, 995);
    EXPECT_EQ(scene.y1, 0.5F);
    EXPECT_EQ(scene.impact, 0.5F);
    EXPECT_EQ(scene.y2, 0);
    EXPECT_EQ(scene.x1, 300);
    EXPECT_EQ(scene.x2, 400);
    EXPECT_EQ(area.Clears(), clears + 1);
}

}  // namespace
