#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QTimer>
#include <QTransform>
#include <QWidget>
#include <map>
#include <optional>

#include "drawing/DrawingArea.h"
#include "commands/FrameClock.h"
#include "window/PictureStrokes.h"

class QMouseEvent;
class QPaintEvent;
class QPen;
class QResizeEvent;
class SceneLabel;

// The drawing area Picture1. Everything is drawn into a kept image in the area's user scale
// and the widget shows that image, also whenever it is uncovered. The labels inside the
// area are child widgets above the image, placed in the same scale. Line widths are in
// device-independent pixels. Pointer presses and releases, and the pointer's moves, are
// reported in the scale.
//
// The area keeps the strokes of each picture (PictureStrokes). A picture goes into the image
// where it differs from the picture before, at the latest when the next one begins: made
// white there, and every stroke that reaches there drawn again in order, so the image is
// always the whole picture. The screen gets at most one frame each refresh of the screen,
// showing the latest picture, and only where it differs from the picture on the screen.
class QtDrawingArea : public QWidget, public DrawingArea {
    Q_OBJECT

public:
    explicit QtDrawingArea(QWidget* parent = nullptr);

    // The user scale: the scene point at the top-left corner and the one at the
    // bottom-right corner of the area.
    void SetScale(double left, double top, double right, double bottom);
    QPointF SceneToWidget(double x, double y) const;
    QPointF WidgetToScene(QPointF point) const;

    // The zoom of the picture: the area is made that much larger or smaller with the frame,
    // and its line widths follow (at 200 % a 1-pixel line is 2 pixels wide). A resize keeps
    // the picture and the labels where they are in the scale.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }

    // Places a label inside the area under its id; the area becomes its parent and keeps
    // the label's place in the scale.
    void AddLabel(LabelId id, SceneLabel* label);
    SceneLabel* Label(LabelId id) const;

    // The kept image, at the screen's device pixel ratio, with everything drawn so far.
    const QImage& Image() const;

    // The refreshes of the screen that the area is on.
    FrameClock Frames() const;
    // Brings the screen up to the latest picture now, unless the screen has had a frame in
    // this refresh already; then at the start of the next. A run calls it when its passes
    // so far are drawn and it is about to wait; otherwise the area shows a new picture by
    // itself, halfway through the next refresh that has no frame yet.
    void ShowLatest();
    // Pictures begun so far (one each Clear), and which of them the screen shows whole.
    qint64 PicturesDrawn() const { return picturesDrawn_; }
    qint64 PictureShown() const { return pictureShown_; }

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

signals:
    // kLeftButton, kRightButton, kMiddleButton or kOtherButton.
    void PointerPressed(int button, float x, float y);
    void PointerReleased(float x, float y);
    // The pointer moved over the area, with or without a button held.
    void PointerMoved(float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Scale {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    // A label's place in the scale, as last set; a coordinate never set has none.
    struct ScenePlace {
        std::optional<double> left;
        std::optional<double> top;
    };

    void UpdateTransform();
    // The picture drawn so far with every stroke moved by `move` (from where the transform
    // before put it to where the present one puts it) and with the present zoom's pens, and
    // the labels at their places in the scale.
    void Restroke(const QTransform& move);
    // Every pixel that a stroke with this outline (in widget pixels) may change.
    QRect Touched(const QRectF& outline, int width) const;
    // The box in widget pixels of a circle in scene units; none when the circle cannot be
    // drawn (a centre or radius that is not a number, a negative radius, a circle far beyond
    // the area) or lies wholly outside the area.
    std::optional<QRectF> CircleBox(float x, float y, float radius) const;
    void PrepareImage();
    QPen Pen(const Stroke& stroke) const;
    // Keeps a primitive of the picture, in the current line width and style, with the widget
    // pixels that it may change: those of its outline and the pen around it.
    void Record(Stroke::Kind kind, const std::array<double, 6>& at, Rgb colour, std::optional<Rgb> fill,
                const QRectF& outline, bool smooth);
    // Brings the image up to the picture: makes white where the picture differs from the one
    // in the image, and draws there every stroke of the picture that reaches there, in order.
    void Commit() const;
    void Draw(QPainter& painter, const Stroke& stroke) const;
    void ImageChanged();
    void ScreenShowsLatest();
    // Moves a label to a place given in the scale; a coordinate not given or that is not a
    // number leaves it.
    void PlaceLabel(LabelId id, std::optional<double> left, std::optional<double> top);

    std::optional<Scale> scale_;
    QTransform sceneToWidget_;
    mutable QImage image_;
    std::map<LabelId, SceneLabel*> labels_;
    std::map<LabelId, ScenePlace> labelPlaces_;
    double zoom_ = 1.0;
    PictureStrokes picture_;          // the strokes of the latest picture,
    mutable PictureStrokes inImage_;  // of the picture in the image,
    mutable bool committed_ = false;  // (the same)
    PictureStrokes shown_;            // and of the picture on the screen,
    QRegion behind_;                  // except here, where the screen is not up to date
    qint64 picturesDrawn_ = 0;
    qint64 pictureShown_ = 0;
    qint64 lastFrame_ = -1;  // the refresh of the last frame
    QTimer frameTimer_;
    int lineWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    FillStyle fillStyle_ = FillStyle::Solid;
    Rgb fillColour_{255, 255, 0};
};
