#pragma once

#include <string>

struct Scene;
class DrawingArea;

// Clears the drawing area and draws the whole scene afresh from the record: track lines,
// balls, then the velocity arrows, the collision diagram or the problem-mode arc, and the
// labels, whose numbers show the given decimal separator. A failure ends the redraw early;
// line width 1, solid line and solid fill are left behind on every path.
void DrawScene(const Scene& scene, const std::string& separator, DrawingArea& area);
