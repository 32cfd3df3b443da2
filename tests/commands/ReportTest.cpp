#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "commands/ResultsReport.h"
#include "scene/Report.h"
#include "tests/scene/SceneFixture.h"

namespace {

const std::string kDash = "\u2014";
const std::string kDegree = "\u00B0";

using Lines = std::array<std::string, 12>;

class ReportTest : public SceneTest {
protected:
    void ExpectLines(const Lines& expected)
    {
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(Line(i), expected[static_cast<std::size_t>(i)]) << "line " << i;
            EXPECT_TRUE(LineShown(i)) << "line " << i;
        }
    }
};

// The lines of whole runs are in ReportCasesTest.cpp. The record after the report of the
// start inputs: the rounded components in cm/s, and the speeds before computed from them.
TEST_F(ReportTest, RecordHoldsTheReportedValues)
{
    front.Run();
    const FieldList components = {{&Scene::v1n, 1.85F},  {&Scene::v1t, 0.75F},       {&Scene::v2n, -1.85F},
                                  {&Scene::v2t, -0.75F}, {&Scene::v1nAfter, -1.85F}, {&Scene::v2nAfter, 1.85F}};
    EXPECT_TRUE(FieldsAre(scene, components));
    EXPECT_NEAR(scene.v1, 1.99625, 1e-5);
    EXPECT_NEAR(scene.v2, 1.99625, 1e-5);
}

TEST_F(ReportTest, LocaleSeparator)
{
    kit.separator = ",";
    front.Run();
    EXPECT_EQ(Line(1), "v1 (1,85 , 0,75)  cm/s");
    EXPECT_EQ(Line(3), "v1 = 2,00 cm/s");
    EXPECT_EQ(Line(10), "angle ( v1, v1' ) = 135,75 " + kDegree);
}

TEST_F(ReportTest, LinesRunDownFromTheTopEdge)
{
    front.Run();
    const float height = area.LabelHeight({LabelGroup::ResultLine, 0});
    const int rows[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13};
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(area.At(LabelGroup::ResultLine, i).top, 235 - rows[i] * height) << i;
        EXPECT_EQ(area.At(LabelGroup::ResultLine, i).left, 5) << i;
    }
}

// Keeps the order of the label operations.
class LabelLog : public RecordingArea {
public:
    std::vector<std::string> log;

    static std::string Name(LabelId id)
    {
        const char* group = id.group == LabelGroup::SceneCaption ? "L1"
                            : id.group == LabelGroup::ResultLine ? "L3"
                                                                 : "L4";
        return std::string(group) + "(" + std::to_string(id.index) + ")";
    }
    void SetLabelTop(LabelId id, float top) override
    {
        log.push_back(Name(id) + " top");
        RecordingArea::SetLabelTop(id, top);
    }
    void SetLabelLeft(LabelId id, float left) override
    {
        log.push_back(Name(id) + " left");
        RecordingArea::SetLabelLeft(id, left);
    }
    void SetLabelCaption(LabelId id, const std::string& caption) override
    {
        log.push_back(Name(id) + " text");
        RecordingArea::SetLabelCaption(id, caption);
    }
    void ShowLabel(LabelId id, bool visible) override
    {
        log.push_back(Name(id) + (visible ? " show" : " hide"));
        RecordingArea::ShowLabel(id, visible);
    }
};

TEST_F(ReportTest, LabelOperationsInOrder)
{
    LabelLog log;
    front.Run();  // leaves a collision in the record
    scene.collided = true;
    ResultsReport(scene, kit, log);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        expected.push_back("L3(" + std::to_string(i) + ") show");
        expected.push_back("L3(" + std::to_string(i) + ") left");
    }
    expected.push_back("L4(0) show");
    expected.push_back("L4(1) show");
    for (int i = 0; i < 12; ++i) {
        expected.push_back("L3(" + std::to_string(i) + ") top");
        expected.push_back("L3(" + std::to_string(i) + ") text");
    }
    EXPECT_EQ(log.log, expected);
}

