#pragma once

#include "drawing/DrawingArea.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

// The captions of the labels shown in a drawing area, and nothing else: the scene drawing
// and the results report drawn through it write their texts anew (after a change of
// language) and leave the picture, the labels' places and visibility, and the texts of the
// hidden labels (which get theirs when they are shown) alone. The labels' sizes are read
// from the area.
class SceneCaptions final : public DrawingArea {
public:
    explicit SceneCaptions(QtDrawingArea& area) : area_(area) {}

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
    void SetLabelCaption(LabelId label, const std::string& caption) override
    {
        const SceneLabel* shown = area_.Label(label);
        if (shown != nullptr && !shown->isHidden()) area_.SetLabelCaption(label, caption);
    }
    void ShowLabel(LabelId, bool) override {}

private:
    QtDrawingArea& area_;
};
