/*
 * Keeps the drawing of the web build as a list of strokes, and the area's labels as state that is
 * mirrored to the page. Each stroke is a row of floats: its kind, five coordinates, its colour,
 * line width, a dotted flag and a fill colour. Every change to the list goes through Changed,
 * which raises the header's version and sets its count and pointer again. The label setters find a
 * label's slot by its group and index, compare the new value with the stored one, and call the
 * page only when the value differs. ShowLabels sends every label, changed or not.
 */
#include "web/CanvasArea.h"

#include <emscripten.h>

#include <cmath>

// The page places a label (by its number: scene captions 0 to 4, result lines 5 to 16, axis
// captions 17 and 18) at left and top in scene units, shows or hides it, and sets its text.
EM_JS(void, page_place_label, (int label, float left, float top), { Module.page.placeLabel(label, left, top); });
EM_JS(void, page_show_label, (int label, int visible), { Module.page.showLabel(label, !!visible); });
EM_JS(void, page_label_text, (int label, const char* text), { Module.page.labelText(label, UTF8ToString(text)); });

namespace {

// The labels' sizes in scene units: the drawing area is 730 x 470 device-independent
// pixels for its 730 x 470 scene units, and the labels are laid out in pixels (15 twips each).
constexpr float kTwipsPerUnit = 15;

struct LabelLayout {
    float leftTwips;
    float topTwips;
    float widthTwips;
    float heightTwips;
    bool visible;
};

// Label1(0..4), Label3(0..11), Label4(0..1), as laid out in the area (twips from its
// top-left corner).
constexpr LabelLayout kLayout[] = {
    {5160, 120, 1095, 255, true},  {0, 0, 1095, 255, true},   {0, 0, 1095, 255, true},
    {0, 0, 1095, 255, true},       {0, 0, 1095, 255, true},   {120, 120, 2535, 255, false},
    {0, 0, 2535, 255, false},      {0, 0, 2535, 255, false},  {0, 0, 2535, 255, false},
    {0, 0, 2535, 255, false},      {0, 0, 2535, 255, false},  {0, 0, 2535, 255, false},
    {0, 0, 2535, 255, false},      {0, 0, 2535, 255, false},  {0, 0, 2535, 255, false},
    {0, 0, 2535, 255, false},      {0, 0, 2535, 255, false},  {8040, 240, 1515, 255, false},
    {8040, 720, 1275, 255, false},
};

// The label's number, or -1 for none.
int Number(LabelId label)
{
    int first = 0;
    int count = kSceneCaptionCount;
    if (label.group == LabelGroup::ResultLine) {
        first = kSceneCaptionCount;
        count = kResultLineCount;
    } else if (label.group == LabelGroup::AxisCaption) {
        first = kSceneCaptionCount + kResultLineCount;
        count = kAxisCaptionCount;
    }
    // Groups other than ResultLine and AxisCaption use the scene caption range. For example,
    // ResultLine index 3 gives 5 + 3 = 8. An index outside its group's count gives -1.
    return label.index >= 0 && label.index < count ? first + label.index : -1;
}

float Packed(Rgb colour)
{
    auto channel = [](int c) { return c < 0 ? 0 : (c > 255 ? 255 : c); };
    // Each channel is first clamped to 0..255, so the largest sum is below 2^24 and a float holds
    // it exactly. For example, Rgb{300, -5, 10} gives 255*65536 + 0 + 10 = 16711690.
    return static_cast<float>(channel(colour.r) * 65536 + channel(colour.g) * 256 + channel(colour.b));
}

}  // namespace

CanvasArea::CanvasArea()
{
    // Relies on labels_ having no more entries than kLayout, whose 19 rows match label numbers 0
    // to 18.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const LabelLayout& layout = kLayout[i];
        labels_[i].left = layout.leftTwips / kTwipsPerUnit;
        // For label 0, left is 5160 / 15 = 344 units, and top is kAreaHalfHeight minus 120 / 15 =
        // 8 units.
        labels_[i].top = static_cast<float>(kAreaHalfHeight) - layout.topTwips / kTwipsPerUnit;
        labels_[i].visible = layout.visible;
    }
    Changed();
}

void CanvasArea::ShowLabels(const Texts& texts)
{
    // The two axis captions are filled from the texts before the loop below sends every label's
    // text, place and visibility to the page.
    labels_[static_cast<std::size_t>(Number({LabelGroup::AxisCaption, 0}))].caption = texts.Line(TextId::NormalAxis);
    labels_[static_cast<std::size_t>(Number({LabelGroup::AxisCaption, 1}))].caption = texts.Line(TextId::TangentAxis);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const int number = static_cast<int>(i);
        page_label_text(number, labels_[i].caption.c_str());
        page_place_label(number, labels_[i].left, labels_[i].top);
        page_show_label(number, labels_[i].visible);
    }
}

void CanvasArea::Changed()
{
    ++header_.version;
    // The count and pointer are set again on every change, because push_back or clear can move or
    // resize the vector's storage.
    header_.count = static_cast<std::uint32_t>(strokes_.size());
    header_.strokes = strokes_.data();
}

