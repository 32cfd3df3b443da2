#include "commands/RunDriver.h"

#include <algorithm>

RunDriver::RunDriver(Scene& scene, Toolkit& kit, DrawingArea& area)
    : scene_(scene), kit_(kit), area_(area), schedule_(kRealTimePassMs * kNsPerMs)
{
}

bool RunDriver::Run()
{
    if (ending_ || RunsInProgress() >= kDeepestRuns) return false;
    if (!runs_.empty()) runs_.back().yielded = true;  // RUN came in its yield
    // Steps asked for belong to the run they were asked in: a new run starts held.
    stepsAskedFor_ = 0;
    runs_.push_back(InProgress{SetUpRun(scene_, kit_, area_), false});
    runBegins_ = true;
    turn_.reset();
    return true;
}

void RunDriver::Quit()
{
    if (ending_) return;
    ending_ = true;
    Forget();
    while (!runs_.empty()) {
        runs_.pop_back();
        if (runEnded_) runEnded_(RunEnd::Quit);
    }
}

bool RunDriver::YieldDue() const { return !runs_.empty() && !runs_.back().yielded; }

void RunDriver::Yielded()
{
    if (!runs_.empty()) runs_.back().yielded = true;
}

PassOutcome RunDriver::Pass()
{
    if (ending_ || runs_.empty()) return PassOutcome::GoingOn;
    const PassOutcome outcome = RunPass(runs_.back().state, scene_, kit_, area_);
    runs_.back().yielded = false;
    if (outcome == PassOutcome::GoingOn) return outcome;
    runs_.pop_back();
    const RunEnd end = EndRun(outcome, scene_, kit_, area_);
    if (runEnded_) runEnded_(end);
    return outcome;
}

std::optional<std::int64_t> RunDriver::Advance(std::int64_t nowNs, const FrameClock* frames)
{
    // Late passes are caught up a few at a time, so that the front end's events come in
    // between even after a long stall or a chain of nested runs ending.
    for (int passes = 0; passes <= PassSchedule::kCatchUpPasses; ++passes) {
        if (ending_ || runs_.empty()) return std::nullopt;
        if (paused_ && stepsAskedFor_ == 0) {
            turn_.reset();
            return std::nullopt;
        }
        if (!paced_) {
            Forget();
            if (paused_) --stepsAskedFor_;
            Pass();
            return nowNs;
        }
        if (runBegins_) {
            schedule_.Begin(nowNs);
            runBegins_ = false;
        }
        if (!turn_) turn_ = schedule_.Turn(nowNs, frames);
        if (*turn_ > nowNs) return turn_;
        turn_.reset();
        if (paused_) --stepsAskedFor_;
        Pass();
    }
    return nowNs;
}

void RunDriver::SetPaced(bool paced)
{
    paced_ = paced;
    Forget();
}

void RunDriver::SetPassMilliseconds(int milliseconds)
{
    schedule_.SetPassNs(std::clamp(milliseconds, kRealTimePassMs, kSlowestPassMs) * kNsPerMs);
}

void RunDriver::SetPaused(bool paused)
{
    paused_ = paused;
    stepsAskedFor_ = 0;
    turn_.reset();
}

void RunDriver::Step()
{
    if (paused_ && !runs_.empty()) ++stepsAskedFor_;
}

// The next pass is due at once, and starts the schedule afresh.
void RunDriver::Forget()
{
    schedule_.Forget();
    turn_.reset();
    runBegins_ = false;
}
