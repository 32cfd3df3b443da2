#pragma once

#include <QRect>
#include <QRegion>
#include <array>
#include <optional>
#include <vector>

#include "drawing/DrawingArea.h"

// One primitive of a picture on the drawing area: what is drawn, with which pen and brush,
// and the widget pixels it may change. Two equal strokes change the same pixels in the same
// way.
struct Stroke {
    enum class Kind { Line, Circle, Arc };
    Kind kind = Kind::Line;
    // in widget pixels: a line's two ends; a circle's or an arc's box, and an arc's start
    // and span in Qt's degrees
    std::array<double, 6> at{};
    Rgb colour;  // the pen's
    int width = 1;
    LineStyle style = LineStyle::Solid;
    std::optional<Rgb> fill;  // a circle's, while the fill style is solid
    QRect touched;            // every pixel that it may change lies in here
    bool smooth = true;       // drawn with antialiasing
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

// The strokes of one picture, in the order in which they were drawn on the cleared area.
using PictureStrokes = std::vector<Stroke>;

// Where two pictures may differ, in a few rectangles (strokes whose rectangles meet are
// taken together in the rectangle around them, so that a repaint sends the screen a few
// blocks rather than a strip for each row of a ball): the pixels of every stroke that one of them has and the
// other has not. The strokes that both have are paired in the order drawn, so that a pixel
// outside that region is covered by the same strokes in the same order in both, and has the
// same colour.
QRegion ChangedRegion(const PictureStrokes& before, const PictureStrokes& after);
