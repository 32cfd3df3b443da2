/*
 * Command entry points with empty bodies: each takes the scene, the toolkit and the drawing area,
 * and leaves all of them as they were.
 */
#include "scene/Commands.h"

// Placeholder until the commands are written.
void ResetCommand(Scene&, Toolkit&, DrawingArea&) {}
void StudyModeCommand(Scene&, Toolkit&, DrawingArea&) {}
void PointerPress(Scene&, Toolkit&, DrawingArea&, int, float, float) {}
void PointerRelease(Scene&, Toolkit&, DrawingArea&, float) {}
void KeyboardRule(Scene&, Toolkit&, DrawingArea&, int, int) {}
void ScrollChange(Scene&, Toolkit&, DrawingArea&) {}
