// The twelve result lines stay readable whatever the geometry of the run: no other label
// of the drawing area lies over any of them (the axis captions keep their places).

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <ostream>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

namespace {

struct RunCase {
    const char* name;
    const char* v1;
    int scrollValue;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ResultLines : public testing::TestWithParam<RunCase> {
protected:
    ResultLines()
    {
        form.SetPaced(false);
        ShowActive(form);
    }

    MainWindow form;
};

TEST_P(ResultLines, NoOtherLabelCoversAResultLine)
{
    Control<QLineEdit>(form, "Text1(0)")->setText(QString::fromLatin1(GetParam().v1));
    Control<QScrollBar>(form, "VScroll1")->setValue(GetParam().scrollValue);
    QTest::mouseClick(Control<QPushButton>(form, "Command3"), Qt::LeftButton);
    RunToTheEnd(form);
    auto* picture = Control<QtDrawingArea>(form, "Picture1");
    for (int i = 0; i < kResultLineCount; ++i) {
        const auto* line = Control<SceneLabel>(*picture, QStringLiteral("Label3(%1)").arg(i));
        ASSERT_TRUE(line->isVisible()) << i;
        // what the pointer finds on each pixel of the line's text is the line itself
        const QRect text(line->pos(), QSize(line->fontMetrics().horizontalAdvance(line->text()), line->height()));
        for (int x = text.left(); x <= text.right(); ++x) {
            for (int y = text.top(); y <= text.bottom(); y += 4) {
                const QWidget* top = picture->childAt(x, y);
                ASSERT_EQ(top, line) << "line " << i << " at (" << x << ", " << y << ") under "
                                     << (top != nullptr ? top->objectName().toStdString() : "nothing");
            }
        }
    }
}

// Ball 1 at rest, whose tangent axis caption stood over line 2; a run without contact, whose
// caption stood over line 3; the start inputs.
const RunCase kRuns[] = {
    {"Ball1AtRest", "0", 850},
    {"NoContact", "2", 400},
    {"StartInputs", "2", 850},
};

INSTANTIATE_TEST_SUITE_P(Runs, ResultLines, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

}  // namespace
