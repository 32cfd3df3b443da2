/*
 * Checks the Toolkit that the main window hands out against the Qt controls it stands for: box
 * texts, enabling, focus, the scroll bar, the caption and the decimal separator. Each test builds
 * a fresh MainWindow, works through the toolkit and then reads the widgets by object name with
 * Control, which throws if a name is missing.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "commands/Toolkit.h"
#include "scene/Texts.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"

namespace {

class ToolkitTest : public testing::Test {
protected:
    MainWindow form;
    // Members are initialised in declaration order, so form must stay declared above this
    // reference to its toolkit.
    Toolkit& kit = form.Kit();
};

TEST_F(ToolkitTest, BoxesReadAndWriteUtf8)
{
    EXPECT_EQ(kit.BoxText(Box::V1), "2");
    EXPECT_EQ(kit.BoxText(Box::V2), "-2");
    // A comma and non-ASCII characters in the text show that the box keeps the UTF-8 text
    // unchanged and does no number parsing.
    kit.SetBoxText(Box::M1, "2,5 µg é");
    EXPECT_EQ(Control<QLineEdit>(form, "Text1(2)")->text(), QStringLiteral("2,5 µg é"));
    EXPECT_EQ(kit.BoxText(Box::M1), "2,5 µg é");
    // Writing the widget directly checks the reading direction on its own, apart from SetBoxText.
    Control<QLineEdit>(form, "Text1(3)")->setText(QStringLiteral("0.5kg"));
    EXPECT_EQ(kit.BoxText(Box::M2), "0.5kg");
}

TEST_F(ToolkitTest, BoxesAndButtonsAreEnabledAndDisabled)
{
    kit.EnableBox(Box::M2, false);
    EXPECT_FALSE(Control<QLineEdit>(form, "Text1(3)")->isEnabled());
    kit.EnableBox(Box::M2, true);
    EXPECT_TRUE(Control<QLineEdit>(form, "Text1(3)")->isEnabled());

    const std::pair<Button, const char*> buttons[] = {
        {Button::Quit, "Command1"}, {Button::Run, "Command2"}, {Button::Reset, "Command3"}};
    for (const auto& [button, name] : buttons) {
        kit.EnableButton(button, false);
        EXPECT_FALSE(Control<QPushButton>(form, name)->isEnabled()) << name;
        kit.EnableButton(button, true);
        EXPECT_TRUE(Control<QPushButton>(form, name)->isEnabled()) << name;
    }
}

TEST_F(ToolkitTest, DisabledButtonDeliversNoClick)
{
    auto* run = Control<QPushButton>(form, "Command2");
    int clicks = 0;
    QObject::connect(run, &QPushButton::clicked, [&] { ++clicks; });
    kit.EnableButton(Button::Run, false);
    // Qt drops mouse clicks on a disabled widget, so zero clicks shows that EnableButton disabled
    // the real button.
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

// A value of Box that names none of the four boxes (made by a cast) changes nothing.
TEST_F(ToolkitTest, BoxValuesOutsideTheFourChangeNothing)
{
    // With four boxes, 4 is one past the last and -1 is below the first.
    const Box beyond = static_cast<Box>(4);
    const Box below = static_cast<Box>(-1);
    kit.SetBoxText(beyond, "9");
    kit.SetBoxText(below, "9");
    kit.EnableBox(static_cast<Box>(7), false);
    // A box outside the four reads as an empty string.
    EXPECT_EQ(kit.BoxText(beyond), "");
    EXPECT_EQ(kit.BoxText(below), "");
    for (Box box : kBoxes) {
        EXPECT_NE(kit.BoxText(box), "9");
        EXPECT_TRUE(Control<QLineEdit>(form, QStringLiteral("Text1(%1)").arg(BoxIndex(box)))->isEnabled());
    }
}

TEST_F(ToolkitTest, FocusMovesToTheButtonNamed)
{
    // The window must be shown and active first, or focus has nowhere to go.
    ShowActive(form);
    kit.FocusButton(Button::Reset);
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(form, "Command3"));
    kit.FocusButton(Button::Run);
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(form, "Command2"));
}

TEST_F(ToolkitTest, ScrollBarMaximumAndValue)
{
    EXPECT_EQ(kit.ScrollMax(), 1000);
    EXPECT_EQ(kit.ScrollValue(), 850);
    Control<QScrollBar>(form, "VScroll1")->setValue(0);
    EXPECT_EQ(kit.ScrollValue(), 0);
    // Moving the slider as a user would must end on the same 1000 that ScrollMax reports.
    Control<QScrollBar>(form, "VScroll1")->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(kit.ScrollValue(), 1000);
}

TEST_F(ToolkitTest, CaptionOfTheMainWindow)
{
    kit.SetCaption("THE COLLISION PROBLEM");
    EXPECT_EQ(form.windowTitle(), "THE COLLISION PROBLEM");
}

TEST_F(ToolkitTest, DecimalSeparatorOfTheUsersLocale)
{
    EXPECT_EQ(kit.CurrentTexts().Numbers().separator, QLocale::system().decimalPoint().toStdString());
}

}  // namespace
