// A whole unpaced study run from RUN to the results report, from the start values: through
// the scripted toolkit and the recording double, and through the window on Qt's offscreen
// platform (each pass handles the window's events and repaints the area).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "bench/BenchScenes.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/doubles/ScriptedFrontEnd.h"
#include "tests/doubles/ScriptedToolkit.h"
#include "desktop/mainwindow/MainWindow.h"

namespace {

// The passes of one run from the start values, counted by the scripted front end's yields.
int PassesOfARun(Scene* last = nullptr)
{
    ScriptedToolkit kit;
    RecordingArea area;
    Scene scene = StudyBeforeTheCollision();
    ScriptedFrontEnd front(scene, kit, area);
    front.onYield = [&](int) { area.calls.clear(); };
    front.Run();
    if (last != nullptr) *last = scene;
    return front.yields;
}

void Report(benchmark::State& state, int passes)
{
    state.counters["passes"] = passes;
    state.counters["passes/s"] = benchmark::Counter(
        static_cast<double>(passes) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void StudyRunThroughTheDoubles(benchmark::State& state)
{
    int passes = 0;
    for (auto _ : state) passes = PassesOfARun();
    Report(state, passes);
}

void StudyRunThroughTheWindow(benchmark::State& state)
{
    Scene expected;
    const int passes = PassesOfARun(&expected);
    MainWindow form;
    form.SetPaced(false);
    form.show();
    QCoreApplication::processEvents();
    auto* run = form.findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* reset = form.findChild<QPushButton*>(QStringLiteral("Command3"));
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(reset, Qt::LeftButton);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(run, Qt::LeftButton);  // returns after the report
    }
    // the same run as through the doubles, so the same number of passes
    const Scene& scene = form.SceneRecord();
    if (scene.x1 != expected.x1 || scene.y1 != expected.y1 || scene.x2 != expected.x2 || scene.y2 != expected.y2)
        state.SkipWithError("the window's run ended elsewhere than the scripted run");
    Report(state, passes);
}

}  // namespace

BENCHMARK(StudyRunThroughTheDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(StudyRunThroughTheWindow)->Unit(benchmark::kMillisecond);
