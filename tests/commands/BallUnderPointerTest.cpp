#include <gtest/gtest.h>

#include <ostream>

#include "commands/Commands.h"
#include "tests/scene/SceneFixture.h"

namespace {

// Whether a left press would pick a ball up, for the pointer's shape: ball 1 at (40, 15) and
// ball 2 at (690, 0), with the radii of each case (20 and 20 at start).
struct PointerCase {
    const char* name;
    float x;
    float y;
    bool problemMode;
    bool underPointer;
    float r1 = 20;
    float r2 = 20;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class BallUnderPointer : public SceneTest, public testing::WithParamInterface<PointerCase> {};

TEST_P(BallUnderPointer, OnlyStrictlyInsideABallInStudyMode)
{
    scene.problemMode = GetParam().problemMode;
    scene.r1 = GetParam().r1;
    scene.r2 = GetParam().r2;
    EXPECT_EQ(::BallUnderPointer(scene, GetParam().x, GetParam().y), GetParam().underPointer);
}

// Radii that differ, so that each ball is measured by its own.
const PointerCase kCases[] = {
    {"Ball1Centre", 40, 15, false, true},
    {"InsideBall2", 700, 10, false, true},
    {"OnBall1Rim", 60, 15, false, false},
    {"JustInsideBall1Rim", 59.9F, 15, false, true},
    {"OnBall2Rim", 690, -20, false, false},
    {"JustInsideBall2Rim", 690, -19.9F, false, true},
    {"BetweenTheBalls", 365, 0, false, false},
    {"Ball1InProblemMode", 40, 15, true, false},
    {"InsideGrownBall2", 716, 0, false, true, 20, 27},
    {"BesideShrunkBall2", 703, 0, false, false, 20, 12},
    {"OnShrunkBall2Rim", 678, 0, false, false, 31, 12},
    {"InsideGrownBall1", 40, 42, false, true, 28, 11},
    {"BesideShrunkBall1", 54, 15, false, false, 13, 25},
};

INSTANTIATE_TEST_SUITE_P(Cases, BallUnderPointer, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PointerCase>& info) { return info.param.name; });

}  // namespace
