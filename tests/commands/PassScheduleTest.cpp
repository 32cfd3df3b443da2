#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "commands/FrameClock.h"
#include "commands/PassSchedule.h"

// The schedule of a paced run's passes, on a clock that the test sets.

namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kPass = 10 * kMs;

struct Step {
    std::int64_t nowMs;   // the moment the pass asks for its turn
    std::int64_t turnMs;  // and when it has it (at once: the same moment)
};

struct ScheduleCase {
    const char* name;
    std::vector<Step> steps;  // after Begin(0) and without a screen
};

TEST(PassSchedule, PassesKeepToTheirDueTimesAndCatchUpALateOne)
{
    const ScheduleCase cases[] = {
        {"on time: one every 10 ms from the first", {{0, 0}, {1, 10}, {10, 20}, {20, 30}, {30, 40}}},
        {"a late wake-up does not shift the passes after it", {{0, 0}, {1, 10}, {13, 20}, {20, 30}}},
        {"three passes behind: caught up at once, then on the first schedule again",
         {{0, 0}, {35, 10}, {35, 20}, {35, 30}, {35, 40}, {40, 50}}},
        {"as many passes behind as are caught up: still caught up",
         {{0, 0}, {60, 10}, {60, 20}, {60, 30}, {60, 40}, {60, 50}, {60, 60}, {60, 70}}},
        {"stalled for longer: the schedule starts from now, without a burst",
         {{0, 0}, {200, 200}, {200, 210}, {210, 220}}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        PassSchedule schedule(kPass);
        schedule.Begin(0);
        for (const Step& step : c.steps)
            EXPECT_EQ(schedule.Turn(step.nowMs * kMs, nullptr), step.turnMs * kMs) << "asked at " << step.nowMs;
    }
}

TEST(PassSchedule, FirstPassWithoutABeginAndAfterAnUnpacedStretchIsAtOnce)
{
    PassSchedule schedule(kPass);
    EXPECT_EQ(schedule.Turn(7 * kMs, nullptr), 7 * kMs);
    EXPECT_EQ(schedule.Turn(8 * kMs, nullptr), 17 * kMs);
    schedule.Forget();
    EXPECT_EQ(schedule.Turn(9 * kMs, nullptr), 9 * kMs);
}

TEST(PassSchedule, APassTimeSetDuringARunCountsFromTheLastPass)
{
    PassSchedule schedule(kPass);
    schedule.Begin(0);
    EXPECT_EQ(schedule.Turn(0, nullptr), 0);
    EXPECT_EQ(schedule.Turn(1 * kMs, nullptr), 10 * kMs);
    schedule.SetPassNs(40 * kMs);  // slow motion
    EXPECT_EQ(schedule.Turn(10 * kMs, nullptr), 50 * kMs);
    EXPECT_EQ(schedule.Turn(50 * kMs, nullptr), 90 * kMs);
    schedule.SetPassNs(kPass);
    EXPECT_EQ(schedule.Turn(90 * kMs, nullptr), 100 * kMs);
}

// With a 60 Hz screen, 100 passes a second take turns with the refreshes: each has its turn
// at the start of the refresh nearest to when it is due, so one or two passes a refresh, and
// none is left out.
TEST(PassSchedule, OnAScreenEachPassHasItsTurnAtTheNearestRefresh)
{
    const FrameClock frames = FrameClock::ForRefreshRate(60);
    PassSchedule schedule(kPass);
    schedule.Begin(0);
    std::map<std::int64_t, int> passesOfRefresh;
    std::int64_t now = 0;
    for (int pass = 0; pass < 300; ++pass) {
        const std::int64_t due = pass * kPass;
        const std::int64_t turn = schedule.Turn(now, &frames);
        SCOPED_TRACE(testing::Message() << "pass " << pass << " due at " << due << " has its turn at " << turn);
        EXPECT_EQ(turn, frames.RefreshBegins(frames.Refresh(turn)));
        EXPECT_LE(std::llabs(turn - due), frames.PeriodNs() / 2);
        EXPECT_GE(turn, now - kPass);  // never before a pass already run
        ++passesOfRefresh[frames.Refresh(turn)];
        now = std::max(now, turn);  // woken exactly at the turn
    }
    for (std::int64_t refresh = frames.Refresh(0) + 1; refresh < frames.Refresh(now); ++refresh) {
        EXPECT_GE(passesOfRefresh[refresh], 1) << "refresh " << refresh;
        EXPECT_LE(passesOfRefresh[refresh], 2) << "refresh " << refresh;
    }
}

struct RateCase {
    double hertz;
    std::int64_t periodNs;
};

TEST(FrameClock, RefreshRateThatNoScreenHasCountsAsSixtyHertz)
{
    const RateCase cases[] = {
        {60, 16'666'666},
        {144, 6'944'444},
        {50, 20'000'000},
        {0, 16'666'666},
        {-1, 16'666'666},
        {1e9, 16'666'666},
        {std::numeric_limits<double>::quiet_NaN(), 16'666'666},
    };
    for (const RateCase& c : cases) EXPECT_EQ(FrameClock::ForRefreshRate(c.hertz).PeriodNs(), c.periodNs) << c.hertz;
}

TEST(FrameClock, RefreshesBeginAtWholePeriods)
{
    const FrameClock frames = FrameClock::ForRefreshRate(50);  // 20 ms
    EXPECT_EQ(frames.FrameAtOrAfter(0), 0);
    EXPECT_EQ(frames.FrameAtOrAfter(1), 20 * kMs);
    EXPECT_EQ(frames.FrameAtOrAfter(20 * kMs), 20 * kMs);
    EXPECT_EQ(frames.Refresh(39 * kMs), 1);
    EXPECT_EQ(frames.RefreshBegins(3), 60 * kMs);
}

}  // namespace
