#pragma once

#include "scene/Failure.h"

// Thrown inside a redraw when a value handed to the drawing area fails (the failure rule,
// scene/Failure.h); the redraw ends there and the picture keeps what was drawn so far.
struct DrawFailed {};

// The single-precision value of v for the drawing area, or DrawFailed.
inline float Need(Num v)
{
    if (!FitsSingle(v)) throw DrawFailed{};
    return static_cast<float>(v.Value());
}

// The double value of a computed number for a drawing call; DrawFailed when it failed.
inline double NeedValue(Num v)
{
    if (!v.HasValue()) throw DrawFailed{};
    return v.Value();
}
