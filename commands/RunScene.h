#pragma once

#include "scene/Failure.h"

struct Scene;
class Toolkit;
class DrawingArea;

// A run of the RUN command, as a value: its set-up, one pass at a time, and its end. What
// drives the passes (the run driver) decides when each pass comes; these functions only
// step the scene.

// The values that belong to one run rather than to the scene: a run started inside another
// run has its own.
struct RunState {
    bool passThrough = false;  // problem mode: ball 2 predicted to leave through the hole
    Num lastT;                 // tangential speed of the run's last target bounce
};

// What a pass did.
enum class PassOutcome {
    GoingOn,   // the balls moved and the picture is drawn
    BallLeft,  // a centre passed a bound around the drawing area (the pass is not drawn)
    WallStop,  // problem mode: ball 2 met the circle away from the predicted hole
};

// How a run ended.
enum class RunEnd {
    Report,      // a study run: the results report is shown
    ProblemEnd,  // a problem-mode run ended; nothing more is shown
    Quit,        // QUIT or the window closed in the middle of the run
};

// Set-up: RUN disabled and RESET focused, the masses read afresh, the scene labels hidden,
// the velocity components taken from the speeds, dt set, and in problem mode the pass
// prediction.
RunState SetUpRun(Scene& scene, Toolkit& kit, DrawingArea& area);

// One pass of dt = 0.01 s: move both balls, test the bounds, test for contact and collide,
// apply the problem rules, redraw.
PassOutcome RunPass(RunState& run, Scene& scene, Toolkit& kit, DrawingArea& area);

// The end of a run that a pass ended: a study run's results report.
RunEnd EndRun(PassOutcome last, Scene& scene, Toolkit& kit, DrawingArea& area);
