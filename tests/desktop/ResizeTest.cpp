// The main window at other sizes than the screen's: the frame stays placed as at load when
// the window is resized, and where the window is smaller than the frame its inside scrolls,
// so that every control stays within reach and the picture still redraws.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <ostream>

#include "commands/Toolkit.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"

namespace {

// The frame's size in pixels.
const QSize kFrame(777, 553);

// Counts the paint events that a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Where the frame goes along one direction: to its place by the window's outer size (the
// middle across, the upper third down); as far as it fits, that is against the far edge of
// the inside, where its place would push it out; at the start where the inside is smaller
// than the frame and scrolls.
enum class Placing { ByOuterSize, AgainstFarEdge, AtStartScrolling };

struct WindowSize {
    const char* name;
    QSize size;
    // The size above is that of the inside: the window's own parts (menu bar, and for
    // plusScrollBar a scroll bar's width across) come on top of it.
    bool ofTheInside;
    bool plusScrollBar;
    Placing across;
    Placing down;
};

void PrintTo(const WindowSize& c, std::ostream* os) { *os << c.name; }

class Resize : public testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override
    {
        ShowActive(form);
        form.showNormal();
        QCoreApplication::processEvents();
        // the window's parts around its inside, measured while nothing scrolls
        const QSize parts = form.frameGeometry().size() - Scroller()->viewport()->size();
        QSize size = GetParam().size;
        if (GetParam().ofTheInside) size += parts;
        if (GetParam().plusScrollBar) size.rwidth() += Scroller()->verticalScrollBar()->sizeHint().width();
        form.resize(size - (form.frameGeometry().size() - form.size()));
        QCoreApplication::processEvents();
    }

    QScrollArea* Scroller() { return Control<QScrollArea>(form, "FrameScroller"); }

    MainWindow form;
};

// The frame's place along one direction: start and extent of the frame, the inside's extent,
// its place by the outer size, and whether the inside scrolls that way.
void ExpectPlaced(const char* direction, Placing placing, int start, int frame, int inside, int byOuterSize,
                  bool scrolls)
{
    SCOPED_TRACE(direction);
    switch (placing) {
    case Placing::ByOuterSize:
        EXPECT_EQ(start, byOuterSize);
        EXPECT_FALSE(scrolls);
        break;
    case Placing::AgainstFarEdge:
        // a case of this kind lies where the place by the outer size would not fit
        EXPECT_LT(inside - frame, byOuterSize) << "not a case of the clamped band";
        EXPECT_EQ(start + frame, inside);
        EXPECT_FALSE(scrolls);
        break;
    case Placing::AtStartScrolling:
        EXPECT_LT(inside, frame);
        EXPECT_EQ(start, 0);
        EXPECT_TRUE(scrolls);
        break;
    }
}

TEST_P(Resize, FrameStaysPlacedByTheWindowsOuterSize)
{
    auto* frame = Control<QFrame>(form, "Frame1");
    const QSize outer = form.frameGeometry().size();
    const QSize inside = Scroller()->viewport()->size();
    ExpectPlaced("across", GetParam().across, frame->x(), kFrame.width(), inside.width(),
                 (outer.width() - kFrame.width()) / 2, Scroller()->horizontalScrollBar()->isVisible());
    ExpectPlaced("down", GetParam().down, frame->y(), kFrame.height(), inside.height(),
                 (outer.height() - kFrame.height()) / 3, Scroller()->verticalScrollBar()->isVisible());
}

// Each control can be brought into the window's inside, as the focus moving to it does.
TEST_P(Resize, EveryControlCanBeReached)
{
    const char* names[] = {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Command1",
                           "Command2", "Command3", "VScroll1", "Picture1"};
    for (const char* name : names) {
        auto* control = Control<QWidget>(form, name);
        Scroller()->ensureWidgetVisible(control, 0, 0);
        const QRect inside = Scroller()->viewport()->rect();
        const QRect where(control->mapTo(Scroller()->viewport(), QPoint(0, 0)), control->size());
        if (inside.width() >= where.width() && inside.height() >= where.height()) {
            EXPECT_TRUE(inside.contains(where)) << name;
        } else {
            EXPECT_TRUE(inside.intersects(where)) << name;  // a control larger than the window: in part
        }
    }
}

// A run's passes keep reaching the screen while only a part of the picture is shown.
TEST_P(Resize, PictureRedrawsInARun)
{
    auto* picture = Control<QtDrawingArea>(form, "Picture1");
    PaintCounter counter;
    picture->installEventFilter(&counter);
    form.SetPaced(false);
    for (int pass = 1; pass <= 5; ++pass) {
        picture->Clear();
        // a change all over the picture, so also in the part that is shown
        picture->SetFillColour(Rgb{40 * pass, 0, 0});
        picture->Circle(kAreaWidth / 2.0F, 0, 1000, std::nullopt);
        // the event loop between two passes, and the screen's next refresh, show the picture
        EXPECT_TRUE(QTest::qWaitFor([&] { return picture->PictureShown() == picture->PicturesDrawn(); }))
            << "after pass " << pass;
        EXPECT_GE(counter.paints, pass) << "after pass " << pass;
    }
}

constexpr Placing kOuter = Placing::ByOuterSize;
constexpr Placing kFar = Placing::AgainstFarEdge;
constexpr Placing kScrolls = Placing::AtStartScrolling;

const WindowSize kSizes[] = {
    {"Large", {1280, 1000}, false, false, kOuter, kOuter},
    {"Laptop1024x700", {1024, 700}, false, false, kOuter, kOuter},
    {"Projector800x600", {800, 600}, false, false, kOuter, kOuter},
    // an inside 5 pixels taller than the frame: the upper third would push its bottom out
    {"InsideFramePlus5Down", {1000, 553 + 5}, true, false, kOuter, kFar},
    {"InsideJustTheFrameDown", {900, 553}, true, false, kOuter, kFar},
    // too low for the frame, so a scroll bar takes its width: 6 pixels across are left over
    {"TooLowAndFramePlus6Across", {777 + 6, 400}, true, true, kFar, kScrolls},
    {"TooLowAndWide", {1000, 400}, true, true, kOuter, kScrolls},
    {"Small640x480", {640, 480}, false, false, kScrolls, kScrolls},
    {"Tiny300x200", {300, 200}, false, false, kScrolls, kScrolls},
};

INSTANTIATE_TEST_SUITE_P(Sizes, Resize, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<WindowSize>& info) { return info.param.name; });

}  // namespace
