#pragma once

#include "drawing/DrawingArea.h"

// The captions of the labels in a drawing area, and nothing else: the scene drawing and the
// results report drawn through it write their texts anew (after a change of language) and
// leave the picture and the labels' places and visibility alone. The labels' sizes are read
// from the area.
class SceneCaptions final : public DrawingArea {
public:
    explicit SceneCaptions(DrawingArea& area) : area_(area) {}

    void Clear() override {}
    void Line(float, float, float, float, Rgb) override {}
    void Circle(float, float, float, std::optional<Rgb>) override {}
    void Arc(float, float, float, float, float, Rgb) override {}
    void SetFillColour(Rgb) override {}
    void SetFillStyle(FillStyle) override {}
    void SetLineWidth(int) override {}
    void SetLineStyle(LineStyle) override {}

    float LabelWidth(LabelId label) const override { return area_.LabelWidth(label); }
    float LabelHeight(LabelId label) const override { return area_.LabelHeight(label); }
    void SetLabelTop(LabelId, float) override {}
    void SetLabelLeft(LabelId, float) override {}
    void MoveLabel(LabelId, float, float) override {}
    void SetLabelCaption(LabelId label, const std::string& caption) override { area_.SetLabelCaption(label, caption); }
    void ShowLabel(LabelId, bool) override {}

private:
    DrawingArea& area_;
};
