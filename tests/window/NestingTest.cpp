#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "tests/window/WindowTestSupport.h"
#include "window/Form1.h"
#include "window/QtToolkit.h"

// RESET and RUN inside a run start a run in the run, again and again; past the deepest
// nesting RUN stays disabled, so that no sequence of clicks can exhaust the stack.

namespace {

constexpr int kDeepest = QtToolkit::kDeepestRuns;

TEST(NestingTest, ToolkitKeepsRunDisabledWhileTheDeepestRunsAreInProgress)
{
    Form1 form;
    QtToolkit& kit = static_cast<QtToolkit&>(form.Kit());
    auto* run = Control<QPushButton>(form, "Command2");
    for (int i = 0; i < kDeepest; ++i) ASSERT_TRUE(kit.BeginRun()) << i;
    EXPECT_FALSE(kit.BeginRun());
    EXPECT_EQ(kit.RunsInProgress(), kDeepest);
    kit.EnableButton(Button::Run, true);
    EXPECT_FALSE(run->isEnabled());
    kit.EndRun();
    kit.EnableButton(Button::Run, true);
    EXPECT_TRUE(run->isEnabled());
    EXPECT_TRUE(kit.BeginRun());
    for (int i = 0; i < kDeepest; ++i) kit.EndRun();
    EXPECT_EQ(kit.RunsInProgress(), 0);
}

// Each step comes in the yield of the innermost run and presses RESET and RUN, until the
// deepest nesting; there RESET leaves RUN disabled and neither a click nor a clicked signal
// starts another run. Then every run ends by itself, and RESET enables RUN again.
TEST(NestingTest, RunsNestToTheDeepestAndNoFurther)
{
    Form1 form;
    form.SetPaced(false);
    auto* run = Control<QPushButton>(form, "Command2");
    auto* reset = Control<QPushButton>(form, "Command3");
    int deepest = 0;
    bool runEnabledAtTheDeepest = true;
    const auto note = [&] { deepest = std::max(deepest, form.RunsInProgress()); };
    std::function<void()> step = [&] {
        note();
        if (form.RunsInProgress() < kDeepest) {
            QTimer::singleShot(0, &form, step);
            QTest::mouseClick(reset, Qt::LeftButton);
            QTest::mouseClick(run, Qt::LeftButton);
            return;
        }
        QTest::mouseClick(reset, Qt::LeftButton);
        runEnabledAtTheDeepest = run->isEnabled();
        // a run started here would take this look in its first yield
        QTimer::singleShot(0, &form, note);
        QTest::mouseClick(run, Qt::LeftButton);
        emit run->clicked();
    };
    step();

    EXPECT_EQ(deepest, kDeepest);
    EXPECT_FALSE(runEnabledAtTheDeepest);
    EXPECT_EQ(form.RunsInProgress(), 0);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_TRUE(run->isEnabled());
}

}  // namespace
