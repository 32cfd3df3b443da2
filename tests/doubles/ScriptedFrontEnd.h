#pragma once

#include <functional>
#include <vector>

#include "commands/RunDriver.h"
#include "commands/RunScene.h"
#include "tests/doubles/ScriptedToolkit.h"

// A front end without a window or a clock: it drives the runs pass by pass, as fast as they
// go, and lets a test act in each yield. The hook receives the number of the yield (1 for
// the first of the session) and may press RESET, start a run inside the run, change a box
// or the scroll bar, or end the program; what it does acts between that yield and the pass
// after it.
class ScriptedFrontEnd {
public:
    ScriptedFrontEnd(Scene& scene, ScriptedToolkit& kit, DrawingArea& area) : driver(scene, kit, area), kit_(kit)
    {
        driver.SetPaced(false);
        driver.SetRunEnded([this](RunEnd end) {
            ends.push_back(end);
            if (onRunEnded) onRunEnded(end);
        });
    }

    RunDriver driver;
    int yields = 0;                          // yields so far
    int yieldLimit = 100000;                 // a run still going after this many yields ends the program
    std::function<void(int)> onYield;        // acts inside the yield
    std::function<void(RunEnd)> onRunEnded;  // a run has ended, and how
    std::vector<RunEnd> ends;                // how each run ended, in turn

    // RUN clicked: a run starts where the button is enabled. Outside the runs' yields, the
    // passes follow until every run has ended.
    void ClickRun()
    {
        if (!kit_.buttonEnabled[Button::Run]) return;
        driver.Run();
        Play();
    }
    // RUN, whatever the button's state, and every pass to the end (in a yield: the run only
    // starts, and goes on when the hook returns).
    void Run()
    {
        driver.Run();
        Play();
    }
    // QUIT.
    void Quit() { driver.Quit(); }
    bool Ending() const { return driver.Ending(); }

private:
    void Play()
    {
        if (playing_) return;
        playing_ = true;
        while (driver.RunsInProgress() > 0) {
            if (!driver.YieldDue()) {
                driver.Pass();
                continue;
            }
            driver.Yielded();
            ++yields;
            if (yields >= yieldLimit) driver.Quit();  // keeps a test of an endless run finite
            if (onYield) onYield(yields);
        }
        playing_ = false;
    }

    ScriptedToolkit& kit_;
    bool playing_ = false;
};
