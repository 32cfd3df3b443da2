// The zoom of the frame ("View" menu, Ctrl++, Ctrl+-, Ctrl+0): the whole frame drawn larger,
// crisp, with the pointer mapped to the same scene units and every number the same; the
// picture copied and saved at its zoomed size; the choice kept for the next start.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/classroom/ClassroomMenu.h"
#include "desktop/classroom/Zoom.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

namespace {

using Lines = ResultLineTexts;

class Zoom : public testing::Test {
protected:
    Zoom() { Start(); }
    // Every test leaves the choice at 100 %, the first start's, for the tests after it.
    ~Zoom() override { Item("Zoom100")->trigger(); }

    void Start()
    {
        form = std::make_unique<MainWindow>();
        form->SetPaced(false);
        ShowActive(*form);
        picture = Control<QtDrawingArea>(*form, "Picture1");
    }

    QAction* Item(const char* name) const { return Control<QAction>(*form->menuBar(), name); }
    // A button clicked; after RUN, the run goes on to its end.
    void Click(const char* button)
    {
        QTest::mouseClick(Control<QPushButton>(*form, button), Qt::LeftButton);
        if (std::string(button) == "Command2") {
            ASSERT_TRUE(RunsFinish(*form));
        }
    }
    const Scene& SceneRecord() const { return form->SceneRecord(); }
    Lines Report() const { return ResultLinesOf(*picture); }
    // The pointer on the drawing area, through the window as the window system delivers it.
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, picture->mapTo(form.get(), from));
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, picture->mapTo(form.get(), to));
    }
    double Ratio() const { return picture->devicePixelRatioF(); }

    std::unique_ptr<MainWindow> form;
    QtDrawingArea* picture = nullptr;
};

// The zooms of the menu, and the drawing area's size at each in pixels: 730 x 470 times the
// zoom, the kept image as many device pixels.
TEST_F(Zoom, DrawingAreaIsTheZoomTimesLarger)
{
    const std::pair<const char*, QSize> zooms[] = {
        {"Zoom200", {1460, 940}}, {"Zoom150", {1095, 705}}, {"Zoom100", {730, 470}}, {"Zoom200", {1460, 940}}};
    for (const auto& [item, size] : zooms) {
        Item(item)->trigger();
        EXPECT_TRUE(Item(item)->isChecked()) << item;
        EXPECT_EQ(picture->size(), size) << item;
        EXPECT_EQ(picture->Image().size(), size * Ratio()) << item;
    }
}

// At 200 % a 1-pixel line is 2 pixels wide and crisp: the rows of the line at 100 % doubled,
// wholly in its colour, and nothing beside them.
TEST_F(Zoom, LinesAreCrispAtTwoHundredPercent)
{
    Item("Zoom200")->trigger();
    picture->Clear();
    picture->SetLineWidth(1);
    picture->Line(100, 15, 600, 15, Rgb{0, 0, 255});  // row 220 at 100 %
    const QImage& image = picture->Image();
    const int first = static_cast<int>(std::lround(440 * Ratio()));
    const int last = static_cast<int>(std::lround(442 * Ratio())) - 1;
    for (int x : {250, 700, 1150}) {
        const int column = static_cast<int>(std::lround(x * Ratio()));
        for (int row = first - 2; row <= last + 2; ++row) {
            const QColor expected = row >= first && row <= last ? QColor(0, 0, 255) : QColor(Qt::white);
            EXPECT_EQ(image.pixelColor(column, row), expected) << "row " << row << " of column " << column;
        }
    }
}

