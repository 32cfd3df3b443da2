#pragma once

#include "commands/Toolkit.h"

struct Scene;
class DrawingArea;

// The commands and input handlers of the main window that act on the scene. The window
// binds its controls to them; QUIT and the information commands live in the window.

// RESET: ResetScene, then RUN enabled.
void ResetCommand(Scene& scene, Toolkit& kit, DrawingArea& area);

// "Studying the Collosion": back to study mode.
void StudyModeCommand(Scene& scene, Toolkit& kit, DrawingArea& area);

// A pointer button pressed on the drawing area: kLeftButton or kRightButton (any other
// matches nothing); x and y in scene units.
void PointerPress(Scene& scene, Toolkit& kit, DrawingArea& area, int button, float x, float y);

// Whether a left press at (x, y), in scene units, would pick a ball up: in study mode,
// strictly inside either ball.
bool BallUnderPointer(const Scene& scene, float x, float y);

// A pointer button released on the drawing area, at x in scene units.
void PointerRelease(Scene& scene, Toolkit& kit, DrawingArea& area, float x);

// A key released in an input box; the keypad digits 0 to 9 are the codes 96 to 105.
void KeyboardRule(Scene& scene, Toolkit& kit, DrawingArea& area, Box box, int keyCode);

// The scroll bar's value changed.
void ScrollChange(Scene& scene, Toolkit& kit, DrawingArea& area);
