#pragma once

struct Scene;

// The one collision of a run, resolved as an elastic collision of two discs in the frame
// of the line of centres. The normal is the contact normal of the ideal approach along the
// horizontal tracks, from impact and the radii alone, not from the centres of this pass.
// Every store follows the failure rule: with m1 + m2 = 0, R = 0 or R < impact the
// assignments that cannot be computed are skipped and their fields keep their values.
void CollisionStep(Scene& scene);
