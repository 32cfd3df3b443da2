/*
 * Carries the core's toolkit calls to the page's elements through the page.js functions declared
 * here, while keeping the four boxes' texts and the scroll value on this side. SetBoxText both
 * stores a text and sends it to the page; TakeBoxText, fed by the page's events, only stores it,
 * so a text the user typed is not written back. Reads answer from these stored copies without
 * asking the page.
 */
#include "web/PageToolkit.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

// The page's side of each operation (page.js keeps the elements).
EM_JS(void, page_set_box_text, (int box, const char* text), { Module.page.setBoxText(box, UTF8ToString(text)); });
EM_JS(void, page_enable_box, (int box, int enabled), { Module.page.enableBox(box, !!enabled); });
EM_JS(void, page_enable_button, (int button, int enabled), { Module.page.enableButton(button, !!enabled); });
EM_JS(void, page_focus_button, (int button), { Module.page.focusButton(button); });
EM_JS(void, page_set_caption, (const char* caption), { Module.page.setCaption(UTF8ToString(caption)); });

namespace {

constexpr std::int16_t kScrollMaximum = 1000;

int ButtonIndex(Button button) { return static_cast<int>(button); }

}  // namespace

// The boxes' starting texts, by box index, until the page's own texts or events replace them.
PageToolkit::PageToolkit() : boxes_{"2", "-2", "2", "2"} {}

std::string PageToolkit::BoxText(Box box) const { return boxes_[BoxIndex(box)]; }

void PageToolkit::SetBoxText(Box box, const std::string& text)
{
    boxes_[BoxIndex(box)] = text;
    page_set_box_text(static_cast<int>(BoxIndex(box)), text.c_str());
}

void PageToolkit::EnableBox(Box box, bool enabled) { page_enable_box(static_cast<int>(BoxIndex(box)), enabled); }

void PageToolkit::EnableButton(Button button, bool enabled) { page_enable_button(ButtonIndex(button), enabled); }

void PageToolkit::FocusButton(Button button) { page_focus_button(ButtonIndex(button)); }

std::int16_t PageToolkit::ScrollMax() const { return kScrollMaximum; }

std::int16_t PageToolkit::ScrollValue() const { return scrollValue_; }

void PageToolkit::SetCaption(const std::string& caption) { page_set_caption(caption.c_str()); }

void PageToolkit::TakeBoxText(Box box, std::string text) { boxes_[BoxIndex(box)] = std::move(text); }

void PageToolkit::TakeScrollValue(int value)
{
    // Clamped to 0..kScrollMaximum before narrowing to int16: 5000 becomes 1000 and -3 becomes 0,
    // so ScrollValue stays within ScrollMax.
    scrollValue_ = static_cast<std::int16_t>(std::clamp(value, 0, static_cast<int>(kScrollMaximum)));
}

void PageToolkit::SetLanguage(const Catalogue* catalogue, const NumberStyle& locale)
{
    texts_ = CatalogueTexts(catalogue, locale);
}
