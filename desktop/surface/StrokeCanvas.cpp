#include "desktop/surface/StrokeCanvas.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

// Scene coordinates name pixels. A line of odd width is centred on its pixels' centres,
// one of even width on the edge between two rows of pixels, so that both are crisp.
double PenOffset(int width) { return width % 2 == 1 ? 0.5 : 0.0; }

// A width in device-independent pixels as whole device pixels (a ratio a hair above a whole
// number, as 2.0000001 from a scale factor, does not round up).
int DeviceWidth(int pixels, double ratio) { return static_cast<int>(std::ceil(pixels * ratio - 1e-6)); }

QColor ToColour(Rgb colour)
{
    return {std::clamp(colour.r, 0, 255), std::clamp(colour.g, 0, 255), std::clamp(colour.b, 0, 255)};
}

}  // namespace

bool StrokeCanvas::Prepare(QSize area, qreal ratio)
{
    const QSize pixels = (QSizeF(area) * ratio).toSize();
    if (image_.size() == pixels && image_.devicePixelRatio() == ratio) return false;
    QImage fresh(pixels, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(Qt::white);
    image_ = fresh;
    // the picture goes into the new image whole
    inImage_.clear();
    committed_ = false;
    return true;
}

// Line widths are in device-independent pixels of the picture at 100 %: a cosmetic pen, which
// Qt also strokes on its fast path for thin lines, as wide in device pixels as the width
// times the device-pixel ratio and the zoom, rounded up to whole device pixels so that level
// and upright lines stay crisp and the strokes of an arrowhead, one pixel apart, close up (a
// 1-pixel line is 2 device pixels wide at the ratios 1.25 to 2, and at 200 %).
QPen StrokeCanvas::Pen(const Stroke& stroke) const
{
    QPen pen(ToColour(stroke.colour));
    pen.setWidth(DeviceWidth(stroke.width, image_.devicePixelRatio() * zoom_));
    pen.setCosmetic(true);
    pen.setStyle(stroke.style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    return pen;
}

QRect StrokeCanvas::Touched(const QRectF& outline, int width) const
{
    // half the pen's width beyond the outline, a pixel of smoothing and the pen's offset
    const double margin = width * zoom_ + 2.0;
    // The image's last row and column of device pixels may reach past the widget's last pixel.
    const QRect image = QRectF(QPointF(0, 0), QSizeF(image_.size()) / image_.devicePixelRatio()).toAlignedRect();
    return outline.normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect() & image;
}

void StrokeCanvas::Record(Stroke::Kind kind, const std::array<double, 6>& at, Rgb colour, int width,
                          LineStyle style, std::optional<Rgb> fill, const QRectF& outline, bool smooth)
{
    picture_.push_back(Stroke{kind, at, colour, width, style, fill, Touched(outline, width), smooth});
    committed_ = false;
}

void StrokeCanvas::BeginPicture()
{
    Commit();
    picture_.clear();
    committed_ = false;
}

const QImage& StrokeCanvas::Image() const
{
    Commit();
    return image_;
}

void StrokeCanvas::Commit() const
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

void StrokeCanvas::Draw(QPainter& painter, const Stroke& stroke) const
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

// The strokes are kept in widget pixels: each goes where the same stroke drawn now goes, and
// the whole picture is drawn afresh into a white image.
void StrokeCanvas::Restroke(const QTransform& move)
{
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
}
