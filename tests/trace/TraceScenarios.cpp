/*
 * Builds the scripted sessions that the trace program replays: a fixed list written by hand and a
 * list drawn from a seeded generator. Each session is a set of four box texts, a scroll value, a
 * yield limit and a list of acts, and each act is tagged with the yield of the run in which it
 * happens. The small helpers fill the fields of an Act that each kind uses and zero the rest. A
 * nested run is always two acts at one yield, RESET then RUN.
 */
#include "tests/trace/TraceScenarios.h"

#include <string>
#include <utility>

#include "commands/Toolkit.h"

namespace {

// The Act fields in order are yield, kind, number, code, x, y and text; only the fields that a
// kind reads get values here.
Act At(int yield, ActKind kind) { return Act{yield, kind, 0, 0, 0, 0, {}}; }
Act ScrollAt(int yield, int value) { return Act{yield, ActKind::Scroll, value, 0, 0, 0, {}}; }
Act KeyAt(int yield, Box box, std::string text, int code)
{
    // The box travels as its index in the number field and the key code in the code field, as the
    // Act fields describe.
    return Act{yield, ActKind::Key, static_cast<int>(BoxIndex(box)), code, 0, 0, std::move(text)};
}
Act BoxAt(int yield, Box box, std::string text)
{
    return Act{yield, ActKind::Box, static_cast<int>(BoxIndex(box)), 0, 0, 0, std::move(text)};
}
Act ProblemAt(int yield, float u1, float u2) { return Act{yield, ActKind::Problem, 0, 0, u1, u2, {}}; }
Act PressAt(int yield, int button, float x, float y) { return Act{yield, ActKind::Press, button, 0, x, y, {}}; }
Act ReleaseAt(int yield, float x, float y) { return Act{yield, ActKind::Release, 0, 0, x, y, {}}; }

// RESET and RUN at a yield: a run inside the run.
void NestAt(std::vector<Act>& acts, int yield)
{
    // RESET comes before RUN at the same yield, so the run button is enabled when RUN is clicked.
    acts.push_back(At(yield, ActKind::Reset));
    acts.push_back(At(yield, ActKind::Run));
}

// A generator of its own, so that every build draws the same sessions.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        // Each call first adds a fixed increment to the state and then mixes the sum with shifts,
        // xors and multiplies, so one seed always gives one sequence.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // A whole number from low to high, both included.
    int Between(int low, int high)
    {
        // Needs low <= high. For Between(1, 100), the draw modulo 100 gives 0 to 99, and adding 1
        // gives 1 to 100.
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // Between(1, 100) <= 25 is true for 25 of the 100 values, so the chance is 25 percent.
    bool Chance(int percent) { return Between(1, 100) <= percent; }

private:
    std::uint64_t state_;
};

// A number text with one decimal, tenths from low to high.
std::string Tenths(SplitMix& random, int low, int high)
{
    const int tenths = random.Between(low, high);
    // The sign is taken off before dividing, so that a draw of -5 gives whole 0 and tenth 5, and
    // with the sign added back this is "-0.5". A draw of -15 gives "-1.5".
    const int whole = (tenths < 0 ? -tenths : tenths) / 10;
    const int tenth = (tenths < 0 ? -tenths : tenths) % 10;
    return std::string(tenths < 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(tenth);
}

}  // namespace

std::vector<Scenario> HandScenarios()
{
    std::vector<Scenario> all;
    all.push_back({"default run", {"2", "-2", "2", "2"}, 850, {}});
    for (int yield : {1, 5, 240, 400}) {
        Scenario s{"RESET and RUN at yield " + std::to_string(yield), {"2", "-2", "2", "2"}, 850, {}};
        NestAt(s.acts, yield);
        all.push_back(s);
    }
    all.push_back({"RUN three times in a run",
                   {"3", "-1.5", "1", "3"},
                   700,
                   {At(10, ActKind::Run), At(50, ActKind::Run), At(90, ActKind::Run)}});
    {
        // Each run is started in the first yield of the one before: 100 runs in all.
        Scenario s{"nesting 100 deep", {"4", "-3", "2.5", "1.5"}, 900, {}};
        // Depths 1 to 99 add 99 nested runs, and with the first run that makes 100.
        for (int depth = 1; depth < 100; ++depth) NestAt(s.acts, depth);
        all.push_back(s);
    }
    all.push_back({"mode changed in a run",
                   {"2", "-2", "2", "2"},
                   850,
                   {ProblemAt(30, 0.25F, 0.75F), At(60, ActKind::Study), ProblemAt(90, 0.4F, 0.6F)}});
    all.push_back({"scroll bar moved in a run", {"2.5", "-1", "1.5", "2"}, 850, {ScrollAt(40, 990), ScrollAt(120, 300)}});
    all.push_back({"boxes and keys in a run",
                   {"2", "-2", "2", "2"},
                   850,
                   {KeyAt(10, Box::V1, "3.5", 99), KeyAt(20, Box::V2, "-1", 97), BoxAt(30, Box::M1, "5"),
                    KeyAt(40, Box::M2, "0.5", 101)}});
    // This adds to the acts of the "boxes and keys" session that was just pushed, after its four
    // box acts.
    NestAt(all.back().acts, 60);
    all.push_back({"pointer in a run",
                   {"2", "-2", "3", "1"},
                   850,
                   {PressAt(0, kLeftButton, 40, 15), ReleaseAt(0, 120, 15), PressAt(0, kRightButton, 690, 0),
                    ReleaseAt(0, 600, 0), PressAt(20, kLeftButton, 600, 0), ReleaseAt(25, 500, 0)}});
    all.push_back({"problem run with a target bounce", {"2", "0", "2", "2"}, 880, {ProblemAt(0, 0.38F, 0.65F)}});
    all.push_back({"problem run stopped at the wall", {"2", "0", "2", "2"}, 1000, {ProblemAt(0, 0.0F, 0.5F)}});
    all.push_back({"problem run with m1 = -2", {"2", "0", "-2", "2"}, 1000, {ProblemAt(0, 0.0F, 0.5F)}});
    {
        Scenario s{"QUIT inside nested runs", {"2", "-2", "2", "2"}, 850, {}};
        NestAt(s.acts, 30);
        NestAt(s.acts, 60);
        s.acts.push_back(At(90, ActKind::Quit));
        all.push_back(s);
    }
    all.push_back({"both speeds 0 until QUIT", {"0", "0", "2", "2"}, 850, {At(300, ActKind::Quit)}});
    all.push_back({"zero total mass", {"2", "-2", "2", "-2"}, 850, {}});
    all.push_back({"no contact", {"2", "-2", "2", "2"}, 200, {}});
    return all;
}

std::vector<Scenario> SweepScenarios(int count, std::uint32_t seed)
{
    SplitMix random(seed);
    std::vector<Scenario> all;
    // Every session takes its draws from the same generator, so adding or moving a draw changes
    // every session drawn after it.
    for (int i = 0; i < count; ++i) {
        Scenario s;
        s.name = "sweep " + std::to_string(seed) + "/" + std::to_string(i);
        s.boxes = {Tenths(random, -60, 100), Tenths(random, -100, 60), Tenths(random, -30, 80),
                   Tenths(random, -30, 80)};
        s.scroll = static_cast<std::int16_t>(random.Between(0, 1000));
        s.yieldLimit = 3000;
        if (random.Chance(25)) {
            // Values go from 0 to 0.999 in steps of 0.001.
            const float u1 = static_cast<float>(random.Between(0, 999)) / 1000.0F;
            const float u2 = static_cast<float>(random.Between(0, 999)) / 1000.0F;
            s.acts.push_back(ProblemAt(0, u1, u2));
        }
        // Radii and positions with the pointer: presses on the balls at their start.
        for (int press = random.Between(0, 3); press > 0; --press) {
            const bool first = random.Chance(50);
            const int button = random.Chance(70) ? kLeftButton : kRightButton;
            const float x = first ? 40.0F : 690.0F;
            // Only a press on the first ball gets a drawn height; a press on the second ball is
            // always at height 0.
            const float y = first ? static_cast<float>(random.Between(0, 100)) : 0.0F;
            s.acts.push_back(PressAt(0, button, x, y));
            s.acts.push_back(ReleaseAt(0, static_cast<float>(random.Between(0, 730)), y));
        }
        // A nestAt of 0 means no nested run.
        const int nestAt = random.Chance(20) ? random.Between(1, 300) : 0;
        if (nestAt > 0) NestAt(s.acts, nestAt);
        if (random.Chance(10)) {
            // Two draws in two statements: the order in which a call's arguments are evaluated
            // differs between compilers (g++ and clang take them in opposite orders). The value
            // first, the yield second, as the kept sweeps were drawn.
            const int value = random.Between(0, 1000);
            const int yield = random.Between(1, 200);
            s.acts.push_back(ScrollAt(yield, value));
        }
        // QUIT never in the yield of a RUN: there the two would race.
        if (random.Chance(5)) {
            const int quitAt = random.Between(1, 400);
            // The earliest quitAt is 1, so it can only equal nestAt when there is a nested run.
            // For example, nestAt 120 and quitAt 120 move QUIT to yield 121.
            s.acts.push_back(At(quitAt == nestAt ? quitAt + 1 : quitAt, ActKind::Quit));
        }
        all.push_back(s);
    }
    return all;
}
