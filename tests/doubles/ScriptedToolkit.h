#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commands/Toolkit.h"
#include "scene/Texts.h"

// A toolkit without a window. It holds the controls' state as the main window has it at
// start and records what the core does to them.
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

    std::string BoxText(Box box) const override { return boxText.at(BoxIndex(box)); }
    void SetBoxText(Box box, const std::string& text) override { boxText.at(BoxIndex(box)) = text; }
    void EnableBox(Box box, bool enabled) override { boxEnabled.at(BoxIndex(box)) = enabled; }
    void EnableButton(Button button, bool enabled) override { buttonEnabled[button] = enabled; }
    void FocusButton(Button button) override { focus = button; }
    std::int16_t ScrollMax() const override { return scrollMax; }
    std::int16_t ScrollValue() const override { return scrollValue; }
    void SetCaption(const std::string& text) override { caption = text; }
    const Texts& CurrentTexts() const override
    {
        if (texts != nullptr) return *texts;
        english_ = SourceTexts(separator);
        return english_;
    }

private:
    mutable SourceTexts english_;
};
