#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>
#include <ostream>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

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
    // The window system drops a move to where the pointer is already (the window of a test
    // before may have had it there): the pointer comes from a little beside.
    void MoveFromBeside(QPoint onPicture)
    {
        Move(onPicture + QPoint(3, 3));
        Move(onPicture);
    }
    Qt::CursorShape Shape() const { return picture->cursor().shape(); }
    // The shape that the user sees at a place of the drawing area: that of the label there, if any.
    Qt::CursorShape ShapeSeenAt(QPoint onPicture) const
    {
        const QWidget* under = picture->childAt(onPicture);
        return (under != nullptr ? under : picture)->cursor().shape();
    }

    MainWindow form;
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

// Either ball picked up shows the closed hand, also while it is carried, and where it is
// dropped the open hand: ball 1 at pixel (40, 220), ball 2 at (690, 235).
TEST_F(Pointer, ClosedHandWhileEitherBallIsCarried)
{
    const struct {
        const char* ball;
        QPoint pickUp;
        QPoint carry;
        QPoint drop;
    } cases[] = {
        {"ball 1", {45, 225}, {120, 230}, {210, 225}},
        {"ball 2", {685, 240}, {600, 250}, {520, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ball);
        MoveFromBeside(c.pickUp);
        ASSERT_EQ(Shape(), Qt::OpenHandCursor);
        Press(Qt::LeftButton, c.pickUp);
        EXPECT_EQ(Shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(form.windowHandle(), InWindow(c.carry));
        EXPECT_EQ(Shape(), Qt::ClosedHandCursor);
        Release(Qt::LeftButton, c.drop);
        EXPECT_EQ(Shape(), Qt::OpenHandCursor);
    }
}

// A label over the drawing area takes the presses on it, so that no ball is picked up there:
// the pointer shows the arrow over it, also when it comes there from a ball. Ball 1's radius
// label stands on the ball's highest point.
TEST_F(Pointer, ArrowOverALabelBesideABall)
{
    Move({45, 225});
    ASSERT_EQ(ShapeSeenAt({45, 225}), Qt::OpenHandCursor);
    const SceneLabel* radius = Control<SceneLabel>(*picture, "Label1(1)");
    ASSERT_TRUE(radius->isVisible());
    const QPoint onLabel(radius->geometry().left() + 20, radius->geometry().bottom() - 2);
    ASSERT_EQ(picture->childAt(onLabel), radius);
    Move(onLabel);
    EXPECT_EQ(ShapeSeenAt(onLabel), Qt::ArrowCursor);
}

// The balls move or change under a pointer that stands still: the shape follows at once, as
// a press there would act, not only when the pointer moves next. Ball 1 at (40, 15), pixel
// (40, 220), and ball 2 at (690, 0), pixel (690, 235), radius 20; the scroll bar at 600 puts
// ball 1 at (40, 40), pixel (40, 195).
enum class Act {
    Nothing,
    ProblemMode,  // "The Collision Problem"
    StudyMode,    // "Studying the Collosion"
    Scroll600,    // the scroll bar moved from the keyboard
    Run,          // RUN and RESET clicked from the keyboard
    Reset,
    GrowBall2,  // a left click on ball 2: radius 21
};

struct StillPointerCase {
    const char* name;
    QPoint at;  // the pointer, on the drawing area
    Act setUp;  // before the pointer comes there
    Qt::CursorShape before;
    Act action;  // with the pointer standing there
    Qt::CursorShape after;
};

void PrintTo(const StillPointerCase& c, std::ostream* os) { *os << c.name; }

class StillPointer : public Pointer, public testing::WithParamInterface<StillPointerCase> {
protected:
    void Do(Act act)
    {
        switch (act) {
        case Act::Nothing: break;
        case Act::ProblemMode: Control<QAction>(*form.menuBar(), "Game")->trigger(); break;
        case Act::StudyMode: Control<QAction>(*form.menuBar(), "Collision")->trigger(); break;
        case Act::Scroll600: Control<QScrollBar>(form, "VScroll1")->setValue(600); break;
        case Act::Run:
            Control<QPushButton>(form, "Command2")->click();
            ASSERT_TRUE(RunsFinish(form));
            break;
        case Act::Reset: Control<QPushButton>(form, "Command3")->click(); break;
        case Act::GrowBall2:
            MoveFromBeside({690, 235});  // the pointer comes to the ball before the click
            Press(Qt::LeftButton, {690, 235});
            Release(Qt::LeftButton, {690, 235});
            break;
        }
    }
};

TEST_P(StillPointer, ShapeFollowsTheBalls)
{
    const StillPointerCase& c = GetParam();
    form.SetPaced(false);
    Do(c.setUp);
    MoveFromBeside(c.at);
    ASSERT_EQ(Shape(), c.before);
    Do(c.action);
    EXPECT_EQ(Shape(), c.after);
}

const StillPointerCase kStillPointerCases[] = {
    {"ProblemModeTakesBall1Away", {40, 220}, Act::Nothing, Qt::OpenHandCursor, Act::ProblemMode, Qt::ArrowCursor},
    {"StudyModeBringsBall2Back", {695, 245}, Act::ProblemMode, Qt::ArrowCursor, Act::StudyMode, Qt::OpenHandCursor},
    {"ScrollBarTakesBall1Away", {40, 220}, Act::Nothing, Qt::OpenHandCursor, Act::Scroll600, Qt::ArrowCursor},
    {"ScrollBarBringsBall1Under", {55, 203}, Act::Nothing, Qt::ArrowCursor, Act::Scroll600, Qt::OpenHandCursor},
    {"RunTakesBall2Away", {690, 235}, Act::Nothing, Qt::OpenHandCursor, Act::Run, Qt::ArrowCursor},
    {"ResetBringsBall2Back", {690, 235}, Act::Run, Qt::ArrowCursor, Act::Reset, Qt::OpenHandCursor},
    {"ResetShrinksAGrownBall2", {710, 235}, Act::GrowBall2, Qt::OpenHandCursor, Act::Reset, Qt::ArrowCursor},
};

INSTANTIATE_TEST_SUITE_P(Actions, StillPointer, testing::ValuesIn(kStillPointerCases),
                         [](const testing::TestParamInfo<StillPointerCase>& info) { return info.param.name; });

}  // namespace
