#include "commands/ResultsReport.h"

#include <array>

#include "commands/Toolkit.h"
#include "drawing/DrawingArea.h"
#include "scene/Failure.h"
#include "scene/Report.h"
#include "scene/Scene.h"
#include "scene/Texts.h"

namespace {

static_assert(kReportLineCount == kResultLineCount, "one label for each line of the report");

// The row of each result line, counted in line heights down from the top edge; rows 5 and
// 11 stay empty.
constexpr std::array<int, kResultLineCount> kRows{0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13};

LabelId Line(int i) { return {LabelGroup::ResultLine, i}; }

void ShowResultLines(DrawingArea& area)
{
    for (int i = 0; i < kResultLineCount; ++i) {
        area.ShowLabel(Line(i), true);
        area.SetLabelLeft(Line(i), 5);
    }
    for (int i = 0; i < kAxisCaptionCount; ++i) area.ShowLabel({LabelGroup::AxisCaption, i}, true);
}

// Line i's top edge, k line heights below the top of the drawing area, then its text.
void WriteLine(const Scene& scene, DrawingArea& area, int i, const std::string& text)
{
    const Num height = area.LabelHeight(Line(0));
    // top = yMax - k H
    const Num top = Num(scene.yMax) - Num(kRows[static_cast<std::size_t>(i)]) * height;
    area.SetLabelTop(Line(i), static_cast<float>(top.ValueOr(scene.yMax)));
    area.SetLabelCaption(Line(i), text);
}

}  // namespace

void ResultsReport(Scene& scene, Toolkit& kit, DrawingArea& area)
{
    const ReportLines lines = ReportValues(scene, kit.CurrentTexts());
    ShowResultLines(area);
    for (int i = 0; i < kResultLineCount; ++i) WriteLine(scene, area, i, lines[static_cast<std::size_t>(i)]);
}
