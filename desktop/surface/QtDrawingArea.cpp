/*
 * Turns the drawing commands into strokes: each maps its scene coordinates through transform_ to
 * widget pixels, drops or cuts what lies off the area, and records a Stroke in canvas_ with the
 * current pen; presenter_ is then told the picture changed and schedules the repaint. paintEvent
 * copies the region Qt asks for out of the canvas image, and reports it to presenter_ only when it
 * went into the window's backing store. Resizes and zooms restroke the kept strokes, count the
 * whole area as behind and put the labels back at their places in the scale, which labelPlaces_
 * keeps. Pointer events go back through the transform into scene coordinates.
 */
#include "desktop/surface/QtDrawingArea.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "commands/Toolkit.h"
#include "scene/Scene.h"
#include "desktop/classroom/Zoom.h"
#include "desktop/surface/LineClip.h"
#include "desktop/surface/SceneLabel.h"

namespace {

// Lines are cut to the area widened by this margin, so that their ends stay off screen.
constexpr double kClipMargin = 64.0;
// SetLineWidth clamps to 1 up to this, so 0 becomes 1 and 250 becomes 100.
constexpr int kWidestLine = 100;

bool IsFinite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

int ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return kOtherButton;
    }
}

}  // namespace

QtDrawingArea::QtDrawingArea(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers every part it is asked for with the image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    transform_.Fit(size());
    PrepareImage();
}

void QtDrawingArea::SetScale(double left, double top, double right, double bottom)
{
    transform_.SetScale(left, top, right, bottom, size());
    // The labels placed in pixels so far keep those places in the scale.
    for (const auto& [id, label] : labels_) {
        ScenePlace& place = labelPlaces_[id];
        const QPointF at = WidgetToScene(label->pos());
        if (!place.left) place.left = at.x();
        if (!place.top) place.top = at.y();
    }
}

void QtDrawingArea::SetZoom(double zoom)
{
    // An unchanged zoom, after clamping, returns here, so the strokes are not drawn again for
    // nothing.
    zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    if (zoom == canvas_.Zoom()) return;
    canvas_.SetZoom(zoom);
    // the same strokes with the zoom's pens
    Restroke(QTransform());
}

void QtDrawingArea::AddLabel(LabelId id, SceneLabel* label)
{
    label->setParent(this);
    KeepPlaceWhenZoomed(*label);
    labels_[id] = label;
}

SceneLabel* QtDrawingArea::Label(LabelId id) const
{
    const auto found = labels_.find(id);
    return found == labels_.end() ? nullptr : found->second;
}

const QImage& QtDrawingArea::Image() const { return canvas_.Image(); }

FrameClock QtDrawingArea::Frames() const { return presenter_.Frames(); }

void QtDrawingArea::ShowLatest() { presenter_.ShowLatest(); }

void QtDrawingArea::PrepareImage()
{
    // Only when Prepare reports a new image does the whole area count as behind, with a frame due.
    if (!canvas_.Prepare(size(), devicePixelRatioF())) return;
    presenter_.WholeAreaBehind();
    presenter_.PictureChanged();
}

void QtDrawingArea::Record(Stroke::Kind kind, const std::array<double, 6>& at, Rgb colour, std::optional<Rgb> fill,
                           const QRectF& outline, bool smooth)
{
    // The image is prepared first, so the stroke goes into an image of the area's present size.
    PrepareImage();
    canvas_.Record(kind, at, colour, lineWidth_, lineStyle_, fill, outline, smooth);
    presenter_.PictureChanged();
}

// The picture before goes into the image, and a new one begins.
void QtDrawingArea::Clear()
{
    PrepareImage();
    canvas_.BeginPicture();
    presenter_.PictureBegun();
    presenter_.PictureChanged();
}

