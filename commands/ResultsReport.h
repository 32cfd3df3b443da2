#pragma once

struct Scene;
class Toolkit;
class DrawingArea;

// The results report at the end of a study run: converts the collision components to cm/s
// in the record, and shows the twelve result lines and the two axis captions.
void ResultsReport(Scene& scene, Toolkit& kit, DrawingArea& area);