// Every line lies on the pixels that its pixels at 100 % become at the zoom, wholly in its
// colour: a line of width w at row 220 covers rows 220 - (w - 1) / 2 to 220 + (w - 1) / 2 at
// 100 %, so z times those at zoom z (checked where the zoom times the device-pixel ratio is
// whole, as at 200 % and 300 % on an ordinary screen).
TEST(ZoomedArea, LinesCoverTheirZoomedPixels)
{
    for (double zoom : {2.0, 3.0}) {
        for (int width : {1, 3}) {
            QtDrawingArea area;
            area.SetZoom(zoom);
            area.resize(static_cast<int>(730 * zoom), static_cast<int>(470 * zoom));
            area.SetScale(0, 235, 730, -235);
            area.Clear();
            area.SetLineWidth(width);
            area.Line(100, 15, 600, 15, Rgb{255, 0, 255});
            const QImage& image = area.Image();
            const double devicePixels = zoom * image.devicePixelRatio();
            if (devicePixels != std::floor(devicePixels)) continue;
            const auto first = static_cast<int>((220 - (width - 1) / 2) * devicePixels);
            const auto last = static_cast<int>((221 + (width - 1) / 2) * devicePixels) - 1;
            const int column = static_cast<int>(300 * devicePixels);
            for (int row = first - 2; row <= last + 2; ++row) {
                const QColor expected = row >= first && row <= last ? QColor(255, 0, 255) : QColor(Qt::white);
                EXPECT_EQ(image.pixelColor(column, row), expected)
                    << "zoom " << zoom << ", width " << width << ", row " << row;
            }
        }
    }
}

// A ball dragged at 150 % or 200 % lands where the same drag lands at 100 %, in scene units:
// ball 1, at (40, 15) with radius 20, picked up off its centre and put down at x = 300 (and
// at 301.5, between two pixels at 100 %).
TEST_F(Zoom, PointerMapsToTheSameSceneUnits)
{
    struct DragCase {
        const char* zoom;
        double factor;
        double to;
    };
    const DragCase cases[] = {{"Zoom100", 1.0, 300},
                              {"Zoom150", 1.5, 300},
                              {"Zoom200", 2.0, 300},
                              {"Zoom200", 2.0, 301.5},
                              {"Zoom150", 1.5, 123 + 1 / 3.0}};
    for (const DragCase& c : cases) {
        Item(c.zoom)->trigger();
        Click("Command3");
        const auto pixel = [&](double x, double y) {
            return QPoint(static_cast<int>(std::lround(x * c.factor)), static_cast<int>(std::lround(y * c.factor)));
        };
        Drag(pixel(45, 224), pixel(c.to, 224));  // scene (45, 11), then x = to
        EXPECT_FLOAT_EQ(SceneRecord().x1, static_cast<float>(c.to)) << c.zoom;
        EXPECT_FLOAT_EQ(SceneRecord().y1, 15) << c.zoom;
        EXPECT_EQ(SceneRecord().r1, 21) << c.zoom;
    }
}

// A run ends in the same report at every zoom, also when the zoom changes in its middle; the
// lines stand where they stood, the zoom times further from the corner.
TEST_F(Zoom, EveryNumberStaysTheSame)
{
    Click("Command2");
    const Lines plain = Report();
    ASSERT_EQ(plain[0], "Before the collision :");
    const float height = picture->LabelHeight({LabelGroup::ResultLine, 0});
    const QPoint line11 = Control<SceneLabel>(*picture, "Label3(11)")->pos();
    for (const char* zoom : {"Zoom150", "Zoom200"}) {
        Item(zoom)->trigger();
        Click("Command3");
        Click("Command2");
        EXPECT_EQ(Report(), plain) << zoom;
        EXPECT_EQ(picture->LabelHeight({LabelGroup::ResultLine, 0}), height) << zoom;
    }
    const QPoint at200 = Control<SceneLabel>(*picture, "Label3(11)")->pos();
    EXPECT_NEAR(at200.x(), 2 * line11.x(), 1);
    EXPECT_NEAR(at200.y(), 2 * line11.y(), 1);

    Click("Command3");
    QTimer::singleShot(0, form.get(), [this] { Item("Zoom150")->trigger(); });
    Click("Command2");
    EXPECT_EQ(Report(), plain) << "zoom changed in the run";
}

