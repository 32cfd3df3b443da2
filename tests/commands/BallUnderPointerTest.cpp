#include <gtest/gtest.h>

#include <ostream>

#include "commands/Commands.h"
#include "tests/scene/SceneFixture.h"

namespace {

// Whether a left press would pick a ball up, for the pointer's shape: ball 1 at (40, 15)
// and ball 2 at (690, 0), both of radius 20, as at start.
struct PointerCase {
    const char* name;
    float x;
    float y;
    bool problemMode;
    bool underPointer;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class BallUnderPointer : public SceneTest, public testing::WithParamInterface<PointerCase> {};

TEST_P(BallUnderPointer, OnlyStrictlyInsideABallInStudyMode)
{
    scene.problemMode = GetParam().problemMode;
    EXPECT_EQ(::BallUnderPointer(scene, GetParam().x, GetParam().y), GetParam().underPointer);
}

const PointerCase kCases[] = {
    {"Ball1Centre", 40, 15, false, true},      {"InsideBall2", 700, 10, false, true},
    {"OnBall1Rim", 60, 15, false, false},      {"JustInsideBall1Rim", 59.9F, 15, false, true},
    {"BetweenTheBalls", 365, 0, false, false}, {"Ball1InProblemMode", 40, 15, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, BallUnderPointer, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PointerCase>& info) { return info.param.name; });

}  // namespace
