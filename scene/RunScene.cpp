#include "scene/RunScene.h"

// Placeholder until the run loop is written.
void RunScene(Scene&, Toolkit&, DrawingArea&) {}
