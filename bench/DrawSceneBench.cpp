// One redraw of the busiest picture of each kind as a pass of a run makes it, on the window's
// drawing area (Qt's offscreen platform), and on the recording double.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/BenchScenes.h"
#include "commands/Toolkit.h"
#include "drawing/DrawScene.h"
#include "scene/Texts.h"
#include "tests/doubles/RecordingArea.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"

namespace {

using MakeScene = Scene (*)();

// A pass on the real window's drawing area: the scene with both balls one pass further on
// than the picture before (at 2 cm/s each), redrawn and brought into the kept image. What
// reaches the screen is measured on the program (scripts/bench).
void DrawOnTheWindowAt(benchmark::State& state, MakeScene make, double zoom)
{
    MainWindow form;
    form.show();
    QCoreApplication::processEvents();
    auto* picture = form.findChild<QtDrawingArea*>(QStringLiteral("Picture1"));
    // the drawing area at the zoom, as the frame's zoom makes it
    picture->SetZoom(zoom);
    picture->resize(static_cast<int>(kAreaWidth * zoom), static_cast<int>(2 * kAreaHalfHeight * zoom));
    const Scene scene = make();
    Scene moved = scene;
    moved.x1 += 0.8F;
    moved.x2 -= 0.8F;
    const Texts& texts = form.Kit().CurrentTexts();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        DrawScene(odd ? moved : scene, texts, *picture);
        benchmark::DoNotOptimize(picture->Image().constBits());
    }
}

void DrawOnTheWindow(benchmark::State& state, MakeScene make) { DrawOnTheWindowAt(state, make, 1.0); }

// The same at 200 %: four times the pixels.
void DrawOnTheWindowAt200(benchmark::State& state, MakeScene make) { DrawOnTheWindowAt(state, make, 2.0); }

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
BENCHMARK_CAPTURE(DrawOnTheWindowAt200, StudyBeforeTheCollision, StudyBeforeTheCollision)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheWindowAt200, StudyWithTheDiagram, StudyWithTheDiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheWindowAt200, ProblemMode, ProblemMode)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheRecordingDouble, StudyBeforeTheCollision, StudyBeforeTheCollision)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheRecordingDouble, StudyWithTheDiagram, StudyWithTheDiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawOnTheRecordingDouble, ProblemMode, ProblemMode)->Unit(benchmark::kMicrosecond);
