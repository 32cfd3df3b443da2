#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "commands/Commands.h"
#include "commands/ResetScene.h"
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

class ReportCasesTest : public SceneTest, public ::testing::WithParamInterface<ReportCase> {
protected:
    ReportCasesTest() { front.yieldLimit = 20000; }  // ten times the longest of these runs

    // The case's inputs in the boxes and on the scroll bar.
    void EnterInputs(const ReportCase& inputs)
    {
        kit.boxText = {inputs.v1, inputs.v2, inputs.m1, inputs.m2};
        kit.scrollValue = inputs.scrollValue;
    }

    // The run ended by itself after a collision, with the case's twelve lines and both axis
    // captions shown.
    void ExpectReportOf(const ReportCase& expected)
    {
        ASSERT_FALSE(front.Ending()) << "the run did not end by itself";
        ASSERT_TRUE(scene.collided);
        for (int i = 0; i < kResultLineCount; ++i) {
            EXPECT_EQ(Line(i), expected.lines[static_cast<std::size_t>(i)]) << "line " << i;
            EXPECT_TRUE(LineShown(i)) << "line " << i;
        }
        for (int i = 0; i < kAxisCaptionCount; ++i) EXPECT_TRUE(area.At(LabelGroup::AxisCaption, i).visible) << i;
    }
};

TEST_P(ReportCasesTest, WholeRunEndsWithTheseLines)
{
    EnterInputs(GetParam());
    ResetScene(scene, kit, area);
    front.Run();
    ExpectReportOf(GetParam());
}

// A run of the start inputs to its report, RESET with the case's inputs, RUN again. The RESET
// hides every label of the first report, and the second run's report is the case's own: the
// first report left the components, v1 and v2 in cm/s, and none of that reaches the second.
TEST_P(ReportCasesTest, SecondRunAfterAReportAndReset)
{
    front.Run();
    ASSERT_TRUE(LineShown(0)) << "the first run ends with its report";
    EnterInputs(GetParam());
    ResetCommand(scene, kit, area);
    for (int i = 0; i < kResultLineCount; ++i) EXPECT_FALSE(LineShown(i)) << "line " << i;
    for (int i = 0; i < kAxisCaptionCount; ++i) EXPECT_FALSE(area.At(LabelGroup::AxisCaption, i).visible) << i;
    front.Run();
    ExpectReportOf(GetParam());
}

// The run starts with the tracks 100 apart, where the balls cannot meet; 50 passes in, long
// before they could meet, the scroll bar moves to the case's value. The balls move onto their
// new tracks, the collision takes the new impact parameter, and the run ends with the case's
// lines.
TEST_P(ReportCasesTest, ScrollBarMovedBeforeTheCollision)
{
    EnterInputs(GetParam());
    kit.scrollValue = 0;
    ResetScene(scene, kit, area);
    front.onYield = [&](int n) {
        if (n != 50) return;
        kit.scrollValue = GetParam().scrollValue;
        ScrollChange(scene, kit, area);
    };
    front.Run();
    ExpectReportOf(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportCasesTest, ::testing::ValuesIn(kReportCases),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

}  // namespace