void QtDrawingArea::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    QPointF a = SceneToWidget(x1, y1);
    QPointF b = SceneToWidget(x2, y2);
    // An end that is not a number, or is infinite, draws nothing.
    if (!IsFinite(a) || !IsFinite(b)) return;
    // For an 800 × 600 area the reach runs from (−64, −64) to (864, 664); a line wholly outside it
    // is dropped, and one crossing it is cut to it.
    const QRectF reach = QRectF(rect()).adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);
    if (!ClipLine(a, b, reach)) return;
    // A level or upright line needs no smoothing: it lies along the pixel rows or columns,
    // and drawn without it costs a quarter.
    const bool alongPixels = a.x() == b.x() || a.y() == b.y();
    Record(Stroke::Kind::Line, {a.x(), a.y(), b.x(), b.y()}, colour, std::nullopt, QRectF(a, b), !alongPixels);
}

void QtDrawingArea::Circle(float x, float y, float radius, std::optional<Rgb> outline)
{
    const std::optional<QRectF> box = transform_.CircleBox(x, y, radius, QRectF(rect()));
    if (!box) return;
    // The fill colour counts only while the fill style is solid; a circle without an outline
    // colour is drawn in black.
    const std::optional<Rgb> fill = fillStyle_ == FillStyle::Solid ? std::optional<Rgb>(fillColour_) : std::nullopt;
    Record(Stroke::Kind::Circle, {box->x(), box->y(), box->width(), box->height()}, outline.value_or(Rgb{0, 0, 0}),
           fill, *box, true);
}