TEST_F(ReportTest, RunWithoutCollision)
{
    kit.scrollValue = 500;  // tracks 50 apart, more than r1 + r2
    ResetScene(scene, kit, area);
    scene.v1n = 74.16F;  // left from an earlier collision
    scene.v2nAfter = -3;
    front.Run();
    EXPECT_FALSE(scene.collided);
    ExpectLines({
        "Before the collision :",
        "v1 (" + kDash + " , " + kDash + ")  cm/s",
        "v2 ( " + kDash + " , " + kDash + " )  cm/s",
        "v1 = 2.00 cm/s",
        "v2 = 2.00 cm/s",
        "After the collision :",
        "v1' ( " + kDash + " , " + kDash + " )  cm/s",
        "v2' ( " + kDash + " , " + kDash + " )  cm/s",
        "v1' = 2.00 cm/s",
        "v2' = 2.00 cm/s",
        "angle ( v1, v1' ) = " + kDash + " " + kDegree,
        "angle ( v2, v2' ) = " + kDash + " " + kDegree,
    });
    EXPECT_EQ(scene.v1n, 74.16F);  // not converted
    EXPECT_EQ(scene.v2nAfter, -3);
    EXPECT_EQ(scene.v1, 2);  // the speeds in cm/s
    EXPECT_EQ(scene.v2, 2);
}

// Runs without contact at unequal speeds: each ball keeps its own speed, shown before and
// after, which becomes its v1 or v2 in cm/s (the length of its velocity arrow in a redraw);
// no components and no angles. Equal speeds would hide a line that took the other ball's.
struct NoContactCase {
    const char* name;
    const char* v1;
    const char* v2;
    std::int16_t scrollValue;  // tracks (1000 - value) / 10 apart, more than r1 + r2 = 40
    const char* speed1;
    const char* speed2;
    float v1InCmPerS;
    float v2InCmPerS;
};

void PrintTo(const NoContactCase& c, std::ostream* os) { *os << c.name; }

class NoContactReport : public ReportTest, public testing::WithParamInterface<NoContactCase> {};

TEST_P(NoContactReport, EachBallKeepsItsOwnSpeed)
{
    const NoContactCase& c = GetParam();
    kit.scrollValue = c.scrollValue;
    ResetWith(c.v1, c.v2);
    front.Run();
    ASSERT_FALSE(scene.collided);
    ExpectLines({
        "Before the collision :",
        "v1 (" + kDash + " , " + kDash + ")  cm/s",
        "v2 ( " + kDash + " , " + kDash + " )  cm/s",
        std::string("v1 = ") + c.speed1 + " cm/s",
        std::string("v2 = ") + c.speed2 + " cm/s",
        "After the collision :",
        "v1' ( " + kDash + " , " + kDash + " )  cm/s",
        "v2' ( " + kDash + " , " + kDash + " )  cm/s",
        std::string("v1' = ") + c.speed1 + " cm/s",
        std::string("v2' = ") + c.speed2 + " cm/s",
        "angle ( v1, v1' ) = " + kDash + " " + kDegree,
        "angle ( v2, v2' ) = " + kDash + " " + kDegree,
    });
    EXPECT_EQ(scene.v1, c.v1InCmPerS);
    EXPECT_EQ(scene.v2, c.v2InCmPerS);
}

const NoContactCase kNoContactCases[] = {
    {"Ball2Faster", "2", "-3.5", 500, "2.00", "3.50", 2, 3.5F},
    {"Ball1Faster", "4.25", "-0.5", 300, "4.25", "0.50", 4.25F, 0.5F},
    {"Ball1AtRest", "0", "-3", 550, "0.00", "3.00", 0, 3},
    {"BothToTheRight", "1.5", "0.75", 400, "1.50", "0.75", 1.5F, 0.75F},
};

