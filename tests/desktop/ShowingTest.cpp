#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "drawing/DrawScene.h"
#include "scene/Texts.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/doubles/ScriptedFrontEnd.h"
#include "tests/doubles/ScriptedToolkit.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"

// What of the drawing area reaches the screen: every picture is drawn into the kept image,
// and the screen gets the latest one, repainted where it changed, at most once a refresh.

namespace {

// Counts the paint events of a widget and keeps what they painted.
class PaintRecorder : public QObject {
public:
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

bool ScreenCatchesUp(const QtDrawingArea& area)
{
    return QTest::qWaitFor([&] { return area.PictureShown() == area.PicturesDrawn(); });
}

// The drawing area on its own window, 730 x 470 pixels showing the scene's extent.
class ShowingThePicture : public testing::Test {
protected:
    ShowingThePicture()
    {
        area.resize(730, 470);
        area.SetScale(0, 235, 730, -235);
        area.SetFillColour(Rgb{255, 0, 0});
        area.Clear();
        ShowActive(area);
        EXPECT_TRUE(ScreenCatchesUp(area));
        area.installEventFilter(&recorder);
    }

    // One pass's picture: ball 1 at x.
    void Pass(float x)
    {
        area.Clear();
        area.Circle(x, 0, 20, std::nullopt);
        area.Line(0, -200, kAreaWidth, -200, Rgb{0, 0, 0});  // a line that stays
    }

    // What the screen shows: the window's pixels as the platform holds them.
    QImage Screen() const
    {
        return area.screen()->grabWindow(area.winId()).toImage().convertToFormat(area.Image().format());
    }

    QRect BallBox(float x) const
    {
        return QRectF(area.SceneToWidget(x - 20, 20), area.SceneToWidget(x + 20, -20)).toAlignedRect();
    }

    QtDrawingArea area;
    PaintRecorder recorder;
};

TEST_F(ShowingThePicture, ScreenShowsTheLatestPictureWithNothingLeftBehind)
{
    for (int pass = 0; pass < 12; ++pass) {
        Pass(40.0F + 7.0F * static_cast<float>(pass));
        QCoreApplication::processEvents();
        if (pass % 4 == 3) {
            EXPECT_TRUE(ScreenCatchesUp(area));
        }
    }
    ASSERT_TRUE(ScreenCatchesUp(area));
    EXPECT_EQ(Screen(), area.Image());
}

TEST_F(ShowingThePicture, AFrameRepaintsTheBallsOldAndNewPlaceAndLittleElse)
{
    Pass(300);
    ASSERT_TRUE(ScreenCatchesUp(area));
    recorder.painted = QRegion();
    Pass(304);
    ASSERT_TRUE(ScreenCatchesUp(area));
    EXPECT_TRUE((QRegion(BallBox(300)) - recorder.painted).isEmpty()) << "the old place stays on the screen";
    EXPECT_TRUE((QRegion(BallBox(304)) - recorder.painted).isEmpty()) << "the new place is not shown";
    long pixels = 0;
    for (const QRect& rect : recorder.painted) pixels += static_cast<long>(rect.width()) * rect.height();
    EXPECT_LT(pixels, 730L * 470 / 20) << "a frame sends more than the changes";
    EXPECT_EQ(Screen(), area.Image());
}

TEST_F(ShowingThePicture, PicturesBetweenTwoFramesGiveOneFrameOfTheLast)
{
    recorder.paints = 0;
    for (int pass = 0; pass < 10; ++pass) Pass(100.0F + static_cast<float>(pass));
    EXPECT_EQ(area.PicturesDrawn() - area.PictureShown(), 10);
    ASSERT_TRUE(ScreenCatchesUp(area));
    EXPECT_EQ(recorder.paints, 1);
    EXPECT_EQ(Screen(), area.Image());
}

TEST_F(ShowingThePicture, SamePictureAgainIsNoFrame)
{
    Pass(200);
    ASSERT_TRUE(ScreenCatchesUp(area));
    recorder.paints = 0;
    Pass(200);
    area.ShowLatest();
    ASSERT_TRUE(ScreenCatchesUp(area));
    EXPECT_EQ(recorder.paints, 0);
}

TEST_F(ShowingThePicture, APictureOfTheWidgetIsNotTheScreen)
{
    Pass(100);
    ASSERT_TRUE(ScreenCatchesUp(area));
    Pass(200);
    (void)area.grab();
    ASSERT_TRUE(ScreenCatchesUp(area));
    EXPECT_EQ(Screen(), area.Image());
}

// A paced run on the main window draws every pass into the image, as many as the same run
// through the doubles, however few frames the screen gets, and the screen ends on the last.
TEST(ShowingARun, PacedRunDrawsEveryPassAndTheScreenEndsOnTheLast)
{
    MainWindow form;
    ShowActive(form);
    auto* picture = Control<QtDrawingArea>(form, "Picture1");
    // a fast ball 1, so that the paced run is over in a few tenths of a second
    Control<QLineEdit>(form, "Text1(0)")->setText(QStringLiteral("120"));
    QTest::mouseClick(Control<QPushButton>(form, "Command3"), Qt::LeftButton);

    Scene scene = form.SceneRecord();
    ScriptedToolkit kit;
    RecordingArea doubleArea;
    ScriptedFrontEnd(scene, kit, doubleArea).Run();

    const qint64 drawnBefore = picture->PicturesDrawn();
    RunToTheEnd(form);
    EXPECT_EQ(form.SceneRecord().x1, scene.x1);
    EXPECT_EQ(picture->PicturesDrawn() - drawnBefore, doubleArea.Clears());
    EXPECT_TRUE(ScreenCatchesUp(*picture));
}

// After a whole run, its passes put into the kept image one on top of the other where they
// differ, a redraw of the scene gives the image that a fresh drawing area gives it; and the
// screen shows it.
TEST(ShowingARun, RedrawAfterARunIsThePictureDrawnAfresh)
{
    for (bool paced : {false, true}) {
        MainWindow form;
        form.SetPaced(paced);
        ShowActive(form);
        auto* picture = Control<QtDrawingArea>(form, "Picture1");
        if (paced) {  // a fast run, over in a few tenths of a second
            Control<QLineEdit>(form, "Text1(0)")->setText(QStringLiteral("20"));
            Control<QLineEdit>(form, "Text1(1)")->setText(QStringLiteral("-20"));
            QTest::mouseClick(Control<QPushButton>(form, "Command3"), Qt::LeftButton);
        }
        RunToTheEnd(form);
        const Texts& texts = form.Kit().CurrentTexts();
        DrawScene(form.SceneRecord(), texts, *picture);
        ASSERT_TRUE(ScreenCatchesUp(*picture));

        QtDrawingArea fresh;
        fresh.resize(picture->size());
        fresh.SetScale(0, kAreaHalfHeight, kAreaWidth, -kAreaHalfHeight);
        DrawScene(form.SceneRecord(), texts, fresh);
        const QImage expected = fresh.Image();
        const QImage kept = picture->Image();
        ASSERT_EQ(kept.size(), expected.size());
        int differ = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x) differ += kept.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0) << (paced ? "paced" : "unpaced");
    }
}

}  // namespace
