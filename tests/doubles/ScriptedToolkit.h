#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commands/Toolkit.h"
#include "scene/Texts.h"

// A toolkit without a window. It holds the controls' state as the main window has it at
// start, records what the core does to them, and lets a test act inside the yield: the
// hook receives the number of the yield (1 for the first) and may press RESET, start a
// second run, change a box or the scroll bar, or end the program.
class ScriptedToolkit : public Toolkit {
public:
    std::array<std::string, 4> boxText{"2", "-2", "2", "2"};
    std::array<bool, 4> boxEnabled{true, true, true, true};
    std::map<Button, bool> buttonEnabled{{Button::Quit, true}, {Button::Run, true}, {Button::Reset, true}};
    std::optional<Button> focus;
    std::int16_t scrollMax = 1000;
    std::int16_t scrollValue = 850;
    std::string caption = "ELASTIC COLLISION";
    std::string separator = ".";   // of the English texts
    const Texts* texts = nullptr;  // a test's own texts in place of the English ones
    bool ending = false;

    int yields = 0;                    // yields so far
    int yieldLimit = 100000;           // a run still going after this many yields ends the program
    std::function<void(int)> onYield;  // acts inside the yield

    std::string BoxText(Box box) const override { return boxText.at(BoxIndex(box)); }
    void SetBoxText(Box box, const std::string& text) override { boxText.at(BoxIndex(box)) = text; }
    void EnableBox(Box box, bool enabled) override { boxEnabled.at(BoxIndex(box)) = enabled; }
    void EnableButton(Button button, bool enabled) override { buttonEnabled[button] = enabled; }
    void FocusButton(Button button) override { focus = button; }
    std::int16_t ScrollMax() const override { return scrollMax; }
    std::int16_t ScrollValue() const override { return scrollValue; }
    void SetCaption(const std::string& text) override { caption = text; }
    void Yield() override
    {
        ++yields;
        if (yields >= yieldLimit) ending = true;  // keeps a test of an endless run finite
        if (onYield) onYield(yields);
    }
    bool Ending() const override { return ending; }
    const Texts& CurrentTexts() const override
    {
        if (texts != nullptr) return *texts;
        english_ = SourceTexts(separator);
        return english_;
    }

private:
    mutable SourceTexts english_;
};
