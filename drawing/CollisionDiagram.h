#pragma once

#include "drawing/ScenePoint.h"

struct Scene;
class DrawingArea;

// The diagram centre C: the midpoint between the two centres at the collision, each
// coordinate in single precision.
ScenePoint DiagramCentre(const Scene& scene);

// The vector diagram of the collision at C: the normal and tangent axes, both velocities
// before and after, their components and the projection lines. Expects line width 1 and a
// solid line on entry and leaves them so. Returns C. Throws DrawFailed when a value fails.
ScenePoint DrawCollisionDiagram(const Scene& scene, DrawingArea& area);
