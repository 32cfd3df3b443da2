// The side windows over the main window: the momentum window opens in its lower right
// corner, clear of the result lines; a side window that the user moved stays where it was put
// when its menu item is chosen again, and comes to the front.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <ostream>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

namespace {

struct SideCase {
    const char* name;
    const char* item;    // the menu item that opens it
    const char* window;  // its name
    QPoint moveBy;       // where the user drags it
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class SideWindow : public testing::TestWithParam<SideCase> {
protected:
    SideWindow() { ShowActive(form); }

    void Choose(const char* item) { Control<QAction>(*form.menuBar(), item)->trigger(); }
    QWidget* Side(const char* name) { return Control<QWidget>(form, name); }

    MainWindow form;
};

TEST_P(SideWindow, MovedWindowStaysWhereTheUserPutIt)
{
    const SideCase& c = GetParam();
    Choose(c.item);
    QWidget* side = Side(c.window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(side));
    const QPoint put = side->pos() + c.moveBy;
    side->move(put);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    Choose(c.item);
    EXPECT_EQ(side->pos(), put);
    EXPECT_TRUE(QTest::qWaitForWindowActive(side));
}

const SideCase kSideCases[] = {
    {"Information", "Info1", "Form2", {-150, -90}},
    {"Momentum", "MomentumAndEnergy", "MomentumWindow", {-210, -35}},
};

INSTANTIATE_TEST_SUITE_P(Windows, SideWindow, testing::ValuesIn(kSideCases),
                         [](const testing::TestParamInfo<SideCase>& info) { return info.param.name; });

// The momentum window lies within the main window, in its lower right corner, as far from the
// right edge as from the bottom edge and near both, and leaves the result lines in sight.
TEST(MomentumWindowPlace, LowerRightCornerClearOfTheResultLines)
{
    MainWindow form;
    form.SetPaced(false);
    ShowActive(form);
    RunToTheEnd(form);
    Control<QAction>(*form.menuBar(), "MomentumAndEnergy")->trigger();
    auto* side = Control<QWidget>(form, "MomentumWindow");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(side));

    const QRect main = form.frameGeometry();
    const QRect momentum = side->frameGeometry();
    EXPECT_TRUE(main.contains(momentum)) << "hangs over the main window's edges";
    EXPECT_GT(momentum.center().x(), main.center().x());
    EXPECT_GT(momentum.center().y(), main.center().y());
    const int rightGap = main.right() - momentum.right();
    const int bottomGap = main.bottom() - momentum.bottom();
    EXPECT_EQ(rightGap, bottomGap);
    EXPECT_GT(rightGap, 0);
    EXPECT_LE(rightGap, 48);

    auto* picture = Control<QtDrawingArea>(form, "Picture1");
    for (int i = 0; i < kResultLineCount; ++i) {
        const SceneLabel* line = Control<SceneLabel>(*picture, QStringLiteral("Label3(%1)").arg(i));
        ASSERT_TRUE(line->isVisible()) << i;
        const QRect onScreen(line->mapToGlobal(QPoint(0, 0)), line->size());
        EXPECT_FALSE(momentum.intersects(onScreen)) << "covers result line " << i;
    }
}

}  // namespace
