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
#include "tests/window/WindowTestSupport.h"
#include "window/Form1.h"
#include "window/QtDrawingArea.h"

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

struct WindowSize {
    const char* name;
    QSize size;
    bool scrolls;  // smaller than the frame: the inside scrolls
};

void PrintTo(const WindowSize& c, std::ostream* os) { *os << c.name; }

class Resize : public testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override
    {
        ShowActive(form);
        form.showNormal();
        form.resize(GetParam().size);
        QCoreApplication::processEvents();
    }

    QScrollArea* Scroller() { return Control<QScrollArea>(form, "FrameScroller"); }

    Form1 form;
};

TEST_P(Resize, FrameStaysPlacedByTheWindowsOuterSize)
{
    auto* frame = Control<QFrame>(form, "Frame1");
    const QSize outer = form.frameGeometry().size();
    if (GetParam().scrolls) {
        EXPECT_EQ(frame->pos(), QPoint(0, 0));
        return;
    }
    EXPECT_EQ(frame->pos(), QPoint((outer.width() - kFrame.width()) / 2, (outer.height() - kFrame.height()) / 3));
    EXPECT_FALSE(Scroller()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Scroller()->verticalScrollBar()->isVisible());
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

const WindowSize kSizes[] = {
    {"Large", {1280, 1000}, false},     {"Laptop1024x700", {1024, 700}, false}, {"Projector800x600", {800, 600}, false},
    {"Small640x480", {640, 480}, true}, {"Tiny300x200", {300, 200}, true},
};

INSTANTIATE_TEST_SUITE_P(Sizes, Resize, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<WindowSize>& info) { return info.param.name; });

}  // namespace
