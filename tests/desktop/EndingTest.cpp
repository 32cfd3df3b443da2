#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "commands/RunDriver.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/mainwindow/MainWindow.h"

// QUIT and closing the main window end the whole program. These tests run the program's
// event loop in a child process, as main() does, and look at how the process ends.

namespace {

// The status a child ends with when the program never ends by itself.
constexpr int kHung = 3;
constexpr int kHangGuardMs = 30000;

// Runs the event loop as main() does and ends the process with its status. The guard only
// keeps a broken build from hanging the test run.
[[noreturn]] void ExecAndExit()
{
    QTimer::singleShot(kHangGuardMs, [] { std::_Exit(kHung); });
    std::exit(QApplication::exec());
}

void Report(const char* what) { std::fprintf(stderr, "%s\n", what); }

void ClickQuit(MainWindow& form) { QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton); }

void Click(MainWindow& form, const char* button)
{
    QTest::mouseClick(Control<QPushButton>(form, button), Qt::LeftButton);
}

bool BothWindowsClosed(const MainWindow& form)
{
    const InformationWindow* info = form.findChild<InformationWindow*>();
    return !form.isVisible() && (info == nullptr || !info->isVisible());
}

// The program as main() runs it: the main window shown and, where an item of the Info menu is
// named, the information window opened from it; `atStart` is called once the event loop runs.
// Ends the process with the program's status.
[[noreturn]] void RunProgram(const char* infoItem, const std::function<void(MainWindow&)>& atStart)
{
    MainWindow form;
    form.show();
    if (infoItem != nullptr) Control<QAction>(*form.menuBar(), infoItem)->trigger();
    QTimer::singleShot(0, &form, [&] { atStart(form); });
    ExecAndExit();
}

TEST(EndingDeathTest, QuitEndsTheProgramWithStatusZero)
{
    EXPECT_EXIT(RunProgram(nullptr, [](MainWindow& form) { ClickQuit(form); }), testing::ExitedWithCode(0), "");
}

TEST(EndingDeathTest, QuitInsideARunInsideARunEndsBothRunsAndBothWindows)
{
    EXPECT_EXIT(RunProgram("Info1",
                           [](MainWindow& form) {
                               Click(form, "Command2");
                               QTimer::singleShot(30, &form, [&] {
                                   Click(form, "Command3");
                                   Click(form, "Command2");  // a run inside the run
                                   QTimer::singleShot(30, &form, [&] {
                                       std::fprintf(stderr, "%d runs going\n", form.RunsInProgress());
                                       ClickQuit(form);
                                       std::fprintf(stderr, "%d runs left%s\n", form.RunsInProgress(),
                                                    BothWindowsClosed(form) ? ", windows closed" : "");
                                   });
                               });
                           }),
                testing::ExitedWithCode(0), "2 runs going\n0 runs left, windows closed");
}

TEST(EndingDeathTest, ClosingTheMainWindowInARunEndsLikeQuit)
{
    EXPECT_EXIT(RunProgram("Info2",
                           [](MainWindow& form) {
                               Click(form, "Command2");
                               // the window system's close request, as from the title bar
                               QTimer::singleShot(30, &form, [&] {
                                   std::fprintf(stderr, "%d run going\n", form.RunsInProgress());
                                   form.windowHandle()->close();
                                   std::fprintf(stderr, "%d runs left%s\n", form.RunsInProgress(),
                                                BothWindowsClosed(form) ? ", windows closed" : "");
                               });
                           }),
                testing::ExitedWithCode(0), "1 run going\n0 runs left, windows closed");
}

TEST(EndingDeathTest, ClosingOnlyTheInformationWindowEndsNothing)
{
    EXPECT_EXIT(RunProgram("Info1",
                           [](MainWindow& form) {
                               form.findChild<InformationWindow*>()->windowHandle()->close();
                               Report(form.Runs().Ending() ? "ending" : "still running");
                               ClickQuit(form);
                           }),
                testing::ExitedWithCode(0), "still running");
}

// RUN starts a paced run and returns to the event loop; the run is still going when QUIT comes.
TEST(EndingDeathTest, QuitInTheMiddleOfARealRun)
{
    EXPECT_EXIT(RunProgram(nullptr,
                           [](MainWindow& form) {
                               auto* run = Control<QPushButton>(form, "Command2");
                               QTimer::singleShot(300, &form, [&form, run] {
                                   Report(run->isEnabled() ? "no run was going" : "a run was going");
                                   ClickQuit(form);
                               });
                               QTest::mouseClick(run, Qt::LeftButton);
                               Report("RUN returned");
                           }),
                testing::ExitedWithCode(0), "RUN returned\na run was going");
}

}  // namespace
