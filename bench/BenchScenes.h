#pragma once

#include "scene/Scene.h"

// The busiest picture of each kind, as the program reaches it from its start values through
// the core: every line, arrow and label that such a picture can hold.

// Study mode before the collision, not running: track lines, balls, velocity arrows and the
// distance and radius labels.
Scene StudyBeforeTheCollision();

// Study mode in the pass of the collision: balls and the whole collision diagram.
Scene StudyWithTheDiagram();

// Problem mode after the command: track lines, balls, the arc with its hole, the target and
// the spokes.
Scene ProblemMode();
