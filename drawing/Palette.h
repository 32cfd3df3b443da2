#pragma once

#include "drawing/DrawingArea.h"

// The colours of the scene drawing.
inline constexpr Rgb kTrackColour{180, 255, 180};
inline constexpr Rgb kBall1Fill{255, 0, 0};
inline constexpr Rgb kBall2Fill{0, 255, 255};
// Ball 1's velocity arrow and every arrow of ball 1 in the collision diagram; ball 2's
// velocity arrow as a keypad digit draws it.
inline constexpr Rgb kMagenta{255, 0, 255};
// Ball 2's velocity arrow and every arrow of ball 2 in the collision diagram; ball 1's
// velocity arrow as a keypad digit draws it.
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGrey{200, 200, 200};  // diagram axes, projection lines, spokes
inline constexpr Rgb kBlack{0, 0, 0};       // arc of problem mode, outline of the target
inline constexpr Rgb kYellow{255, 255, 0};  // fill of the target

// A keypad digit in an input box draws both velocity arrows over the scene in each other's
// colours: ball 1's in blue, ball 2's in magenta.
inline constexpr Rgb kBall1KeypadArrow = kBlue;
inline constexpr Rgb kBall2KeypadArrow = kMagenta;
