// The drawing at the screen's device-pixel ratio. CTest runs these tests at the ratios 1,
// 1.25, 1.5 and 2 (QT_SCALE_FACTOR): line widths are in device-independent pixels, so a
// 1-pixel line is as many device pixels wide as the ratio, and an arrowhead's strokes, one
// pixel apart, close up into a solid head at every ratio.

#include <gtest/gtest.h>

#include <QColor>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <cmath>

#include "drawing/DrawArrow.h"
#include "drawing/DrawingArea.h"
#include "drawing/Palette.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/surface/QtDrawingArea.h"

namespace {

// A pixel counts as drawn when it is clearly not white.
bool Drawn(const QColor& colour) { return colour.red() < 215 || colour.green() < 215 || colour.blue() < 215; }

class HighDpi : public testing::Test {
protected:
    HighDpi()
    {
        area.resize(kAreaWidth, 2 * kAreaHalfHeight);
        area.SetScale(0, kAreaHalfHeight, kAreaWidth, -kAreaHalfHeight);
        area.Clear();
    }

    double Ratio() const { return area.Image().devicePixelRatio(); }

    // The device pixel under a point given in widget pixels.
    QColor DevicePixel(double widgetX, double widgetY) const
    {
        const QImage& image = area.Image();
        return image.pixelColor(static_cast<int>(std::floor(widgetX * Ratio())),
                                static_cast<int>(std::floor(widgetY * Ratio())));
    }

    QtDrawingArea area;
};

TEST_F(HighDpi, TheImageHasTheScreensDevicePixels)
{
    EXPECT_EQ(Ratio(), area.devicePixelRatioF());
    EXPECT_EQ(area.Image().width(), std::lround(kAreaWidth * Ratio()));
}

// A level line 1 pixel wide covers as much ink across it as the ratio in device pixels,
// rounded up to whole device pixels: one at ratio 1, two at the ratios 1.25 to 2; a faint
// hairline would cover less.
TEST_F(HighDpi, OnePixelLineIsTheRatioInDevicePixelsWide)
{
    for (LineStyle style : {LineStyle::Solid, LineStyle::Dotted}) {
        area.Clear();
        area.SetLineStyle(style);
        area.Line(100, 0, 600, 0, kBlue);
        const QImage& image = area.Image();
        // the column with the most ink among a few, for the dotted line's gaps
        double widest = 0;
        for (int column = std::lround(300 * Ratio()); column < std::lround(310 * Ratio()); ++column) {
            double ink = 0;
            for (int row = 0; row < image.height(); ++row) ink += 1.0 - image.pixelColor(column, row).redF();
            widest = std::max(widest, ink);
        }
        EXPECT_NEAR(widest, std::ceil(Ratio()), 0.3) << (style == LineStyle::Solid ? "solid" : "dotted");
    }
}

// Ball 1's velocity arrow at start: its tip at (120, 15), its head reaching 12 scene units
// back; the strokes 8 to 11 stand 2 to 2.75 units to either side of the shaft. Between them
// no device pixel is left white.
TEST_F(HighDpi, ArrowheadIsSolid)
{
    DrawArrow(area, 40, 15, 80, 50, 15, kMagenta);
    const QPointF tip = area.SceneToWidget(120, 15);
    int gaps = 0;
    for (double x = tip.x() - 11.0; x < tip.x() - 8.0; x += 0.5 / Ratio()) {
        for (double y = tip.y() - 1.5; y <= tip.y() + 1.5; y += 0.5 / Ratio()) gaps += Drawn(DevicePixel(x, y)) ? 0 : 1;
    }
    EXPECT_EQ(gaps, 0) << "at a device-pixel ratio of " << Ratio();
}

// Clear whitens only where the picture before had its strokes: nothing of them is left, at
// any width, style or ratio, and the area holds what a fresh one holds with the same picture.
TEST_F(HighDpi, ClearLeavesNothingOfThePictureBefore)
{
    const auto lastPicture = [](QtDrawingArea& on) {
        on.SetFillColour(Rgb{255, 0, 0});
        on.Circle(365, 0, 30, std::nullopt);
    };
    for (int width : {1, 2, 5, 12}) {
        area.SetLineWidth(width);
        area.Line(10, 200, 700, -180, kBlue);
        area.Line(0, 100.5F, 730, 100.5F, kMagenta);
        area.SetLineStyle(LineStyle::Dotted);
        area.Line(50.25F, -230, 50.25F, 230, kBlue);
        area.SetLineStyle(LineStyle::Solid);
        area.Circle(200.3F + width, -100.7F, 40.2F, Rgb{0, 0, 255});
        area.Arc(500, 50, 120.5F, 0.3F, 4.0F, kMagenta);
    }
    area.SetLineWidth(1);
    area.Clear();
    lastPicture(area);

    QtDrawingArea fresh;
    fresh.resize(kAreaWidth, 2 * kAreaHalfHeight);
    fresh.SetScale(0, kAreaHalfHeight, kAreaWidth, -kAreaHalfHeight);
    fresh.Clear();
    lastPicture(fresh);
    EXPECT_EQ(area.Image(), fresh.Image()) << "at a device-pixel ratio of " << Ratio();
}

// What reaches the screen is the kept image, device pixel for device pixel: after passes that
// move a ball and redraw only where it changed, the screen shows every pixel of the image,
// the ball where the image has it and nothing where it was.
TEST_F(HighDpi, ScreenShowsTheImageDevicePixelForDevicePixel)
{
    ShowActive(area);
    for (int pass = 0; pass < 6; ++pass) {
        area.Clear();
        area.SetFillColour(Rgb{255, 0, 0});
        area.Circle(120.0F + 37.0F * static_cast<float>(pass), 40, 20, std::nullopt);
        area.Line(0, -150, kAreaWidth, -150, kBlue);
        ASSERT_TRUE(QTest::qWaitFor([&] { return area.PictureShown() == area.PicturesDrawn(); })) << pass;
    }
    // The window's pixels as the platform holds them, in device pixels.
    QPaintDevice* store = area.backingStore()->paintDevice();
    ASSERT_EQ(store->devType(), QInternal::Image);
    const QImage screen = static_cast<QImage*>(store)->convertToFormat(area.Image().format());
    ASSERT_EQ(screen.size(), area.Image().size()) << "at a device-pixel ratio of " << Ratio();
    int differ = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) differ += screen.pixel(x, y) != area.Image().pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differ, 0) << "at a device-pixel ratio of " << Ratio();
}

}  // namespace
