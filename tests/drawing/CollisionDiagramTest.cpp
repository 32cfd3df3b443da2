/*
 * Checks the collision diagram that DrawScene adds to a study-mode scene that has collided during
 * its run. Elements folds the area's recorded calls into grey lines and whole arrows. Each case
 * lists the elements it expects in drawing order, built by four helpers that fix the colour, width
 * and style of each kind. The parameterised test compares the two lists point by point. Two
 * further tests check where the axis captions stand and which ends of the axes follow the balls'
 * radii.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "drawing/DrawScene.h"
#include "scene/Scene.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/drawing/DrawingTestSupport.h"

namespace {

using namespace drawing_test;

// Single precision, as the recorded calls hold their points.
struct Point {
    float x, y;
};

// One element of the diagram as it appears on the area: a grey line, or an arrow (its
// shaft, followed by the 13 strokes of its head in the same colour).
struct Element {
    // True for an arrow, whose from and to are its shaft's ends; false for a grey line.
    bool arrow;
    Point from;
    Point to;
    Rgb colour;
    int width;
    LineStyle style;
};

std::vector<Element> Elements(const std::vector<Call>& picture)
{
    std::vector<Element> out;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const Call& c = picture[i];
        if (c.kind != Kind::Line) continue;
        // Colour alone tells the two kinds apart: axes and projections are grey, and every arrow
        // is in a ball's colour.
        const bool arrow = c.colour != kGrey;
        out.push_back(
            Element{arrow, {c.x1, c.y1}, {c.x2, c.y2}, *c.colour, c.settings.lineWidth, c.settings.lineStyle});
        // Skips the 13 head strokes, so with the loop's own ++i the next call looked at is the
        // first after the arrow.
        if (arrow) i += 13;
    }
    return out;
}

// A study-mode scene after a collision whose centres met around C, drawn during the run.
Scene CollidedScene(Point c, Point n, Point t)
{
    Scene s;
    s.xMax = kAreaWidth;
    s.yMax = kAreaHalfHeight;
    s.x1 = 100;
    s.y1 = 100;
    s.x2 = 600;
    s.y2 = -100;
    s.r1 = 20;
    s.r2 = 20;
    // The case is collided during the run, and being running it also draws no track lines, so the
    // picture starts with the two balls.
    s.running = true;
    s.collided = true;
    // The contact points sit symmetric about C, (c.x ∓ 20, c.y ± 12), so their midpoint is exactly
    // C, the point every expected arrow starts from.
    s.hit1X = c.x - 20;
    s.hit1Y = c.y + 12;
    s.hit2X = c.x + 20;
    s.hit2Y = c.y - 12;
    s.nx = n.x;
    s.ny = n.y;
    s.tx = t.x;
    s.ty = t.y;
    return s;
}

// One scene and the elements expected from it, in the order DrawScene draws them.
struct DiagramCase {
    const char* name;
    Scene scene;
    std::vector<Element> elements;
};

// C, where the centres met in all three cases.
constexpr Point kC{300, 10};
// The four kinds differ only in settings: axes are grey, solid and width 1; projections are grey,
// dotted and width 1; velocities are solid and width 2; components are dotted and width 1.
Element Axis(Point from, Point to) { return {false, from, to, kGrey, 1, LineStyle::Solid}; }
Element Projection(Point from, Point to) { return {false, from, to, kGrey, 1, LineStyle::Dotted}; }
Element Velocity(Point from, Point tip, Rgb colour) { return {true, from, tip, colour, 2, LineStyle::Solid}; }
Element Component(Point from, Point tip, Rgb colour) { return {true, from, tip, colour, 1, LineStyle::Dotted}; }

// Oblique: n = (0.8, −0.6), t = (0.6, 0.8), equal masses, V1 80 and V2 −40 units/s.
DiagramCase Oblique()
{
    Scene s = CollidedScene(kC, {0.8F, -0.6F}, {0.6F, 0.8F});
    s.v1 = 80;
    s.v2 = -40;
    // Worked from v1 = (80, 0) and v2 = (−40, 0): v1n = 80·0.8 = 64, v1t = 80·0.6 = 48, v2n = −32
    // and v2t = −24. After the collision v1 = −32·n + 48·t = (3.2, 57.6) and v2 = 64·n − 24·t =
    // (36.8, −57.6).
    s.v1n = 64;
    s.v1t = 48;
    s.v2n = -32;
    s.v2t = -24;
    s.v1nAfter = -32;
    s.v2nAfter = 64;
    s.v1x = 3.2F;
    s.v1y = 57.6F;
    s.v2x = 36.8F;
    s.v2y = -57.6F;
    // The arrows before the collision lie along x from C: C + (80, 0) and C + (−40, 0). Each
    // component tip is C plus its value along n or t, e.g. (300 + 64·0.8, 10 − 64·0.6) = (351.2,
    // −28.4).
    const Point v1Tip{380, 10}, v2Tip{260, 10};
    const Point v1nTip{351.2F, -28.4F}, v1tTip{328.8F, 48.4F}, v2nTip{274.4F, 29.2F}, v2tTip{285.6F, -9.2F};
    // After the collision the tips are C + (v1x, v1y) and C + (v2x, v2y).
    const Point v1AfterTip{303.2F, 67.6F}, v2AfterTip{336.8F, -47.6F};
    const Point v1nAfterTip = v2nTip, v2nAfterTip = v1nTip;  // equal masses swap the normal components
    // Axes run from C − 60·n to C + 200·n and from C − 60·t to C + 200·t, e.g. (252, 46) to (460,
    // −110). Here 60 is three times the radius of 20, as the radius test below bears out.
    return {"Oblique",
            s,
            {Axis({252, 46}, {460, -110}),
             Axis({264, -38}, {420, 170}),
             Velocity(kC, v1Tip, kMagenta),
             Velocity(kC, v2Tip, kBlue),
             Component(kC, v1nTip, kMagenta),
             Component(kC, v1tTip, kMagenta),
             Component(kC, v2nTip, kBlue),
             Component(kC, v2tTip, kBlue),
             Projection(v1Tip, v1nTip),
             Projection(v1Tip, v1tTip),
             Projection(v2Tip, v2nTip),
             Projection(v2Tip, v2tTip),
             Projection(v1AfterTip, v1tTip),
             Projection(v1AfterTip, v1nAfterTip),
             Projection(v2AfterTip, v2tTip),
             Projection(v2AfterTip, v2nAfterTip),
             Component(kC, v1nAfterTip, kMagenta),
             Component(kC, v2nAfterTip, kBlue),
             Velocity(kC, v1AfterTip, kMagenta),
             Velocity(kC, v2AfterTip, kBlue)}};
}

// Head-on: no tangential components, so steps 6 and 8 draw nothing and their lines end at C.
DiagramCase HeadOn()
{
    // With n along x both balls have no t component, so those two arrows are missing. Their
    // projections are still drawn, as grey lines ending at C.
    Scene s = CollidedScene(kC, {1, 0}, {0, 1});
    s.v1 = 80;
    s.v2 = -80;
    s.v1n = 80;
    s.v2n = -80;
    s.v1nAfter = -80;
    s.v2nAfter = 80;
    s.v1x = -80;
    s.v2x = 80;
    const Point right{380, 10}, left{220, 10};
    return {"HeadOn",
            s,
            {Axis({240, 10}, {500, 10}), Axis({300, -50}, {300, 210}), Velocity(kC, right, kMagenta),
             Velocity(kC, left, kBlue), Component(kC, right, kMagenta), Component(kC, left, kBlue),
             Projection(right, right), Projection(right, kC), Projection(left, left), Projection(left, kC),
             Projection(left, kC), Projection(left, left), Projection(right, kC), Projection(right, right),
             Component(kC, left, kMagenta), Component(kC, right, kBlue), Velocity(kC, left, kMagenta),
             Velocity(kC, right, kBlue)}};
}

// Equal masses, head-on, ball 2 at rest: ball 1 stops, ball 2 leaves as fast as ball 1 came.
DiagramCase Ball2AtRest()
{
    // v2 and v1nAfter stay 0, so ball 2's arrow before the collision and ball 1's arrows after it
    // are missing. Most projections collapse, four of them to the single point C.
    Scene s = CollidedScene(kC, {1, 0}, {0, 1});
    s.v1 = 80;
    s.v1n = 80;
    s.v2nAfter = 80;
    s.v2x = 80;
    const Point right{380, 10};
    return {"Ball2AtRest",
            s,
            {Axis({240, 10}, {500, 10}), Axis({300, -50}, {300, 210}), Velocity(kC, right, kMagenta),
             Component(kC, right, kMagenta), Projection(right, right), Projection(right, kC), Projection(kC, kC),
             Projection(kC, kC), Projection(kC, kC), Projection(kC, kC), Projection(right, kC),
             Projection(right, right), Component(kC, right, kBlue), Velocity(kC, right, kBlue)}};
}

// Makes a failing case print by its name.
void PrintTo(const DiagramCase& c, std::ostream* os) { *os << c.name; }

class CollisionDiagram : public testing::TestWithParam<DiagramCase> {};

TEST_P(CollisionDiagram, DrawsItsStepsInOrderWithTheirSettings)
{
    const DiagramCase& c = GetParam();
    RecordingArea area;
    DrawScene(c.scene, ".", area);
    const std::vector<Call> picture = area.Picture();
    ASSERT_GE(picture.size(), 2U);
    EXPECT_EQ(picture[0].kind, Kind::Circle);  // the balls, then the diagram
    EXPECT_EQ(picture[1].kind, Kind::Circle);

    const std::vector<Element> got = Elements(picture);
    // A count mismatch stops here, before the loop could index past the shorter list.
    ASSERT_EQ(got.size(), c.elements.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const Element& e = c.elements[i];
        const Element& g = got[i];
        EXPECT_EQ(g.arrow, e.arrow) << "element " << i;
        EXPECT_NEAR(g.from.x, e.from.x, kTolerance) << "element " << i;
        EXPECT_NEAR(g.from.y, e.from.y, kTolerance) << "element " << i;
        EXPECT_NEAR(g.to.x, e.to.x, kTolerance) << "element " << i;
        EXPECT_NEAR(g.to.y, e.to.y, kTolerance) << "element " << i;
        EXPECT_EQ(g.colour, e.colour) << "element " << i;
        EXPECT_EQ(g.width, e.width) << "element " << i;
        EXPECT_EQ(g.style, e.style) << "element " << i;
    }
    // Neither width 2 nor dotted lines outlive the diagram: the area ends at width 1 with solid
    // line and fill.
    EXPECT_EQ(area.settings.lineWidth, 1);
    EXPECT_EQ(area.settings.lineStyle, LineStyle::Solid);
    EXPECT_EQ(area.settings.fillStyle, FillStyle::Solid);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollisionDiagram, testing::Values(Oblique(), HeadOn(), Ball2AtRest()),
                         [](const testing::TestParamInfo<DiagramCase>& info) { return info.param.name; });

TEST(CollisionDiagram, AxisCaptionsStandAtTheFarEndsOfTheAxes)
{
    RecordingArea area;
    DrawScene(Oblique().scene, ".", area);
    // Caption 0 is at C + 200·n = (460, −110) and caption 1 at C + 200·t = (420, 170).
    EXPECT_NEAR(area.At(LabelGroup::AxisCaption, 0).left, 460, kTolerance);
    EXPECT_NEAR(area.At(LabelGroup::AxisCaption, 0).top, -110, kTolerance);
    EXPECT_NEAR(area.At(LabelGroup::AxisCaption, 1).left, 420, kTolerance);
    EXPECT_NEAR(area.At(LabelGroup::AxisCaption, 1).top, 170, kTolerance);
}

// Only the back ends of the axes follow the radii; the centre stays where the balls met.
TEST(CollisionDiagram, RadiusChangeMovesOnlyTheBackEndsOfTheAxes)
{
    // The radii keep their sum of 40 but move the back ends to C − 3·30·n = (228, 64) and C −
    // 3·10·t = (282, −14). The far ends stay, and the velocity arrow still starts at C although
    // ball 1 has moved.
    Scene scene = Oblique().scene;
    scene.r1 = 30;
    scene.r2 = 10;
    scene.x1 = 500;  // a ball dragged after the run
    RecordingArea area;
    DrawScene(scene, ".", area);
    const std::vector<Element> got = Elements(area.Picture());
    ASSERT_GE(got.size(), 3U);
    // C − 90·n and C − 30·t
    EXPECT_NEAR(got[0].from.x, 228, kTolerance);
    EXPECT_NEAR(got[0].from.y, 64, kTolerance);
    EXPECT_NEAR(got[0].to.x, 460, kTolerance);
    EXPECT_NEAR(got[1].from.x, 282, kTolerance);
    EXPECT_NEAR(got[1].from.y, -14, kTolerance);
    EXPECT_NEAR(got[1].to.y, 170, kTolerance);
    EXPECT_NEAR(got[2].from.x, 300, kTolerance);
    EXPECT_NEAR(got[2].from.y, 10, kTolerance);
}

}  // namespace
