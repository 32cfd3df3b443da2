#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QWidget>
#include <map>
#include <optional>

#include "drawing/DrawingArea.h"
#include "commands/FrameClock.h"
#include "desktop/surface/FramePresenter.h"
#include "desktop/surface/PictureStrokes.h"
#include "desktop/surface/SceneTransform.h"
#include "desktop/surface/StrokeCanvas.h"

class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class SceneLabel;

// The drawing area Picture1. Everything is drawn into a kept image in the area's user scale
// and the widget shows that image, also whenever it is uncovered. The labels inside the
// area are child widgets above the image, placed in the same scale. Line widths are in
// device-independent pixels. Pointer presses and releases, and the pointer's moves, are
// reported in the scale.
//
// Three parts do the work: the user scale (SceneTransform) maps scene units to pixels, the
// canvas (StrokeCanvas) keeps the strokes of each picture and repaints its image only where
// a picture differs from the one before, and the presenter (FramePresenter) brings the latest
// picture to the screen once each refresh of the screen, only where the screen differs.
class QtDrawingArea : public QWidget, public DrawingArea {
    Q_OBJECT

public:
    explicit QtDrawingArea(QWidget* parent = nullptr);

    // The user scale: the scene point at the top-left corner and the one at the
    // bottom-right corner of the area.
    void SetScale(double left, double top, double right, double bottom);
    QPointF SceneToWidget(double x, double y) const { return transform_.SceneToWidget(x, y); }
    QPointF WidgetToScene(QPointF point) const { return transform_.WidgetToScene(point); }

    // The zoom of the picture: the area is made that much larger or smaller with the frame,
    // and its line widths follow (at 200 % a 1-pixel line is 2 pixels wide). A resize keeps
    // the picture and the labels where they are in the scale.
    void SetZoom(double zoom);
    double Zoom() const { return canvas_.Zoom(); }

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
    qint64 PicturesDrawn() const { return presenter_.PicturesDrawn(); }
    qint64 PictureShown() const { return presenter_.PictureShown(); }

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
    // A label's place in the scale, as last set; a coordinate never set has none.
    struct ScenePlace {
        std::optional<double> left;
        std::optional<double> top;
    };

    // The image for the area's present size and the screen's device-pixel ratio.
    void PrepareImage();
    // Keeps a primitive of the picture in the current line width and style.
    void Record(Stroke::Kind kind, const std::array<double, 6>& at, Rgb colour, std::optional<Rgb> fill,
                const QRectF& outline, bool smooth);
    // The picture drawn so far with every stroke moved by `move` (from where the transform
    // before put it to where the present one puts it) and with the present zoom's pens, and
    // the labels at their places in the scale.
    void Restroke(const QTransform& move);
    // Moves a label to a place given in the scale; a coordinate not given or that is not a
    // number leaves it.
    void PlaceLabel(LabelId id, std::optional<double> left, std::optional<double> top);

    SceneTransform transform_;
    StrokeCanvas canvas_;
    FramePresenter presenter_{*this, canvas_.Picture()};
    std::map<LabelId, SceneLabel*> labels_;
    std::map<LabelId, ScenePlace> labelPlaces_;
    int lineWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    FillStyle fillStyle_ = FillStyle::Solid;
    Rgb fillColour_{255, 255, 0};
};
