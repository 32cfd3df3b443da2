#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cstdlib>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

// Everything that the pointer does on the controls and menus, done with the keyboard alone.
// Runs are unpaced here.

namespace {

QWidget* Focus() { return QApplication::focusWidget(); }
QString FocusName() { return Focus() != nullptr ? Focus()->objectName() : QStringLiteral("(none)"); }

class Keyboard : public testing::Test {
protected:
    Keyboard()
    {
        form.SetPaced(false);
        ShowActive(form);
    }

    // A key typed where the keyboard focus is (or into the open menu), as the user types it.
    static void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget() : Focus();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(form, name); }
    QMenu* Menu(const char* name) const { return Control<QMenu>(*form.menuBar(), name); }
    bool ReportShown() const
    {
        return Control<SceneLabel>(*Control<QtDrawingArea>(form, "Picture1"), "Label3(0)")->isVisible();
    }

    MainWindow form;
    const Scene& scene = form.SceneRecord();
};

TEST_F(Keyboard, ShiftTabGoesBackThroughTheControls)
{
    ASSERT_EQ(FocusName(), "VScroll1");
    const char* order[] = {"Command3", "Command2", "Text1(3)", "Text1(2)",
                           "Text1(1)", "Text1(0)", "Command1", "VScroll1"};
    for (const char* expected : order) {
        Type(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName(), expected);
    }
}

// Tab on to the control named; one round through the controls at most.
void TabTo(const char* name)
{
    for (int step = 0; step < 8 && FocusName() != name; ++step) QTest::keyClick(Focus(), Qt::Key_Tab);
}

struct ButtonKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// RUN and RESET answer Space, Return and the keypad's Enter on the focused button.
TEST_F(Keyboard, KeysClickRunAndReset)
{
    const ButtonKeyCase cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    const float startX1 = scene.x1;
    for (const ButtonKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TabTo("Command2");
        ASSERT_EQ(FocusName(), "Command2");
        Type(c.key, c.modifiers);
        ASSERT_TRUE(RunsFinish(form));
        // the run went to its end: RUN off, the focus on RESET, the report shown
        EXPECT_FALSE(Button("Command2")->isEnabled());
        EXPECT_EQ(FocusName(), "Command3");
        EXPECT_TRUE(ReportShown());

        Type(c.key, c.modifiers);
        EXPECT_TRUE(Button("Command2")->isEnabled());
        EXPECT_FALSE(ReportShown());
        EXPECT_FLOAT_EQ(scene.x1, startX1);
    }
}

TEST(KeyboardDeathTest, ReturnOnQuitEndsTheProgramWithStatusZero)
{
    EXPECT_EXIT(
        {
            MainWindow form;
            ShowActive(form);
            TabTo("Command1");
            QTimer::singleShot(0, &form, [] { QTest::keyClick(Focus(), Qt::Key_Return); });
            // only keeps a broken build from hanging the test run
            QTimer::singleShot(30000, [] { std::_Exit(3); });
            std::exit(QApplication::exec());
        },
        testing::ExitedWithCode(0), "");
}

struct ScrollKeyCase {
    const char* name;
    Qt::Key key;
    int value;     // from 850 at start
    float impact;  // (1000 - value) / 10
};

// Value 0 has the thumb at the top: Up moves it up by the small change, Page Up by the
// large one, and the impact parameter grows.
TEST_F(Keyboard, ScrollBarKeysStepTheImpactParameter)
{
    const ScrollKeyCase cases[] = {
        {"Down", Qt::Key_Down, 851, 14.9f},   {"Up", Qt::Key_Up, 849, 15.1f}, {"Page Down", Qt::Key_PageDown, 860, 14},
        {"Page Up", Qt::Key_PageUp, 840, 16}, {"Home", Qt::Key_Home, 0, 100}, {"End", Qt::Key_End, 1000, 0},
    };
    auto* bar = Control<QScrollBar>(form, "VScroll1");
    auto* distance = Control<SceneLabel>(*Control<QtDrawingArea>(form, "Picture1"), "Label1(0)");
    for (const ScrollKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        bar->setValue(850);
        ASSERT_EQ(FocusName(), "VScroll1");
        const QString before = distance->text();
        Type(c.key);
        EXPECT_EQ(bar->value(), c.value);
        EXPECT_FLOAT_EQ(scene.impact, c.impact);
        EXPECT_FLOAT_EQ(scene.y1, c.impact);
        EXPECT_FLOAT_EQ(scene.y2, 0);
        EXPECT_NE(distance->text(), before);  // redrawn with the new distance of the tracks
    }
}

// The scroll bar, which has the focus at start, shows it as the other controls do.
TEST_F(Keyboard, ScrollBarShowsThatItHasTheFocus)
{
    auto* bar = Control<QScrollBar>(form, "VScroll1");
    ASSERT_EQ(Focus(), bar);
    const QImage focused = bar->grab().toImage();
    Type(Qt::Key_Tab);
    ASSERT_NE(Focus(), bar);
    EXPECT_NE(bar->grab().toImage(), focused);
    Type(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focus(), bar);
    EXPECT_EQ(bar->grab().toImage(), focused);
}

