#pragma once

#include <string>

struct Scene;

// What must hold of the scene whatever the user did: every single-precision field finite,
// the impact parameter between 0 and 100 (the scroll bar's range over 10), the radii whole
// and not negative, the extents of the drawing area unchanged. Returns the first thing that
// does not hold, or an empty text.
std::string BrokenInvariant(const Scene& scene);
