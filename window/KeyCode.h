#pragma once

#include <Qt>

// The code a key release in an input box reports to the keyboard rule. The digits 0 to 9
// of the numeric keypad are 96 to 105, and no other key gives a code in that range.
inline constexpr int kKeypadZeroCode = 96;
inline constexpr int kKeypadNineCode = 105;

int KeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
