// The momentum window after a study collision and then a command that puts the balls back:
// it shows what it shows before any run, not the numbers of the collision before.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <ostream>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/classroom/MomentumWindow.h"
#include "desktop/mainwindow/MainWindow.h"

namespace {

// Every number of the window, row by row.
QStringList Numbers(const MomentumWindow& window)
{
    QStringList numbers;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) numbers << window.Number(row, column);
    return numbers;
}

// What follows a study collision: a command, or a run without contact (tracks 55 apart),
// whose report shows dashes for the components.
enum class Command { Reset, ProblemMode, StudyMode, RunWithoutContact };

// The main window shown, its runs unpaced, with its momentum window open.
MomentumWindow* OpenMomentumWindow(MainWindow& form)
{
    form.SetPaced(false);
    ShowActive(form);
    Control<QAction>(*form.menuBar(), "MomentumAndEnergy")->trigger();
    return form.findChild<MomentumWindow*>();
}

struct ClearingCase {
    const char* name;
    Command command;
};

void PrintTo(const ClearingCase& c, std::ostream* os) { *os << c.name; }

class MomentumClearing : public testing::TestWithParam<ClearingCase> {};

TEST_P(MomentumClearing, CommandLeavesNothingOfTheCollisionBefore)
{
    MainWindow form;
    MomentumWindow* window = OpenMomentumWindow(form);
    ASSERT_NE(window, nullptr);
    const QStringList beforeAnyRun = Numbers(*window);

    RunToTheEnd(form);
    ASSERT_NE(Numbers(*window), beforeAnyRun) << "the collision shows no numbers";
    switch (GetParam().command) {
    case Command::Reset: QTest::mouseClick(Control<QPushButton>(form, "Command3"), Qt::LeftButton); break;
    case Command::ProblemMode: Control<QAction>(*form.menuBar(), "Game")->trigger(); break;
    case Command::StudyMode: Control<QAction>(*form.menuBar(), "Collision")->trigger(); break;
    case Command::RunWithoutContact:
        QTest::mouseClick(Control<QPushButton>(form, "Command3"), Qt::LeftButton);
        Control<QScrollBar>(form, "VScroll1")->setValue(450);
        RunToTheEnd(form);
        ASSERT_FALSE(form.SceneRecord().collided);
        break;
    }
    EXPECT_EQ(Numbers(*window), beforeAnyRun);
}

const ClearingCase kClearingCases[] = {
    {"Reset", Command::Reset},
    {"ProblemMode", Command::ProblemMode},
    {"StudyMode", Command::StudyMode},
    {"RunWithoutContact", Command::RunWithoutContact},
};

INSTANTIATE_TEST_SUITE_P(Commands, MomentumClearing, testing::ValuesIn(kClearingCases),
                         [](const testing::TestParamInfo<ClearingCase>& info) { return info.param.name; });

}  // namespace
