// Prints the traces of the scripted sessions: trace_runs [--calls | --digest] [--sweep COUNT SEED].
// Without --sweep, the hand-made sessions; --calls writes every drawing call in full, --digest
// one line per session with a hash of its whole trace.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "commands/ProblemModeCommand.h"
#include "commands/ResetScene.h"
#include "commands/RunDriver.h"
#include "drawing/DrawingArea.h"
#include "scene/Scene.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/doubles/ScriptedFrontEnd.h"
#include "tests/doubles/ScriptedToolkit.h"
#include "tests/doubles/ScriptedUniform.h"
#include "tests/trace/TraceRecorder.h"
#include "tests/trace/TraceScenarios.h"

namespace {

// RUN comes last among the acts of one yield, so that what else the user does there comes
// before the run it starts.
std::vector<Act> InOrder(std::vector<Act> acts)
{
    // Sorts by the pair (atYield, is RUN), where false sorts before true; e.g. [RUN@2, Key@2,
    // Box@1] becomes [Box@1, Key@2, RUN@2]. Being stable, it keeps the script's own order among
    // acts with equal keys.
    std::stable_sort(acts.begin(), acts.end(), [](const Act& a, const Act& b) {
        const auto key = [](const Act& act) { return std::make_pair(act.atYield, act.kind == ActKind::Run); };
        return key(a) < key(b);
    });
    return acts;
}

// Each session gets a fresh scene, toolkit, drawing area and random source, so nothing carries
// over between sessions. Later acts are played from inside the runs' yields.
void Play(const Scenario& scenario, bool fullCalls, std::ostream& out)
{
    Scene scene;
    ScriptedToolkit kit;
    RecordingArea area;
    ScriptedUniform random;
    // The recorder keeps references to the scene, kit and area, and sees their state only when
    // Begin, Changes or Note is called.
    TraceRecorder trace(out, scene, kit, area, fullCalls);
    const std::vector<Act> acts = InOrder(scenario.acts);
    kit.boxText = scenario.boxes;
    kit.scrollValue = scenario.scroll;
    ScriptedFrontEnd front(scene, kit, area);
    // The front end's own limit is set out of reach so that the onYield check against
    // scenario.yieldLimit decides when the session stops.
    front.yieldLimit = 1 << 30;  // the session's own limit ends it
    scene.xMax = kAreaWidth;
    scene.yMax = kAreaHalfHeight;
    ResetScene(scene, kit, area);
    // Called after the reset, so the first full snapshot shows the reset state.
    trace.Begin(scenario.name);

    front.onRunEnded = [&](RunEnd) {
        trace.Changes();
        // Uses the same RunsInProgress() + 1 formula as the "run" note.
        trace.Note("return " + std::to_string(front.driver.RunsInProgress() + 1));
    };
    const auto run = [&] {
        const int depth = front.driver.RunsInProgress();
        // Ignores RUN when its button is disabled or 100 runs are already nested; runs can start
        // inside another run's yield, so without the cap nesting could go on without bound.
        if (!kit.buttonEnabled[Button::Run] || depth >= 100) return;
        trace.Note("run " + std::to_string(depth + 1));
        front.Run();
    };
    const auto act = [&](const Act& a) {
        trace.NoteAct(a);
        switch (a.kind) {
        case ActKind::Reset: ResetCommand(scene, kit, area); break;
        // Returns instead of breaking, so no Changes follows here; what the run changed is
        // recorded by onYield and onRunEnded.
        case ActKind::Run: run(); return;
        case ActKind::Quit: front.Quit(); break;
        case ActKind::Study: StudyModeCommand(scene, kit, area); break;
        case ActKind::Problem:
            // Queues the act's x and y in the uniform source so that ProblemModeCommand draws
            // exactly those values.
            random.Script({a.x, a.y});
            ProblemModeCommand(scene, kit, area, random);
            break;
        case ActKind::Scroll:
            kit.scrollValue = static_cast<std::int16_t>(a.number);
            ScrollChange(scene, kit, area);
            break;
        case ActKind::Key:
            // The box text after the keystroke is stored before KeyboardRule runs. `at` throws if
            // the act's box number is out of range.
            kit.boxText.at(static_cast<std::size_t>(a.number)) = a.text;
            KeyboardRule(scene, kit, area, kBoxes.at(static_cast<std::size_t>(a.number)), a.code);
            break;
        // Only sets the text; no rule runs for this act.
        case ActKind::Box: kit.boxText.at(static_cast<std::size_t>(a.number)) = a.text; break;
        case ActKind::Press: PointerPress(scene, kit, area, a.number, a.x, a.y); break;
        case ActKind::Release: PointerRelease(scene, kit, area, a.x); break;
        }
        trace.Changes();
    };
    front.onYield = [&](int n) {
        trace.Changes();
        trace.Note("yield " + std::to_string(n) + " depth " + std::to_string(front.driver.RunsInProgress()));
        // At or past the scenario's limit, the session quits without playing the acts scheduled
        // for this yield.
        if (n >= scenario.yieldLimit) {
            trace.Note("limit");
            front.Quit();
            return;
        }
        for (const Act& a : acts) {
            if (a.atYield == n) act(a);
        }
    };
    // Acts at yield 0 play before any run starts.
    for (const Act& a : acts) {
        if (a.atYield == 0) act(a);
    }
    // The first run goes through act, so it is noted like a scripted RUN and obeys the same button
    // and depth check.
    act(Act{0, ActKind::Run, 0, 0, 0, 0, {}});
    trace.Note("end");
}

}  // namespace

int main(int argc, char** argv)
{
    bool fullCalls = false;
    bool digest = false;
    std::vector<Scenario> scenarios;
    bool swept = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--calls") == 0) {
            fullCalls = true;
        } else if (std::strcmp(argv[i], "--digest") == 0) {
            digest = true;
        } else if (std::strcmp(argv[i], "--sweep") == 0 && i + 2 < argc) {
            const int count = std::atoi(argv[i + 1]);
            const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 2], nullptr, 10));
            const std::vector<Scenario> sweep = SweepScenarios(count, seed);
            scenarios.insert(scenarios.end(), sweep.begin(), sweep.end());
            swept = true;
            i += 2;
        } else {
            std::cerr << "usage: trace_runs [--calls | --digest] [--sweep COUNT SEED]\n";
            return 2;
        }
    }
    // The hand-made sessions are played only when no sweep was asked for.
    if (!swept) scenarios = HandScenarios();
    for (const Scenario& scenario : scenarios) {
        if (!digest) {
            Play(scenario, fullCalls, std::cout);
            continue;
        }
        std::ostringstream text;
        // The digest always hashes the short trace, so --calls doesn't change the hash; the output
        // line is 16 hex digits and the session name.
        Play(scenario, false, text);
        std::cout << TraceDigest(text.str()) << ' ' << scenario.name << '\n';
    }
    return 0;
}
