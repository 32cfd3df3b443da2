#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "commands/ResetScene.h"
#include "commands/RunScene.h"
#include "tests/scene/SceneFixture.h"

namespace {

// What the learner enters for a whole study run, and the twelve result lines the run ends with.
struct ReportCase {
    const char* name;
    const char* v1;  // the boxes, as typed
    const char* v2;
    const char* m1;
    const char* m2;
    std::int16_t scrollValue;
    std::array<const char*, 12> lines;
};

void PrintTo(const ReportCase& reportCase, std::ostream* os) { *os << reportCase.name; }

// Worked out by report_cases.py beside this file, from the rules and not from our code; the
// file says for each case what it shows and which faulty report it tells apart.
const ReportCase kReportCases[] = {
#include "tests/commands/ReportCases.inc"
};

class ReportCasesTest : public SceneTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportCasesTest, WholeRunEndsWithTheseLines)
{
    const ReportCase& expected = GetParam();
    kit.boxText = {expected.v1, expected.v2, expected.m1, expected.m2};
    kit.scrollValue = expected.scrollValue;
    ResetScene(scene, kit, area);
    RunScene(scene, kit, area);
    ASSERT_FALSE(kit.ending) << "the run did not end by itself";
    ASSERT_TRUE(scene.collided);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Line(i), expected.lines[static_cast<std::size_t>(i)]) << "line " << i;
        EXPECT_TRUE(LineShown(i)) << "line " << i;
    }
    for (int i = 0; i < kAxisCaptionCount; ++i) EXPECT_TRUE(area.At(LabelGroup::AxisCaption, i).visible) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportCasesTest, ::testing::ValuesIn(kReportCases),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

}  // namespace
