#include "problem/ProblemSetup.h"

// Placeholder until the problem set-up is written.
void ClockUniformSource::SeedFromClock() {}
float ClockUniformSource::Next() { return 0.0F; }
void ProblemModeCommand(Scene&, Toolkit&, DrawingArea&, UniformSource&) {}
