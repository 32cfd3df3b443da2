/*
 * Tests ChangedRegion, which takes the stroke lists of two pictures and gives the region to
 * repaint. Ball and Level build strokes whose last field, touched, is the box the stroke marks.
 * The first test checks for each case that every changed box lies wholly inside the region and
 * that no unchanged box meets it. The second test checks that many scattered changes come back as
 * one rectangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "desktop/surface/PictureStrokes.h"

// Where two pictures differ, from their strokes.

namespace {

// A filled ball whose box has its top-left corner at x, y.
Stroke Ball(double x, double y, Rgb fill = {255, 0, 0})
{
    // The box reaches 3 pixels beyond the 40-pixel circle on each side: Ball(100, 100) touches
    // (97, 97) with a size of 46 by 46, so up to 142.
    const QRect box(static_cast<int>(x) - 3, static_cast<int>(y) - 3, 46, 46);
    return Stroke{Stroke::Kind::Circle, {x, y, 40, 40}, {0, 0, 0}, 1, LineStyle::Solid, fill, box};
}

// A level line from x1 to x2 at y.
Stroke Level(double x1, double x2, double y)
{
    // The same margin of 3 around the line: Level(400, 700, 300) touches (397, 297), 306 wide and
    // 6 high.
    const QRect box(static_cast<int>(x1) - 3, static_cast<int>(y) - 3, static_cast<int>(x2 - x1) + 6, 6);
    return Stroke{Stroke::Kind::Line, {x1, y, x2, y}, {0, 0, 0}, 1, LineStyle::Solid, std::nullopt, box};
}

struct ChangeCase {
    const char* name;
    PictureStrokes before;
    PictureStrokes after;
    std::vector<QRect> changed;    // must lie in the region
    std::vector<QRect> unchanged;  // must lie outside it
};

TEST(ChangedRegion, CoversEveryStrokeThatOnlyOnePictureHas)
{
    const Stroke ball = Ball(100, 100);
    const Stroke moved = Ball(104, 100);
    const Stroke axis = Level(400, 700, 300);
    const Stroke other = Ball(120, 110, {0, 255, 255});
    // With ball covering (97, 97) to (142, 142) and other covering (117, 107) to (162, 152), the
    // overlap is at (117, 107), 26 by 36.
    const QRect overlap = ball.touched & other.touched;
    const ChangeCase cases[] = {
        {"the same picture again", {ball, axis}, {ball, axis}, {}, {ball.touched, axis.touched}},
        {"a ball moved: its old and its new place",
         {ball, axis},
         {moved, axis},
         {ball.touched, moved.touched},
         {axis.touched}},
        {"a ball moved behind a line that stays", {axis, ball}, {axis, moved}, {ball.touched, moved.touched}, {}},
        {"a stroke added", {axis}, {axis, ball}, {ball.touched}, {axis.touched}},
        {"a stroke gone", {ball, axis}, {axis}, {ball.touched}, {axis.touched}},
        {"two strokes drawn in the other order: where they overlap", {ball, other}, {other, ball}, {overlap}, {}},
        {"a stroke drawn twice, then once", {ball, ball}, {ball}, {ball.touched}, {}},
        {"a stroke in another colour", {ball}, {Ball(100, 100, {0, 0, 255})}, {ball.touched}, {}},
        {"everything new", {ball, axis}, {}, {ball.touched, axis.touched}, {}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRegion region = ChangedRegion(c.before, c.after);
        // Subtracting the region from the box leaves nothing only if the region covers the whole
        // box.
        for (const QRect& rect : c.changed) EXPECT_TRUE((QRegion(rect) - region).isEmpty()) << "misses a change";
        for (const QRect& rect : c.unchanged) EXPECT_FALSE(region.intersects(rect)) << "repaints what stays";
    }
}

TEST(ChangedRegion, ManyChangesGiveOneRectangleAroundThem)
{
    PictureStrokes before;
    PictureStrokes after;
    // 40 balls 60 apart, each moved down by 200, so 80 separate boxes change.
    for (int i = 0; i < 40; ++i) {
        before.push_back(Ball(i * 60.0, 0));
        after.push_back(Ball(i * 60.0, 200));
    }
    const QRegion region = ChangedRegion(before, after);
    EXPECT_EQ(region.rectCount(), 1);
    for (const Stroke& stroke : before) EXPECT_TRUE(region.contains(stroke.touched));
    for (const Stroke& stroke : after) EXPECT_TRUE(region.contains(stroke.touched));
}

}  // namespace
