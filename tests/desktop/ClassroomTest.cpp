// The "View" menu for the classroom: slow motion, pause and single step, copying and saving
// the picture and the results, and the momentum and energy of a study collision. With the
// menu left alone the program behaves as designed (the other window tests).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <ostream>
#include <vector>

#include "commands/Toolkit.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/classroom/ClassroomMenu.h"
#include "desktop/classroom/MomentumWindow.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "commands/RunDriver.h"
#include "desktop/surface/SceneLabel.h"

namespace {

using Lines = ResultLineTexts;

class Classroom : public testing::Test {
protected:
    Classroom()
    {
        form.SetPaced(false);
        ShowActive(form);
    }

    QAction* Item(const char* name) const { return Control<QAction>(*form.menuBar(), name); }
    // A button clicked; after RUN, the run goes on to its end.
    void Click(const char* button)
    {
        QTest::mouseClick(Control<QPushButton>(form, button), Qt::LeftButton);
        if (std::string(button) == "Command2") {
            ASSERT_TRUE(RunsFinish(form));
        }
    }
    ClassroomMenu& Menu() const { return *form.findChild<ClassroomMenu*>(); }
    Lines Report() const { return ResultLinesOf(*picture); }
    // a number as the program writes it, with the locale's decimal separator
    static QString Number(const char* plain)
    {
        return QString::fromLatin1(plain).replace('.', QLocale::system().decimalPoint());
    }
    // Runs fn in the next pass's yield.
    void InTheRun(std::function<void()> fn) { QTimer::singleShot(0, &form, std::move(fn)); }
    // Runs fn in a yield 50 ms from now.
    void Later(std::function<void()> fn) { QTimer::singleShot(50, &form, std::move(fn)); }

