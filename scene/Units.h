#pragma once

// The scales of the scene. Lengths are in scene units, 10 to the centimetre; speeds in scene
// units per second, so that an entered speed of 1 cm/s is 40 scene units per second. A run
// moves in passes of 0.01 s of simulated time.

// Scene units in a centimetre.
inline constexpr double kSceneUnitsPerCm = 10;
// Scene units per second for an entered speed of 1 cm/s.
inline constexpr double kSceneSpeedPerCmPerS = 40;
// The simulated time of one pass of a run, in seconds (the scene's dt).
inline constexpr float kPassSeconds = 0.01F;
