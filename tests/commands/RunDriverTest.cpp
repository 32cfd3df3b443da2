#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "commands/RunDriver.h"
#include "tests/scene/SceneFixture.h"

// The run driver on a clock that the test sets: when passes come, slow motion, pause and
// single step, QUIT, and how each run ends.

namespace {

constexpr std::int64_t kMs = 1'000'000;

// The driver's turn at a moment: the passes it made then, and when it asks to be called again.
struct Turn {
    int passes = 0;
    std::optional<std::int64_t> nextMs;
};

class RunDriverTest : public SceneTest {
protected:
    RunDriver driver{scene, kit, area};  // paced, as the program runs

    Turn At(std::int64_t ms, const FrameClock* frames = nullptr)
    {
        const int clears = area.Clears();  // each pass inside the area draws the picture once
        const std::optional<std::int64_t> next = driver.Advance(ms * kMs, frames);
        Turn turn{area.Clears() - clears, std::nullopt};
        if (next) turn.nextMs = *next / kMs;
        return turn;
    }
};

struct ClockStep {
    std::int64_t nowMs;
    int passes;                      // made at that moment
    std::optional<std::int64_t> nextMs;  // when the next is due
};

void ExpectSteps(const std::vector<ClockStep>& steps, const std::function<Turn(std::int64_t)>& at)
{
    for (const ClockStep& step : steps) {
        const Turn turn = at(step.nowMs);
        EXPECT_EQ(turn.passes, step.passes) << "at " << step.nowMs << " ms";
        EXPECT_EQ(turn.nextMs, step.nextMs) << "at " << step.nowMs << " ms";
    }
}

TEST_F(RunDriverTest, PassesComeOnTheirScheduleAndLateOnesAreCaughtUp)
{
    ASSERT_TRUE(driver.Run());
    ExpectSteps({{1000, 1, 1010},   // the first pass at once
                 {1003, 0, 1010},   // too early: nothing
                 {1010, 1, 1020},   // on time
                 {1045, 3, 1050},   // 1020, 1030 and 1040 caught up
                 {1050, 1, 1060},
                 // stalled for longer: the pass that was waiting, then from now on without a burst
                 {1300, 2, 1310},
                 {1310, 1, 1320}},
                [&](std::int64_t ms) { return At(ms); });
}

TEST_F(RunDriverTest, OnAScreenEachPassHasItsTurnAtTheRefreshNearestToWhenItIsDue)
{
    const FrameClock frames = FrameClock::ForRefreshRate(50);  // a refresh every 20 ms
    ASSERT_TRUE(driver.Run());
    // passes due at 1000 and 1010 both have their turn at the refresh of 1000, those due at
    // 1020 and 1030 at the refresh of 1020, and so on: two a refresh
    ExpectSteps({{1000, 2, 1020}, {1020, 2, 1040}, {1031, 0, 1040}, {1040, 2, 1060}},
                [&](std::int64_t ms) { return At(ms, &frames); });
}

TEST_F(RunDriverTest, SlowMotionSpacesThePassesOnTheWallClockOnly)
{
    const struct {
        int askedMs;
        int passMs;
    } cases[] = {{20, 20}, {40, 40}, {100, 100}, {1000, 1000}, {5000, 1000}, {5, 10}, {-40, 10}, {10, 10}};
    for (const auto& c : cases) {
        driver.SetPassMilliseconds(c.askedMs);
        EXPECT_EQ(driver.PassMilliseconds(), c.passMs) << c.askedMs;
    }
    driver.SetPassMilliseconds(40);
    ASSERT_TRUE(driver.Run());
    ExpectSteps({{0, 1, 40}, {39, 0, 40}, {40, 1, 80}}, [&](std::int64_t ms) { return At(ms); });
    EXPECT_EQ(scene.dt, 0.01F);  // every pass is still 0.01 s of simulated time
    driver.SetPassMilliseconds(10);  // from the next pass on
    ExpectSteps({{80, 1, 90}, {90, 1, 100}}, [&](std::int64_t ms) { return At(ms); });
}

TEST_F(RunDriverTest, PauseHoldsTheRunAndEachStepMakesOnePass)
{
    ASSERT_TRUE(driver.Run());
    ExpectSteps({{0, 1, 10}}, [&](std::int64_t ms) { return At(ms); });
    driver.SetPaused(true);
    const float x1 = scene.x1;
    ExpectSteps({{10, 0, std::nullopt}, {500, 0, std::nullopt}}, [&](std::int64_t ms) { return At(ms); });
    EXPECT_EQ(scene.x1, x1);
    driver.Step();
    driver.Step();
    // two steps, each a pass at its turn; the held run then waits again
    ExpectSteps({{600, 1, 610}, {610, 1, std::nullopt}, {700, 0, std::nullopt}}, [&](std::int64_t ms) { return At(ms); });
    driver.SetPaused(false);
    // a long pause: the schedule starts afresh, without a burst of passes
    ExpectSteps({{2000, 1, 2010}, {2010, 1, 2020}}, [&](std::int64_t ms) { return At(ms); });
}

TEST_F(RunDriverTest, StepsAskedForWithoutARunAreNotKept)
{
    driver.SetPaused(true);
    for (int i = 0; i < 3; ++i) driver.Step();  // F6 with nothing to step
    ASSERT_TRUE(driver.Run());
    const float x1 = scene.x1;
    ExpectSteps({{0, 0, std::nullopt}, {100, 0, std::nullopt}}, [&](std::int64_t ms) { return At(ms); });
    EXPECT_EQ(scene.x1, x1);  // the new run does not jump

    // nor those left over when a run ends: the next run starts held too
    driver.Step();
    for (int i = 0; i < 5; ++i) driver.Step();  // more than the run has passes left
    scene.x1 = 1094.5F;                          // one pass from the right bound
    scene.x2 = 1000;
    for (std::int64_t ms = 200; driver.RunsInProgress() > 0 && ms < 400; ms += 10) At(ms);
    ASSERT_EQ(driver.RunsInProgress(), 0);
    ResetCommand(scene, kit, area);
    ASSERT_TRUE(driver.Run());
    const float x1AtRun = scene.x1;
    ExpectSteps({{500, 0, std::nullopt}}, [&](std::int64_t ms) { return At(ms); });
    EXPECT_EQ(scene.x1, x1AtRun);
}

TEST_F(RunDriverTest, UnpacedEachCallMakesOnePass)
{
    driver.SetPaced(false);
    ASSERT_TRUE(driver.Run());
    ExpectSteps({{0, 1, 0}, {0, 1, 0}, {7, 1, 7}}, [&](std::int64_t ms) { return At(ms); });
    driver.SetPaused(true);
    ExpectSteps({{8, 0, std::nullopt}}, [&](std::int64_t ms) { return At(ms); });
    driver.Step();
    ExpectSteps({{9, 1, 9}, {10, 0, std::nullopt}}, [&](std::int64_t ms) { return At(ms); });
}

TEST_F(RunDriverTest, QuitEndsEveryRunAtOnceInnermostFirst)
{
    std::vector<std::pair<RunEnd, int>> ends;  // how, and how many runs were left
    driver.SetRunEnded([&](RunEnd end) { ends.emplace_back(end, driver.RunsInProgress()); });
    ASSERT_TRUE(driver.Run());
    At(0);
    ResetCommand(scene, kit, area);
    ASSERT_TRUE(driver.Run());
    At(10);
    const Scene before = scene;
    driver.Quit();
    EXPECT_EQ(ends, (std::vector<std::pair<RunEnd, int>>{{RunEnd::Quit, 1}, {RunEnd::Quit, 0}}));
    EXPECT_EQ(At(1000).nextMs, std::nullopt);
    EXPECT_EQ(scene.x1, before.x1);
    EXPECT_FALSE(driver.Run());  // and nothing starts after
    EXPECT_EQ(driver.RunsInProgress(), 0);
    EXPECT_TRUE(driver.Ending());
}

TEST_F(RunDriverTest, RunsNestUpToTheLimitAndNoFurther)
{
    for (int i = 0; i < RunDriver::kDeepestRuns; ++i) ASSERT_TRUE(driver.Run()) << i;
    EXPECT_FALSE(driver.Run());
    EXPECT_EQ(driver.RunsInProgress(), RunDriver::kDeepestRuns);
}

struct EndCase {
    const char* name;
    std::array<std::string, 4> boxes;  // V1, V2, m1, m2
    std::int16_t scroll;
    bool problem;
    RunEnd end;
};

TEST_F(RunDriverTest, EachRunSaysHowItEnded)
{
    const EndCase cases[] = {
        {"a study run ends in its report", {"3", "-1", "1", "3"}, 850, false, RunEnd::Report},
        {"a study run without a collision too", {"2", "-2", "2", "2"}, 300, false, RunEnd::Report},
        {"a problem run at the wall", {"2", "0", "2", "2"}, 1000, true, RunEnd::ProblemEnd},
        {"a problem run whose ball leaves the area", {"2", "0", "2", "2"}, 100, true, RunEnd::ProblemEnd},
    };
    for (const EndCase& c : cases) {
        ScriptedFrontEnd session(scene, kit, area);
        kit.boxText = c.boxes;
        kit.scrollValue = c.scroll;
        if (c.problem)
            ChooseProblemMode(0.0F, 0.5F);
        else
            StudyModeCommand(scene, kit, area);
        ResetCommand(scene, kit, area);
        session.Run();
        EXPECT_EQ(session.ends, std::vector<RunEnd>{c.end}) << c.name;
        EXPECT_EQ(LineShown(0), c.end == RunEnd::Report) << c.name;
    }
}

}  // namespace
