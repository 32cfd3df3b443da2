#pragma once

#include "scene/Failure.h"

struct Scene;
class Toolkit;
class DrawingArea;

// The angle in degrees whose cosine is cosalpha. Fails (no value) when cosalpha is 0, has
// no value, or its magnitude exceeds 1.
Num Acos(Num cosalpha);

// The results report at the end of a study run: converts the collision components to cm/s
// in the record, and writes the twelve result lines.
void ResultsReport(Scene& scene, Toolkit& kit, DrawingArea& area);
