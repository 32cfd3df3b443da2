#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/DrawingArea.h"
#include "scene/Texts.h"

// The drawing area on the page: the strokes of the picture since the last Clear, kept here
// in scene units for the page to paint on its canvas, in device pixels, once each animation
// frame in which the picture changed. The labels inside the area are elements of the page
// above the canvas, placed in scene units.
class CanvasArea final : public DrawingArea {
public:
    // One stroke: what it is, where, and with which pen and fill.
    enum class Kind : std::int32_t { Line = 1, Circle = 2, Arc = 3 };
    struct Stroke {
        float kind;
        std::array<float, 5> at;  // line x1 y1 x2 y2; circle x y r; arc x y r start end
        float colour;             // outline, 0xRRGGBB
        float width;              // device-independent pixels
        float dotted;             // 1 or 0
        float fill;               // 0xRRGGBB, or -1 for none
    };
    // Where the page finds the picture: a count that grows with every change, the strokes.
    struct Picture {
        std::uint32_t version;
        std::uint32_t count;
        const Stroke* strokes;
    };

    CanvasArea();

    const Picture* PictureForPage() const { return &header_; }
    // Gives the page every label's text, place and visibility (once, at the start); the
    // captions of the diagram's axes in the language of the texts.
    void ShowLabels(const Texts& texts);

    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void Circle(float x, float y, float radius, std::optional<Rgb> outline) override;
    void Arc(float x, float y, float radius, float startAngle, float endAngle, Rgb colour) override;
    void SetFillColour(Rgb colour) override;
    void SetFillStyle(FillStyle style) override;
    void SetLineWidth(int pixels) override;
    void SetLineStyle(LineStyle style) override;

    float LabelWidth(LabelId label) const override;
    float LabelHeight(LabelId label) const override;
    void SetLabelTop(LabelId label, float top) override;
    void SetLabelLeft(LabelId label, float left) override;
    void MoveLabel(LabelId label, float left, float top) override;
    void SetLabelCaption(LabelId label, const std::string& caption) override;
    void ShowLabel(LabelId label, bool visible) override;

    // What a label shows, as the page shows it.
    std::string LabelCaption(LabelId label) const;
    bool LabelVisible(LabelId label) const;

private:
    struct LabelState {
        float left = 0;
        float top = 0;
        std::string caption;
        bool visible = false;
    };
    LabelState& State(LabelId label);
    const LabelState* Find(LabelId label) const;
    void Add(Kind kind, std::array<float, 5> at, Rgb colour, bool filled);
    void Changed();
    void Place(LabelId label);

    std::vector<Stroke> strokes_;
    Picture header_{};
    int lineWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    FillStyle fillStyle_ = FillStyle::Solid;
    Rgb fillColour_{255, 255, 0};
    std::array<LabelState, kSceneCaptionCount + kResultLineCount + kAxisCaptionCount> labels_;
};
