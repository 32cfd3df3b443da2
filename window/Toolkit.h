#pragma once

#include <cstdint>
#include <string>

// The push buttons of the main window.
enum class Button {
    Quit,   // Command1
    Run,    // Command2
    Reset,  // Command3
};

// Every operation that the simulation calls on the main window's controls. The Qt
// implementation talks to the real widgets; tests use a scripted double. The labels inside
// the drawing area belong to the drawing-area interface.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // The input boxes Text1(0..3): V1, V2, m1, m2.
    virtual std::string BoxText(int index) const = 0;
    virtual void SetBoxText(int index, const std::string& text) = 0;
    virtual void EnableBox(int index, bool enabled) = 0;

    virtual void EnableButton(Button button, bool enabled) = 0;
    virtual void FocusButton(Button button) = 0;

    // The scroll bar VScroll1.
    virtual std::int16_t ScrollMax() const = 0;
    virtual std::int16_t ScrollValue() const = 0;

    // The main window's caption.
    virtual void SetCaption(const std::string& caption) = 0;

    // Handles every pending window event, each handler to its end, then returns. The Qt
    // implementation also paces the run loop to real time.
    virtual void Yield() = 0;

    // True once the program is ending (QUIT, or the main window closed): every run returns
    // at once when it finds this after its yield.
    virtual bool Ending() const = 0;

    // The decimal separator of the user's locale.
    virtual std::string DecimalSeparator() const = 0;
};
