#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "doubles/RecordingArea.h"
#include "doubles/ScriptedToolkit.h"
#include "problem/ProblemSetup.h"
#include "scene/ResetScene.h"
#include "scene/RunScene.h"
#include "scene/Scene.h"

namespace {

class FixedUniform : public UniformSource {
public:
    FixedUniform(float u1, float u2) : numbers_{u1, u2} {}
    void SeedFromClock() override {}
    float Next() override { return numbers_.at(drawn_++ % 2); }

private:
    std::vector<float> numbers_;
    std::size_t drawn_ = 0;
};

// Whole runs in problem mode, V1 "2" (v1 = 80), ball 2 resting at the circle's centre.
class ProblemRun : public ::testing::Test {
protected:
    ProblemRun()
    {
        scene.xMax = 730;
        scene.yMax = 235;
        ResetScene(scene, kit, area);
        kit.yieldLimit = 20000;  // far beyond any of these runs; keeps a broken loop finite
    }
    // Poses the problem with the given draws, sets the impact parameter and m1, and runs.
    void Run(float u1, float u2, std::int16_t scrollValue, const std::string& m1 = "2")
    {
        FixedUniform random(u1, u2);
        kit.scrollValue = scrollValue;
        ProblemModeCommand(scene, kit, area, random);
        kit.boxText[2] = m1;  // read by RUN
        RunScene(scene, kit, area);
    }
    double Ball2FromCentre() const { return std::hypot(scene.x2 - scene.arcX, scene.y2 - scene.arcY); }
    bool Beyond(float x, float y) const { return x > 1095 || x < -50 || y > 352.5F || y < -352.5F; }
    bool AnyResultShown()
    {
        for (int i = 0; i < 12; ++i) {
            if (area.At(LabelGroup::Label3, i).visible) return true;
        }
        return false;
    }

    Scene scene;
    ScriptedToolkit kit;
    RecordingArea area;
};

// Head-on: ball 2 leaves along angle 0, which no hole reaches, and stops at the wall in the
// first pass in which its centre is 190 to 210 from the circle's centre (0.8 a pass at 80).
TEST_F(ProblemRun, HeadOnStopsAtTheWall)
{
    Run(0.0F, 0.5F, 1000);
    EXPECT_FALSE(kit.ending);
    EXPECT_TRUE(scene.collided);
    EXPECT_EQ(scene.y2, 0.0F);
    const double d = Ball2FromCentre();
    EXPECT_GE(d, 190.0);
    EXPECT_LT(d, 190.0 + 0.8 + 1e-3);
    EXPECT_FALSE(Beyond(scene.x1, scene.y1));
    EXPECT_FALSE(AnyResultShown());
    EXPECT_FALSE(kit.buttonEnabled[Button::Run]);
}

// Impact 10 sends ball 2 off at -30 degrees; u1 = 0.3 puts the hole's centre within 0.1 of
// that point, so ball 2 crosses the circle and the run ends at a bound.
TEST_F(ProblemRun, PredictedPassCrossesTheCircle)
{
    Run(0.3F, 0.0F, 900);
    EXPECT_FALSE(kit.ending);
    EXPECT_TRUE(scene.collided);
    EXPECT_GT(Ball2FromCentre(), 210.0);
    EXPECT_TRUE(Beyond(scene.x1, scene.y1) || Beyond(scene.x2, scene.y2));
    EXPECT_FALSE(AnyResultShown());
}

// m1 = -2 makes m1 + m2 zero: the normal components after the collision keep their values
// and the new velocities are built from them.
TEST_F(ProblemRun, MassSumZeroKeepsTheNormalComponents)
{
    scene.v1nAfter = 11;
    scene.v2nAfter = 22;
    Run(0.0F, 0.5F, 1000, "-2");
    EXPECT_FALSE(kit.ending);
    EXPECT_TRUE(scene.collided);
    EXPECT_EQ(scene.v1nAfter, 11.0F);
    EXPECT_EQ(scene.v2nAfter, 22.0F);
    // head-on: normal (1, 0), tangent (0, 1), no tangential components
    EXPECT_EQ(scene.v1x, 11.0F);
    EXPECT_EQ(scene.v2x, 22.0F);
    EXPECT_EQ(scene.v2y, 0.0F);
}

// -2 < m1 < 0 sends ball 2 off along minus the normal: head-on it meets the circle on the
// left of the centre and stops there.
TEST_F(ProblemRun, SmallNegativeMassSendsBallTwoBackwards)
{
    Run(0.0F, 0.5F, 1000, "-1");
    EXPECT_FALSE(kit.ending);
    EXPECT_LT(scene.v2x, 0.0F);
    EXPECT_LT(scene.x2, scene.arcX);
    const double d = Ball2FromCentre();
    EXPECT_GE(d, 190.0);
    EXPECT_LE(d, 210.0);
}

}  // namespace
