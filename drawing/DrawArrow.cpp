#include "drawing/DrawArrow.h"

// Placeholder until the arrow is written.
void DrawArrow(DrawingArea&, double, double, double, double, double, Rgb) {}
