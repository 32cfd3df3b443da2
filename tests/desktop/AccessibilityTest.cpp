/*
 * Tests check what Qt's accessibility layer tells a screen reader about the main window's
 * controls, the captions drawn inside the drawing area, and the information window. A fixture
 * builds an unpaced MainWindow and shows it active. Helpers find a control by object name and
 * fetch its accessible interface. Each test reads roles, names, descriptions, states, label
 * relations or the scroll bar's value interface. Some first drive the window, with a full run or a
 * menu action, and then read what changed.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

// What a screen reader learns about the windows through Qt's accessibility interfaces.

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    // Throwing instead of returning null makes a missing interface fail the test at once, naming
    // the object, rather than crash on a null dereference in the checks that follow.
    if (found == nullptr) throw std::runtime_error("no accessible interface for " + object->objectName().toStdString());
    return found;
}

std::string Text(QAccessibleInterface* accessible, QAccessible::Text which)
{
    return accessible->text(which).toStdString();
}

class Accessibility : public testing::Test {
protected:
    Accessibility()
    {
        // Pacing is turned off before the window shows, so a run driven by RunToTheEnd does not
        // wait between its passes.
        form.SetPaced(false);
        ShowActive(form);
    }

    QAccessibleInterface* Named(const char* control) const { return Accessible(Control<QWidget>(form, control)); }
    SceneLabel* SceneLabelNamed(const QString& name) const { return Control<SceneLabel>(*picture, name); }

    MainWindow form;
    // This initializer relies on form being declared above it: members are built in declaration
    // order, so the drawing area is looked up in an already constructed window.
    QtDrawingArea* picture = Control<QtDrawingArea>(form, "Picture1");
};

struct ControlCase {
    const char* control;
    QAccessible::Role role;
    const char* name;
    const char* describes;  // a part of the description that says what the control is for
};

TEST_F(Accessibility, EveryControlHasItsRoleNameAndDescription)
{
    // The last field is only a fragment: the check finds it anywhere in the description, so a
    // description may say more than these words.
    const ControlCase cases[] = {
        {"VScroll1", QAccessible::ScrollBar, "impact parameter", "track of ball 1"},
        {"Command1", QAccessible::Button, "QUIT", "Ends the program"},
        {"Text1(0)", QAccessible::EditableText, "V1 [cm/s]", "Speed of ball 1"},
        {"Text1(1)", QAccessible::EditableText, "V2 [cm/s]", "Speed of ball 2"},
        {"Text1(2)", QAccessible::EditableText, "m1 [kg]", "Mass of ball 1"},
        {"Text1(3)", QAccessible::EditableText, "m2 [kg]", "Mass of ball 2"},
        {"Command2", QAccessible::Button, "RUN", "Starts"},
        {"Command3", QAccessible::Button, "RESET", "back to their start"},
        {"Picture1", QAccessible::Graphic, "collision drawing", "red ball 1 and the cyan ball 2"},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* accessible = Named(c.control);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(Text(accessible, QAccessible::Name), c.name);
        EXPECT_NE(Text(accessible, QAccessible::Description).find(c.describes), std::string::npos)
            << Text(accessible, QAccessible::Description);
        // Every control must be visible to the reader once the window is shown active.
        EXPECT_FALSE(accessible->state().invisible);
    }
}

// Each caption labels its box, and a screen reader finds the one from the other.
TEST_F(Accessibility, CaptionsLabelTheirInputBoxes)
{
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* caption = Control<QLabel>(form, QStringLiteral("Label2(%1)").arg(i));
        auto* box = Control<QLineEdit>(form, QStringLiteral("Text1(%1)").arg(i));
        EXPECT_EQ(caption->buddy(), box);
        // The relation is asked from the box's side, the way a reader finds a field's caption.
        // Exactly one labelling caption is expected per box.
        const auto labels = Accessible(box)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->object(), caption);
        EXPECT_EQ(Accessible(caption)->role(), QAccessible::StaticText);
    }
}

// The value that a screen reader reads from the scroll bar moves with the arrow keys.
TEST_F(Accessibility, ScrollBarTellsItsValueAndRange)
{
    QAccessibleValueInterface* value = Named("VScroll1")->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 1000);
    // The start value 850 sits inside the 0 to 1000 range. One PageUp lowers it by 10, to 840, and
    // the value interface reports the new value without being fetched again.
    EXPECT_EQ(value->currentValue().toInt(), 850);
    QTest::keyClick(Control<QWidget>(form, "VScroll1"), Qt::Key_PageUp);
    EXPECT_EQ(value->currentValue().toInt(), 840);
}

// After a study run the twelve result lines and the two axis captions read as static text
// inside the drawing; before it they are hidden from the reader as from the eye.
TEST_F(Accessibility, ReportLinesReadAsTextAfterARun)
{
    QStringList lines;
    for (int i = 0; i < 12; ++i) lines << QStringLiteral("Label3(%1)").arg(i);
    const QStringList captions{"Label4(0)", "Label4(1)"};
    // Concatenating the lists gives all 14 names: 12 result lines and 2 axis captions. Before any
    // run each must report itself invisible.
    for (const QString& name : lines + captions)
        EXPECT_TRUE(Accessible(SceneLabelNamed(name))->state().invisible) << name.toStdString();

    RunToTheEnd(form);

    QAccessibleInterface* drawing = Accessible(picture);
    for (const QString& name : lines + captions) {
        SCOPED_TRACE(name.toStdString());
        SceneLabel* label = SceneLabelNamed(name);
        QAccessibleInterface* accessible = Accessible(label);
        EXPECT_EQ(accessible->role(), QAccessible::StaticText);
        EXPECT_FALSE(accessible->state().invisible);
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(accessible->text(QAccessible::Name), label->text());
        // Both directions are checked: the label names the drawing as its parent, and the drawing
        // lists the label among its children. A reader can therefore reach the label from either
        // side.
        EXPECT_EQ(accessible->parent()->object(), picture);
        EXPECT_GE(drawing->indexOfChild(accessible), 0);
    }
    // Spot checks pin the exact English of the first result line and of both axis captions.
    EXPECT_EQ(Accessible(SceneLabelNamed("Label3(0)"))->text(QAccessible::Name), "Before the collision :");
    EXPECT_EQ(Accessible(SceneLabelNamed("Label4(0)"))->text(QAccessible::Name), "X  (center-center)");
    EXPECT_EQ(Accessible(SceneLabelNamed("Label4(1)"))->text(QAccessible::Name), "Y  (tangential)");
}

// The drawing's own captions (distance of the tracks, radii) read as text too.
TEST_F(Accessibility, SceneCaptionsReadAsText)
{
    for (const char* name : {"Label1(0)", "Label1(1)", "Label1(2)"}) {
        SCOPED_TRACE(name);
        SceneLabel* label = SceneLabelNamed(name);
        QAccessibleInterface* accessible = Accessible(label);
        EXPECT_EQ(accessible->role(), QAccessible::StaticText);
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(accessible->text(QAccessible::Name), label->text());
    }
}

TEST_F(Accessibility, InformationWindowIsNamedByItsCaptionAndReadsItsText)
{
    // The window opened by the Info2 action is a child of the form, which is why findChild on the
    // form finds it.
    Control<QAction>(*form.menuBar(), "Info2")->trigger();
    auto* info = form.findChild<InformationWindow*>();
    ASSERT_NE(info, nullptr);
    QAccessibleInterface* window = Accessible(info);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "INFORMATION: THE PROBLEM");
    auto* label = Control<QLabel>(*info, "Label1");
    QAccessibleInterface* text = Accessible(label);
    EXPECT_EQ(text->role(), QAccessible::StaticText);
    EXPECT_EQ(text->text(QAccessible::Name), label->text());
    EXPECT_TRUE(text->text(QAccessible::Name).startsWith("Enter the impact parameter"));
    // The text must be focusable as well as readable.
    EXPECT_TRUE(text->state().focusable);
}

}  // namespace
