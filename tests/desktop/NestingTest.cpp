#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "commands/RunDriver.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"

// RESET and RUN inside a run start a run in the run, again and again. The runs in progress
// wait on the run driver's stack, not on the program's own stack, so they can nest far
// deeper than a stack of nested event loops would hold, and the window answers all the while.

namespace {

TEST(NestingTest, RunsNestDeeplyAndEachEndsInTurn)
{
    constexpr int kRuns = 250;
    MainWindow form;
    form.SetPaced(false);
    auto* run = Control<QPushButton>(form, "Command2");
    auto* reset = Control<QPushButton>(form, "Command3");
    QTest::mouseClick(run, Qt::LeftButton);
    for (int i = 1; i < kRuns; ++i) {
        QTest::mouseClick(reset, Qt::LeftButton);
        QTest::mouseClick(run, Qt::LeftButton);
    }
    EXPECT_EQ(form.RunsInProgress(), kRuns);
    EXPECT_FALSE(run->isEnabled());

    // an event that comes while they go on is handled between two passes
    bool handled = false;
    QTimer::singleShot(0, &form, [&] { handled = form.RunsInProgress() > 0; });
    ASSERT_TRUE(RunsFinish(form));
    EXPECT_TRUE(handled);
    EXPECT_FALSE(run->isEnabled());
    EXPECT_TRUE(form.SceneRecord().collided);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_TRUE(run->isEnabled());
}

// Beyond the driver's limit a RUN click starts nothing.
TEST(NestingTest, RunBeyondTheDeepestNestingStartsNothing)
{
    MainWindow form;
    form.SetPaced(false);
    form.Runs().SetPaused(true);  // no run ends meanwhile
    auto* run = Control<QPushButton>(form, "Command2");
    auto* reset = Control<QPushButton>(form, "Command3");
    for (int i = 0; i <= RunDriver::kDeepestRuns; ++i) {
        QTest::mouseClick(reset, Qt::LeftButton);
        QTest::mouseClick(run, Qt::LeftButton);
    }
    EXPECT_EQ(form.RunsInProgress(), RunDriver::kDeepestRuns);
}

}  // namespace
