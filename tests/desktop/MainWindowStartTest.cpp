/*
 * Checks the main window as it stands when built, before anyone uses it: its caption and font,
 * where each control sits, the scroll bar's range, the drawing area's scale and labels, the menus,
 * and where the focus starts and how Tab moves it. Each test gets a new window from the fixture
 * and fetches controls by object name through Control. The tests that need a shown window for its
 * maximised geometry, visibility or focus call ShowActive first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

namespace {

// One control as designed: its geometry in pixels in its parent, its text, and its font's point
// size and weight.
struct ControlCase {
    const char* name;
    QRect pixels;  // laid out in twips, 15 to the pixel
    const char* text;
    double points;
    bool bold;
};

// Checks both the font asked for and the family actually found for it; each failure names the
// widget by its object name.
void ExpectFont(const QWidget& widget, double points, bool bold)
{
    const QFont font = widget.font();
    EXPECT_EQ(font.family(), "Arial") << widget.objectName().toStdString();
    EXPECT_DOUBLE_EQ(font.pointSizeF(), points) << widget.objectName().toStdString();
    EXPECT_EQ(font.bold(), bold) << widget.objectName().toStdString();
    // fontconfig serves Arial's metric twin
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans") << widget.objectName().toStdString();
}

struct MenuItem {
    const char* name;
    const char* text;
};

// The items of a menu, in order, by object name and text.
void ExpectItems(const QMenu& menu, const std::vector<MenuItem>& items)
{
    // Adds the menu's object name to every failure below.
    SCOPED_TRACE(menu.objectName().toStdString());
    const QList<QAction*> actions = menu.actions();
    // An assert, so that items is never read past its end when the menu has more actions than
    // expected.
    ASSERT_EQ(actions.size(), std::ssize(items));
    std::size_t i = 0;
    for (const QAction* action : actions) {
        EXPECT_EQ(action->objectName().toStdString(), items[i].name);
        EXPECT_EQ(action->text().toStdString(), items[i].text);
        ++i;
    }
}

class MainWindowStart : public testing::Test {
protected:
    MainWindow form;
};

TEST_F(MainWindowStart, WindowCaptionAndSize)
{
    EXPECT_EQ(form.windowTitle(), "ELASTIC COLLISION");
    // The window's own font; the buttons' table below uses the same size and weight.
    ExpectFont(form, 14.25, true);
    // Maximised, so that a window manager keeps the title bar and the panels in sight.
    EXPECT_TRUE(form.isMaximized());
    ShowActive(form);
    // The outer frame, title bar included, fills the part of the screen that panels leave free.
    EXPECT_EQ(form.frameGeometry(), form.screen()->availableGeometry());
}

TEST_F(MainWindowStart, FrameSitsByTheWindowsOuterSize)
{
    auto* frame = Control<QFrame>(form, "Frame1");
    const QSize outer = form.frameGeometry().size();
    EXPECT_EQ(frame->size(), QSize(777, 553));
    // Centred across and a third of the way down the outer size. For an outer size of 1920 by
    // 1050, x = 1143 / 2 = 571 and y = 497 / 3 = 165, rounded down by integer division.
    EXPECT_EQ(frame->pos(), QPoint((outer.width() - 777) / 2, (outer.height() - 553) / 3));
    ExpectFont(*frame, 8.25, false);
}

TEST_F(MainWindowStart, InputBoxesAndTheirCaptions)
{
    const ControlCase cases[] = {
        {"Label2(0)", {8, 16, 65, 17}, "V1 [cm/s]", 9.75, true},
        {"Label2(1)", {8, 40, 65, 17}, "V2 [cm/s]", 9.75, true},
        {"Label2(2)", {176, 16, 49, 17}, "m1 [kg]", 9.75, true},
        {"Label2(3)", {176, 40, 49, 17}, "m2 [kg]", 9.75, true},
        {"Text1(0)", {88, 16, 41, 24}, "2", 9.75, true},
        {"Text1(1)", {88, 40, 41, 24}, "-2", 9.75, true},
        {"Text1(2)", {240, 16, 41, 24}, "2", 9.75, true},
        {"Text1(3)", {240, 40, 41, 24}, "2", 9.75, true},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* widget = Control<QWidget>(form, c.name);
        EXPECT_EQ(widget->geometry(), c.pixels);
        EXPECT_TRUE(widget->isEnabled());
        ExpectFont(*widget, c.points, c.bold);
        // The text is compared only for labels and line edits; the cast yields null for any other
        // type.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), c.text);
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(box->text(), c.text);
        }
    }
}

TEST_F(MainWindowStart, ButtonsShowTheWindowsFont)
{
    const ControlCase cases[] = {
        {"Command2", {488, 16, 89, 33}, "RUN", 14.25, true},
        {"Command3", {584, 16, 89, 33}, "RESET", 14.25, true},
        {"Command1", {680, 16, 89, 33}, "QUIT", 14.25, true},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = Control<QPushButton>(form, c.name);
        EXPECT_EQ(button->geometry(), c.pixels);
        EXPECT_EQ(button->text(), c.text);
        EXPECT_TRUE(button->isEnabled());
        ExpectFont(*button, c.points, c.bold);
    }
}

TEST_F(MainWindowStart, ScrollBarSetsTheImpactFromTheTop)
{
    auto* bar = Control<QScrollBar>(form, "VScroll1");
    EXPECT_EQ(bar->geometry(), QRect(16, 70, 25, 473));
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 10);
    EXPECT_EQ(bar->value(), 850);
    // Not inverted, so the minimum is at the top of the bar and the maximum at the bottom.
    EXPECT_FALSE(bar->invertedAppearance());
}

TEST_F(MainWindowStart, DrawingAreaAndItsLabels)
{
    auto* picture = Control<QtDrawingArea>(form, "Picture1");
    // Between the two corners checked below, the scale is one scene unit to the pixel with y
    // turned over: pixel y = 235 - scene y, so scene (40, 15) is pixel (40, 220).
    EXPECT_EQ(picture->geometry(), QRect(40, 72, 730, 470));
    // the scale: x 0..730 left to right, y +235..-235 top to bottom
    EXPECT_EQ(picture->SceneToWidget(0, 235), QPointF(0, 0));
    EXPECT_EQ(picture->SceneToWidget(730, -235), QPointF(730, 470));

    // Sizes, fonts and texts as laid out. The scene drawing moves most of these labels at
    // load; those it leaves keep their laid-out places.
    const ControlCase cases[] = {
        {"Label1(0)", {344, 8, 73, 17}, "", 9.75, true},
        {"Label1(1)", {0, 0, 73, 17}, "", 9.75, true},
        {"Label1(2)", {0, 0, 73, 17}, "", 9.75, true},
        {"Label1(3)", {0, 0, 73, 17}, "", 9.75, true},
        {"Label1(4)", {0, 0, 73, 17}, "", 9.75, true},
        {"Label3(0)", {8, 8, 169, 17}, "", 9.75, true},
        {"Label3(11)", {0, 0, 169, 17}, "", 9.75, true},
        {"Label4(0)", {536, 16, 101, 17}, "X  (center-center)", 9.75, false},
        {"Label4(1)", {536, 48, 85, 17}, "Y  (tangential)", 9.75, false},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The labels are children of the drawing area, so they are looked up there rather than on
        // the window.
        auto* label = Control<SceneLabel>(*picture, c.name);
        EXPECT_EQ(label->parentWidget(), picture);
        ExpectFont(*label, c.points, c.bold);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_TRUE(label->autoFillBackground());
        // at the left in a right-to-left language too: the drawing does not mirror
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
        EXPECT_EQ(label->size(), c.pixels.size());
        // An empty text in the table leaves the label's text unchecked.
        if (*c.text != '\0') {
            EXPECT_EQ(label->text(), c.text);
        }
    }
    EXPECT_EQ(Control<SceneLabel>(*picture, "Label1(0)")->x(), 344);  // until a mode command
    // These four keep their laid-out top-left corner. Each name is looked up in the table above,
    // where all four are present, so find_if never returns the end.
    for (const char* unmoved : {"Label1(3)", "Label1(4)", "Label3(0)", "Label3(11)"}) {
        const ControlCase* c = std::find_if(std::begin(cases), std::end(cases),
                                            [&](const ControlCase& k) { return std::string(k.name) == unmoved; });
        EXPECT_EQ(Control<SceneLabel>(*picture, unmoved)->pos(), c->pixels.topLeft()) << unmoved;
    }
    // 19 labels in all: 5 named Label1, 12 named Label3 and 2 named Label4, the same counts
    // checked for visibility in the next test.
    EXPECT_EQ(picture->findChildren<SceneLabel*>().size(), 19);
}

TEST_F(MainWindowStart, SceneLabelsVisibleAtStart)
{
    // Shown first, since isVisible is false for every widget of a hidden window.
    ShowActive(form);
    auto* picture = Control<QtDrawingArea>(form, "Picture1");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Control<SceneLabel>(*picture, QStringLiteral("Label1(%1)").arg(i))->isVisible()) << i;
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(Control<SceneLabel>(*picture, QStringLiteral("Label3(%1)").arg(i))->isVisible()) << i;
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(Control<SceneLabel>(*picture, QStringLiteral("Label4(%1)").arg(i))->isVisible()) << i;
}

TEST_F(MainWindowStart, MenusAndTheirItems)
{
    const QList<QAction*> menus = form.menuBar()->actions();
    // the designed two, and the classroom's menu after them; each caption's first letter is
    // its mnemonic (Alt+O, Alt+I, Alt+V), its words are as designed
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&Options");
    EXPECT_EQ(menus[0]->menu()->objectName(), "MyOptions");
    EXPECT_EQ(menus[1]->text(), "&Info");
    EXPECT_EQ(menus[1]->menu()->objectName(), "Info");
    EXPECT_EQ(menus[2]->text(), "&View");
    // The icon text is the caption without its ampersand: "&Options" gives "Options".
    for (const QAction* menu : menus) EXPECT_EQ(menu->iconText(), menu->text().remove('&'));

    ExpectItems(*menus[0]->menu(), {{"Collision", "Studying the Collosion"}, {"Game", "The Collision Problem"}});
    ExpectItems(*menus[1]->menu(), {{"Info1", "Info Studying the Collision"}, {"Info2", "Info Collision Problem"}});
}

TEST_F(MainWindowStart, ScrollBarHasTheFocusAndTabGoesThroughTheControlsInOrder)
{
    ShowActive(form);
    // An assert, because the next line and each Tab below read the focus widget.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "VScroll1");

    // Eight stops: Tab from the scroll bar goes to QUIT first, and the last Tab comes back to the
    // scroll bar, closing the cycle.
    const char* order[] = {"Command1", "Text1(0)", "Text1(1)", "Text1(2)",
                           "Text1(3)", "Command2", "Command3", "VScroll1"};
    for (const char* expected : order) {
        // The key goes to whichever widget has the focus now, as a keyboard would send it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected);
    }
}

}  // namespace
