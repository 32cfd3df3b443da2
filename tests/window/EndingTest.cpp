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

#include "commands/Toolkit.h"
#include "tests/window/WindowTestSupport.h"
#include "window/Form1.h"
#include "window/Form2.h"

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

void ClickQuit(Form1& form) { QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton); }

// What the run loop does with the toolkit: yield once a pass, and return at once when the
// program is ending.
void SimulatedRun(Toolkit& kit)
{
    while (true) {
        kit.Yield();
        if (kit.Ending()) return;
    }
}

bool BothWindowsClosed(const Form1& form)
{
    const Form2* info = form.findChild<Form2*>();
    return !form.isVisible() && (info == nullptr || !info->isVisible());
}

// The program as main() runs it: the main window shown and, where an item of the Info menu is
// named, the information window opened from it; `atStart` is called once the event loop runs.
// Ends the process with the program's status.
[[noreturn]] void RunProgram(const char* infoItem, const std::function<void(Form1&)>& atStart)
{
    Form1 form;
    form.show();
    if (infoItem != nullptr) Control<QAction>(*form.menuBar(), infoItem)->trigger();
    QTimer::singleShot(0, &form, [&] { atStart(form); });
    ExecAndExit();
}

TEST(EndingDeathTest, QuitEndsTheProgramWithStatusZero)
{
    EXPECT_EXIT(RunProgram(nullptr, [](Form1& form) { ClickQuit(form); }), testing::ExitedWithCode(0), "");
}

TEST(EndingDeathTest, QuitInsideARunInsideARunEndsBothRunsAndBothWindows)
{
    EXPECT_EXIT(RunProgram("Info1",
                           [](Form1& form) {
                               QTimer::singleShot(30, &form, [&] {
                                   QTimer::singleShot(30, &form, [&] { ClickQuit(form); });
                                   SimulatedRun(form.Kit());
                                   Report(BothWindowsClosed(form) ? "inner run returned, windows closed"
                                                                  : "inner run returned");
                               });
                               SimulatedRun(form.Kit());
                               Report("outer run returned");
                           }),
                testing::ExitedWithCode(0), "inner run returned, windows closed\nouter run returned");
}

TEST(EndingDeathTest, ClosingTheMainWindowInARunEndsLikeQuit)
{
    EXPECT_EXIT(RunProgram("Info2",
                           [](Form1& form) {
                               // the window system's close request, as from the title bar
                               QTimer::singleShot(30, &form, [&] { form.windowHandle()->close(); });
                               SimulatedRun(form.Kit());
                               Report(BothWindowsClosed(form) ? "run returned, windows closed" : "run returned");
                           }),
                testing::ExitedWithCode(0), "run returned, windows closed");
}

TEST(EndingDeathTest, ClosingOnlyTheInformationWindowEndsNothing)
{
    EXPECT_EXIT(RunProgram("Info1",
                           [](Form1& form) {
                               form.findChild<Form2*>()->windowHandle()->close();
                               Report(form.Kit().Ending() ? "ending" : "still running");
                               ClickQuit(form);
                           }),
                testing::ExitedWithCode(0), "still running");
}

// Needs the run loop: RUN starts a paced run, which is still going when QUIT comes.
TEST(EndingDeathTest, QuitInTheMiddleOfARealRun)
{
    EXPECT_EXIT(RunProgram(nullptr,
                           [](Form1& form) {
                               auto* run = Control<QPushButton>(form, "Command2");
                               QTimer::singleShot(300, &form, [&form, run] {
                                   Report(run->isEnabled() ? "no run was going" : "a run was going");
                                   ClickQuit(form);
                               });
                               QTest::mouseClick(run, Qt::LeftButton);
                               Report("RUN returned");
                           }),
                testing::ExitedWithCode(0), "a run was going\nRUN returned");
}

}  // namespace