void CanvasArea::Clear()
{
    strokes_.clear();
    Changed();
}

void CanvasArea::Add(Kind kind, std::array<float, 5> at, Rgb colour, bool filled)
{
    for (float value : at) {
        // what cannot be drawn is not drawn
        if (!std::isfinite(value)) return;
    }
    strokes_.push_back({static_cast<float>(kind), at, Packed(colour), static_cast<float>(lineWidth_),
                        lineStyle_ == LineStyle::Dotted ? 1.0F : 0.0F, filled ? Packed(fillColour_) : -1.0F});
    Changed();
}

void CanvasArea::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    Add(Kind::Line, {x1, y1, x2, y2, 0}, colour, false);
}

void CanvasArea::Circle(float x, float y, float radius, std::optional<Rgb> outline)
{
    // Written as a negated test so that a NaN radius is rejected as well as a negative one.
    if (!(radius >= 0)) return;
    Add(Kind::Circle, {x, y, radius, 0, 0}, outline.value_or(Rgb{0, 0, 0}), fillStyle_ == FillStyle::Solid);
}

void CanvasArea::Arc(float x, float y, float radius, float startAngle, float endAngle, Rgb colour)
{
    if (!(radius >= 0)) return;
    Add(Kind::Arc, {x, y, radius, startAngle, endAngle}, colour, false);
}

void CanvasArea::SetFillColour(Rgb colour) { fillColour_ = colour; }

void CanvasArea::SetFillStyle(FillStyle style) { fillStyle_ = style; }

// The width is clamped, so 0 becomes 1 and 250 becomes 100.
void CanvasArea::SetLineWidth(int pixels) { lineWidth_ = pixels < 1 ? 1 : (pixels > 100 ? 100 : pixels); }

void CanvasArea::SetLineStyle(LineStyle style) { lineStyle_ = style; }

CanvasArea::LabelState& CanvasArea::State(LabelId label)
{
    // Unknown labels all share this one slot, so the setters can write without checking the label.
    // Place and the page calls still skip those labels because their number is -1.
    static LabelState nowhere;
    const int number = Number(label);
    return number < 0 ? nowhere : labels_[static_cast<std::size_t>(number)];
}

const CanvasArea::LabelState* CanvasArea::Find(LabelId label) const
{
    const int number = Number(label);
    return number < 0 ? nullptr : &labels_[static_cast<std::size_t>(number)];
}

float CanvasArea::LabelWidth(LabelId label) const
{
    const int number = Number(label);
    // A label's width in units is its layout width divided by 15; for example, 1095 twips give 73
    // units.
    return number < 0 ? 0 : kLayout[number].widthTwips / kTwipsPerUnit;
}

float CanvasArea::LabelHeight(LabelId label) const
{
    const int number = Number(label);
    return number < 0 ? 0 : kLayout[number].heightTwips / kTwipsPerUnit;
}

void CanvasArea::Place(LabelId label)
{
    const int number = Number(label);
    if (number < 0) return;
    const LabelState& state = labels_[static_cast<std::size_t>(number)];
    page_place_label(number, state.left, state.top);
}

void CanvasArea::SetLabelTop(LabelId label, float top)
{
    // a place that is not a number leaves the label where it is
    if (!std::isfinite(top) || State(label).top == top) return;
    State(label).top = top;
    Place(label);
}

void CanvasArea::SetLabelLeft(LabelId label, float left)
{
    if (!std::isfinite(left) || State(label).left == left) return;
    State(label).left = left;
    Place(label);
}

void CanvasArea::MoveLabel(LabelId label, float left, float top)
{
    LabelState& state = State(label);
    // Each coordinate that is not finite keeps its old value, and the page gets a single call for
    // both coordinates.
    const float newLeft = std::isfinite(left) ? left : state.left;
    const float newTop = std::isfinite(top) ? top : state.top;
    if (state.left == newLeft && state.top == newTop) return;
    state.left = newLeft;
    state.top = newTop;
    Place(label);
}

void CanvasArea::SetLabelCaption(LabelId label, const std::string& caption)
{
    const int number = Number(label);
    // An unknown label or an unchanged caption makes no page call.
    if (number < 0 || State(label).caption == caption) return;
    State(label).caption = caption;
    page_label_text(number, caption.c_str());
}

void CanvasArea::ShowLabel(LabelId label, bool visible)
{
    const int number = Number(label);
    // The visibility reaches the page only when it changes.
    if (number < 0 || State(label).visible == visible) return;
    State(label).visible = visible;
    page_show_label(number, visible);
}

std::string CanvasArea::LabelCaption(LabelId label) const
{
    const LabelState* state = Find(label);
    return state == nullptr ? std::string() : state->caption;
}

bool CanvasArea::LabelVisible(LabelId label) const
{
    const LabelState* state = Find(label);
    return state != nullptr && state->visible;
}
