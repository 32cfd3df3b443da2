// One redraw of the busiest picture of each kind, on the window's drawing area (Qt's
// offscreen platform) and on the recording double.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/BenchScenes.h"
#include "commands/Toolkit.h"
#include "drawing/DrawScene.h"
#include "tests/doubles/RecordingArea.h"
#include "window/Form1.h"
#include "window/QtDrawingArea.h"

namespace {

using MakeScene = Scene (*)();

// Redraws on the real window's drawing area; with show, also what the window then does to
// show each picture: the area's repaint with its labels.
void RedrawOnTheWindow(benchmark::State& state, MakeScene make, bool show)
{
    Form1 form;
    form.show();
    QCoreApplication::processEvents();
    auto* picture = form.findChild<QtDrawingArea*>(QStringLiteral("Picture1"));
    const Scene scene = make();
    const std::string separator = form.Kit().DecimalSeparator();
    for (auto _ : state) {
        DrawScene(scene, separator, *picture);
        if (show) QCoreApplication::processEvents();
    }
}

void DrawOnTheWindow(benchmark::State& state, MakeScene make) { RedrawOnTheWindow(state, make, false); }

void DrawAndShowOnTheWindow(benchmark::State& state, MakeScene make) { RedrawOnTheWindow(state, make, true); }

void DrawOnTheRecordingDouble(benchmark::State& state, MakeScene make)
{
    RecordingArea area;
    const Scene scene = make();
    for (auto _ : state) {
        area.calls.clear();
        DrawScene(scene, ".", area);
        benchmark::DoNotOptimize(area.calls.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(DrawOnTheWindow, StudyBeforeTheCollision, StudyBeforeTheCollision)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheWindow, StudyWithTheDiagram, StudyWithTheDiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheWindow, ProblemMode, ProblemMode)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawAndShowOnTheWindow, StudyBeforeTheCollision, StudyBeforeTheCollision)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawAndShowOnTheWindow, StudyWithTheDiagram, StudyWithTheDiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawAndShowOnTheWindow, ProblemMode, ProblemMode)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheRecordingDouble, StudyBeforeTheCollision, StudyBeforeTheCollision)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheRecordingDouble, StudyWithTheDiagram, StudyWithTheDiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheRecordingDouble, ProblemMode, ProblemMode)->Unit(benchmark::kMicrosecond);
