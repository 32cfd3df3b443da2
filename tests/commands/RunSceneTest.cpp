#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "tests/scene/SceneFixture.h"

namespace {

using RunSceneTest = SceneTest;

TEST_F(RunSceneTest, SetUp)
{
    kit.boxText[2] = "3";  // masses are read again; speeds are not
    kit.boxText[0] = "5";
    scene.v1y = 9;
    scene.v2y = 9;
    front.onYield = [&](int n) {
        if (n > 1) return;
        EXPECT_FALSE(kit.buttonEnabled[Button::Run]);
        EXPECT_EQ(kit.focus, Button::Reset);
        EXPECT_TRUE(scene.running);
        EXPECT_FALSE(scene.collided);
        const FieldList setUp = {{&Scene::m1, 3},    {&Scene::v1x, 80}, {&Scene::v1y, 0},
                                 {&Scene::v2x, -80}, {&Scene::v2y, 0},  {&Scene::dt, 0.01F}};
        EXPECT_TRUE(FieldsAre(scene, setUp));
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(area.At(LabelGroup::SceneCaption, i).visible) << i;
        front.Quit();
    };
    front.Run();
    EXPECT_EQ(front.yields, 1);
}

TEST_F(RunSceneTest, StudyRunCollidesOnceAndEndsWithTheReport)
{
    int collisionPass = 0;
    front.onYield = [&](int n) {
        if (scene.collided && collisionPass == 0) collisionPass = n - 1;
    };
    front.Run();
    EXPECT_TRUE(scene.collided);
    // the centres close at 1.6 per pass from 650 apart to sqrt(40^2 - 15^2) = 37.08
    EXPECT_EQ(collisionPass, static_cast<int>(std::ceil((650 - std::sqrt(1375.0)) / 1.6)));
    EXPECT_FLOAT_EQ(scene.v1x, -57.5F);
    EXPECT_FLOAT_EQ(scene.v2x, 57.5F);
    EXPECT_GT(scene.y1, 352.5F);  // ball 1 leaves at the top first
    EXPECT_TRUE(scene.running);
    EXPECT_FALSE(kit.buttonEnabled[Button::Run]);
    EXPECT_TRUE(LineShown(0));
    // every pass but the last is drawn
    EXPECT_EQ(area.Clears(), 1 + front.yields - 1);
}

TEST_F(RunSceneTest, SameCollisionWhateverThePassOfDetection)
{
    front.Run();
    const Scene first = scene;
    for (float x1 : {41.3F, 45.0F, 12.7F}) {
        ResetScene(scene, kit, area);
        scene.x1 = x1;
        front.Run();
        EXPECT_NE(scene.hit1X - scene.hit2X, first.hit1X - first.hit2X) << x1;  // another overlap
        EXPECT_EQ(scene.v1x, first.v1x) << x1;
        EXPECT_EQ(scene.v1y, first.v1y) << x1;
        EXPECT_EQ(scene.v2x, first.v2x) << x1;
        EXPECT_EQ(scene.v2y, first.v2y) << x1;
    }
}

TEST_F(RunSceneTest, SecondContactIsNotResolved)
{
    float v1x = 0, v2x = 0;
    int collisionPass = 0;
    front.onYield = [&](int n) {
        if (scene.collided && collisionPass == 0) {
            collisionPass = n;
            v1x = scene.v1x;
            v2x = scene.v2x;
            scene.r1 = 2000;  // grown with the pointer: the balls overlap in every pass from now on
        }
    };
    front.Run();
    EXPECT_GT(front.yields, collisionPass + 100);
    EXPECT_EQ(scene.v1x, v1x);
    EXPECT_EQ(scene.v2x, v2x);
    EXPECT_EQ(scene.v1n, 1.85F);  // one collision reported once
}

TEST_F(RunSceneTest, BallsThatDoNotMeetDoNotCollide)
{
    const struct {
        std::int16_t scroll;
        const char* v1;
        const char* v2;
    } cases[] = {
        {400, "2", "-2"},      // impact 60, more than r1 + r2
        {850, "-2", "-2"},     // ball 1 moves away to the left
        {850, "2", "3"},       // ball 2 runs away faster
        {850, "250", "-250"},  // 400 per pass closer: from 650 apart to 250, then -150
    };
    for (const auto& c : cases) {
        kit.scrollValue = c.scroll;
        ResetWith(c.v1, c.v2);
        front.Run();
        EXPECT_FALSE(scene.collided) << c.scroll << " " << c.v1 << " " << c.v2;
        EXPECT_TRUE(LineShown(0));
    }
}

TEST_F(RunSceneTest, CentreOnABoundStaysIn)
{
    const struct {
        float Scene::*coordinate;
        float bound;
        float beyond;
    } cases[] = {
        {&Scene::x1, 1095, 1095.001F},    {&Scene::x1, -50, -50.001F},      {&Scene::y1, 352.5F, 352.501F},
        {&Scene::y1, -352.5F, -352.501F}, {&Scene::x2, 1095, 1095.001F},    {&Scene::x2, -50, -50.001F},
        {&Scene::y2, 352.5F, 352.501F},   {&Scene::y2, -352.5F, -352.501F},
    };
    ResetWith("0", "0");
    for (const auto& c : cases) {
        for (bool beyond : {false, true}) {
            ResetScene(scene, kit, area);
            scene.*c.coordinate = beyond ? c.beyond : c.bound;
            const int clears = area.Clears();
            ScriptedFrontEnd session(scene, kit, area);  // QUIT at the second yield ends only this one
            session.onYield = [&](int n) {
                if (n == 2) session.Quit();
            };
            session.Run();
            EXPECT_EQ(area.Clears() - clears, beyond ? 0 : 1) << c.bound << (beyond ? " beyond" : "");
            EXPECT_EQ(LineShown(0), beyond) << c.bound << (beyond ? " beyond" : "");
        }
    }
}

// Balls placed so that the first move brings them into contact (v1 = 80, v2 = -80, radii
// 20) while one centre is beyond a bound or stays just inside it.
struct BoundAndContact {
    const char* name;
    float x1, y1, x2, y2;
    bool pastABound;  // after the first move
};

class FirstPassBoundAndContact : public RunSceneTest, public ::testing::WithParamInterface<BoundAndContact> {};

// The bound tests come before the contact test: a pass in which a ball passes a bound and
// the balls touch ends the run without a collision, and is not drawn.
TEST_P(FirstPassBoundAndContact, BoundTestsComeFirst)
{
    const BoundAndContact& c = GetParam();
    scene.x1 = c.x1;
    scene.y1 = c.y1;
    scene.x2 = c.x2;
    scene.y2 = c.y2;
    const int clears = area.Clears();
    bool collidedInFirstPass = false;
    front.onYield = [&](int n) {
        if (n == 2) collidedInFirstPass = scene.collided;
    };
    front.Run();
    ASSERT_FALSE(front.Ending());
    if (c.pastABound) {
        EXPECT_EQ(front.yields, 1);
        EXPECT_FALSE(scene.collided);
        EXPECT_EQ(scene.v1x, 80);
        EXPECT_EQ(scene.v2x, -80);
        EXPECT_EQ(area.Clears(), clears);
        EXPECT_EQ(Line(1), "v1 (\u2014 , \u2014)  cm/s");
    } else {
        EXPECT_TRUE(collidedInFirstPass);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, FirstPassBoundAndContact,
    ::testing::Values(BoundAndContact{"Ball1PastTheRight", 1094.5F, 15, 1080, 0, true},  // x1 1095.3, d 22
                      BoundAndContact{"Ball1OnTheRight", 1094.2F, 15, 1080, 0, false},  // x1 just short of 1095, d 21.6
                      BoundAndContact{"Ball2PastTheLeft", -30, 15, -49.5F, 0, true},    // x2 -50.3, d 25.9
                      BoundAndContact{"Ball1AboveTheTop", 300, 360, 310, 350, true},    // d 13
                      BoundAndContact{"Ball2BelowTheBottom", 300, -345, 310, -355, true}),  // d 13
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunSceneTest, ResetInMidRunAfterTheCollision)
{
    ResetWith("2", "-2");
    kit.scrollValue = 1000;  // head-on: the balls bounce straight back
    ResetScene(scene, kit, area);
    bool reset = false;
    int collisions = 0;
    bool wasCollided = false;
    front.onYield = [&](int) {
        if (scene.collided && !wasCollided) ++collisions;
        wasCollided = scene.collided;
        if (scene.collided && !reset) {
            reset = true;
            ResetScene(scene, kit, area);
            kit.EnableButton(Button::Run, true);
            EXPECT_EQ(scene.x1, 40);
            EXPECT_EQ(scene.x2, 690);
            EXPECT_FALSE(scene.collided);
            EXPECT_FALSE(scene.running);
            EXPECT_EQ(scene.v1x, -80);  // the deflected velocities stay
            EXPECT_EQ(scene.v2x, 80);
            // ball 1 dropped on the right, ball 2 on the left: they meet again
            scene.x1 = 690;
            scene.x2 = 40;
            wasCollided = false;
        }
    };
    front.Run();
    EXPECT_EQ(collisions, 2);
    EXPECT_EQ(scene.v1x, 80);
    EXPECT_EQ(scene.v2x, -80);
    EXPECT_TRUE(kit.buttonEnabled[Button::Run]);  // RESET enabled it; the run leaves it so
    EXPECT_EQ(Line(1), "v1 (-2 , 0)  cm/s");
    EXPECT_EQ(Line(7), "v2' ( -2 , 0 )  cm/s");
}

TEST_F(RunSceneTest, SecondRunInsideTheFirstOnesYield)
{
    int nestedYields = -1;
    front.onYield = [&](int n) {
        if (n != 100) return;
        ResetScene(scene, kit, area);
        kit.EnableButton(Button::Run, true);
        front.Run();
    };
    front.onRunEnded = [&](RunEnd) {
        if (nestedYields < 0) nestedYields = front.yields - 100;
    };
    front.Run();
    EXPECT_GT(nestedYields, 100);
    // the first run ends in its next pass, without yielding again, by its own bound test,
    // and reports the collision of the second run without converting it again
    EXPECT_EQ(front.yields, 100 + nestedYields);
    EXPECT_EQ(front.ends, (std::vector<RunEnd>{RunEnd::Report, RunEnd::Report}));
    EXPECT_EQ(scene.v1n, 1.85F);
    EXPECT_EQ(Line(1), "v1 (1.85 , 0.75)  cm/s");
    EXPECT_EQ(Line(3), "v1 = 2.00 cm/s");
    EXPECT_EQ(Line(10), "angle ( v1, v1' ) = 135.75 \u00B0");
    EXPECT_FALSE(kit.buttonEnabled[Button::Run]);
}

// A keypad digit released in V1 or V2 in the middle of a run, before the collision.
struct KeyInRun {
    const char* name;
    Box box;
    const char* text;  // the box's text as the key leaves it
    float wantV1, wantV2;
};

class KeypadDigitInRun : public RunSceneTest, public ::testing::WithParamInterface<KeyInRun> {};

// The digit takes the box's speed into v1 or v2 at once, but the velocity in flight stays:
// the balls move on at 80 and -80 and collide with them, as the report shows.
TEST_P(KeypadDigitInRun, ChangesTheSpeedButNotTheVelocityInFlight)
{
    const KeyInRun& c = GetParam();
    float x1AtKey = 0;
    float x2AtKey = 0;
    front.onYield = [&](int n) {
        if (n == 10) {
            x1AtKey = scene.x1;
            x2AtKey = scene.x2;
            kit.boxText[BoxIndex(c.box)] = c.text;
            KeyboardRule(scene, kit, area, c.box, 99);  // the keypad's 3
            EXPECT_EQ(scene.v1, c.wantV1);
            EXPECT_EQ(scene.v2, c.wantV2);
        }
        if (n == 11) {
            EXPECT_EQ(scene.v1x, 80);
            EXPECT_EQ(scene.v2x, -80);
            EXPECT_NEAR(scene.x1 - x1AtKey, 0.8, 1e-4);
            EXPECT_NEAR(scene.x2 - x2AtKey, -0.8, 1e-4);
        }
    };
    front.Run();
    ASSERT_TRUE(scene.collided);
    EXPECT_EQ(Line(3), "v1 = 2.00 cm/s");
    EXPECT_EQ(Line(4), "v2 = 2.00 cm/s");
}

INSTANTIATE_TEST_SUITE_P(Boxes, KeypadDigitInRun,
                         ::testing::Values(KeyInRun{"V1", Box::V1, "3", 120, -80},
                                           KeyInRun{"V2", Box::V2, "-3", 80, -120}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunSceneTest, QuitInMidRun)
{
    float x1AfterPass4 = 0;
    front.onYield = [&](int n) {
        if (n == 5) {
            x1AfterPass4 = scene.x1;
            front.Quit();
        }
    };
    const int clears = area.Clears();
    front.Run();
    EXPECT_EQ(front.yields, 5);
    EXPECT_EQ(scene.x1, x1AfterPass4);  // no move after the yield
    EXPECT_EQ(area.Clears() - clears, 4);
    EXPECT_FALSE(LineShown(0));
}

TEST_F(RunSceneTest, QuitEndsEveryNestedRun)
{
    int depth = 0;
    front.onYield = [&](int n) {
        if (n == 10 && depth == 0) {
            ++depth;
            front.Run();
        }
        if (n == 20) front.Quit();
    };
    front.Run();
    EXPECT_EQ(front.yields, 20);
    EXPECT_FALSE(LineShown(0));
    EXPECT_EQ(front.ends, (std::vector<RunEnd>{RunEnd::Quit, RunEnd::Quit}));
    EXPECT_EQ(front.driver.RunsInProgress(), 0);
}

TEST_F(RunSceneTest, BoxTextsChangedWithoutKeypadAreNotTakenByRun)
{
    kit.boxText = {"7", "7", "1", "3"};
    kit.scrollValue = 1000;  // head-on: with masses 1 and 3 ball 1 comes back
    ResetWith("2", "0", "2", "2");
    kit.boxText = {"7", "7", "1", "3"};
    front.Run();
    EXPECT_EQ(scene.m1, 1);
    EXPECT_EQ(scene.m2, 3);
    EXPECT_EQ(scene.v1x, -40);  // from the old V1 of 2
    EXPECT_EQ(scene.v2x, 40);
}

TEST_F(RunSceneTest, BothSpeedsZeroRunsUntilQuit)
{
    ResetWith("0", "0");
    front.yieldLimit = 500;
    front.Run();
    EXPECT_EQ(front.yields, 500);
    EXPECT_EQ(scene.x1, 40);
    EXPECT_FALSE(LineShown(0));
}

TEST_F(RunSceneTest, ProblemModeRunEndsWithoutReport)
{
    scene.problemMode = true;
    ResetWith("2", "0");
    front.Run();
    EXPECT_TRUE(scene.collided);
    EXPECT_FALSE(LineShown(0));
    EXPECT_FALSE(kit.buttonEnabled[Button::Run]);
}

TEST_F(RunSceneTest, ModeAtTheEndOfTheLoopDecidesTheReport)
{
    front.onYield = [&](int n) {
        if (n == 10) scene.problemMode = true;
    };
    front.Run();
    EXPECT_FALSE(LineShown(0));

    scene.problemMode = true;
    ResetWith("2", "0");
    front.yields = 0;
    front.onYield = [&](int n) {
        if (n == 10) scene.problemMode = false;
    };
    front.Run();
    EXPECT_TRUE(LineShown(0));
}

TEST_F(RunSceneTest, ZeroTotalMassInStudyMode)
{
    ResetWith("2", "-2", "2", "-2");
    front.Run();
    EXPECT_TRUE(scene.collided);
    EXPECT_TRUE(AllFieldsFinite(scene));
    EXPECT_TRUE(LineShown(0));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Line(i).find("nan"), std::string::npos) << Line(i);
        EXPECT_EQ(Line(i).find("inf"), std::string::npos) << Line(i);
    }
}

TEST_F(RunSceneTest, BothRadiiZeroInStudyMode)
{
    ResetWith("0", "0");
    kit.scrollValue = 1000;
    ResetScene(scene, kit, area);
    scene.r1 = 0;
    scene.r2 = 0;
    scene.x1 = 365;  // one on top of the other: d = 0 = r1 + r2
    scene.x2 = 365;
    front.yieldLimit = 20;
    front.Run();
    EXPECT_TRUE(scene.collided);
    EXPECT_TRUE(AllFieldsFinite(scene));
}

TEST_F(RunSceneTest, HugeSpeedsEndTheRunWithAFiniteRecord)
{
    ResetWith("8e36", "-8e36", "3e38", "3e38");
    front.Run();
    EXPECT_TRUE(AllFieldsFinite(scene));
    EXPECT_TRUE(LineShown(0));
    EXPECT_EQ(front.yields, 1);
}

}  // namespace
