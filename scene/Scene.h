#pragma once

#include <cstdint>

// The whole state of the simulation. One record, owned by the main window, read and
// written directly by every procedure. Lengths are in scene units (10 = 1 cm), speeds in
// scene units per second (an entered cm/s times 40), angles in radians. Fields are single
// precision; arithmetic between two stores is done in double and rounded at the store.
struct Scene {
    std::int16_t xMax = 0;  // width of the drawing area, 730
    std::int16_t yMax = 0;  // half-height of the drawing area, 235
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    float v1 = 0;  // entered speed of ball 1; cm/s after a results report
    float v2 = 0;
    float v1x = 0;
    float v2x = 0;
    float v1y = 0;
    float v2y = 0;
    float v1n = 0;  // collision components; cm/s after a results report
    float v1t = 0;
    float v2n = 0;
    float v2t = 0;
    float v1nAfter = 0;
    float v2nAfter = 0;
    float r1 = 0;
    float r2 = 0;
    float dt = 0;
    float m1 = 0;
    float m2 = 0;
    float hit1X = 0;
    float hit1Y = 0;
    float hit2X = 0;
    float hit2Y = 0;
    float nx = 0;
    float ny = 0;
    float tx = 0;
    float ty = 0;
    float impact = 0;
    bool drag1 = false;
    bool drag2 = false;
    bool collided = false;
    bool running = false;
    bool problemMode = false;
    float arcX = 0;
    float arcY = 0;
    float arcR = 0;
    float arcStart = 0;
    float arcEnd = 0;
    float holeStart = 0;
    float holeEnd = 0;
    float targetR = 0;
    float holeX = 0;
    float holeY = 0;
    float targetX = 0;
    float targetY = 0;
    bool reported = false;  // a results report has turned this collision's components into cm/s
    // The collision step computed this collision's frame and components before it
    // (componentsComputed) and its normal components after it (exchangeComputed); where a
    // computation failed, its field holds a value from before.
    bool componentsComputed = false;
    bool exchangeComputed = false;
};

// Everywhere the program needs pi it uses this value.
inline constexpr double kPi = 3.14159;
