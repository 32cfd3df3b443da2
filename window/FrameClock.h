#pragma once

#include <QtGlobal>
#include <algorithm>
#include <chrono>

inline constexpr qint64 kNsPerMs = 1'000'000;

// The time of the passes of a run and of the frames on the screen: nanoseconds of the
// monotonic clock.
inline qint64 MonotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whole milliseconds from now until a moment, rounded up, so that a timer set for them never
// fires before it; 0 for a moment that has come.
inline int MillisecondsUntil(qint64 momentNs, qint64 nowNs)
{
    return static_cast<int>((std::max<qint64>(0, momentNs - nowNs) + kNsPerMs - 1) / kNsPerMs);
}

// The frames of a screen: one each refresh period, at whole multiples of the period on the
// monotonic clock (the platform does not tell when its refresh comes, only how often).
class FrameClock {
public:
    // A rate that the platform does not know (0) or that no screen has gives 60 Hz.
    static FrameClock ForRefreshRate(double hertz)
    {
        const double rate = hertz >= kSlowestHz && hertz <= kFastestHz ? hertz : kUsualHz;
        return FrameClock(static_cast<qint64>(1e9 / rate));
    }

    qint64 PeriodNs() const { return periodNs_; }
    // The refresh in which a moment falls, counted from the clock's zero.
    qint64 Refresh(qint64 ns) const { return ns / periodNs_; }
    // When that refresh begins.
    qint64 RefreshBegins(qint64 refresh) const { return refresh * periodNs_; }
    // The first refresh that begins at or after a moment: when it is due.
    qint64 FrameAtOrAfter(qint64 ns) const { return RefreshBegins((ns + periodNs_ - 1) / periodNs_); }

private:
    static constexpr double kSlowestHz = 20;
    static constexpr double kFastestHz = 500;
    static constexpr double kUsualHz = 60;
    explicit FrameClock(qint64 periodNs) : periodNs_(periodNs) {}

    qint64 periodNs_;
};
