#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Scripted sessions of the program for the run traces: a set-up, RUN, and what the user does
// at given yields of the runs (RESET, RUN again, QUIT, a box, the scroll bar, the pointer, the
// mode commands). The same sessions run in every build of the trace program, so that their
// traces can be compared line by line.

enum class ActKind {
    Reset,    // RESET
    Run,      // RUN, where the button is enabled
    Quit,     // QUIT
    Study,    // "Studying the Collosion"
    Problem,  // "The Collision Problem", drawing u1 and u2
    Scroll,   // the scroll bar moved to value
    Key,      // text typed into a box, then a key with the given code released there
    Box,      // text typed into a box, no key rule
    Press,    // pointer button pressed at (x, y)
    Release,  // pointer released at (x, y)
};

struct Act {
    int atYield = 0;  // 0: before the first RUN
    ActKind kind = ActKind::Reset;
    int number = 0;  // Scroll: value; Key, Box: the box's index; Press: the button
    int code = 0;    // Key: the key code
    float x = 0;     // Problem: u1; Press, Release: the pointer
    float y = 0;     // Problem: u2
    std::string text;
};

struct Scenario {
    std::string name;
    std::array<std::string, 4> boxes{"2", "-2", "2", "2"};
    std::int16_t scroll = 850;
    std::vector<Act> acts;
    int yieldLimit = 20000;  // then QUIT, so that a run that never ends is finite
};

// The hand-made sessions: the default run, runs inside runs, QUIT inside them, the mode, the
// scroll bar and the boxes changed inside a run, problem-mode runs.
std::vector<Scenario> HandScenarios();

// count sessions drawn from a seeded generator: speeds, masses, impact, radii, positions,
// problem mode with fixed draws, nested runs.
std::vector<Scenario> SweepScenarios(int count, std::uint32_t seed);
