#pragma once

#include <string>

struct Scene;
class DrawingArea;
class Texts;

// Clears the drawing area and draws the whole scene afresh from the record: track lines,
// balls, then the velocity arrows, the collision diagram or the problem-mode arc, and the
// labels, whose captions are the texts' lines in their number style. A failure ends the
// redraw early; line width 1, solid line and solid fill are left behind on every path.
void DrawScene(const Scene& scene, const Texts& texts, DrawingArea& area);
// The same with the English texts and the given decimal separator.
void DrawScene(const Scene& scene, const std::string& separator, DrawingArea& area);