    MainWindow form;
    QtDrawingArea* picture = Control<QtDrawingArea>(form, "Picture1");
    const Scene& scene = form.SceneRecord();
};

TEST_F(Classroom, MenuItemsAndTheirStates)
{
    const QList<QAction*> menus = form.menuBar()->actions();
    ASSERT_EQ(menus.back()->text(), "&View");
    QStringList names;
    for (QAction* item : menus.back()->menu()->actions())
        if (!item->isSeparator()) names << item->objectName() + "=" + item->text();
    EXPECT_EQ(names.join(", ").toStdString(),
              "RealTime=Real time, HalfSpeed=Half speed, QuarterSpeed=Quarter speed, OneTenth=One tenth, "
              "Pause=Pause, Step=One step, "
              "ZoomFit=Fit the window, Zoom100=100 %, Zoom150=150 %, Zoom200=200 %, ZoomIn=Zoom in, ZoomOut=Zoom out, "
              "CopyPicture=Copy picture, CopyResults=Copy results, "
              "SavePicture=Save picture\u2026, MomentumAndEnergy=Momentum and energy");

    // speeds: exclusive, real time at start; each sets the time between two passes
    EXPECT_TRUE(Item("RealTime")->isChecked());
    const std::pair<const char*, int> speeds[] = {
        {"HalfSpeed", 20}, {"QuarterSpeed", 40}, {"OneTenth", 100}, {"RealTime", 10}};
    for (const auto& [name, milliseconds] : speeds) {
        Item(name)->trigger();
        EXPECT_TRUE(Item(name)->isChecked()) << name;
        EXPECT_EQ(form.Runs().PassMilliseconds(), milliseconds) << name;
        int checked = 0;
        for (const char* other : {"RealTime", "HalfSpeed", "QuarterSpeed", "OneTenth"})
            checked += Item(other)->isChecked();
        EXPECT_EQ(checked, 1) << name;
    }

    // pause and step: F5 and F6, which typing in a box never needs
    EXPECT_EQ(Item("Pause")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Item("Step")->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_FALSE(Item("Pause")->isChecked());
    EXPECT_FALSE(Item("Step")->isEnabled());
    QTest::keyClick(Control<QLineEdit>(form, "Text1(0)"), Qt::Key_F5);
    EXPECT_TRUE(Item("Pause")->isChecked());
    EXPECT_TRUE(form.Runs().Paused());
    EXPECT_TRUE(Item("Step")->isEnabled());
    EXPECT_EQ(Control<QLineEdit>(form, "Text1(0)")->text(), "2");  // the box took no text
    QTest::keyClick(Control<QLineEdit>(form, "Text1(0)"), Qt::Key_F5);
    EXPECT_FALSE(form.Runs().Paused());

    // copying the results: only once there are some, and the item says so
    EXPECT_FALSE(Item("CopyResults")->isEnabled());
    EXPECT_TRUE(Item("CopyResults")->statusTip().startsWith("No results yet"));
    Click("Command2");
    emit menus.back()->menu()->aboutToShow();
    EXPECT_TRUE(Item("CopyResults")->isEnabled());
    Click("Command3");
    emit menus.back()->menu()->aboutToShow();
    EXPECT_FALSE(Item("CopyResults")->isEnabled());
}

// Pause holds the run between two passes, each step makes exactly one pass (of dt = 0.01 s:
// ball 1 moves on by v1 dt), and after the pause the run ends in the same report as a run
// without one.
TEST_F(Classroom, PauseAndStepsChangeNoNumberOfARun)
{
    Click("Command2");
    const Lines plain = Report();
    Click("Command3");

    // Each look at the scene comes a while after the action before it, time enough for many
    // passes of an unpaced run that is not held.
    std::vector<float> x1;
    InTheRun([&] {
        Item("Pause")->trigger();
        x1.push_back(scene.x1);
        Later([&] {
            x1.push_back(scene.x1);  // held: no pass
            Item("Step")->trigger();
            Later([&] {
                x1.push_back(scene.x1);
                QTest::keyClick(&form, Qt::Key_F6);
                Later([&] {
                    x1.push_back(scene.x1);
                    Item("Pause")->trigger();  // continue
                });
            });
        });
    });
    Click("Command2");
    ASSERT_EQ(x1.size(), 4U);
    EXPECT_EQ(x1[1], x1[0]);
    // one pass: x1 + v1 dt, in double and stored in single precision
    const auto onePass = [](float x) { return static_cast<float>(x + 80.0 * static_cast<double>(0.01F)); };
    EXPECT_EQ(x1[2], onePass(x1[1]));
    EXPECT_EQ(x1[3], onePass(x1[2]));
    EXPECT_EQ(Report(), plain);
}

// A run at every speed, paced: a fast run (V1 200 and V2 -200 cm/s) that is over in a few
// dozen passes ends in the same report at every speed, also when the speed changes in the
// middle of it.
TEST_F(Classroom, EverySpeedGivesTheSameReport)
{
    Control<QLineEdit>(form, "Text1(0)")->setText("200");
    Control<QLineEdit>(form, "Text1(1)")->setText("-200");
    Click("Command3");
    Click("Command2");
    const Lines unpaced = Report();
    form.SetPaced(true);
    for (const char* speed : {"RealTime", "HalfSpeed", "QuarterSpeed", "OneTenth"}) {
        Item(speed)->trigger();
        Click("Command3");
        Click("Command2");
        EXPECT_EQ(Report(), unpaced) << speed;
    }
    Click("Command3");
    InTheRun([&] { Item("HalfSpeed")->trigger(); });
    Click("Command2");
    EXPECT_EQ(Report(), unpaced) << "speed changed in the run";
}

// RESET while paused acts as RESET in a run: the scene is back at its start and RUN can
// start a run again, which holds too until the pause is lifted.
TEST_F(Classroom, ResetWhilePausedActsAsInARun)
{
    bool reset = false;
    bool runEnabled = false;
    InTheRun([&] {
        Item("Pause")->trigger();
        InTheRun([&] {
            Click("Command3");
            reset = scene.x1 == 40 && !scene.running;
            runEnabled = Control<QPushButton>(form, "Command2")->isEnabled();
            Item("Pause")->trigger();
        });
    });
    Click("Command2");
    EXPECT_TRUE(reset);
    EXPECT_TRUE(runEnabled);
}

TEST_F(Classroom, CopyPutsThePictureAndTheResultsOnTheClipboard)
{
    Click("Command2");
    Item("CopyPicture")->trigger();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), picture->size() * picture->devicePixelRatioF());
    // with the result lines on it: the first line's place is not white
    Item("CopyResults")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), kResultLineCount);
    EXPECT_EQ(lines[0], "Before the collision :");
    EXPECT_EQ(lines[1], "v1 (" + Number("1.85") + " , " + Number("0.75") + ")  cm/s");
    EXPECT_EQ(lines[10], "angle ( v1, v1' ) = " + Number("135.75") + " \u00B0");

    QApplication::clipboard()->setText("kept");
    Click("Command3");
    Item("CopyResults")->trigger();  // none shown: the clipboard keeps what it had
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(Classroom, SavingWritesAPngOrSaysWhyNot)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.png");
    EXPECT_TRUE(Menu().SavePictureTo(path));
    const QImage saved(path);
    EXPECT_EQ(saved.size(), picture->size() * picture->devicePixelRatioF());

    EXPECT_FALSE(Menu().SavePictureTo(folder.filePath("no such folder/picture.png")));
    auto* error = form.findChild<QMessageBox*>("SaveError");
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(error->text().contains("no such folder")) << error->text().toStdString();
    error->close();
    // nothing else is lost: the program goes on
    Click("Command2");
    EXPECT_TRUE(scene.collided);
}

