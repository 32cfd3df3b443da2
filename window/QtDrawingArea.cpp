#include "window/QtDrawingArea.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "commands/Toolkit.h"
#include "scene/Scene.h"
#include "window/LineClip.h"
#include "window/SceneLabel.h"
#include "window/Zoom.h"

namespace {

// Coordinates beyond this many pixels are far off the area; they are cut back before
// drawing so that the painter never works with them.
constexpr double kFarOff = 1.0e6;
// Lines are cut to the area widened by this margin, so that their ends stay off screen.
constexpr double kClipMargin = 64.0;
// Scene coordinates name pixels. A line of odd width is centred on its pixels' centres,
// one of even width on the edge between two rows of pixels, so that both are crisp.
double PenOffset(int width) { return width % 2 == 1 ? 0.5 : 0.0; }
constexpr int kWidestLine = 100;

// A width in device-independent pixels as whole device pixels (a ratio a hair above a whole
// number, as 2.0000001 from a scale factor, does not round up).
int DeviceWidth(int pixels, double ratio) { return static_cast<int>(std::ceil(pixels * ratio - 1e-6)); }

QColor ToColour(Rgb colour)
{
    return {std::clamp(colour.r, 0, 255), std::clamp(colour.g, 0, 255), std::clamp(colour.b, 0, 255)};
}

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
    setAttribute(Qt::WA_OpaquePaintEvent);
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &QtDrawingArea::ShowLatest);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    UpdateTransform();
    PrepareImage();
}

void QtDrawingArea::SetScale(double left, double top, double right, double bottom)
{
    scale_ = Scale{left, top, right, bottom};
    UpdateTransform();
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
    zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    // the same strokes with the zoom's pens
    Restroke(QTransform());
}

void QtDrawingArea::UpdateTransform()
{
    sceneToWidget_ = QTransform();
    if (!scale_ || scale_->right == scale_->left || scale_->bottom == scale_->top) return;
    // pixel = (scene - corner) * size / extent, for x and y each
    const double sx = width() / (scale_->right - scale_->left);
    const double sy = height() / (scale_->bottom - scale_->top);
    sceneToWidget_ = QTransform(sx, 0, 0, sy, -scale_->left * sx, -scale_->top * sy);
}

QPointF QtDrawingArea::SceneToWidget(double x, double y) const { return sceneToWidget_.map(QPointF(x, y)); }

QPointF QtDrawingArea::WidgetToScene(QPointF point) const { return sceneToWidget_.inverted().map(point); }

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

const QImage& QtDrawingArea::Image() const
{
    Commit();
    return image_;
}

void QtDrawingArea::PrepareImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (image_.size() == pixels && image_.devicePixelRatio() == ratio) return;
    QImage fresh(pixels, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(Qt::white);
    image_ = fresh;
    // the picture goes into the new image whole
    inImage_.clear();
    committed_ = false;
    behind_ = rect();
    ImageChanged();
}

