/*
 * Drives one shown, unpaced main window through its real controls (buttons, menu actions, pointer
 * presses on the drawing area, keypad keys and the scroll bar), then checks the scene record it
 * exposes, the label captions and the pixel colours of the drawn image. The fixture helpers
 * convert scene coordinates into window and image pixels, so the checks hold at any device-pixel
 * ratio. Each test builds its own window, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

// The main window together with the simulation, the problem set-up and the scene drawing:
// each control reaches the procedure it is bound to, and what that procedure does shows
// on the window. Runs are unpaced here.

namespace {

// Each test gets a fresh main window, built, made unpaced and shown as the active window before
// the test body runs.
class WithTheCore : public testing::Test {
protected:
    WithTheCore()
    {
        // Set before the window is shown, so every run these tests start is unpaced from its first
        // step.
        form.SetPaced(false);
        ShowActive(form);
    }

    SceneLabel* SceneLabelNamed(const char* name) const { return Control<SceneLabel>(*picture, name); }
    QString Caption(const char* label) const { return SceneLabelNamed(label)->text(); }
    // a number as the program writes it, with the locale's decimal separator
    static QString Number(const char* plain)
    {
        // For example, "1.5" becomes "1,5" where the system locale writes a comma; every dot is
        // replaced, not just the first.
        return QString::fromLatin1(plain).replace('.', QLocale::system().decimalPoint());
    }
    QColor ColourAt(double x, double y) const
    {
        // SceneToWidget gives logical widget pixels, and the image is kept in device pixels: at
        // ratio 2, widget point (40, 210) reads image pixel (80, 420).
        const QPoint pixel = picture->SceneToWidget(x, y).toPoint() * picture->Image().devicePixelRatio();
        return picture->Image().pixelColor(pixel);
    }
    // A button clicked; after RUN, the run goes on to its end.
    void Click(const char* button)
    {
        QTest::mouseClick(Control<QPushButton>(form, button), Qt::LeftButton);
        // Only RUN waits for its run. An ASSERT inside this void helper returns from the helper
        // alone, so the calling test still goes on after a run that does not finish.
        if (std::string(button) == "Command2") {
            ASSERT_TRUE(RunsFinish(form));
        }
    }
    void Choose(const char* item) { Control<QAction>(*form.menuBar(), item)->trigger(); }
    void PointerAt(Qt::MouseButton button, double pressX, double pressY, double releaseX)
    {
        // Both points are turned into window coordinates because the events go to the window
        // handle, as the window system delivers them; the release keeps the press height, so every
        // gesture here is horizontal.
        const QPoint press = picture->mapTo(&form, picture->SceneToWidget(pressX, pressY).toPoint());
        const QPoint release = picture->mapTo(&form, picture->SceneToWidget(releaseX, pressY).toPoint());
        QTest::mousePress(form.windowHandle(), button, Qt::NoModifier, press);
        QTest::mouseRelease(form.windowHandle(), button, Qt::NoModifier, release);
    }

    // Members are initialised in declaration order, so the window must be declared before picture,
    // which looks up its child, and before scene, which binds to its record.
    MainWindow form;
    QtDrawingArea* picture = Control<QtDrawingArea>(form, "Picture1");
    const Scene& scene = form.SceneRecord();
};

TEST_F(WithTheCore, StartSceneIsDrawnWithItsCaptions)
{
    EXPECT_EQ(Caption("Label1(0)"), "d = " + Number("1.5") + " cm");
    EXPECT_EQ(Caption("Label1(1)"), "r1 = 2 cm");
    EXPECT_EQ(Caption("Label1(2)"), "r2 = 2 cm");
    // inside the balls, beside the velocity arrows that start at their centres
    EXPECT_EQ(ColourAt(40, 25), QColor(255, 0, 0));
    EXPECT_EQ(ColourAt(690, -10), QColor(0, 255, 255));
    EXPECT_EQ(scene.xMax, 730);
    EXPECT_EQ(scene.yMax, 235);
}

TEST_F(WithTheCore, RunDisablesItselfFocusesResetAndEndsInTheReport)
{
    Click("Command2");
    EXPECT_FALSE(Control<QPushButton>(form, "Command2")->isEnabled());
    // Once the run has ended, keyboard focus is on Command3, so the next key press acts on that
    // button.
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(form, "Command3"));
    EXPECT_FALSE(SceneLabelNamed("Label1(0)")->isVisible());
    EXPECT_TRUE(SceneLabelNamed("Label3(0)")->isVisible());
    EXPECT_FALSE(Caption("Label3(0)").isEmpty());
    EXPECT_TRUE(SceneLabelNamed("Label4(0)")->isVisible());

    // Changing the mode while the report is showing leaves RUN disabled; only the Command3 click
    // below enables it again.
    Choose("Collision");
    EXPECT_FALSE(Control<QPushButton>(form, "Command2")->isEnabled());
    Click("Command3");
    EXPECT_TRUE(Control<QPushButton>(form, "Command2")->isEnabled());
    EXPECT_TRUE(SceneLabelNamed("Label1(0)")->isVisible());
}

TEST_F(WithTheCore, ResetInTheMiddleOfARunEnablesRunAgain)
{
    bool runWasDisabled = false;
    // A zero-delay timer fires only when events are next processed, which is after the RUN click
    // has been delivered, so Command3 is clicked while that run is still going.
    QTimer::singleShot(0, &form, [&] {
        runWasDisabled = !Control<QPushButton>(form, "Command2")->isEnabled();
        Click("Command3");
    });
    Click("Command2");
    EXPECT_TRUE(runWasDisabled);
    EXPECT_TRUE(Control<QPushButton>(form, "Command2")->isEnabled());
}

TEST_F(WithTheCore, PointerGrowsShrinksAndMovesBallOne)
{
    PointerAt(Qt::LeftButton, 45, 15, 45);
    // A left press and release on the same spot grows ball 1 by one step, from 20 to 21 in the
    // record, shown as 2.1 cm, and leaves its centre where it is.
    EXPECT_EQ(Caption("Label1(1)"), "r1 = " + Number("2.1") + " cm");
    EXPECT_FLOAT_EQ(scene.x1, 45);
    PointerAt(Qt::RightButton, 45, 15, 45);
    EXPECT_EQ(Caption("Label1(1)"), "r1 = 2 cm");
    PointerAt(Qt::LeftButton, 45, 15, 300);
    EXPECT_FLOAT_EQ(scene.x1, 300);
    EXPECT_FLOAT_EQ(scene.y1, 15);
    EXPECT_EQ(ColourAt(300, 25), QColor(255, 0, 0));
    // The middle button, pressed and released at different x, leaves the ball's centre at 300 and
    // its radius at 21.
    PointerAt(Qt::MiddleButton, 300, 15, 500);
    EXPECT_FLOAT_EQ(scene.x1, 300);
    EXPECT_FLOAT_EQ(scene.r1, 21);
}

TEST_F(WithTheCore, KeypadDigitsTakeTheSpeedAndOtherKeysDoNot)
{
    auto* v1 = Control<QLineEdit>(form, "Text1(0)");
    v1->setFocus();
    v1->clear();
    QTest::keyClick(v1, Qt::Key_2, Qt::KeypadModifier);
    // The speeds checked are 40 times the typed text: "2" gives 80, "2.5" gives 100 and "-30"
    // gives -1200; "2." still reads as 2, so v1 stays at 80.
    EXPECT_FLOAT_EQ(scene.v1, 80);
    QTest::keyClick(v1, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(scene.v1, 80);
    QTest::keyClick(v1, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(scene.v1, 100);
    // Keys without the keypad modifier still type into the box, but they leave v1 unchanged.
    QTest::keyClick(v1, Qt::Key_7);
    QTest::keyClick(v1, Qt::Key_QuoteLeft);
    EXPECT_FLOAT_EQ(scene.v1, 100);
    EXPECT_EQ(v1->text(), "2.57`");

    auto* v2 = Control<QLineEdit>(form, "Text1(1)");
    v2->setFocus();
    v2->setText("-3");
    QTest::keyClick(v2, Qt::Key_0, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(scene.v2, -1200);
}

TEST_F(WithTheCore, ScrollBarSetsTheImpact)
{
    auto* bar = Control<QScrollBar>(form, "VScroll1");
    // Value 1000 puts y1 at 0 and value 0 puts it at 100, so the bar runs opposite to y1.
    bar->setValue(1000);
    EXPECT_FLOAT_EQ(scene.y1, 0);
    EXPECT_EQ(Caption("Label1(0)"), "d = 0 cm");
    bar->setValue(0);
    EXPECT_FLOAT_EQ(scene.y1, 100);
    EXPECT_EQ(Caption("Label1(0)"), "d = 10 cm");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Down);
    // One Down step lowers y1 by 0.1, and PageDown lowers it by a further 1.
    EXPECT_FLOAT_EQ(scene.y1, 99.9F);
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_FLOAT_EQ(scene.y1, 98.9F);
}

TEST_F(WithTheCore, ModeCommandsSetCaptionBoxesAndTheDistanceLabel)
{
    Choose("Game");
    EXPECT_TRUE(scene.problemMode);
    EXPECT_EQ(form.windowTitle(), "THE COLLISION PROBLEM");
    const bool enabled[] = {true, false, true, false};
    const char* texts[] = {"2", "0", "2", "2"};
    for (int i = 0; i < 4; ++i) {
        auto* box = Control<QLineEdit>(form, QStringLiteral("Text1(%1)").arg(i));
        EXPECT_EQ(box->isEnabled(), enabled[i]) << i;
        EXPECT_EQ(box->text(), texts[i]) << i;
    }
    // 657 is the right edge, 730, less the label's width of 73.
    EXPECT_EQ(SceneLabelNamed("Label1(0)")->x(), 730 - 73);

    Choose("Collision");
    EXPECT_FALSE(scene.problemMode);
    EXPECT_EQ(form.windowTitle(), "ELASTIC COLLISION");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Control<QLineEdit>(form, QStringLiteral("Text1(%1)").arg(i))->isEnabled());
    EXPECT_EQ(Control<QLineEdit>(form, "Text1(1)")->text(), "0");
    // 365 is half the drawing area's width of 730.
    EXPECT_EQ(SceneLabelNamed("Label1(0)")->x(), 365);
}

}  // namespace