// After a zoom the picture is there at once, at the new size, without a redraw: the red ball
// and the labels where they were in the scene.
TEST_F(Zoom, PictureAndLabelsKeepTheirPlacesInTheScale)
{
    const qint64 pictures = picture->PicturesDrawn();
    const auto* distance = Control<SceneLabel>(*picture, "Label1(0)");  // the tracks' distance
    const QPoint distanceAt100 = distance->pos();
    for (const auto& [zoom, factor] :
         {std::pair{"Zoom200", 2.0}, std::pair{"Zoom150", 1.5}, std::pair{"Zoom100", 1.0}}) {
        Item(zoom)->trigger();
        EXPECT_EQ(picture->PicturesDrawn(), pictures) << zoom;
        // ball 1 at (40, 15), radius 20, its arrow along y = 15: red inside its rim, white beyond
        const auto at = [&](double x, double y) {
            return picture->Image().pixelColor((picture->SceneToWidget(x, y) * Ratio()).toPoint());
        };
        EXPECT_EQ(at(40, 25), QColor(255, 0, 0)) << zoom;
        EXPECT_EQ(at(40, 15 + 17), QColor(255, 0, 0)) << zoom;
        EXPECT_EQ(at(40, 15 + 23), QColor(Qt::white)) << zoom;
        EXPECT_EQ(distance->pos(),
                  QPoint(std::lround(distanceAt100.x() * factor), std::lround(distanceAt100.y() * factor)))
            << zoom;
    }

    Click("Command2");
    const auto* line0 = Control<SceneLabel>(*picture, "Label3(0)");
    for (const auto& [zoom, factor] :
         {std::pair{"Zoom200", 2.0}, std::pair{"Zoom150", 1.5}, std::pair{"Zoom100", 1.0}}) {
        Item(zoom)->trigger();
        EXPECT_TRUE(line0->isVisible());
        EXPECT_EQ(line0->pos(), QPoint(std::lround(5 * factor), 0)) << zoom;
        EXPECT_EQ(line0->height(), std::lround(17 * factor)) << zoom;
    }
}

// The controls, their fonts and the frame grow with the zoom, by their edges.
TEST_F(Zoom, ControlsAndFontsFollowTheZoom)
{
    auto* run = Control<QPushButton>(*form, "Command2");
    auto* box = Control<QLineEdit>(*form, "Text1(0)");
    auto* frame = Control<QFrame>(*form, "Frame1");
    const QRect runAt100 = run->geometry();
    const double boxPoints = box->font().pointSizeF();
    Item("Zoom150")->trigger();
    // RUN at 7320, 240 twips, 1335 x 495: (488, 16) to (577, 49) at 100 %
    EXPECT_EQ(run->geometry(), QRect(732, 24, 866 - 732, 74 - 24));
    // 9.75 points are 13 pixels, 14.25 points 19: at 150 % 19 and 28 pixels (19.5 and 28.5
    // rounded down)
    EXPECT_DOUBLE_EQ(boxPoints, 9.75);
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 19 * 0.75);
    EXPECT_DOUBLE_EQ(run->font().pointSizeF(), 28 * 0.75);
    EXPECT_EQ(frame->size(), QSize(1166, 830));                      // 777 x 553, by its edges
    EXPECT_EQ(Control<QScrollBar>(*form, "VScroll1")->width(), 38);  // 25 x 1.5
    Item("Zoom100")->trigger();
    EXPECT_EQ(run->geometry(), runAt100);
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), boxPoints);
    EXPECT_EQ(frame->size(), QSize(777, 553));
}