// Line widths are in device-independent pixels of the picture at 100 %: a cosmetic pen, which
// Qt also strokes on its fast path for thin lines, as wide in device pixels as the width
// times the device-pixel ratio and the zoom, rounded up to whole device pixels so that level
// and upright lines stay crisp and the strokes of an arrowhead, one pixel apart, close up (a
// 1-pixel line is 2 device pixels wide at the ratios 1.25 to 2, and at 200 %).
QPen QtDrawingArea::Pen(const Stroke& stroke) const
{
    QPen pen(ToColour(stroke.colour));
    pen.setWidth(DeviceWidth(stroke.width, image_.devicePixelRatio() * zoom_));
    pen.setCosmetic(true);
    pen.setStyle(stroke.style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    return pen;
}

QRect QtDrawingArea::Touched(const QRectF& outline, int width) const
{
    // half the pen's width beyond the outline, a pixel of smoothing and the pen's offset
    const double margin = width * zoom_ + 2.0;
    // The image's last row and column of device pixels may reach past the widget's last pixel.
    const QRect image = QRectF(QPointF(0, 0), QSizeF(image_.size()) / image_.devicePixelRatio()).toAlignedRect();
    return outline.normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect() & image;
}

void QtDrawingArea::Record(Stroke::Kind kind, const std::array<double, 6>& at, Rgb colour, std::optional<Rgb> fill,
                           const QRectF& outline, bool smooth)
{
    PrepareImage();
    picture_.push_back(Stroke{kind, at, colour, lineWidth_, lineStyle_, fill, Touched(outline, lineWidth_), smooth});
    committed_ = false;
    ImageChanged();
}

void QtDrawingArea::Commit() const
{
    if (committed_) return;
    committed_ = true;
    if (image_.isNull()) return;
    const QRegion changed = ChangedRegion(inImage_, picture_);
    inImage_ = picture_;
    if (changed.isEmpty()) return;
    // A painter of its own for each picture: one kept open from picture to picture carried
    // its state over, and long strokes lost their parts outside the region.
    QPainter painter(&image_);
    painter.setClipRegion(changed);
    painter.fillRect(changed.boundingRect(), Qt::white);
    for (const Stroke& stroke : picture_)
        if (changed.intersects(stroke.touched)) Draw(painter, stroke);
}

void QtDrawingArea::Draw(QPainter& painter, const Stroke& stroke) const
{
    // Scene coordinates name pixels (of the picture at 100 %): an odd width centred on the
    // pixels' centres.
    const double offset = PenOffset(stroke.width) * zoom_;
    if (painter.transform().dx() != offset) painter.setTransform(QTransform::fromTranslate(offset, offset));
    // A new pen costs the paint engine a fresh stroker; the same pen again costs nothing.
    const QPen pen = Pen(stroke);
    if (painter.pen() != pen) painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, stroke.smooth);
    const auto& at = stroke.at;
    switch (stroke.kind) {
    case Stroke::Kind::Line: painter.drawLine(QPointF(at[0], at[1]), QPointF(at[2], at[3])); break;
    case Stroke::Kind::Circle:
        painter.setBrush(stroke.fill ? QBrush(ToColour(*stroke.fill)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(QRectF(at[0], at[1], at[2], at[3]));
        break;
    case Stroke::Kind::Arc: {
        const QRectF box(at[0], at[1], at[2], at[3]);
        QPainterPath path;
        path.arcMoveTo(box, at[4]);
        path.arcTo(box, at[4], at[5]);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        break;
    }
    }
}

FrameClock QtDrawingArea::Frames() const
{
    const QScreen* shownOn = screen();
    return FrameClock::ForRefreshRate(shownOn != nullptr ? shownOn->refreshRate() : 0);
}

// A new picture reaches the screen halfway through the next refresh that has no frame yet,
// unless a run shows it before.
void QtDrawingArea::ImageChanged()
{
    if (frameTimer_.isActive()) return;
    const FrameClock frames = Frames();
    const qint64 now = MonotonicNs();
    qint64 refresh = frames.Refresh(now);
    if (refresh == lastFrame_) ++refresh;
    const qint64 due = frames.RefreshBegins(refresh) + frames.PeriodNs() / 2;
    frameTimer_.start(MillisecondsUntil(due, now));
}

void QtDrawingArea::ShowLatest()
{
    const FrameClock frames = Frames();
    const qint64 now = MonotonicNs();
    const qint64 refresh = frames.Refresh(now);
    if (refresh == lastFrame_) {
        const qint64 next = frames.RefreshBegins(refresh + 1);
        frameTimer_.start(MillisecondsUntil(next, now));
        return;
    }
    frameTimer_.stop();
    // A window that is not on the screen yet, or no more, gets the whole picture when it is.
    const QWindow* shownIn = window()->windowHandle();
    if (shownIn == nullptr || !shownIn->isExposed()) return;
    // What is out of sight now is painted when it comes into sight.
    const QRegion changed = (behind_ + ChangedRegion(shown_, picture_)) & visibleRegion();
    if (changed.isEmpty()) {  // the screen shows the latest picture wherever it is in sight: no frame
        ScreenShowsLatest();
        return;
    }
    lastFrame_ = refresh;
    repaint(changed);
}

// The picture before goes into the image, and a new one begins.
void QtDrawingArea::Clear()
{
    PrepareImage();
    Commit();
    picture_.clear();
    committed_ = false;
    ++picturesDrawn_;
    ImageChanged();
}

void QtDrawingArea::Line(float x1, float y1, float x2, float y2, Rgb colour)
{
    QPointF a = SceneToWidget(x1, y1);
    QPointF b = SceneToWidget(x2, y2);
    if (!IsFinite(a) || !IsFinite(b)) return;
    const QRectF reach = QRectF(rect()).adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);
    if (!ClipLine(a, b, reach)) return;
    // A level or upright line needs no smoothing: it lies along the pixel rows or columns,
    // and drawn without it costs a quarter.
    const bool alongPixels = a.x() == b.x() || a.y() == b.y();
    Record(Stroke::Kind::Line, {a.x(), a.y(), b.x(), b.y()}, colour, std::nullopt, QRectF(a, b), !alongPixels);
}

std::optional<QRectF> QtDrawingArea::CircleBox(float x, float y, float radius) const
{
    const QPointF centre = SceneToWidget(x, y);
    const double rx = std::abs(radius * sceneToWidget_.m11());
    const double ry = std::abs(radius * sceneToWidget_.m22());
    // A circle that would reach a million pixels is far beyond any reachable scene.
    if (!IsFinite(centre) || !(radius >= 0) || !(rx < kFarOff) || !(ry < kFarOff)) return std::nullopt;
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    if (!box.intersects(QRectF(rect()).adjusted(-1, -1, 1, 1))) return std::nullopt;
    return box;
}

void QtDrawingArea::Circle(float x, float y, float radius, std::optional<Rgb> outline)
{
    const std::optional<QRectF> box = CircleBox(x, y, radius);
    if (!box) return;
    const std::optional<Rgb> fill = fillStyle_ == FillStyle::Solid ? std::optional<Rgb>(fillColour_) : std::nullopt;
    Record(Stroke::Kind::Circle, {box->x(), box->y(), box->width(), box->height()}, outline.value_or(Rgb{0, 0, 0}),
           fill, *box, true);
}

void QtDrawingArea::Arc(float x, float y, float radius, float startAngle, float endAngle, Rgb colour)
{
    const std::optional<QRectF> circle = CircleBox(x, y, radius);
    if (!circle || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
    // The arc runs counter-clockwise from start to end: its span lies in [0, 2 pi).
    const double fullTurn = 2 * kPi;
    double span = std::fmod(static_cast<double>(endAngle) - startAngle, fullTurn);
    if (span < 0) span += fullTurn;
    // Qt counts degrees counter-clockwise on the screen; a scale with y growing downward
    // turns the scene's counter-clockwise into the screen's clockwise.
    const double toDegrees = 180.0 / kPi;
    const double turn = sceneToWidget_.m11() * sceneToWidget_.m22() > 0 ? -1.0 : 1.0;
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
    const double scale = std::abs(sceneToWidget_.m11()) / zoom_;
    return label != nullptr ? static_cast<float>(UnzoomedSize(*label).width() / scale) : 0.0F;
}

float QtDrawingArea::LabelHeight(LabelId id) const
{
    const SceneLabel* label = Label(id);
    const double scale = std::abs(sceneToWidget_.m22()) / zoom_;
    return label != nullptr ? static_cast<float>(UnzoomedSize(*label).height() / scale) : 0.0F;
}

void QtDrawingArea::PlaceLabel(LabelId id, std::optional<double> left, std::optional<double> top)
{
    SceneLabel* label = Label(id);
    if (label == nullptr) return;
    ScenePlace& place = labelPlaces_[id];
    if (left && std::isfinite(*left)) place.left = left;
    if (top && std::isfinite(*top)) place.top = top;
    const auto toPixel = [](double value, int current) {
        if (!std::isfinite(value)) return current;
        return static_cast<int>(std::lround(std::clamp(value, -kFarOff, kFarOff)));
    };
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
    Commit();
    const QRegion painted = event->region();
    const double ratio = image_.devicePixelRatio();
    QPainter painter(this);
    for (const QRect& part : painted)
        painter.drawImage(part, image_, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    // A picture of the widget taken with grab() or render() is not the screen.
    QBackingStore* store = window()->backingStore();
    if (store == nullptr || painter.paintEngine() == nullptr ||
        painter.paintEngine()->paintDevice() != store->paintDevice())
        return;
    // The screen now shows the latest picture where it was painted, and is behind still where
    // the picture changed elsewhere in sight (a paint that Qt asked for, of an uncovered part);
    // what is out of sight is painted when it comes into sight.
    behind_ = ((behind_ + ChangedRegion(shown_, picture_)) - painted) & visibleRegion();
    shown_ = picture_;
    if (behind_.isEmpty())
        ScreenShowsLatest();
    else
        ImageChanged();
}

void QtDrawingArea::ScreenShowsLatest()
{
    behind_ = QRegion();
    shown_ = picture_;
    pictureShown_ = picturesDrawn_;
}

void QtDrawingArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QTransform before = sceneToWidget_;
    UpdateTransform();
    if (sceneToWidget_ != before && before.isInvertible()) Restroke(before.inverted() * sceneToWidget_);
    PrepareImage();
}

// The strokes are kept in widget pixels: each goes where the same stroke drawn now goes, and
// the whole picture is drawn afresh into a white image.
void QtDrawingArea::Restroke(const QTransform& move)
{
    PrepareImage();
    image_.fill(Qt::white);
    for (Stroke& stroke : picture_) {
        auto& at = stroke.at;
        QRectF outline;
        if (stroke.kind == Stroke::Kind::Line) {
            const QPointF a = move.map(QPointF(at[0], at[1]));
            const QPointF b = move.map(QPointF(at[2], at[3]));
            at[0] = a.x(), at[1] = a.y(), at[2] = b.x(), at[3] = b.y();
            outline = QRectF(a, b);
        } else {
            outline = move.mapRect(QRectF(at[0], at[1], at[2], at[3]));
            at[0] = outline.x(), at[1] = outline.y(), at[2] = outline.width(), at[3] = outline.height();
        }
        stroke.touched = Touched(outline, stroke.width);
    }
    inImage_.clear();
    committed_ = false;
    behind_ = rect();
    for (const auto& [id, place] : labelPlaces_) PlaceLabel(id, place.left, place.top);
    ImageChanged();
}

void QtDrawingArea::mousePressEvent(QMouseEvent* event)
{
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
