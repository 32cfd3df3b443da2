// "One step" can be chosen exactly while the runs are paused: F5 and the menu item "Pause"
// hold and release them, and the step item follows each time.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <cstring>

#include "commands/RunDriver.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"

namespace {

TEST(StepItem, EnabledExactlyWhilePaused)
{
    MainWindow form;
    ShowActive(form);
    auto* pause = Control<QAction>(*form.menuBar(), "Pause");
    auto* step = Control<QAction>(*form.menuBar(), "Step");
    const struct {
        const char* how;
        bool paused;
    } turns[] = {{"F5", true}, {"F5", false}, {"menu", true}, {"F5", false}, {"F5", true}, {"menu", false}};
    int turn = 0;
    for (const auto& t : turns) {
        if (std::strcmp(t.how, "F5") == 0)
            QTest::keyClick(Control<QLineEdit>(form, "Text1(0)"), Qt::Key_F5);
        else
            pause->trigger();
        ++turn;
        EXPECT_EQ(form.Runs().Paused(), t.paused) << "turn " << turn << " (" << t.how << ")";
        EXPECT_EQ(pause->isChecked(), t.paused) << "turn " << turn;
        EXPECT_EQ(step->isEnabled(), t.paused) << "turn " << turn;
    }
}

}  // namespace