// A control that grows to fit a longer text (a translation, say), at 100 % or at a zoom,
// keeps its grown size at every zoom after, as its size at 100 % times the zoom; so does a
// label of the drawing area.
TEST_F(Zoom, AControlGrownToFitItsTextKeepsThatSize)
{
    auto* caption = Control<QLabel>(*form, "Label2(0)");      // "V1 [cm/s]": 975 x 255 twips, 65 x 17
    auto* line = Control<SceneLabel>(*picture, "Label3(3)");  // 2535 x 255 twips, 169 x 17
    caption->resize(90, 17);
    line->resize(200, 17);
    Item("Zoom200")->trigger();
    EXPECT_EQ(caption->size(), QSize(180, 34));
    EXPECT_EQ(line->size(), QSize(400, 34));
    caption->resize(210, 34);  // grown again at 200 %
    Item("Zoom150")->trigger();
    EXPECT_EQ(caption->size(), QSize(158, 26));  // 105 x 17 at 100 %
    Item("Zoom100")->trigger();
    EXPECT_EQ(caption->size(), QSize(105, 17));
    EXPECT_EQ(line->size(), QSize(200, 17));
    EXPECT_FLOAT_EQ(picture->LabelWidth({LabelGroup::ResultLine, 3}), 200);
}

// Every text of the frame that fits its control at 100 % fits it at every zoom, the
// captions in the drawing area too ("X  (center-center)" fits its 101 pixels by a hair).
TEST_F(Zoom, TextsThatFitAt100PercentFitAtEveryZoom)
{
    std::map<const QLabel*, bool> fitsAt100;
    const auto labels = Control<QFrame>(*form, "Frame1")->findChildren<QLabel*>();
    for (const QLabel* label : labels)
        if (!label->text().isEmpty() && !label->wordWrap())
            fitsAt100[label] = label->fontMetrics().horizontalAdvance(label->text()) <= label->width() + 0.5;
    ASSERT_TRUE(fitsAt100.at(Control<QLabel>(*picture, "Label4(0)")));
    form->showNormal();
    const auto check = [&](const std::string& zoom) {
        for (const auto& [label, fits] : fitsAt100) {
            if (!fits) continue;
            const QFontMetricsF metrics(label->font());
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width() + 0.5)
                << zoom << ": " << label->objectName().toStdString();
        }
    };
    for (const char* item : {"Zoom150", "Zoom200"}) {
        Item(item)->trigger();
        check(item);
    }
    Item("ZoomFit")->trigger();
    for (int width = 600; width <= 3200; width += 260) {
        form->resize(width, width * 2 / 3);
        QCoreApplication::processEvents();
        check("fit at " + std::to_string(picture->width() * 10 / 730) + " tenths");
    }
}

// Ctrl++ and Ctrl+- step through 100, 150 and 200 %, Ctrl+0 goes back to 100 %, from any
// control, a box too, without typing into it.
TEST_F(Zoom, KeysStepTheZoom)
{
    auto* box = Control<QLineEdit>(*form, "Text1(2)");
    box->setFocus(Qt::OtherFocusReason);
    struct KeyCase {
        QKeySequence keys;
        int width;
    };
    const KeyCase cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1095}, {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1460},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1460}, {QKeySequence(Qt::CTRL | Qt::Key_Minus), 1095},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 730}, {QKeySequence(Qt::CTRL | Qt::Key_Minus), 730},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1095}, {QKeySequence(Qt::CTRL | Qt::Key_0), 730},
    };
    for (const KeyCase& c : cases) {
        QTest::keySequence(box, c.keys);
        EXPECT_EQ(picture->width(), c.width) << c.keys.toString().toStdString();
    }
    EXPECT_EQ(box->text(), "2");
    EXPECT_TRUE(Item("Zoom100")->isChecked());
}

