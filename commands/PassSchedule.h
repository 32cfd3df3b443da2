#pragma once

#include <cstdint>

#include "commands/FrameClock.h"

// When the passes of a paced run have their turn on the wall clock (nanoseconds of
// MonotonicNs). Each pass is due one pass time after the one before, from a run's first
// pass on, so that late wake-ups do not add up. A pass that comes late is caught up, without
// waiting, by the passes after it; after a stall of more than kCatchUpPasses passes the
// schedule starts afresh from then, so that no burst of passes follows. With a screen, a
// pass has its turn at the start of the refresh nearest to the moment it is due: the passes
// of one refresh run one after the other there, and the frame of that refresh shows the
// simulated moment nearest to it, at most half a refresh off.
class PassSchedule {
public:
    // Passes that a run catches up at most after it was held up; beyond, it goes on from
    // where it stands.
    static constexpr int kCatchUpPasses = 5;

    explicit PassSchedule(std::int64_t passNs) : passNs_(passNs) {}

    // The wall-clock time of a pass; a new one counts from the last pass on.
    void SetPassNs(std::int64_t passNs) { passNs_ = passNs; }
    std::int64_t PassNs() const { return passNs_; }

    // A run begins: its first pass is due now.
    void Begin(std::int64_t nowNs)
    {
        lastNs_ = nowNs - passNs_;
        scheduled_ = true;
    }
    // No schedule (an unpaced run): the next paced pass is due at once and begins one.
    void Forget() { scheduled_ = false; }

    // The pass about to run: when it has its turn (at once, when that is not after now); the
    // schedule moves on to the pass after it. frames: the screen's, or none.
    std::int64_t Turn(std::int64_t nowNs, const FrameClock* frames)
    {
        if (!scheduled_ || nowNs - (lastNs_ + passNs_) > kCatchUpPasses * passNs_) {
            lastNs_ = nowNs;
            scheduled_ = true;
            return nowNs;
        }
        const std::int64_t due = lastNs_ + passNs_;
        lastNs_ = due;
        if (frames == nullptr) return due;
        return frames->FrameAtOrAfter(due - frames->PeriodNs() / 2);
    }

private:
    std::int64_t passNs_;
    bool scheduled_ = false;
    std::int64_t lastNs_ = 0;  // when the last pass was due
};
