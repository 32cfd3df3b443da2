#include "problem/ProblemRules.h"

// Placeholder until the problem rules are written.
void PredictPass(Scene&, bool&) {}
void TargetBounce(Scene&, Num&) {}
bool WallStop(const Scene&, bool) { return false; }
