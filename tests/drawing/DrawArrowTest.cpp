/*
 * Checks DrawArrow's geometry, its settings and its failures on a recording area. An arrow goes
 * from its start a signed length towards a direction point. It is drawn as 14 lines in one colour:
 * the shaft, then 13 head strokes. Cases give the tip and stroke 12 worked out by hand, and the
 * test derives every stroke's length, angle and place from the unit vector from start to direction
 * point. Tiny lengths draw nothing, and bad input throws DrawFailed before any line is recorded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "drawing/DrawArrow.h"
#include "drawing/DrawFailed.h"
#include "scene/Failure.h"
#include "tests/doubles/RecordingArea.h"

namespace {

constexpr Rgb kColour{255, 0, 255};
// Points reach the area in single precision; a few float steps of the values below.
constexpr float kTolerance = 1e-4F;

struct Point {
    double x, y;
};

// The direction is a point, not a vector: the arrow points from the start towards it. Only its
// bearing counts, as OnlyDirectionMatters shows.
struct ArrowCase {
    const char* name;
    Point start;
    double length;
    Point direction;
    Point tip;
    Point stroke12From;
    Point stroke12To;
};

void ExpectPoint(float x, float y, Point expected, const char* what)
{
    EXPECT_NEAR(x, expected.x, kTolerance) << what;
    EXPECT_NEAR(y, expected.y, kTolerance) << what;
}

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class ArrowGeometry : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowGeometry, ShaftAndHead)
{
    const ArrowCase& c = GetParam();
    RecordingArea area;
    DrawArrow(area, c.start.x, c.start.y, c.length, c.direction.x, c.direction.y, kColour);

    // 14 calls: the shaft, then strokes 0 to 12.
    ASSERT_EQ(area.calls.size(), 14U);
    const RecordingArea::Call& shaft = area.calls[0];
    ExpectPoint(shaft.x1, shaft.y1, c.start, "shaft start");
    ExpectPoint(shaft.x2, shaft.y2, c.tip, "shaft end");
    const RecordingArea::Call& stroke0 = area.calls[1];
    // Stroke 0 has length 0, so both of its ends are the tip.
    ExpectPoint(stroke0.x1, stroke0.y1, c.tip, "stroke 0");
    ExpectPoint(stroke0.x2, stroke0.y2, c.tip, "stroke 0");
    const RecordingArea::Call& stroke12 = area.calls[13];
    ExpectPoint(stroke12.x1, stroke12.y1, c.stroke12From, "stroke 12 from");
    ExpectPoint(stroke12.x2, stroke12.y2, c.stroke12To, "stroke 12 to");

    // Stroke i is i/2 long, crosses the shaft's line at right angles, and is centred i
    // units back from the tip.
    const double distance = std::hypot(c.direction.x - c.start.x, c.direction.y - c.start.y);
    const double ux = (c.direction.x - c.start.x) / distance;
    const double uy = (c.direction.y - c.start.y) / distance;
    // Back from the tip always means towards the start, which for a negative length lies along u.
    // With start 100 and length −50 the tip is at 50, and stroke 12 is centred at 50 + 12 = 62.
    const double sign = c.length < 0 ? -1 : 1;
    for (int i = 0; i <= 12; ++i) {
        const RecordingArea::Call& s = area.calls[static_cast<std::size_t>(1 + i)];
        EXPECT_EQ(s.kind, RecordingArea::Kind::Line);
        EXPECT_EQ(s.colour, kColour);
        const double dx = s.x2 - s.x1;
        const double dy = s.y2 - s.y1;
        // Stroke 12 is 6 long, reaching 3 to each side of the shaft.
        EXPECT_NEAR(std::hypot(dx, dy), i / 2.0, kTolerance) << "stroke " << i;
        // A zero dot product with u: the stroke is at right angles to the shaft.
        EXPECT_NEAR(dx * ux + dy * uy, 0, kTolerance) << "stroke " << i;
        const double cx = (s.x1 + s.x2) / 2 - c.tip.x;
        const double cy = (s.y1 + s.y2) / 2 - c.tip.y;
        EXPECT_NEAR(cx, -sign * i * ux, kTolerance) << "stroke " << i;
        EXPECT_NEAR(cy, -sign * i * uy, kTolerance) << "stroke " << i;
    }
}

// Right: the tip is 100 + 50 = 150, and stroke 12 is centred 12 back at 138. Oblique: u = (0.6,
// −0.8), the tip is (6, −8), the centre is (−1.2, 1.6), and the ends are the centre ± 3·(0.8,
// 0.6). Short: stroke 12 at 93 lies before the start.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, ArrowGeometry,
    testing::Values(ArrowCase{"Right", {100, 0}, 50, {110, 0}, {150, 0}, {138, 3}, {138, -3}},
                    ArrowCase{"NegativeLengthPointsLeft", {100, 0}, -50, {110, 0}, {50, 0}, {62, 3}, {62, -3}},
                    ArrowCase{"OnlyDirectionMatters", {100, 0}, 50, {101, 0}, {150, 0}, {138, 3}, {138, -3}},
                    ArrowCase{"ShortArrowHeadReachesPastStart", {100, 0}, 5, {110, 0}, {105, 0}, {93, 3}, {93, -3}},
                    ArrowCase{"JustLongEnough", {100, 0}, 0.02, {110, 0}, {100.02, 0}, {88.02, 3}, {88.02, -3}},
                    ArrowCase{"Oblique", {0, 0}, 10, {0.6, -0.8}, {6, -8}, {1.2, 3.4}, {-3.6, -0.2}},
                    ArrowCase{"Leftwards", {690, 0}, -80, {700, 0}, {610, 0}, {622, 3}, {622, -3}}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

TEST(DrawArrow, ShorterThanOneHundredthDrawsNothing)
{
    // The direction point equals the start, which otherwise throws. Drawing nothing here shows the
    // length is checked before the direction.
    for (double length : {0.009, -0.009, 0.0, -0.0}) {
        RecordingArea area;
        DrawArrow(area, 100, 0, length, 100, 0, kColour);  // no direction needed
        EXPECT_TRUE(area.calls.empty()) << length;
    }
}

TEST(DrawArrow, DrawsWithTheSettingsInForceAndChangesNone)
{
    RecordingArea area;
    area.SetLineWidth(2);
    area.SetLineStyle(LineStyle::Dotted);
    const RecordingArea::Settings before = area.settings;
    DrawArrow(area, 100, 0, 50, 110, 0, kColour);
    // Neither the area afterwards nor any recorded line differs from the width 2 and dotted style
    // set before.
    EXPECT_EQ(area.settings, before);
    for (const RecordingArea::Call& c : area.calls) EXPECT_EQ(c.settings, before);
}

struct FailingArrow {
    const char* name;
    Point start;
    double length;
    Point direction;
};

void PrintTo(const FailingArrow& c, std::ostream* os) { *os << c.name; }

class ArrowThatFails : public testing::TestWithParam<FailingArrow> {};

TEST_P(ArrowThatFails, ThrowsAndDrawsNothing)
{
    const FailingArrow& c = GetParam();
    RecordingArea area;
    EXPECT_THROW(DrawArrow(area, c.start.x, c.start.y, c.length, c.direction.x, c.direction.y, kColour), DrawFailed);
    // No recorded call: every check comes before the first line.
    EXPECT_TRUE(area.calls.empty());
}

// In double 1e30 + 10 equals 1e30, so the direction point coincides with the start. 1e39 is beyond
// single precision whether it reaches the tip or the start. NaN and infinite lengths fail as
// values.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowThatFails,
    testing::Values(FailingArrow{"DirectionPointIsTheStart", {100, 0}, 5, {100, 0}},
                    FailingArrow{"DirectionLostToRounding", {1e30, 0}, 50, {1e30 + 10, 0}},
                    FailingArrow{"TipBeyondSingle", {0, 0}, 1e39, {1, 0}},
                    FailingArrow{"StartBeyondSingle", {1e39, 0}, 50, {1e39, 1}},
                    FailingArrow{"LengthNotANumber", {0, 0}, std::numeric_limits<double>::quiet_NaN(), {1, 0}},
                    FailingArrow{"InfiniteLength", {0, 0}, std::numeric_limits<double>::infinity(), {1, 0}}),
    [](const testing::TestParamInfo<FailingArrow>& info) { return info.param.name; });

}  // namespace
