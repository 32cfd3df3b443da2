// On a 640 x 480 screen (CTest runs these on such an offscreen screen; elsewhere they are
// skipped) the information window, the momentum window and the dialogs fit the screen's
// available area and open wholly on it, frame and title bar included.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/classroom/ClassroomMenu.h"
#include "desktop/classroom/MomentumWindow.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/mainwindow/MainWindow.h"

namespace {

class SmallScreen : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::primaryScreen()->geometry().size() != QSize(640, 480))
            GTEST_SKIP() << "for a 640 x 480 screen";
        ShowActive(form);
    }

    QRect Area() const { return form.screen()->availableGeometry(); }
    void Choose(const char* item) { Control<QAction>(*form.menuBar(), item)->trigger(); }
    // The window as the screen shows it: its frame and title bar inside the area.
    void ExpectOnScreen(const QWidget& window, const char* what)
    {
        ASSERT_TRUE(window.isVisible()) << what;
        EXPECT_TRUE(Area().contains(window.frameGeometry()))
            << what << " from (" << window.frameGeometry().left() << ", " << window.frameGeometry().top() << ") to ("
            << window.frameGeometry().right() << ", " << window.frameGeometry().bottom() << ")";
    }

    MainWindow form;
};

TEST_F(SmallScreen, InformationWindowFitsAndShowsItsWholeText)
{
    for (const char* item : {"Info1", "Info2"}) {
        Choose(item);
        auto* info = form.findChild<InformationWindow*>();
        ExpectOnScreen(*info, item);
        // the text wraps within its place
        const auto* text = Control<QLabel>(*info, "Label1");
        EXPECT_LE(text->heightForWidth(text->width()), text->height()) << item;
        EXPECT_TRUE(info->rect().contains(text->mapTo(info, text->rect().bottomRight()))) << item;
    }
}

TEST_F(SmallScreen, MomentumWindowFits)
{
    Choose("MomentumAndEnergy");
    ExpectOnScreen(*form.findChild<MomentumWindow*>(), "momentum window");
}

TEST_F(SmallScreen, DialogsFit)
{
    Choose("SavePicture");
    auto* dialog = form.findChild<QFileDialog*>("SavePictureDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ExpectOnScreen(*dialog, "the Save dialog");
    dialog->reject();

    QTemporaryDir folder;
    EXPECT_FALSE(form.findChild<ClassroomMenu*>()->SavePictureTo(folder.filePath("no such folder/picture.png")));
    auto* error = form.findChild<QMessageBox*>("SaveError");
    ASSERT_NE(error, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(error));
    ExpectOnScreen(*error, "the message that saving failed");
    error->close();
}

}  // namespace
