#include "desktop/toolkit/RunClock.h"

#include "commands/FrameClock.h"
#include "commands/RunDriver.h"
#include "desktop/surface/QtDrawingArea.h"

RunClock::RunClock(RunDriver& driver, QtDrawingArea& picture, QObject* parent)
    : QObject(parent), driver_(driver), picture_(picture)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RunClock::Tick);
}

void RunClock::Wake() { timer_.start(0); }

void RunClock::Tick()
{
    const std::int64_t now = MonotonicNs();
    const FrameClock frames = picture_.Frames();
    const std::optional<std::int64_t> next = driver_.Advance(now, &frames);
    // The passes so far are drawn: unless the next one is due at once, the screen gets them.
    if (!next || *next > now) picture_.ShowLatest();
    if (next) timer_.start(MillisecondsUntil(*next, now));
}
