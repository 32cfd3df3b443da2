#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <vector>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"

// A run goes on from the event loop, a pass or a few at a time: the events that come in the
// meantime are handled between two passes, each handler to its end, paced or not.

namespace {

TEST(RunClock, EventsAreHandledBetweenThePassesOfARun)
{
    for (bool paced : {true, false}) {
        MainWindow form;
        form.SetPaced(paced);
        ShowActive(form);
        QTest::mouseClick(Control<QPushButton>(form, "Command2"), Qt::LeftButton);
        ASSERT_EQ(form.RunsInProgress(), 1);
        const float x1AtRun = form.SceneRecord().x1;  // RUN itself makes no pass
        // each handler sees the scene stand still while it runs, and the run goes on
        // between the handlers
        std::vector<float> seen;
        for (int i = 0; i < 3; ++i) {
            QTimer::singleShot(20 * i, &form, [&] {
                const float before = form.SceneRecord().x1;
                QTest::qSleep(5);
                if (form.SceneRecord().x1 == before && form.RunsInProgress() == 1) seen.push_back(before);
            });
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 3; }, 5000)) << paced;
        EXPECT_LT(x1AtRun, seen.back()) << paced;
        form.SetPaced(false);  // the rest of the run as fast as it goes
        EXPECT_TRUE(RunsFinish(form)) << paced;
    }
}

}  // namespace
