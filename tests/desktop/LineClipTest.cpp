/*
 * Checks ClipLine against a table of segments and one fixed box. ClipLine takes the two ends by
 * reference, moves them onto the box where the segment leaves it, and returns whether any part is
 * left. Each case gives the segment and the part expected to stay, or none. For example, (-100, 0)
 * to (100, 50) rises 50 over 200, so at x = 0 it stands at y = 25.
 */
#include <gtest/gtest.h>

#include <QPointF>
#include <QRectF>
#include <optional>
#include <ostream>

#include "desktop/surface/LineClip.h"

namespace {

struct Segment {
    QPointF a;
    QPointF b;
};

struct ClipCase {
    const char* name;
    Segment line;
    std::optional<Segment> kept;  // none: nothing of the line is left
};

// Lets the test output name a failing case by its name instead of its bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

// The rectangle from (0, 0) to (100, 50).
const QRectF kBox(0, 0, 100, 50);

const ClipCase kCases[] = {
    {"Inside", {{10, 10}, {90, 40}}, Segment{{10, 10}, {90, 40}}},
    {"OneEndOutsideOnTheRight", {{50, 25}, {150, 25}}, Segment{{50, 25}, {100, 25}}},
    {"BothEndsOutsideAcross", {{-50, 25}, {150, 25}}, Segment{{0, 25}, {100, 25}}},
    {"BothEndsOutsideDownward", {{30, -10}, {30, 60}}, Segment{{30, 0}, {30, 50}}},
    {"DiagonalThroughTwoCorners", {{-10, -5}, {110, 55}}, Segment{{0, 0}, {100, 50}}},
    {"SlopeKeptAtTheCut", {{-100, 0}, {100, 50}}, Segment{{0, 25}, {100, 50}}},
    {"FarOffEndsStillCrossWhereTheyShould", {{-1e12, 25}, {1e12, 25}}, Segment{{0, 25}, {100, 25}}},
    {"OnAnEdge", {{0, 0}, {100, 0}}, Segment{{0, 0}, {100, 0}}},
    {"AboveTheBox", {{10, -5}, {90, -1}}, std::nullopt},
    {"BesideTheBoxLevel", {{110, 10}, {120, 10}}, std::nullopt},
    {"PassesACornerOutside", {{90, -20}, {120, 10}}, std::nullopt},
    {"APointInside", {{40, 40}, {40, 40}}, Segment{{40, 40}, {40, 40}}},
    {"APointOutside", {{140, 40}, {140, 40}}, std::nullopt},
};

class LineClip : public testing::TestWithParam<ClipCase> {};

TEST_P(LineClip, KeepsThePartInsideTheBox)
{
    const ClipCase& c = GetParam();
    // Copies, because ClipLine is handed these ends to change and the cases are constant.
    QPointF a = c.line.a;
    QPointF b = c.line.b;
    const bool kept = ClipLine(a, b, kBox);
    // Stops the case when the verdict differs, so that the ends are compared only where a part is
    // expected.
    ASSERT_EQ(kept, c.kept.has_value());
    if (!c.kept) return;
    EXPECT_DOUBLE_EQ(a.x(), c.kept->a.x());
    EXPECT_DOUBLE_EQ(a.y(), c.kept->a.y());
    EXPECT_DOUBLE_EQ(b.x(), c.kept->b.x());
    EXPECT_DOUBLE_EQ(b.y(), c.kept->b.y());
}

INSTANTIATE_TEST_SUITE_P(Cases, LineClip, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

}  // namespace
