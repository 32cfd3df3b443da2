#pragma once

#include <cstdint>

// The scales of the scene. Lengths are in scene units, 10 to the centimetre; speeds in scene
// units per second, so that an entered speed of 1 cm/s is 40 scene units per second. A run
// moves in passes of 0.01 s of simulated time.

// Scene units in a centimetre.
inline constexpr double kSceneUnitsPerCm = 10;
// Scene units per second for an entered speed of 1 cm/s.
inline constexpr double kSceneSpeedPerCmPerS = 40;
// The simulated time of one pass of a run, in seconds (the scene's dt).
inline constexpr float kPassSeconds = 0.01F;

// The drawing area's extent in scene units: x from 0 to its width, y from minus to plus its
// half-height (the scene's xMax and yMax).
inline constexpr std::int16_t kAreaWidth = 730;
inline constexpr std::int16_t kAreaHalfHeight = 235;

// Where a reset puts the balls. Ball 1 starts at x = 40 in both modes. In study mode ball 2
// starts at x = 690 and both balls have radius 20; in problem mode ball 2 rests in the middle
// of the area (half of xMax) and both have radius 10.
inline constexpr float kBall1StartX = 40;
inline constexpr float kStudyBall2StartX = 690;
inline constexpr float kStudyRadius = 20;
inline constexpr float kProblemRadius = 10;

// A run ends when a ball's centre passes a bound around the drawing area: left of x = -50, or
// beyond 1.5 times the area's extent to the right, above or below.
inline constexpr double kLeftBound = -50;
inline constexpr double kOuterBoundPerExtent = 1.5;
