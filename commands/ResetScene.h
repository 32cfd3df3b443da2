#pragma once

#include <cstdint>

struct Scene;
class Toolkit;
class DrawingArea;

// Puts both balls at their start for the current mode, reads the four input boxes and the
// scroll bar afresh, shows and hides the labels, and redraws.
void ResetScene(Scene& scene, Toolkit& kit, DrawingArea& area);

// Takes the impact parameter from the scroll bar's maximum and value, and redraws.
void SetImpact(Scene& scene, Toolkit& kit, DrawingArea& area, std::int16_t maximum, std::int16_t value);
