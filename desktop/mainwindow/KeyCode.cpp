#include "desktop/mainwindow/KeyCode.h"

namespace {

// The code of the key left of 1 on a US keyboard (grave accent), which Qt numbers 96.
constexpr int kGraveAccentCode = 192;
// A key that has no code of its own here.
constexpr int kNoCode = 0;

bool IsKeypadDigit(int qtKey, Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::KeypadModifier) && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
}

}  // namespace

int KeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (IsKeypadDigit(qtKey, modifiers)) return kKeypadZeroCode + (qtKey - Qt::Key_0);
    // Qt's own numbers for other keys keep their meaning, except those that would read
    // as keypad digits.
    if (qtKey == Qt::Key_QuoteLeft) return kGraveAccentCode;
    if (qtKey >= kKeypadZeroCode && qtKey <= kKeypadNineCode) return kNoCode;
    return qtKey;
}
