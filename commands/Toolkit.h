#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Texts;

// The push buttons of the main window.
enum class Button {
    Quit,   // Command1
    Run,    // Command2
    Reset,  // Command3
};

// The input boxes of the main window, Text1(0..3).
enum class Box {
    V1,  // Text1(0): speed of ball 1, cm/s
    V2,  // Text1(1): speed of ball 2, cm/s
    M1,  // Text1(2): mass of ball 1, kg
    M2,  // Text1(3): mass of ball 2, kg
};
inline constexpr std::array<Box, 4> kBoxes{Box::V1, Box::V2, Box::M1, Box::M2};
// The box's index in Text1.
constexpr std::size_t BoxIndex(Box box) { return static_cast<std::size_t>(box); }

// The code that a key released in an input box reports: the digit keys 0 to 9 of the
// numeric keypad are 96 to 105, and no other key has a code in that range.
inline constexpr int kKeypadZeroCode = 96;
inline constexpr int kKeypadNineCode = 105;

// The buttons of a pointer press on the drawing area.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kOtherButton = 0;

// Every operation that the procedures call on the main window's controls. The Qt
// implementation talks to the real widgets; tests use a scripted double. The labels inside
// the drawing area belong to the drawing-area interface.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    virtual std::string BoxText(Box box) const = 0;
    virtual void SetBoxText(Box box, const std::string& text) = 0;
    virtual void EnableBox(Box box, bool enabled) = 0;

    virtual void EnableButton(Button button, bool enabled) = 0;
    virtual void FocusButton(Button button) = 0;

    // The scroll bar VScroll1.
    virtual std::int16_t ScrollMax() const = 0;
    virtual std::int16_t ScrollValue() const = 0;

    // The main window's caption.
    virtual void SetCaption(const std::string& caption) = 0;

    // The texts that the procedures write into captions and labels, in the user's language
    // and number style.
    virtual const Texts& CurrentTexts() const = 0;
};
