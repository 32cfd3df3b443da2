#pragma once

struct Scene;
class Toolkit;
class DrawingArea;

// Clears the drawing area and draws the whole scene afresh from the record: track lines,
// balls, then the velocity arrows, the collision diagram or the problem-mode arc, and the
// labels. A failure ends the redraw early; line width 1, solid line and solid fill are
// left behind on every path.
void DrawScene(const Scene& scene, const Toolkit& kit, DrawingArea& area);