TEST_F(Classroom, MomentumAndEnergyOfTheWorkedCollision)
{
    Item("MomentumAndEnergy")->trigger();
    auto* window = form.findChild<MomentumWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Number(0, 0), "\u2014");

    Click("Command2");  // equal masses at impact 15
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(window->Number(0, column), Number("0.00")) << column;
        EXPECT_EQ(window->Number(1, column), Number("0.00")) << column;
    }
    EXPECT_EQ(window->Number(2, 0), Number("7.97"));
    EXPECT_EQ(window->Number(2, 1), Number("7.97"));
    EXPECT_EQ(window->Number(2, 2), Number("0.00"));

    Click("Command3");
    EXPECT_EQ(window->Number(2, 0), "\u2014");

    Control<QAction>(*form.menuBar(), "Game")->trigger();
    Click("Command2");  // a problem-mode run shows nothing
    EXPECT_EQ(window->Number(0, 0), "\u2014");
}

// While paused the window says so where a teacher looks: its title, and a line under the
// buttons, which is no part of the picture copied. A caption that a mode command sets while
// paused keeps the mark; the pause lifted, the title is the caption alone.
TEST_F(Classroom, PauseShowsInTheTitleAndAboveThePicture)
{
    auto* note = Control<QLabel>(form, "PauseNote");
    EXPECT_EQ(form.windowTitle(), "ELASTIC COLLISION");
    EXPECT_FALSE(note->isVisible());
    Item("CopyPicture")->trigger();
    const QImage running = QApplication::clipboard()->image();

    QTest::keyClick(Control<QLineEdit>(form, "Text1(0)"), Qt::Key_F5);
    EXPECT_EQ(form.windowTitle(), "ELASTIC COLLISION \u2014 Paused");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "Paused \u2014 F5 continues, F6 steps");
    // above the drawing area, inside the window
    EXPECT_LE(note->mapTo(&form, QPoint(0, note->height())).y(), picture->mapTo(&form, QPoint(0, 0)).y());
    EXPECT_TRUE(form.rect().contains(QRect(note->mapTo(&form, QPoint(0, 0)), note->size())));
    Item("CopyPicture")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image(), running);

    Control<QAction>(*form.menuBar(), "Game")->trigger();
    EXPECT_EQ(form.windowTitle(), "THE COLLISION PROBLEM \u2014 Paused");
    QTest::keyClick(Control<QLineEdit>(form, "Text1(0)"), Qt::Key_F5);
    EXPECT_EQ(form.windowTitle(), "THE COLLISION PROBLEM");
    EXPECT_FALSE(note->isVisible());
}

// RUN ends a pause: after RUN, F5, RESET, RUN the new run moves and ends in its report, and
// so does a RUN while paused between runs. Should RUN leave the pause on, a timer lifts it
// after 10 s and the test fails rather than hangs.
TEST_F(Classroom, RunEndsAPause)
{
    bool stuck = false;
    const auto guard = [&] {
        QTimer::singleShot(10000, &form, [&] {
            if (!form.Runs().Paused()) return;
            stuck = true;
            Item("Pause")->trigger();
        });
    };
    Click("Command2");
    const Lines plain = Report();
    Click("Command3");

    bool innerReported = false;
    InTheRun([&] {
        QTest::keyClick(&form, Qt::Key_F5);
        InTheRun([&] {
            Click("Command3");
            guard();
            Click("Command2");  // returns when this run has ended
            innerReported = Report() == plain;
        });
    });
    Click("Command2");
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(innerReported);
    EXPECT_FALSE(form.Runs().Paused());
    EXPECT_FALSE(Item("Pause")->isChecked());
    EXPECT_EQ(form.windowTitle(), "ELASTIC COLLISION");

    Click("Command3");
    Item("Pause")->trigger();
    guard();
    Click("Command2");
    EXPECT_FALSE(stuck);
    EXPECT_EQ(Report(), plain);
    EXPECT_FALSE(Control<QLabel>(form, "PauseNote")->isVisible());
}

