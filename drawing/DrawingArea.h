#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scene/Units.h"  // the area's extent in scene units

// A colour as red, green, blue, each 0 to 255.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class LineStyle { Solid, Dotted };
enum class FillStyle { Solid, Transparent };

// The labels that live inside the drawing area, in three groups.
enum class LabelGroup {
    SceneCaption,  // Label1(0..4): the tracks' distance, the two radii, two spare
    ResultLine,    // Label3(0..11): the lines of the results report
    AxisCaption,   // Label4(0..1): the captions of the collision diagram's axes
};
inline constexpr int kSceneCaptionCount = 5;
inline constexpr int kResultLineCount = 12;
inline constexpr int kAxisCaptionCount = 2;
struct LabelId {
    LabelGroup group = LabelGroup::SceneCaption;
    int index = 0;
    friend bool operator==(const LabelId&, const LabelId&) = default;
    friend auto operator<=>(const LabelId&, const LabelId&) = default;
};

// The drawing area Picture1, in scene units: x from 0 (left) to xMax (right), y from +yMax
// (top) to -yMax (bottom), so y grows upward. What is drawn stays until the next Clear.
class DrawingArea {
public:
    virtual ~DrawingArea() = default;

    // Paints the whole area white, discarding everything drawn.
    virtual void Clear() = 0;
    // A line in the current line width and style.
    virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // A circle; outline in the given colour or, without one, in the foreground colour
    // (black); filled with the fill colour while the fill style is solid.
    virtual void Circle(float x, float y, float radius, std::optional<Rgb> outline) = 0;
    // Part of a circle, counter-clockwise (y up) from startAngle to endAngle, in radians.
    virtual void Arc(float x, float y, float radius, float startAngle, float endAngle, Rgb colour) = 0;

    virtual void SetFillColour(Rgb colour) = 0;
    virtual void SetFillStyle(FillStyle style) = 0;
    virtual void SetLineWidth(int pixels) = 0;
    virtual void SetLineStyle(LineStyle style) = 0;

    // Labels above the image. Positions in scene units: top is the y of the upper edge,
    // left the x of the left edge; the height read is positive.
    virtual float LabelWidth(LabelId label) const = 0;
    virtual float LabelHeight(LabelId label) const = 0;
    virtual void SetLabelTop(LabelId label, float top) = 0;
    virtual void SetLabelLeft(LabelId label, float left) = 0;
    virtual void MoveLabel(LabelId label, float left, float top) = 0;
    virtual void SetLabelCaption(LabelId label, const std::string& caption) = 0;
    virtual void ShowLabel(LabelId label, bool visible) = 0;
};