void QtDrawingArea::Arc(float x, float y, float radius, float startAngle, float endAngle, Rgb colour)
{
    const std::optional<QRectF> circle = transform_.CircleBox(x, y, radius, QRectF(rect()));
    if (!circle || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
    // The arc runs counter-clockwise from start to end: its span lies in [0, 2 pi).
    const double fullTurn = 2 * kPi;
    // The span is taken modulo a full turn. With start 3π/2 and end π/2, fmod gives −π, which
    // becomes π. Equal angles give a span of 0, not a full circle.
    double span = std::fmod(static_cast<double>(endAngle) - startAngle, fullTurn);
    if (span < 0) span += fullTurn;
    // Qt counts degrees counter-clockwise on the screen.
    const double toDegrees = 180.0 / kPi;
    // When the transform turns clockwise, both angles are negated, so that the arc still runs
    // counter-clockwise in the scene.
    const double turn = transform_.TurnsClockwise() ? -1.0 : 1.0;
    const QRectF& box = *circle;
    Record(Stroke::Kind::Arc,
           {box.x(), box.y(), box.width(), box.height(), turn * startAngle * toDegrees, turn * span * toDegrees},
           colour, std::nullopt, box, true);
}

void QtDrawingArea::SetFillColour(Rgb colour) { fillColour_ = colour; }
void QtDrawingArea::SetFillStyle(FillStyle style) { fillStyle_ = style; }
void QtDrawingArea::SetLineWidth(int pixels) { lineWidth_ = std::clamp(pixels, 1, kWidestLine); }
void QtDrawingArea::SetLineStyle(LineStyle style) { lineStyle_ = style; }

// A label's size in the scale is that of the label at 100 % in the scale at 100 %, so that it
// is the same at every zoom.
float QtDrawingArea::LabelWidth(LabelId id) const
{
    const SceneLabel* label = Label(id);
    // Pixels per unit at zoom 100 %. For example, 4 pixels per unit at zoom 2 gives 2, so a label
    // 120 pixels wide unzoomed is 60 units wide.
    const double scale = std::abs(transform_.PixelsPerUnitX()) / canvas_.Zoom();
    return label != nullptr ? static_cast<float>(UnzoomedSize(*label).width() / scale) : 0.0F;
}

float QtDrawingArea::LabelHeight(LabelId id) const
{
    const SceneLabel* label = Label(id);
    const double scale = std::abs(transform_.PixelsPerUnitY()) / canvas_.Zoom();
    return label != nullptr ? static_cast<float>(UnzoomedSize(*label).height() / scale) : 0.0F;
}

void QtDrawingArea::PlaceLabel(LabelId id, std::optional<double> left, std::optional<double> top)
{
    SceneLabel* label = Label(id);
    if (label == nullptr) return;
    ScenePlace& place = labelPlaces_[id];
    if (left && std::isfinite(*left)) place.left = left;
    if (top && std::isfinite(*top)) place.top = top;
    // A pixel value that is not finite keeps the label's present coordinate; any other is clamped
    // to ±kFarOff and then rounded to an int.
    const auto toPixel = [](double value, int current) {
        if (!std::isfinite(value)) return current;
        return static_cast<int>(std::lround(std::clamp(value, -SceneTransform::kFarOff, SceneTransform::kFarOff)));
    };
    // value_or(0) only feeds a coordinate that is never used: a coordinate with no place in the
    // scale keeps the label's pixel position.
    const QPointF corner = SceneToWidget(place.left.value_or(0), place.top.value_or(0));
    label->move(place.left ? toPixel(corner.x(), label->x()) : label->x(),
                place.top ? toPixel(corner.y(), label->y()) : label->y());
}

void QtDrawingArea::SetLabelTop(LabelId id, float top) { PlaceLabel(id, std::nullopt, top); }

void QtDrawingArea::SetLabelLeft(LabelId id, float left) { PlaceLabel(id, left, std::nullopt); }

void QtDrawingArea::MoveLabel(LabelId id, float left, float top) { PlaceLabel(id, left, top); }

void QtDrawingArea::SetLabelCaption(LabelId id, const std::string& caption)
{
    if (SceneLabel* label = Label(id)) label->SetCaption(caption);
}

void QtDrawingArea::ShowLabel(LabelId id, bool visible)
{
    if (SceneLabel* label = Label(id)) label->setVisible(visible);
}

void QtDrawingArea::paintEvent(QPaintEvent* event)
{
    const QImage& image = canvas_.Image();
    const QRegion painted = event->region();
    const double ratio = image.devicePixelRatio();
    QPainter painter(this);
    // Each rectangle of the region reads the matching part of the image, scaled by its device
    // pixel ratio: at ratio 2 the part (10, 10, 50 × 20) reads image pixels (20, 20, 100 × 40).
    for (const QRect& part : painted)
        painter.drawImage(part, image, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    // A picture of the widget taken with grab() or render() is not the screen.
    QBackingStore* store = window()->backingStore();
    // Only a paint into the window's backing store tells the presenter that the screen has been
    // painted.
    if (store == nullptr || painter.paintEngine() == nullptr ||
        painter.paintEngine()->paintDevice() != store->paintDevice())
        return;
    presenter_.Painted(painted);
}

void QtDrawingArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QTransform before = transform_.ToWidget();
    transform_.Fit(size());
    // The move is the old transform undone and then the new one applied, taking each old pixel
    // place through the scene to its new pixel place; a transform that cannot be inverted leaves
    // the strokes where they are.
    if (transform_.ToWidget() != before && before.isInvertible()) Restroke(before.inverted() * transform_.ToWidget());
    PrepareImage();
}

void QtDrawingArea::Restroke(const QTransform& move)
{
    PrepareImage();
    canvas_.Restroke(move);
    // After a restroke any pixel may have moved, so the whole area is behind; the labels then go
    // back to their places in the scale.
    presenter_.WholeAreaBehind();
    for (const auto& [id, place] : labelPlaces_) PlaceLabel(id, place.left, place.top);
    presenter_.PictureChanged();
}

void QtDrawingArea::mousePressEvent(QMouseEvent* event)
{
    // The press point goes through the inverse of the user scale and is narrowed to float.
    const QPointF at = WidgetToScene(event->position());
    emit PointerPressed(ButtonCode(event->button()), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void QtDrawingArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = WidgetToScene(event->position());
    emit PointerMoved(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void QtDrawingArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = WidgetToScene(event->position());
    emit PointerReleased(static_cast<float>(at.x()), static_cast<float>(at.y()));
}
