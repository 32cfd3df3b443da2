#pragma once

#include "drawing/DrawingArea.h"
#include "tests/doubles/RecordingArea.h"

// What the drawing tests look for on the recording area. The colours are written out here
// rather than taken from the program's palette, so that a wrong palette entry fails them.
namespace drawing_test {

using Call = RecordingArea::Call;
using Kind = RecordingArea::Kind;

inline constexpr Rgb kTrack{180, 255, 180};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGrey{200, 200, 200};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};

// Points reach the area in single precision; a few float steps of the values the tests use.
inline constexpr float kTolerance = 1e-3F;

}  // namespace drawing_test