INSTANTIATE_TEST_SUITE_P(Runs, NoContactReport, testing::ValuesIn(kNoContactCases),
                         [](const testing::TestParamInfo<NoContactCase>& info) { return info.param.name; });

// A run without contact after a collision run and RESET: the collision's components and
// angles are not shown again.
TEST_F(ReportTest, RunWithoutContactAfterACollisionShowsNoComponents)
{
    ResetWith("2", "-3");
    front.Run();
    ASSERT_TRUE(scene.collided);
    ASSERT_NE(Line(1).find("1.85"), std::string::npos) << Line(1);
    kit.scrollValue = 450;
    ResetScene(scene, kit, area);
    front.Run();
    ASSERT_FALSE(scene.collided);
    EXPECT_EQ(Line(1), "v1 (" + kDash + " , " + kDash + ")  cm/s");
    EXPECT_EQ(Line(7), "v2' ( " + kDash + " , " + kDash + " )  cm/s");
    EXPECT_EQ(Line(4), "v2 = 3.00 cm/s");
    EXPECT_EQ(Line(11), "angle ( v2, v2' ) = " + kDash + " " + kDegree);
}

TEST_F(ReportTest, ShownSpeedAfterBelowTheSpeedBeforeLeavesTheAngleWithoutValue)
{
    // Ball 1 keeps its direction; its speed after shows as 1.99, below the 2.00 that the
    // rounded components give, so the cosine comes out above 1.
    scene.collided = true;
    const FieldList collision = {
        {&Scene::v1n, 80},       {&Scene::v1t, 0},     {&Scene::v1nAfter, 80}, {&Scene::v2n, -80}, {&Scene::v2t, 0},
        {&Scene::v2nAfter, -80}, {&Scene::v1x, 79.6F}, {&Scene::v1y, 0},       {&Scene::v2x, -80}, {&Scene::v2y, 0}};
    SetFields(scene, collision);
    ResultsReport(scene, kit, area);
    EXPECT_EQ(Line(8), "v1' = 1.99 cm/s");
    EXPECT_EQ(Line(10), "angle ( v1, v1' ) = " + kDash + " " + kDegree);
    EXPECT_EQ(Line(11), "angle ( v2, v2' ) = 0.00 " + kDegree);
}

TEST_F(ReportTest, BallAtRestAfterLeavesItsAngleWithoutValue)
{
    ResetWith("2", "0");
    kit.scrollValue = 1000;  // head-on, equal masses: ball 1 stops
    ResetScene(scene, kit, area);
    front.yieldLimit = 3000;  // ball 1 at rest stays in; ball 2 leaves on the right
    front.Run();
    EXPECT_EQ(Line(8), "v1' = 0.00 cm/s");
    EXPECT_EQ(Line(10), "angle ( v1, v1' ) = " + kDash + " " + kDegree);
    EXPECT_EQ(Line(11), "angle ( v2, v2' ) = " + kDash + " " + kDegree);  // ball 2 was at rest before
    EXPECT_EQ(Line(9), "v2' = 2.00 cm/s");
}

TEST(Acos, AngleInDegrees)
{
    EXPECT_EQ(Acos(1).Value(), 0);
    EXPECT_EQ(Acos(-1).Value(), 180);
    // 3.14159 stands for pi, so 60 degrees come out a little above 60
    EXPECT_NEAR(Acos(0.5).Value(), 60 * 3.141592653589793 / 3.14159, 1e-9);
    EXPECT_NEAR(Acos(-0.5).Value(), 180 - 60 * 3.141592653589793 / 3.14159, 1e-9);
}

TEST(Acos, FailsWithoutAProperCosine)
{
    EXPECT_FALSE(Acos(0).HasValue());
    EXPECT_FALSE(Acos(-0.0).HasValue());
    EXPECT_FALSE(Acos(1.0000001).HasValue());
    EXPECT_FALSE(Acos(-1.0000001).HasValue());
    EXPECT_FALSE(Acos(Num()).HasValue());
}

}  // namespace
