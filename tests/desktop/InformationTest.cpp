/*
 * Checks the two information pages and the window that shows them: their captions and texts, and
 * how the main window's Info menu items open, fill, place and raise one non-modal window. Page
 * texts join their lines with carriage returns, while the window's label shows them with line
 * breaks, as the expected strings show. The fixture shows the main window and makes it active
 * before each test, and windows are found as children of it, so the tests can count how many
 * information windows exist.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QWindow>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/information/InfoTexts.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/mainwindow/MainWindow.h"

namespace {

// The expected page texts, lines joined by carriage returns.
const std::string kStudyText =
    "You may change the radii by clicking on the balls: left or right mouse button.\r"
    "You can also use the mouse to drag each ball to a new position.";
const std::string kProblemText =
    "Enter the impact parameter so, that the blue ball moves through the hole in the arc after the collision.\r"
    "Then, adjust the parameters of the red ball in order to hit the yellow target.\r"
    "What parameter ( v1 or m1 ) has no influence on the outcome?\r"
    "Find out if the problem always a solution.";

TEST(InfoTexts, CaptionsAndLinesJoinedByCarriageReturns)
{
    EXPECT_EQ(StudyInfo().caption, "INFORMATION: STUDYING THE ELASTIC COLLISION");
    EXPECT_EQ(StudyInfo().text, kStudyText);
    EXPECT_EQ(ProblemInfo().caption, "INFORMATION: THE PROBLEM");
    EXPECT_EQ(ProblemInfo().text, kProblemText);
    // For both pages: no newline, no doubled space, no space on either side of a line break, and
    // no carriage return at the end.
    for (const InfoPage& page : {StudyInfo(), ProblemInfo()}) {
        EXPECT_EQ(page.text.find('\n'), std::string::npos);
        EXPECT_EQ(page.text.find("  "), std::string::npos);
        EXPECT_EQ(page.text.find(" \r"), std::string::npos);
        EXPECT_EQ(page.text.find("\r "), std::string::npos);
        EXPECT_NE(page.text.back(), '\r');
    }
}

class Information : public testing::Test {
protected:
    // Shown and active first, so that the window's children exist as shown and activation can be
    // checked later.
    Information() { ShowActive(form); }

    void Choose(const char* item) { Control<QAction>(*form.menuBar(), item)->trigger(); }
    QList<InformationWindow*> Windows() const { return form.findChildren<InformationWindow*>(); }
    // Reads the first information window's label; a test calls it only after an Info command has
    // made one.
    QString Text() const { return Control<QLabel>(*Windows().front(), "Label1")->text(); }

    MainWindow form;
};

// The information window is made only on the first Info command.
TEST_F(Information, NoWindowUntilTheFirstCommand) { EXPECT_TRUE(Windows().isEmpty()); }

TEST_F(Information, StudyInformationOpensTheWindowBesideTheMainWindow)
{
    Choose("Info1");
    ASSERT_EQ(Windows().size(), 1);
    InformationWindow* info = Windows().front();
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->isWindow());
    EXPECT_FALSE(info->isModal());
    EXPECT_EQ(info->windowModality(), Qt::NonModal);
    EXPECT_EQ(info->windowTitle(), "INFORMATION: STUDYING THE ELASTIC COLLISION");
    // The carriage returns of the page text appear here as line breaks.
    EXPECT_EQ(Text(),
              "You may change the radii by clicking on the balls: left or right mouse button.\n"
              "You can also use the mouse to drag each ball to a new position.");
    // The main window stays visible and usable: the information window does not block it.
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(Information, LayoutFontAndColours)
{
    Choose("Info2");
    InformationWindow* info = Windows().front();
    EXPECT_EQ(info->size(), QSize(639, 217));
    EXPECT_EQ(info->palette().color(QPalette::Window), QColor(224, 224, 224));
    auto* frame = Control<QFrame>(*info, "Frame1");
    // The frame sits at (8, 0) inside the 639 x 217 window; the label's rectangle is relative to
    // the frame, its parent.
    EXPECT_EQ(frame->geometry(), QRect(8, 0, 625, 208));
    auto* label = Control<QLabel>(*info, "Label1");
    EXPECT_EQ(label->geometry(), QRect(8, 16, 609, 177));
    EXPECT_EQ(label->parentWidget(), frame);
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(224, 224, 224));
    EXPECT_EQ(label->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

// A window of the main window's: transient for it, over its middle (not over its menus),
// with nothing to maximise or minimise it.
TEST_F(Information, WindowBelongsToTheMainWindowAndOpensOverItsMiddle)
{
    Choose("Info1");
    InformationWindow* info = Windows().front();
    ASSERT_NE(info->windowHandle(), nullptr);
    EXPECT_EQ(info->windowHandle()->transientParent(), form.windowHandle());
    EXPECT_FALSE(info->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(info->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(info->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The two frame centres may differ by at most 2 pixels in x plus y.
    const QPoint offset = info->frameGeometry().center() - form.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);
    // The information window's top must lie below the bottom of the menu bar, in screen
    // coordinates.
    EXPECT_GT(info->frameGeometry().top(), form.menuBar()->mapToGlobal(QPoint(0, form.menuBar()->height())).y());
}

TEST_F(Information, SecondCommandReplacesCaptionAndTextInTheSameWindow)
{
    Choose("Info1");
    Choose("Info2");
    // The second command reuses the window rather than making another.
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_EQ(Windows().front()->windowTitle(), "INFORMATION: THE PROBLEM");
    EXPECT_EQ(Text(),
              "Enter the impact parameter so, that the blue ball moves through the hole in the arc after the "
              "collision.\nThen, adjust the parameters of the red ball in order to hit the yellow target.\n"
              "What parameter ( v1 or m1 ) has no influence on the outcome?\n"
              "Find out if the problem always a solution.");
}

TEST_F(Information, ClosedWindowOpensAgainAndComesToTheFront)
{
    Choose("Info2");
    // Closing only hides the window; the same object is still found and is shown again by the next
    // command.
    Windows().front()->close();
    EXPECT_FALSE(Windows().front()->isVisible());
    Choose("Info1");
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_TRUE(Windows().front()->isVisible());
    EXPECT_EQ(Windows().front()->windowTitle(), "INFORMATION: STUDYING THE ELASTIC COLLISION");

    // With the main window active again, choosing an item must make the information window the
    // active one.
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);
    Choose("Info2");
    EXPECT_TRUE(QTest::qWaitForWindowActive(Windows().front()));
}

}  // namespace
