#pragma once

#include <Qt>

#include "commands/Toolkit.h"

// The code a key release in an input box reports to the keyboard rule. The digits 0 to 9 of
// the numeric keypad are kKeypadZeroCode to kKeypadNineCode, and no other key gives a code
// in that range.
int KeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
