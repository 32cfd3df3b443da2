#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWindow>

#include "tests/window/WindowTestSupport.h"
#include "window/Form1.h"
#include "window/QtDrawingArea.h"
#include "window/SceneLabel.h"

namespace {

// The pointer on the real main window, delivered through its window as the window system
// delivers it.
class Pointer : public testing::Test {
protected:
    Pointer() { ShowActive(form); }

    QPoint InWindow(QPoint onPicture) const { return picture->mapTo(&form, onPicture); }
    void Press(Qt::MouseButton button, QPoint onPicture)
    {
        QTest::mousePress(form.windowHandle(), button, Qt::NoModifier, InWindow(onPicture));
    }
    void Release(Qt::MouseButton button, QPoint onPicture)
    {
        QTest::mouseRelease(form.windowHandle(), button, Qt::NoModifier, InWindow(onPicture));
    }
    void Move(QPoint onPicture) { QTest::mouseMove(form.windowHandle(), InWindow(onPicture)); }
    Qt::CursorShape Shape() const { return picture->cursor().shape(); }

    Form1 form;
    QtDrawingArea* picture = Control<QtDrawingArea>(form, "Picture1");
    QSignalSpy presses{picture, &QtDrawingArea::PointerPressed};
    QSignalSpy releases{picture, &QtDrawingArea::PointerReleased};
};

TEST_F(Pointer, PressAndReleaseOnTheDrawingAreaInSceneUnits)
{
    Press(Qt::LeftButton, {40, 220});
    Release(Qt::LeftButton, {40, 220});
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses[0][0].toInt(), 1);
    EXPECT_FLOAT_EQ(presses[0][1].toFloat(), 40);
    EXPECT_FLOAT_EQ(presses[0][2].toFloat(), 15);
    ASSERT_EQ(releases.size(), 1);
    EXPECT_FLOAT_EQ(releases[0][0].toFloat(), 40);
}

TEST_F(Pointer, ReleaseGoesToTheAreaThatHadThePress)
{
    Press(Qt::LeftButton, {700, 300});
    Release(Qt::LeftButton, {760, 300});  // over the frame, right of the drawing area
    ASSERT_EQ(releases.size(), 1);
    EXPECT_FLOAT_EQ(releases[0][0].toFloat(), 760);
    Press(Qt::LeftButton, {5, 300});
    Release(Qt::LeftButton, {-20, 300});  // over the scroll bar
    ASSERT_EQ(releases.size(), 2);
    EXPECT_FLOAT_EQ(releases[1][0].toFloat(), -20);
}

TEST_F(Pointer, AVisibleLabelTakesThePressesOnIt)
{
    const SceneLabel* shown = Control<SceneLabel>(*picture, "Label1(0)");
    ASSERT_TRUE(shown->isVisible());
    Press(Qt::LeftButton, shown->geometry().center());
    Release(Qt::LeftButton, shown->geometry().center());
    EXPECT_EQ(presses.size(), 0);
    EXPECT_EQ(releases.size(), 0);

    const SceneLabel* hidden = Control<SceneLabel>(*picture, "Label3(0)");
    ASSERT_FALSE(hidden->isVisible());
    Press(Qt::RightButton, hidden->geometry().center());
    EXPECT_EQ(presses.size(), 1);
    // a button left down would stay down for the tests that follow in this process
    Release(Qt::RightButton, hidden->geometry().center());
}

// The pointer shows what a press would do: an open hand over a ball that it would pick up,
// a closed hand while a ball is picked up, the arrow elsewhere and in problem mode. Ball 1
// is at (40, 15) with radius 20: pixel (40, 220); ball 2 at (690, 0): pixel (690, 235).
TEST_F(Pointer, HandOverABallAndWhileItIsPickedUp)
{
    Move({300, 100});
    EXPECT_EQ(Shape(), Qt::ArrowCursor);
    Move({45, 225});
    EXPECT_EQ(Shape(), Qt::OpenHandCursor);
    Press(Qt::LeftButton, {45, 225});
    EXPECT_EQ(Shape(), Qt::ClosedHandCursor);
    Release(Qt::LeftButton, {300, 225});  // ball 1 dropped here, under the pointer
    EXPECT_EQ(Shape(), Qt::OpenHandCursor);
    Move({300, 100});
    EXPECT_EQ(Shape(), Qt::ArrowCursor);
    Move({690, 235});
    EXPECT_EQ(Shape(), Qt::OpenHandCursor);
    Press(Qt::RightButton, {690, 235});  // shrinks the ball, picks nothing up
    EXPECT_EQ(Shape(), Qt::OpenHandCursor);
    Release(Qt::RightButton, {690, 235});

    Control<QAction>(*form.menuBar(), "Game")->trigger();
    Move({365, 235});  // ball 2 in problem mode
    EXPECT_EQ(Shape(), Qt::ArrowCursor);
}

}  // namespace