// F10 opens "Options" with its first item chosen; the arrow keys and Return choose an item.
TEST_F(Keyboard, F10OpensTheMenus)
{
    Type(Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), Menu("MyOptions"));
    EXPECT_EQ(Menu("MyOptions")->activeAction()->objectName(), "Collision");
    Type(Qt::Key_Down);
    EXPECT_EQ(Menu("MyOptions")->activeAction()->objectName(), "Game");
    Type(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(scene.problemMode);
    EXPECT_EQ(FocusName(), "VScroll1");  // where it was

    Type(Qt::Key_F10);
    Type(Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), Menu("Info"));
    EXPECT_EQ(Menu("Info")->activeAction()->objectName(), "Info1");
    Type(Qt::Key_Down);
    Type(Qt::Key_Return);
    auto* info = form.findChild<InformationWindow*>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), "INFORMATION: THE PROBLEM");
}

// Alt on its own leads into the menu bar; Escape leads back to the control that had the focus.
TEST_F(Keyboard, AltLeadsIntoTheMenuBarAndEscapeBack)
{
    Control<QAction>(*form.menuBar(), "Game")->trigger();
    ASSERT_TRUE(scene.problemMode);

    Type(Qt::Key_Alt);
    EXPECT_EQ(Focus(), form.menuBar());
    EXPECT_EQ(form.menuBar()->activeAction()->menu(), Menu("MyOptions"));
    Type(Qt::Key_Down);
    ASSERT_EQ(QApplication::activePopupWidget(), Menu("MyOptions"));
    Type(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Type(Qt::Key_Escape);
    EXPECT_EQ(FocusName(), "VScroll1");
    EXPECT_TRUE(scene.problemMode);  // nothing chosen

    Type(Qt::Key_Alt);
    Type(Qt::Key_Down);
    Type(Qt::Key_Return);
    EXPECT_FALSE(scene.problemMode);  // "Studying the Collosion"
}

// Alt and the underlined letter of a menu's caption open that menu, from wherever the focus
// is; the letter types nothing into a box.
TEST_F(Keyboard, AltAndALetterOpenItsMenu)
{
    struct MenuKey {
        Qt::Key key;
        const char* menu;
        const char* focus;
    };
    const MenuKey keys[] = {
        {Qt::Key_V, "View", "VScroll1"},
        {Qt::Key_O, "MyOptions", "Text1(1)"},
        {Qt::Key_I, "Info", "Command3"},
        {Qt::Key_V, "View", "Text1(2)"},
    };
    for (const MenuKey& k : keys) {
        auto* target = Control<QWidget>(form, k.focus);
        target->setFocus(Qt::OtherFocusReason);
        const QString text =
            qobject_cast<QLineEdit*>(target) != nullptr ? qobject_cast<QLineEdit*>(target)->text() : "";
        Type(k.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), Menu(k.menu)) << k.menu << " from " << k.focus;
        Type(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        if (auto* box = qobject_cast<QLineEdit*>(target)) {
            EXPECT_EQ(box->text(), text) << k.focus;
        }
        // Escape again leaves the menu bar
        if (Focus() == form.menuBar()) Type(Qt::Key_Escape);
    }
}

// How many pixels of a widget's picture, as it draws itself now, show the desktop's
// highlight colour.
int HighlightPixels(QWidget& widget, const QRect& within)
{
    const QImage picture = widget.grab(within).toImage();
    const QColor highlight = widget.palette().color(QPalette::Active, QPalette::Highlight);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == highlight ? 1 : 0;
    return count;
}

// The focused control and the menu title chosen from the keyboard show plainly, in the
// desktop's highlight colour: the scroll bar framed all round while it has the focus (at
// start), the title "Options" after Alt.
TEST_F(Keyboard, FocusAndTheChosenMenuTitleShowInTheHighlight)
{
    auto* bar = Control<QScrollBar>(form, "VScroll1");
    ASSERT_EQ(Focus(), bar);
    const int framed = 2 * (bar->width() + bar->height());
    EXPECT_GE(HighlightPixels(*bar, bar->rect()), framed);
    QMenuBar* menus = form.menuBar();
    const QRect options = menus->actionGeometry(menus->actions().front());
    EXPECT_EQ(HighlightPixels(*menus, options), 0);

    Type(Qt::Key_Alt);
    ASSERT_EQ(Focus(), menus);
    EXPECT_GT(HighlightPixels(*menus, options), options.width() * options.height() / 2);
    EXPECT_EQ(HighlightPixels(*bar, bar->rect()), 0);
    Type(Qt::Key_Escape);
}

// The information window takes the focus on its text, which is read-only and shows no text
// cursor, and Escape closes it.
TEST_F(Keyboard, InformationWindowReadsAndClosesFromTheKeyboard)
{
    Control<QAction>(*form.menuBar(), "Info1")->trigger();
    auto* info = form.findChild<InformationWindow*>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([info] { return QApplication::activeWindow() == info; }));
    auto* text = Control<QLabel>(*info, "Label1");
    EXPECT_EQ(Focus(), text);
    EXPECT_FALSE(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_FALSE(text->textInteractionFlags().testFlag(Qt::TextEditable));
    Type(Qt::Key_Escape);
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
