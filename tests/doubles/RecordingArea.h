/*
 * Appends each drawing call, in order, to calls, stamped with a copy of the settings in force at
 * that moment; the setters change only settings and add no call. Picture replays calls and keeps
 * only those made after the last Clear, and Clears counts every Clear. The label methods read and
 * change the entries the constructor seeds in labels, and each looks its entry up with map::at, so
 * a LabelId that was never seeded throws std::out_of_range.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawing/DrawingArea.h"

// A drawing area that keeps every call with its arguments and the settings in force, and
// the state of the labels inside it (sizes in scene units as the main window lays them out:
// 15 twips are one scene unit).
class RecordingArea : public DrawingArea {
public:
    enum class Kind { Clear, Line, Circle, Arc };

    // Compared as a whole, so two calls differ if any one setting differs, even when their
    // coordinates match.
    struct Settings {
        int lineWidth = 1;
        LineStyle lineStyle = LineStyle::Solid;
        FillStyle fillStyle = FillStyle::Solid;
        Rgb fillColour{255, 255, 0};
        friend bool operator==(const Settings&, const Settings&) = default;
    };

    struct Call {
        Kind kind = Kind::Clear;
        // The brace initialisers in the draw methods fill these fields in declaration order, so
        // reordering them silently changes what each call records.
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line: both ends. Circle/Arc: centre in x1, y1.
        float radius = 0;
        float startAngle = 0, endAngle = 0;
        std::optional<Rgb> colour;  // Circle without one: the foreground colour
        Settings settings;          // in force at the call
        friend bool operator==(const Call&, const Call&) = default;
    };

    struct Label {
        std::string caption;
        float left = 0;
        float top = 0;
        float width = 0;
        float height = 0;
        bool visible = false;
    };

    Settings settings;
    std::vector<Call> calls;
    std::map<LabelId, Label> labels;

    RecordingArea()
    {
        // Every caption is seeded first, and then index 0 is overwritten with its own position;
        // the axis captions below are given their own entries.
        for (int i = 0; i < kSceneCaptionCount; ++i)
            labels[{LabelGroup::SceneCaption, i}] = Label{"", 0, 0, 73, 17, true};
        labels[{LabelGroup::SceneCaption, 0}] = Label{"", 344, 227, 73, 17, true};  // laid out at 5160, 120 twips
        for (int i = 0; i < kResultLineCount; ++i)
            labels[{LabelGroup::ResultLine, i}] = Label{"", 0, kAreaHalfHeight, 169, 17, false};
        labels[{LabelGroup::ResultLine, 0}] = Label{"", 8, 227, 169, 17, false};
        labels[{LabelGroup::AxisCaption, 0}] = Label{"X  (center-center)", 536, 219, 101, 17, false};
        labels[{LabelGroup::AxisCaption, 1}] = Label{"Y  (tangential)", 536, 187, 85, 17, false};
    }

    // The calls since the last Clear (the picture as it stands).
    std::vector<Call> Picture() const
    {
        std::vector<Call> out;
        for (const Call& c : calls) {
            // A Clear empties what has been collected so far, so with no Clear at all the whole
            // list is returned, and a trailing Clear gives an empty picture.
            if (c.kind == Kind::Clear)
                out.clear();
            else
                out.push_back(c);
        }
        return out;
    }
    int Clears() const
    {
        int n = 0;
        for (const Call& c : calls) n += c.kind == Kind::Clear ? 1 : 0;
        return n;
    }
    Label& At(LabelGroup group, int index) { return labels.at({group, index}); }

    // A Clear keeps the settings too, so a change made just before it can be checked.
    void Clear() override { calls.push_back(Call{Kind::Clear, 0, 0, 0, 0, 0, 0, 0, std::nullopt, settings}); }
    void Line(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        calls.push_back(Call{Kind::Line, x1, y1, x2, y2, 0, 0, 0, colour, settings});
    }
    void Circle(float x, float y, float radius, std::optional<Rgb> outline) override
    {
        // Without an outline colour, colour stays empty; that is how a circle drawn in the
        // foreground colour is told apart from one given a colour.
        calls.push_back(Call{Kind::Circle, x, y, 0, 0, radius, 0, 0, outline, settings});
    }
    void Arc(float x, float y, float radius, float startAngle, float endAngle, Rgb colour) override
    {
        calls.push_back(Call{Kind::Arc, x, y, 0, 0, radius, startAngle, endAngle, colour, settings});
    }
    void SetFillColour(Rgb colour) override { settings.fillColour = colour; }
    void SetFillStyle(FillStyle style) override { settings.fillStyle = style; }
    void SetLineWidth(int pixels) override { settings.lineWidth = pixels; }
    void SetLineStyle(LineStyle style) override { settings.lineStyle = style; }

    float LabelWidth(LabelId label) const override { return labels.at(label).width; }
    float LabelHeight(LabelId label) const override { return labels.at(label).height; }
    void SetLabelTop(LabelId label, float top) override { labels.at(label).top = top; }
    void SetLabelLeft(LabelId label, float left) override { labels.at(label).left = left; }
    // Both fields change together, unlike SetLabelTop and SetLabelLeft, which each leave the other
    // coordinate as it was.
    void MoveLabel(LabelId label, float left, float top) override
    {
        labels.at(label).left = left;
        labels.at(label).top = top;
    }
    void SetLabelCaption(LabelId label, const std::string& caption) override { labels.at(label).caption = caption; }
    void ShowLabel(LabelId label, bool visible) override { labels.at(label).visible = visible; }
};
