/*
 * Draws random keys and mouse buttons for the soak test's simulated user from fixed tables, all
 * from the caller's mt19937_64, so a given seed always gives the same sequence. RandomBoxKey
 * weights its choice by a first draw in 0–99 and then makes exactly one more draw in every branch,
 * so each call consumes two values. The scroll and mouse helpers make one draw each into their
 * tables.
 */
#include "tests/soak/UserInputs.h"

#include <array>

namespace {

// The keypad's keys other than its digits.
const std::array<Key, 6> kKeypadOthers{{
    {Qt::Key_Period, Qt::KeypadModifier, QStringLiteral(".")},
    {Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(",")},
    {Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-")},
    {Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+")},
    {Qt::Key_Asterisk, Qt::KeypadModifier, QStringLiteral("*")},
    {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")},
}};

// Editing and control keys, and the keys that make up a number by hand.
const std::array<Key, 18> kEditing{{
    {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")},
    {Qt::Key_Delete, Qt::NoModifier, {}},
    {Qt::Key_Home, Qt::NoModifier, {}},
    {Qt::Key_End, Qt::ShiftModifier, {}},
    {Qt::Key_Left, Qt::NoModifier, {}},
    {Qt::Key_Right, Qt::NoModifier, {}},
    {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
    {Qt::Key_Escape, Qt::NoModifier, {}},
    {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")},
    {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")},
    {Qt::Key_Period, Qt::NoModifier, QStringLiteral(".")},
    {Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-")},
    {Qt::Key_E, Qt::NoModifier, QStringLiteral("e")},
    {Qt::Key_A, Qt::ControlModifier, {}},
    {Qt::Key_Z, Qt::ControlModifier, {}},
    {Qt::Key_X, Qt::ControlModifier, {}},
    {Qt::Key_V, Qt::ControlModifier, {}},
    {Qt::Key_F5, Qt::NoModifier, {}},
}};

// Keys of other scripts, and one that Qt knows no code for.
const std::array<Key, 5> kOther{{
    {Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0x00E9))},
    {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0663))},
    {Qt::Key_unknown, Qt::NoModifier, QStringLiteral(u"\xD83D\xDE00")},
    {Qt::Key_twosuperior, Qt::NoModifier, QString(QChar(0x00B2))},
    {Qt::Key_Up, Qt::AltModifier, {}},
}};

// Keys that RandomScrollKey picks from, each equally likely.
constexpr std::array<Qt::Key, 6> kScrollKeys{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                             Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

// Buttons that RandomMouseButton picks from, each equally likely.
constexpr std::array<Qt::MouseButton, 3> kMouseButtons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

// Returns a value in [0, n) by remainder; n must be nonzero.
std::uint64_t Below(std::mt19937_64& random, std::uint64_t n) { return random() % n; }

template <typename Table>
const typename Table::value_type& AnyOf(std::mt19937_64& random, const Table& table)
{
    // Each entry is equally likely; the table must be non-empty, and every table here is.
    return table[Below(random, table.size())];
}

Key Digit(std::mt19937_64& random, Qt::KeyboardModifiers modifiers)
{
    const int digit = static_cast<int>(Below(random, 10));
    // Relies on Qt's digit key codes being consecutive: digit 7 gives Key_0 + 7, which is Key_7,
    // with text "7".
    return {static_cast<Qt::Key>(Qt::Key_0 + digit), modifiers, QString::number(digit)};
}

}  // namespace

Key RandomBoxKey(std::mt19937_64& random)
{
    // Buckets by pick: 0–34 keypad digit, 35–44 main-row digit, 45–54 other keypad key, 55–79
    // editing key, 80–91 lowercase letter, 92–99 other script; e.g. pick 50 draws from
    // kKeypadOthers.
    const auto pick = Below(random, 100);
    if (pick < 35) return Digit(random, Qt::KeypadModifier);
    if (pick < 45) return Digit(random, Qt::NoModifier);
    if (pick < 55) return AnyOf(random, kKeypadOthers);
    if (pick < 80) return AnyOf(random, kEditing);
    if (pick < 92) {
        // Letter 2 gives Key_A + 2, which is Key_C, with text "c"; the code has no modifier, so no
        // uppercase letters come from here.
        const int letter = static_cast<int>(Below(random, 26));
        return {static_cast<Qt::Key>(Qt::Key_A + letter), Qt::NoModifier, QString(QChar(u'a' + letter))};
    }
    return AnyOf(random, kOther);
}

Qt::Key RandomScrollKey(std::mt19937_64& random) { return AnyOf(random, kScrollKeys); }

Qt::MouseButton RandomMouseButton(std::mt19937_64& random) { return AnyOf(random, kMouseButtons); }
