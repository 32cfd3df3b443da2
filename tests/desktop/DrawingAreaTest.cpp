/*
 * Checks the drawing area by drawing into it and reading back pixels of the image it keeps,
 * turning scene points into pixels through the widget's own mapping. The fixture sizes the area,
 * sets its scale, adds one label and clears, in that order, so every test starts from a white
 * image whose scene has x running 0..730 from the left and y growing upward from the middle row.
 * The tests cover that mapping, fills and outlines, line widths and styles, arcs, non-finite and
 * out-of-range input, label placement and captions, and pointer presses and releases reported in
 * scene units.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

#include "scene/Scene.h"
#include "desktop/mainwindow/Layout.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
// The one label the fixture adds; the label tests reach it by this group and index.
const LabelId kLabel{LabelGroup::SceneCaption, 1};

// The drawing area as the main window sets it up: 730 x 470 pixels showing x 0..730 and
// y +235..-235, solid fill, one label 73 x 17 pixels.
class DrawingAreaTest : public testing::Test {
protected:
    DrawingAreaTest()
    {
        area.resize(kAreaWidth, 2 * kAreaHalfHeight);
        // The scene coordinates of the top-left corner, then of the bottom-right: (0, 235) and
        // (730, -235) on a 730 x 470 widget, so one scene unit is one widget pixel on both axes.
        area.SetScale(0, kAreaHalfHeight, kAreaWidth, -kAreaHalfHeight);
        auto* label = new SceneLabel;
        // This 73 x 17 geometry is what LabelWidth and LabelHeight report later.
        label->setGeometry(0, 0, 73, 17);
        area.AddLabel(kLabel, label);
        // Cleared last, once size and scale are final, so the kept image starts white at the
        // widget's size.
        area.Clear();
    }

    // The colour of the pixel that a scene point names, read from the kept image.
    QColor At(double x, double y) const
    {
        // toPoint rounds to whole widget pixels before the device-pixel ratio scales them; at
        // ratio 1, scene (40, 15) is pixel (40, 220).
        const QPoint pixel = area.SceneToWidget(x, y).toPoint() * area.Image().devicePixelRatio();
        return area.Image().pixelColor(pixel);
    }
    // Any colour but pure white counts, so grey shades at an edge also count as drawn.
    bool Drawn(double x, double y) const { return At(x, y) != QColor(Qt::white); }

    QtDrawingArea area;
};

TEST_F(DrawingAreaTest, ScaleHasYGrowingUpward)
{
    EXPECT_EQ(area.SceneToWidget(0, 235), QPointF(0, 0));
    EXPECT_EQ(area.SceneToWidget(365, 0), QPointF(365, 235));
    EXPECT_EQ(area.SceneToWidget(730, -235), QPointF(730, 470));
    // Widget y 35 lies 35 pixels below the top, so the scene y is 235 - 35 = 200.
    EXPECT_EQ(area.WidgetToScene(QPointF(100, 35)), QPointF(100, 200));
}

TEST_F(DrawingAreaTest, ClearPaintsEverythingWhite)
{
    area.Line(0, 0, 730, 0, kBlack);
    area.Clear();
    EXPECT_EQ(area.Image().size(), QSize(730, 470) * area.Image().devicePixelRatio());
    // The last row and column are -234 and 729: y -235 and x 730 map to row 470 and column 730,
    // one past the image.
    for (double y : {235.0, 0.0, -234.0})
        for (double x : {0.0, 365.0, 729.0}) EXPECT_FALSE(Drawn(x, y)) << x << ", " << y;
}

TEST_F(DrawingAreaTest, FilledCircleWithBlackOutline)
{
    area.SetFillColour(kRed);
    // The fill is the colour set before; with no outline colour given the rim comes out dark.
    area.Circle(40, 15, 20, std::nullopt);
    EXPECT_EQ(At(40, 15), QColor(255, 0, 0));
    EXPECT_EQ(At(55, 15), QColor(255, 0, 0));
    // Radius 20 from x 40 puts the rim at x 60; 63 and a y of 38 (23 above the centre) are outside
    // it.
    EXPECT_LT(At(60, 15).lightness(), 128);  // on the rim
    EXPECT_FALSE(Drawn(63, 15));
    EXPECT_FALSE(Drawn(40, 38));
}

TEST_F(DrawingAreaTest, TransparentCircleHasOnlyItsOutlineInTheGivenColour)
{
    // With a transparent fill the centre stays white and only the rim, at x 365 + 100, takes the
    // given yellow.
    area.SetFillStyle(FillStyle::Transparent);
    area.Circle(365, 0, 100, Rgb{255, 255, 0});
    EXPECT_FALSE(Drawn(365, 0));
    const QColor rim = At(465, 0);
    EXPECT_GT(rim.red(), 200);
    EXPECT_GT(rim.green(), 200);
    EXPECT_LT(rim.blue(), 100);
}

TEST_F(DrawingAreaTest, LinesAreCrispAndAsWideAsTheirPixels)
{
    // Scene y 0 is widget row 235; the rows just above and below stay white, so a 1-wide line
    // fills one row and spreads no shading.
    area.Line(100, 0, 200, 0, kBlack);
    EXPECT_EQ(At(150, 0), QColor(Qt::black));
    EXPECT_FALSE(Drawn(150, 1));
    EXPECT_FALSE(Drawn(150, -1));

    area.SetLineWidth(2);
    area.Line(100, 100, 200, 100, kBlack);
    int rows = 0;
    // Of the seven rows around y 100, a width of 2 must fill exactly two.
    for (int y = 97; y <= 103; ++y) rows += Drawn(150, y) ? 1 : 0;
    EXPECT_EQ(rows, 2);
}

TEST_F(DrawingAreaTest, DottedLineHasGaps)
{
    const auto drawnAlong = [&](double y) {
        int count = 0;
        for (int x = 100; x < 200; ++x) count += Drawn(x, y) ? 1 : 0;
        return count;
    };
    area.SetLineStyle(LineStyle::Dotted);
    area.Line(100, 50, 200, 50, Rgb{200, 200, 200});
    area.SetLineStyle(LineStyle::Solid);
    area.Line(100, -50, 200, -50, Rgb{200, 200, 200});
    // Of 100 pixels, the dotted line must leave gaps (between 20 and 70 drawn) while the solid one
    // fills all 100.
    EXPECT_GT(drawnAlong(50), 20);
    EXPECT_LT(drawnAlong(50), 70);
    EXPECT_EQ(drawnAlong(-50), 100);
}

struct ArcCase {
    const char* name;
    double start;
    double end;
    // start and end are radians; drawnAt and emptyAt are degrees, turned to radians below.
    double drawnAt;  // angles (degrees) of points that lie on the arc
    double emptyAt;  // and of points that do not
};

TEST_F(DrawingAreaTest, ArcsRunCounterClockwiseWithYUp)
{
    // Across angle zero: from 3π/2 (270°) counter-clockwise past 0 to 0.5 rad (about 28.6°), so
    // 15° lies on it and 45° not. Start below zero: -0.2 rad is about -11.5°, so -6° is on it and
    // 6° not.
    const ArcCase cases[] = {
        {"upper right quarter", 0, kPi / 2, 45, -45},    {"lower right quarter", 3 * kPi / 2, 2 * kPi, -45, 45},
        {"across angle zero", 3 * kPi / 2, 0.5, 15, 45}, {"start below zero", -0.2, 0, -6, 6},
        {"upper left quarter", kPi / 2, kPi, 135, 45},
    };
    constexpr double r = 150;
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        area.Clear();
        area.Arc(365, 0, r, static_cast<float>(c.start), static_cast<float>(c.end), kBlack);
        const double on = c.drawnAt * kPi / 180;
        const double off = c.emptyAt * kPi / 180;
        // With y up, cos and sin give the point at that angle on the circle in scene units.
        EXPECT_TRUE(Drawn(365 + r * std::cos(on), r * std::sin(on)));
        EXPECT_FALSE(Drawn(365 + r * std::cos(off), r * std::sin(off)));
        EXPECT_FALSE(Drawn(365, 0));  // an arc is not filled
    }
}

TEST_F(DrawingAreaTest, FarOffAndInvalidCoordinatesDrawSafely)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    area.SetLineStyle(LineStyle::Dotted);
    // Each call must return without harm; only the checks at the end tell what was drawn.
    area.Line(0, 0, 3.0e38F, 0, kBlack);  // a dotted line of 10^38 pixels
    area.SetLineStyle(LineStyle::Solid);
    area.Line(-3.0e38F, 100, 3.0e38F, 100, kBlack);
    area.Line(nan, 0, 100, 0, kBlack);
    area.Line(0, -100, inf, -100, kBlack);
    area.Circle(nan, 0, 10, std::nullopt);
    area.Circle(100, 0, inf, std::nullopt);
    area.Circle(100, 0, -5, std::nullopt);
    area.Arc(100, 0, 10, nan, 1, kBlack);
    area.SetLineWidth(-3);
    area.Line(100, -200, 200, -200, Rgb{999, -1, 128});

    // The line from -3e38 to 3e38 must still be drawn, across to both edges.
    EXPECT_TRUE(Drawn(729, 100));
    EXPECT_TRUE(Drawn(0, 100));
    // The line ending at infinity must leave nothing.
    EXPECT_FALSE(Drawn(100, -100));
    // Negative width still draws, and colour parts outside 0..255 come out clamped to (255, 0,
    // 128).
    EXPECT_EQ(At(150, -200), QColor(255, 0, 128));
}

TEST_F(DrawingAreaTest, LabelsArePlacedInSceneUnits)
{
    SceneLabel* label = area.Label(kLabel);
    EXPECT_FLOAT_EQ(area.LabelHeight(kLabel), 17);
    EXPECT_FLOAT_EQ(area.LabelWidth(kLabel), 73);

    area.MoveLabel(kLabel, 100, 200);
    // Scene (100, 200) puts the label's top-left at widget (100, 35).
    EXPECT_EQ(label->pos(), QPoint(100, 35));
    area.SetLabelTop(kLabel, -218);
    // Top -218 lies 235 + 218 = 453 pixels down.
    EXPECT_EQ(label->pos(), QPoint(100, 453));
    area.SetLabelLeft(kLabel, 20.4F);
    // The left lands on the whole pixel 20.
    EXPECT_EQ(label->pos(), QPoint(20, 453));
    area.SetLabelLeft(kLabel, std::numeric_limits<float>::quiet_NaN());
    area.SetLabelTop(kLabel, 1.0e30F);
    // A NaN left leaves x at 20.
    EXPECT_EQ(label->x(), 20);

    area.SetLabelCaption(kLabel, "r1 = 2.1 cm");
    EXPECT_EQ(label->text(), "r1 = 2.1 cm");
    area.SetLabelCaption(kLabel, "one\rtwo");
    // A carriage return in a caption becomes a line break in the label.
    EXPECT_EQ(label->text(), "one\ntwo");
    area.ShowLabel(kLabel, false);
    EXPECT_TRUE(label->isHidden());
    area.ShowLabel(kLabel, true);
    EXPECT_FALSE(label->isHidden());
}

TEST_F(DrawingAreaTest, UnknownLabelIsLeftAlone)
{
    // This LabelId was never added; every call on it is ignored and its height reads 0.
    const LabelId unknown{LabelGroup::ResultLine, 40};
    area.MoveLabel(unknown, 1, 1);
    area.SetLabelCaption(unknown, "x");
    area.ShowLabel(unknown, true);
    EXPECT_FLOAT_EQ(area.LabelHeight(unknown), 0);
}

struct PressCase {
    Qt::MouseButton button;
    QPoint pixel;
    // The button code the signal carries; x and y are the scene point.
    int code;
    float x;
    float y;
};

TEST_F(DrawingAreaTest, PointerPressesInSceneUnits)
{
    QSignalSpy presses(&area, &QtDrawingArea::PointerPressed);
    // Left gives 1, right 2, middle 4, any other button 0; pixel (0, 1) is scene y 234.
    const PressCase cases[] = {
        {Qt::LeftButton, {0, 1}, 1, 0, 234},
        {Qt::RightButton, {365, 235}, 2, 365, 0},
        {Qt::MiddleButton, {40, 220}, 4, 40, 15},
        {Qt::BackButton, {729, 469}, 0, 729, -234},
    };
    for (const PressCase& c : cases) {
        presses.clear();
        QTest::mousePress(&area, c.button, Qt::NoModifier, c.pixel);
        QTest::mouseRelease(&area, c.button, Qt::NoModifier, c.pixel);
        // Each press and release pair must emit exactly one PointerPressed.
        ASSERT_EQ(presses.size(), 1);
        EXPECT_EQ(presses[0][0].toInt(), c.code);
        EXPECT_FLOAT_EQ(presses[0][1].toFloat(), c.x);
        EXPECT_FLOAT_EQ(presses[0][2].toFloat(), c.y);
    }
}

TEST_F(DrawingAreaTest, ReleaseGivesItsXAlsoBeyondTheEdge)
{
    QSignalSpy releases(&area, &QtDrawingArea::PointerReleased);
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(40, 220));
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(800, 220));
    QTest::mousePress(&area, Qt::RightButton, Qt::NoModifier, QPoint(40, 220));
    QTest::mouseRelease(&area, Qt::RightButton, Qt::NoModifier, QPoint(-30, 220));
    ASSERT_EQ(releases.size(), 2);
    // The release x is not clamped to the area: 800 past the right edge, -30 past the left.
    EXPECT_FLOAT_EQ(releases[0][0].toFloat(), 800);
    EXPECT_FLOAT_EQ(releases[1][0].toFloat(), -30);
}

TEST_F(DrawingAreaTest, WidgetShowsTheKeptImage)
{
    area.SetFillColour(kRed);
    area.Circle(365, 0, 50, std::nullopt);
    // grab renders the widget as shown, so the red at widget (365, 235), scene (365, 0), proves
    // the widget paints its kept image.
    const QImage shown = area.grab().toImage();
    EXPECT_EQ(shown.pixelColor(365 * shown.devicePixelRatio(), 235 * shown.devicePixelRatio()), QColor(255, 0, 0));
}

}  // namespace
