#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <random>

// The keys and pointer buttons of the soak's user: what a user can press in an input box, on
// the scroll bar and on the drawing area.

// A key as the user may press it in an input box: its code, modifiers and text.
struct Key {
    Qt::Key code;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// A key for an input box: keypad digits most often, then the main row's digits, the keypad's
// other keys, editing and control keys, letters, and keys of other scripts.
Key RandomBoxKey(std::mt19937_64& random);

// A key that moves the scroll bar.
Qt::Key RandomScrollKey(std::mt19937_64& random);

// The left, right or middle button.
Qt::MouseButton RandomMouseButton(std::mt19937_64& random);
