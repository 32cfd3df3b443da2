#include "scene/ResetScene.h"

// Placeholder until the reset is written.
void ResetScene(Scene&, Toolkit&, DrawingArea&) {}
void SetImpact(Scene&, Toolkit&, DrawingArea&, std::int16_t, std::int16_t) {}
