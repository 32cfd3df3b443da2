#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "commands/FrameClock.h"
#include "commands/PassSchedule.h"
#include "commands/RunScene.h"
#include "scene/Units.h"

struct Scene;
class Toolkit;
class DrawingArea;

// The runs in progress, and their time. A front end drives it: it calls Run when RUN is
// pressed and Quit when the program ends, and hands it the clock (Advance), which makes the
// passes that are due.
//
// Runs nest: RESET enables RUN inside a run, and the next RUN starts a run on top of the one
// in progress. The innermost run goes on, pass by pass, to its end; then the run below it
// makes the pass that followed the moment RUN was pressed, and goes on by its own tests. Each
// run yields once before each of its passes: that is where the front end handles the user's
// events, which act on the scene between the yield and the pass. A front end with an event
// loop yields by returning to it between two calls; the scripted front end of the tests
// yields explicitly (YieldDue, Yielded, Pass).
//
// Time: a pass is dt = 0.01 s of simulated time. Paced (the default), passes are 10 ms apart
// on the wall clock at real time, or more in slow motion, each at the screen refresh nearest
// to when it is due (PassSchedule); unpaced, one pass each call. Pause holds every run
// between two passes; Step lets a held run make one pass.
class RunDriver {
public:
    // Runs in progress at most: RUN does nothing beyond. A run in progress costs a few bytes.
    static constexpr int kDeepestRuns = 10000;
    // The wall-clock time of a pass at real time (as long as the pass simulates), and the
    // slowest.
    static constexpr int kRealTimePassMs = static_cast<int>(kPassSeconds * 1000.0F + 0.5F);
    static constexpr int kSlowestPassMs = 1000;

    RunDriver(Scene& scene, Toolkit& kit, DrawingArea& area);

    // RUN: sets a run up on top of those in progress, whose yield it comes in. Does nothing
    // (false) once the program is ending or with kDeepestRuns runs in progress.
    bool Run();
    // QUIT, or the main window closed: every run ends at once (each is told as RunEnd::Quit,
    // innermost first), and no run starts or passes after.
    void Quit();
    bool Ending() const { return ending_; }
    int RunsInProgress() const { return static_cast<int>(runs_.size()); }

    // Told when a run ends, and how, before the run below it goes on.
    void SetRunEnded(std::function<void(RunEnd)> listener) { runEnded_ = std::move(listener); }

    // The front end's clock: makes the passes of the innermost run that are due by now (at
    // most a few; unpaced, one), and says when to call again: the turn of the next pass, or
    // none while nothing is to happen until the user acts (no run, paused, ending).
    std::optional<std::int64_t> Advance(std::int64_t nowNs, const FrameClock* frames);

    // Whether the innermost run has still to yield before its next pass; Yielded says that
    // it has. A run that a nested run interrupted has had its yield.
    bool YieldDue() const;
    void Yielded();
    // One pass of the innermost run, now. A run that ends is taken off and ended (its report).
    PassOutcome Pass();

    void SetPaced(bool paced);
    bool Paced() const { return paced_; }
    // Slow motion: the wall-clock time of a pass, from kRealTimePassMs to kSlowestPassMs; a
    // change takes effect from the next pass.
    void SetPassMilliseconds(int milliseconds);
    int PassMilliseconds() const { return static_cast<int>(schedule_.PassNs() / kNsPerMs); }
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // While paused and a run is in progress: one more pass. Otherwise nothing.
    void Step();

private:
    struct InProgress {
        RunState state;
        bool yielded = false;  // its yield before the next pass has come
    };

    void Forget();

    Scene& scene_;
    Toolkit& kit_;
    DrawingArea& area_;
    std::vector<InProgress> runs_;
    std::function<void(RunEnd)> runEnded_;
    bool ending_ = false;
    bool paced_ = true;
    bool paused_ = false;
    int stepsAskedFor_ = 0;
    PassSchedule schedule_;
    bool runBegins_ = false;            // a run was set up: its first pass is due at the next call
    std::optional<std::int64_t> turn_;  // when the next pass has its turn, once asked for
};