// "Fit the window": the largest zoom in tenths at which the whole frame fits the window's
// inside, following the window's size, with nothing to scroll.
TEST_F(Zoom, FitTheWindowFollowsItsSize)
{
    form->showNormal();
    auto* scroller = Control<QScrollArea>(*form, "FrameScroller");
    auto* frame = Control<QFrame>(*form, "Frame1");
    Item("ZoomFit")->trigger();
    for (const QSize size : {QSize(1700, 1100), QSize(700, 500), QSize(1200, 900)}) {
        form->resize(size);
        QCoreApplication::processEvents();
        const QSize room = scroller->viewport()->size();
        const double zoom = picture->width() / 730.0;
        EXPECT_DOUBLE_EQ(zoom, FitZoom(room, QSize(777, 553))) << size.width();
        EXPECT_LE(frame->width(), room.width()) << size.width();
        EXPECT_LE(frame->height(), room.height()) << size.width();
        // a tenth more would not fit
        EXPECT_TRUE(std::lround(777 * (zoom + 0.1)) > room.width() || std::lround(553 * (zoom + 0.1)) > room.height())
            << size.width();
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
        EXPECT_TRUE(Item("ZoomFit")->isChecked());
    }
}

TEST(FitZoom, LargestTenthThatFits)
{
    const QSize frame(777, 553);
    EXPECT_DOUBLE_EQ(FitZoom({1920, 1000}, frame), 1.8);  // 1399 x 995
    EXPECT_DOUBLE_EQ(FitZoom({1398, 1000}, frame), 1.7);
    EXPECT_DOUBLE_EQ(FitZoom({777, 553}, frame), 1.0);
    EXPECT_DOUBLE_EQ(FitZoom({776, 553}, frame), 0.9);
    EXPECT_DOUBLE_EQ(FitZoom({640, 400}, frame), 0.7);
    EXPECT_DOUBLE_EQ(FitZoom({100, 100}, frame), kSmallestZoom);
    EXPECT_DOUBLE_EQ(FitZoom({7680, 4320}, frame), kLargestZoom);
}

// Copying and saving give the picture at its zoomed size.
TEST_F(Zoom, CopyAndSaveAtTheZoomedSize)
{
    Item("Zoom150")->trigger();
    Item("CopyPicture")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(1095, 705) * Ratio());
    QTemporaryDir folder;
    const QString path = folder.filePath("zoomed.png");
    ASSERT_TRUE(form->findChild<ClassroomMenu*>()->SavePictureTo(path));
    const QImage saved(path);
    EXPECT_EQ(saved.size(), QSize(1095, 705) * Ratio());
    // ball 1 red at its place at 150 %, above its arrow
    const QPointF ball = picture->SceneToWidget(SceneRecord().x1, SceneRecord().y1 + 10) * Ratio();
    EXPECT_EQ(saved.pixelColor(ball.toPoint()), QColor(255, 0, 0));
    EXPECT_EQ(QApplication::clipboard()->image().pixelColor(ball.toPoint()), QColor(255, 0, 0));
}

// The choice is kept for the next start: a zoom, and "Fit the window".
TEST_F(Zoom, ChoiceIsKeptForTheNextStart)
{
    Item("Zoom150")->trigger();
    Start();
    EXPECT_TRUE(Item("Zoom150")->isChecked());
    EXPECT_EQ(picture->width(), 1095);
    Item("ZoomFit")->trigger();
    Start();
    EXPECT_TRUE(Item("ZoomFit")->isChecked());
    Item("Zoom100")->trigger();
    Start();
    EXPECT_TRUE(Item("Zoom100")->isChecked());
    EXPECT_EQ(picture->width(), 730);

    // a setting that names no zoom of the menu starts at 100 %
    for (const QVariant& written :
         {QVariant("175"), QVariant("-3"), QVariant("1e9"), QVariant("fit "), QVariant(2.0)}) {
        QSettings().setValue("View/Zoom", written);
        Start();
        EXPECT_TRUE(Item("Zoom100")->isChecked()) << written.toString().toStdString();
        EXPECT_EQ(picture->width(), 730) << written.toString().toStdString();
    }
}

}  // namespace
