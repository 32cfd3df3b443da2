#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/scene/SceneFixture.h"

namespace {

// Whole runs in problem mode, V1 "2" (v1 = 80), ball 2 resting at the circle's centre.
class ProblemRun : public SceneTest {
protected:
    ProblemRun() { front.yieldLimit = 20000; }  // far beyond any of these runs; keeps a broken loop finite

    // Poses the problem with the given draws, sets the impact parameter and m1, and runs.
    void Run(float u1, float u2, std::int16_t scrollValue, const std::string& m1 = "2")
    {
        kit.scrollValue = scrollValue;
        ChooseProblemMode(u1, u2);
        kit.boxText[2] = m1;  // read by RUN
        front.Run();
    }
    double Ball2FromCentre() const { return std::hypot(scene.x2 - scene.arcX, scene.y2 - scene.arcY); }
    bool Beyond(float x, float y) const { return x > 1095 || x < -50 || y > 352.5F || y < -352.5F; }
    bool AnyResultShown()
    {
        for (int i = 0; i < kResultLineCount; ++i) {
            if (LineShown(i)) return true;
        }
        return false;
    }
};

// Head-on: ball 2 leaves along angle 0, which no hole reaches, and stops at the wall in the
// first pass in which its centre is 190 to 210 from the circle's centre (0.8 a pass at 80).
// That pass is not drawn: the last picture shows ball 2 where the pass before left it.
TEST_F(ProblemRun, HeadOnStopsAtTheWall)
{
    int clearsAtFirstYield = 0;
    float x2BeforeLastPass = 0;
    front.onYield = [&](int n) {
        if (n == 1) clearsAtFirstYield = area.Clears();
        x2BeforeLastPass = scene.x2;
    };
    Run(0.0F, 0.5F, 1000);
    EXPECT_FALSE(front.Ending());
    EXPECT_TRUE(scene.collided);
    EXPECT_EQ(scene.y2, 0.0F);
    const double d = Ball2FromCentre();
    EXPECT_GE(d, 190.0);
    EXPECT_LT(d, 190.0 + 0.8 + 1e-3);
    EXPECT_FALSE(Beyond(scene.x1, scene.y1));
    EXPECT_FALSE(AnyResultShown());
    EXPECT_FALSE(kit.buttonEnabled[Button::Run]);

    EXPECT_EQ(area.Clears() - clearsAtFirstYield, front.yields - 1);  // every pass but the last drawn
    const auto picture = area.Picture();
    const auto ball2 = std::find_if(picture.begin(), picture.end(), [](const RecordingArea::Call& c) {
        return c.kind == RecordingArea::Kind::Circle && c.settings.fillColour == Rgb{0, 255, 255};
    });
    ASSERT_NE(ball2, picture.end());
    EXPECT_EQ(ball2->x1, x2BeforeLastPass);
    EXPECT_LT(ball2->x1, scene.x2);
}

// Impact 10 sends ball 2 off at -30 degrees; u1 = 0.3 puts the hole's centre within 0.1 of
// that point, so ball 2 crosses the circle and the run ends at a bound.
TEST_F(ProblemRun, PredictedPassCrossesTheCircle)
{
    Run(0.3F, 0.0F, 900);
    EXPECT_FALSE(front.Ending());
    EXPECT_TRUE(scene.collided);
    EXPECT_GT(Ball2FromCentre(), 210.0);
    EXPECT_TRUE(Beyond(scene.x1, scene.y1) || Beyond(scene.x2, scene.y2));
    EXPECT_FALSE(AnyResultShown());
}

// The problem solved. Impact 12 sends ball 2 off along n = (0.8, -0.6), which meets the
// circle at the angle 5.6397, where u1 = 0.38 puts the hole. Ball 1, slowed to 48 by the
// collision, leaves along t = (0.6, 0.8) and meets the target, which u2 = 0.65 puts at the
// angle 1.0473. Ball 2 crosses the circle through the hole; ball 1 turns while it overlaps
// the target and leaves it with the entered speed, 80; the run ends at a bound.
TEST_F(ProblemRun, BallOneHitsTheTarget)
{
    double speedAfterCollision = -1;
    double targetDistanceAtTurn = -1;
    front.onYield = [&](int) {
        if (!scene.collided) return;
        const double speed = std::hypot(scene.v1x, scene.v1y);
        if (speedAfterCollision < 0) {
            speedAfterCollision = speed;
        } else if (targetDistanceAtTurn < 0 && std::fabs(speed - speedAfterCollision) > 1e-3) {
            targetDistanceAtTurn = std::hypot(scene.x1 - scene.targetX, scene.y1 - scene.targetY);
        }
    };
    Run(0.38F, 0.65F, 880);
    ASSERT_FALSE(front.Ending());
    EXPECT_TRUE(Beyond(scene.x1, scene.y1) || Beyond(scene.x2, scene.y2));
    EXPECT_GT(Ball2FromCentre(), 210.0);
    EXPECT_NEAR(speedAfterCollision, 48.0, 1e-3);
    EXPECT_GT(targetDistanceAtTurn, 0.0);
    EXPECT_LT(targetDistanceAtTurn, 15.0);  // r1 + targetR
    EXPECT_NEAR(std::hypot(scene.v1x, scene.v1y), 80.0, 1e-3);
    EXPECT_FALSE(AnyResultShown());
}

// An impact parameter of 25, more than r1 + r2 = 20: ball 1 passes over ball 2, which stays
// at the circle's centre, and crosses the circle unhindered. The run ends when ball 1 passes
// a bound: the right one, or the left one when its track runs through the target and the
// bounce sends it back.
struct WideTrack {
    const char* name;
    float u2;  // the target's place
    bool leavesOnTheRight;
};

class ProblemRunWithoutCollision : public ProblemRun, public ::testing::WithParamInterface<WideTrack> {};

TEST_P(ProblemRunWithoutCollision, EndsWhenBallOnePassesABound)
{
    Run(0.5F, GetParam().u2, 750);
    ASSERT_FALSE(front.Ending());
    EXPECT_FALSE(scene.collided);
    EXPECT_EQ(scene.x2, 365.0F);
    EXPECT_EQ(scene.y2, 0.0F);
    if (GetParam().leavesOnTheRight) {
        EXPECT_GT(scene.x1, 1095.0F);
    } else {
        EXPECT_LT(scene.x1, -50.0F);
    }
    EXPECT_FALSE(AnyResultShown());
}

INSTANTIATE_TEST_SUITE_P(Targets, ProblemRunWithoutCollision,
                         ::testing::Values(WideTrack{"TrackClearOfTheTarget", 0.9F, true},       // target near the top
                                           WideTrack{"TrackThroughTheTarget", 0.0336F, false}),  // about (563.4, 25)
                         [](const auto& info) { return std::string(info.param.name); });

// "The Collision Problem" chosen at the first yield of a study run set up like a problem run
// (V2 "0", impact 10), with the hole where ball 2 will cross the circle as in
// PredictedPassCrossesTheCircle. The balls go to their problem-mode start and the problem's
// rules apply from the next pass on, but the run was set up in study mode, without a pass
// prediction: ball 2 stops at the wall in the hole, and no report follows.
TEST_F(ProblemRun, ProblemChosenInsideAStudyRun)
{
    kit.scrollValue = 900;
    ResetWith("2", "0");
    front.onYield = [&](int n) {
        if (n == 1) ChooseProblemMode(0.3F, 0.0F);
    };
    front.Run();
    ASSERT_FALSE(front.Ending());
    EXPECT_TRUE(scene.problemMode);
    EXPECT_TRUE(scene.collided);
    const double d = Ball2FromCentre();
    EXPECT_GE(d, 190.0);
    EXPECT_LE(d, 210.0);
    EXPECT_FALSE(Beyond(scene.x1, scene.y1));
    EXPECT_FALSE(Beyond(scene.x2, scene.y2));
    EXPECT_FALSE(AnyResultShown());
    const auto picture = area.Picture();
    EXPECT_TRUE(std::any_of(picture.begin(), picture.end(),
                            [](const RecordingArea::Call& c) { return c.kind == RecordingArea::Kind::Arc; }));
}

// m1 = -2 makes m1 + m2 zero: the normal components after the collision keep their values
// and the new velocities are built from them.
TEST_F(ProblemRun, MassSumZeroKeepsTheNormalComponents)
{
    scene.v1nAfter = 11;
    scene.v2nAfter = 22;
    Run(0.0F, 0.5F, 1000, "-2");
    EXPECT_FALSE(front.Ending());
    EXPECT_TRUE(scene.collided);
    // head-on: normal (1, 0), tangent (0, 1), no tangential components, so v1x and v2x are
    // the kept normal components
    const FieldList kept = {
        {&Scene::v1nAfter, 11}, {&Scene::v2nAfter, 22}, {&Scene::v1x, 11}, {&Scene::v2x, 22}, {&Scene::v2y, 0}};
    EXPECT_TRUE(FieldsAre(scene, kept));
}

// -2 < m1 < 0 sends ball 2 off along minus the normal: head-on it meets the circle on the
// left of the centre and stops there.
TEST_F(ProblemRun, SmallNegativeMassSendsBallTwoBackwards)
{
    Run(0.0F, 0.5F, 1000, "-1");
    EXPECT_FALSE(front.Ending());
    EXPECT_LT(scene.v2x, 0.0F);
    EXPECT_LT(scene.x2, scene.arcX);
    const double d = Ball2FromCentre();
    EXPECT_GE(d, 190.0);
    EXPECT_LE(d, 210.0);
}

}  // namespace
