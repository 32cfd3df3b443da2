#pragma once

struct Scene;
class Toolkit;
class DrawingArea;

// The RUN command: sets a run up, then steps the scene in passes of dt = 0.01 s until a
// ball passes a bound (or, in problem mode, the wall stop), and ends a study run with the
// results report. Re-entrant: a run can start inside another run's yield.
void RunScene(Scene& scene, Toolkit& kit, DrawingArea& area);
