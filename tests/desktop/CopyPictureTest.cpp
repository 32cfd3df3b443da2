// "Copy picture" puts the drawing area on the clipboard as the user sees it: with its texts
// (the result lines, the axis captions), which the drawing alone does not have.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

namespace {

// The dark pixels of an image, at the given device-pixel ratio, inside a rectangle given in
// widget pixels.
int DarkPixels(const QImage& image, double ratio, const QRect& widgetRect)
{
    const QRect pixels(widgetRect.topLeft() * ratio, widgetRect.size() * ratio);
    int dark = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 100) ++dark;
    return dark;
}

TEST(CopyPicture, HoldsTheTextsOfTheDrawingArea)
{
    MainWindow form;
    form.SetPaced(false);
    ShowActive(form);
    RunToTheEnd(form);
    Control<QAction>(*form.menuBar(), "CopyPicture")->trigger();
    const QImage copied = QApplication::clipboard()->image();
    auto* picture = Control<QtDrawingArea>(form, "Picture1");
    const QImage drawing = picture->Image();
    ASSERT_EQ(copied.size(), drawing.size());
    for (const char* name : {"Label3(0)", "Label3(11)", "Label4(0)"}) {
        const SceneLabel* label = Control<SceneLabel>(*picture, name);
        ASSERT_TRUE(label->isVisible()) << name;
        const double ratio = picture->devicePixelRatioF();
        EXPECT_GT(DarkPixels(copied, ratio, label->geometry()), DarkPixels(drawing, ratio, label->geometry()) + 20)
            << name << " is not in the copy";
    }
}

}  // namespace
