#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "commands/Toolkit.h"
#include "scene/CatalogueTexts.h"

// The toolkit on the page's own elements: the input boxes, the buttons, the scroll bar and
// the page's title. The boxes' texts and the scroll bar's value are kept here as the page's
// events bring them, in the order the user made them, so that a handler reads what the
// user had done up to its event.
class PageToolkit final : public Toolkit {
public:
    PageToolkit();

    std::string BoxText(Box box) const override;
    void SetBoxText(Box box, const std::string& text) override;
    void EnableBox(Box box, bool enabled) override;
    void EnableButton(Button button, bool enabled) override;
    void FocusButton(Button button) override;
    std::int16_t ScrollMax() const override;
    std::int16_t ScrollValue() const override;
    void SetCaption(const std::string& caption) override;
    const Texts& CurrentTexts() const override { return texts_; }

    // What the page's events bring.
    void TakeBoxText(Box box, std::string text);
    void TakeScrollValue(int value);
    // The core's texts in the catalogue's language (English where it is null), numbers as
    // the catalogue writes them with the separator of the user's locale where that writes
    // the same digits.
    void SetLanguage(const Catalogue* catalogue, const NumberStyle& locale);

private:
    std::array<std::string, 4> boxes_;
    std::int16_t scrollValue_ = 850;
    CatalogueTexts texts_{nullptr, NumberStyle{}};
};
