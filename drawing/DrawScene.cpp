#include "drawing/DrawScene.h"

#include "drawing/DrawingArea.h"

// Placeholder until the scene drawing is written: it only clears.
void DrawScene(const Scene&, const Toolkit&, DrawingArea& area) { area.Clear(); }
