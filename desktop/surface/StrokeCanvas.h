#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <array>
#include <optional>

#include "desktop/surface/PictureStrokes.h"

class QPen;

// The kept image of a drawing area and the strokes of its latest picture (PictureStrokes).
// A picture goes into the image where it differs from the picture in the image, at the latest
// when the next one begins: made white there, and every stroke that reaches there drawn again
// in order, so the image is always the whole picture. Strokes are kept in widget pixels; line
// widths in device-independent pixels of the picture at 100 %, times the zoom.
class StrokeCanvas {
public:
    // The image for an area of this size at this device-pixel ratio: a new white one when
    // either changed, into which the picture then goes whole. True when the image is new.
    bool Prepare(QSize area, qreal ratio);

    // The zoom of the pens: at 200 % a 1-pixel line is 2 pixels wide.
    void SetZoom(double zoom) { zoom_ = zoom; }
    double Zoom() const { return zoom_; }

    // Keeps a primitive of the picture with the widget pixels that it may change: those of
    // its outline and the pen around it.
    void Record(Stroke::Kind kind, const std::array<double, 6>& at, Rgb colour, int width, LineStyle style,
                std::optional<Rgb> fill, const QRectF& outline, bool smooth);
    // The picture so far goes into the image, and a new one begins.
    void BeginPicture();
    // Every stroke moved by `move` (from where one transform put it to where another puts
    // it), with the present zoom's pens, and the whole picture drawn afresh into a white image.
    void Restroke(const QTransform& move);

    // Brings the image up to the picture.
    void Commit() const;
    // The image with the latest picture in it.
    const QImage& Image() const;
    const PictureStrokes& Picture() const { return picture_; }

private:
    // Every pixel that a stroke with this outline (in widget pixels) may change.
    QRect Touched(const QRectF& outline, int width) const;
    QPen Pen(const Stroke& stroke) const;
    void Draw(QPainter& painter, const Stroke& stroke) const;

    mutable QImage image_;
    double zoom_ = 1.0;
    PictureStrokes picture_;          // the strokes of the latest picture
    mutable PictureStrokes inImage_;  // and of the picture in the image,
    mutable bool committed_ = false;  // which is the latest when this is set
};