// Every key of the "View" menu works from the momentum window and from the information
// window, which take the focus when they open.
TEST_F(Classroom, ViewKeysWorkInEveryWindow)
{
    Item("MomentumAndEnergy")->trigger();
    auto* momentum = form.findChild<MomentumWindow*>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(momentum));
    Control<QAction>(*form.menuBar(), "Info1")->trigger();
    auto* information = form.findChild<InformationWindow*>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(information));

    for (QWidget* window : {static_cast<QWidget*>(momentum), static_cast<QWidget*>(information)}) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
        const QString name = window->objectName();
        QTest::keyClick(focus, Qt::Key_F5);
        EXPECT_TRUE(form.Runs().Paused()) << name.toStdString();
        QTest::keyClick(focus, Qt::Key_F5);
        EXPECT_FALSE(form.Runs().Paused()) << name.toStdString();
        QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_Plus));
        EXPECT_TRUE(Item("Zoom150")->isChecked()) << name.toStdString();
        QTest::keySequence(focus, QKeySequence(Qt::CTRL | Qt::Key_0));
        EXPECT_TRUE(Item("Zoom100")->isChecked()) << name.toStdString();
        QTest::keySequence(focus, QKeySequence::Save);
        auto* dialog = form.findChild<QFileDialog*>("SavePictureDialog");
        ASSERT_NE(dialog, nullptr) << name.toStdString();
        dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window->isVisible()) << name.toStdString();
    }
    // every item of the menu with a key, in both windows
    for (QAction* item : Control<QMenu>(*form.menuBar(), "View")->actions()) {
        if (item->shortcuts().isEmpty()) continue;
        EXPECT_TRUE(momentum->actions().contains(item)) << item->objectName().toStdString();
        EXPECT_TRUE(information->actions().contains(item)) << item->objectName().toStdString();
    }
}

// The momentum window names the diagram's axes and agrees with the hand check of the report:
// V1 3, V2 -2, m1 1, m2 3, the tracks 1.6 cm apart give 1 · 2.75 + 3 · (-1.83) = -2.74 along
// the line of centres and 1 · 1.2 + 3 · (-0.8) = -1.20 along the tangent.
TEST_F(Classroom, MomentumAlongTheAxesOfTheReport)
{
    Item("MomentumAndEnergy")->trigger();
    auto* window = form.findChild<MomentumWindow*>();
    QStringList captions;
    for (const QLabel* label : window->findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains(QString::fromUtf8("Momentum along X (center-center)\n[kg\u00B7cm/s]")))
        << captions.join(" | ").toStdString();
    EXPECT_TRUE(captions.contains(QString::fromUtf8("Momentum along Y (tangential)\n[kg\u00B7cm/s]")));

    const std::array<std::pair<const char*, const char*>, 4> boxes{
        {{"Text1(0)", "3"}, {"Text1(1)", "-2"}, {"Text1(2)", "1"}, {"Text1(3)", "3"}}};
    for (const auto& [box, text] : boxes) Control<QLineEdit>(form, box)->setText(text);
    Control<QScrollBar>(form, "VScroll1")->setValue(840);
    Click("Command3");
    Click("Command2");
    EXPECT_EQ(Report()[1], "v1 (" + Number("2.75") + " , " + Number("1.2") + ")  cm/s");
    EXPECT_EQ(window->Number(0, 0), Number("-2.74"));
    EXPECT_EQ(window->Number(0, 1), Number("-2.74"));
    EXPECT_EQ(window->Number(1, 0), Number("-1.20"));
    EXPECT_EQ(window->Number(2, 2), Number("0.00"));
    EXPECT_TRUE(window->findChild<QLabel*>("Note")->text().contains("X (center-center)"));
}

