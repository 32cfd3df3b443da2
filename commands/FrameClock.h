#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

inline constexpr std::int64_t kNsPerMs = 1'000'000;

// The time of the passes of a run and of the frames on the screen: nanoseconds of the
// monotonic clock.
inline std::int64_t MonotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whole milliseconds from now until a moment, rounded up, so that a timer set for them never
// fires before it; 0 for a moment that has come.
inline int MillisecondsUntil(std::int64_t momentNs, std::int64_t nowNs)
{
    return static_cast<int>((std::max<std::int64_t>(0, momentNs - nowNs) + kNsPerMs - 1) / kNsPerMs);
}

// The frames of a screen: one each refresh period, at whole multiples of the period on the
// monotonic clock (a platform may tell how often its refresh comes, not when).
class FrameClock {
public:
    // A rate that the platform does not know (0) or that no screen has gives 60 Hz.
    static FrameClock ForRefreshRate(double hertz)
    {
        const double rate = hertz >= kSlowestHz && hertz <= kFastestHz ? hertz : kUsualHz;
        return FrameClock(static_cast<std::int64_t>(1e9 / rate));
    }

    std::int64_t PeriodNs() const { return periodNs_; }
    // The refresh in which a moment falls, counted from the clock's zero.
    std::int64_t Refresh(std::int64_t ns) const { return ns / periodNs_; }
    // When that refresh begins.
    std::int64_t RefreshBegins(std::int64_t refresh) const { return refresh * periodNs_; }
    // The first refresh that begins at or after a moment: when it is due.
    std::int64_t FrameAtOrAfter(std::int64_t ns) const { return RefreshBegins((ns + periodNs_ - 1) / periodNs_); }

private:
    static constexpr double kSlowestHz = 20;
    static constexpr double kFastestHz = 500;
    static constexpr double kUsualHz = 60;
    explicit FrameClock(std::int64_t periodNs) : periodNs_(periodNs) {}

    std::int64_t periodNs_;
};