// A run whose collision could not be computed (m1 + m2 = 0) shows dashes where the run
// before showed numbers, and a negative mass no kinetic energy.
TEST_F(Classroom, MomentumWindowShowsOnlyWhatThisRunComputed)
{
    Item("MomentumAndEnergy")->trigger();
    auto* window = form.findChild<MomentumWindow*>();
    Control<QLineEdit>(form, "Text1(2)")->setText("1.5");
    Click("Command3");
    Click("Command2");
    ASSERT_NE(window->Number(0, 1), "\u2014");
    ASSERT_NE(window->Number(2, 1), "\u2014");

    Control<QLineEdit>(form, "Text1(2)")->setText("2");
    Control<QLineEdit>(form, "Text1(3)")->setText("-2");
    Click("Command3");
    Click("Command2");
    EXPECT_EQ(window->Number(0, 0), Number("7.40"));  // 2 · 1.85 + (-2) · (-1.85)
    for (int column : {1, 2}) {
        EXPECT_EQ(window->Number(0, column), "\u2014") << column;
        EXPECT_EQ(window->Number(1, column), "\u2014") << column;
    }
    for (int column = 0; column < 3; ++column) EXPECT_EQ(window->Number(2, column), "\u2014") << column;

    // a problem-mode run after it shows none of it either
    Control<QAction>(*form.menuBar(), "Game")->trigger();
    Click("Command3");
    Click("Command2");
    EXPECT_EQ(window->Number(0, 0), "\u2014");
}

// Huge numbers show in the short form, and the window keeps its size, which fits a 640 x 480
// screen, with every number whole in its place, also the widest the window can show.
TEST_F(Classroom, HugeNumbersFitTheMomentumWindow)
{
    Item("MomentumAndEnergy")->trigger();
    auto* window = form.findChild<MomentumWindow*>();
    const int width = window->frameGeometry().width();
    EXPECT_LE(width, 620);
    const auto wholeNumbers = [&](const char* what) {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                const auto* number = window->findChild<QLabel*>(QStringLiteral("Number(%1,%2)").arg(row).arg(column));
                EXPECT_GE(number->width(), number->sizeHint().width()) << what << ' ' << row << ", " << column;
            }
    };
    Control<QLineEdit>(form, "Text1(2)")->setText("3e37");
    Control<QLineEdit>(form, "Text1(3)")->setText("3e37");
    Click("Command3");
    Click("Command2");
    EXPECT_EQ(window->Number(2, 0), Number("1.1955E+38"));
    EXPECT_EQ(window->frameGeometry().width(), width);
    wholeNumbers("3e37");

    const ConservationRow widest{"-8.888888E+112", "-8.888888E+112", "-8.888888E+112"};
    window->ShowValues({widest, widest, widest});
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().width(), width);
    wholeNumbers("the widest");
}

// Nothing in the momentum window is cut: every text has the room it needs, before a run, with
// the note that follows a run, and after RESET.
TEST_F(Classroom, MomentumWindowShowsEveryTextWhole)
{
    Item("MomentumAndEnergy")->trigger();
    auto* window = form.findChild<MomentumWindow*>();
    const auto whole = [&](const char* when) {
        QApplication::processEvents();
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            EXPECT_GE(label->height(), needed) << when << ": " << label->text().toStdString();
            EXPECT_GE(label->width(), label->wordWrap() ? 0 : label->sizeHint().width()) << when;
            EXPECT_TRUE(window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size())))
                << when << ": " << label->text().toStdString();
        }
    };
    whole("before a run");
    Click("Command2");
    whole("after a run");
    Click("Command3");
    whole("after RESET");
}

// A paused run still ends at QUIT, with status 0.
TEST(ClassroomDeathTest, QuitWhilePausedEndsTheProgram)
{
    EXPECT_EXIT(
        {
            MainWindow form;
            form.show();
            auto* pause = Control<QAction>(*form.menuBar(), "Pause");
            QTimer::singleShot(0, &form, [&] {
                QTest::mouseClick(Control<QPushButton>(form, "Command2"), Qt::LeftButton);
                QTimer::singleShot(0, &form, [&] {
                    pause->trigger();
                    QTimer::singleShot(50, &form, [&] {
                        std::fprintf(stderr, "quit while %d run(s) held\n", form.RunsInProgress());
                        QTest::mouseClick(Control<QPushButton>(form, "Command1"), Qt::LeftButton);
                    });
                });
            });
            QTimer::singleShot(30000, [] { std::_Exit(3); });
            std::exit(QApplication::exec());
        },
        testing::ExitedWithCode(0), "quit while 1 run\\(s\\) held");
}

}  // namespace
