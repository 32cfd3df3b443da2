#include "desktop/classroom/Zoom.h"

#include <QFont>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// What a widget has at 100 %, and what the last zoom gave it, kept on the widget itself.
constexpr char kUnzoomedGeometry[] = "unzoomedGeometry";
constexpr char kUnzoomedFont[] = "unzoomedFont";
constexpr char kZoomedGeometry[] = "zoomedGeometry";
constexpr char kZoomedFont[] = "zoomedFont";
constexpr char kZoomOfWidget[] = "zoom";
constexpr char kKeepsPlace[] = "keepsPlaceWhenZoomed";

int Scaled(int pixels, double zoom) { return static_cast<int>(std::lround(pixels * zoom)); }

QRect Scaled(const QRect& rect, double zoom)
{
    const int left = Scaled(rect.left(), zoom);
    const int top = Scaled(rect.top(), zoom);
    return {left, top, Scaled(rect.left() + rect.width(), zoom) - left, Scaled(rect.top() + rect.height(), zoom) - top};
}

// The font at the zoom: its size in whole pixels, as the screen draws it, times the zoom and
// rounded down, so that a text that fits its control at 100 % fits it at every zoom (a size
// rounded up, as 19.5 pixels drawn at 20, makes the text wider than the zoomed control).
QFont Zoomed(const QFont& font, double zoom, int dpi)
{
    if (zoom == 1.0) return font;
    QFont zoomed = font;
    if (font.pointSizeF() > 0) {
        const double pixels = std::round(font.pointSizeF() * dpi / 72.0);
        const double zoomedPixels = std::max(1.0, std::floor(pixels * zoom + 1e-9));
        zoomed.setPointSizeF(zoomedPixels * 72.0 / dpi);
    } else if (font.pixelSize() > 0) {
        zoomed.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * zoom + 1e-9))));
    }
    return zoomed;
}

// A font set while zoomed, at 100 %.
QFont Unzoomed(const QFont& font, double zoom)
{
    QFont unzoomed = font;
    if (font.pointSizeF() > 0)
        unzoomed.setPointSizeF(font.pointSizeF() / zoom);
    else if (font.pixelSize() > 0)
        unzoomed.setPixelSize(std::max(1, Scaled(font.pixelSize(), 1.0 / zoom)));
    return unzoomed;
}

// The widget's geometry and font at 100 %: those kept, unless something changed them since
// the last zoom; then the present ones scaled back.
void KeepUnzoomed(QWidget& widget)
{
    const double zoom = widget.property(kZoomOfWidget).isValid() ? widget.property(kZoomOfWidget).toDouble() : 1.0;
    const bool keepsPlace = widget.property(kKeepsPlace).toBool();
    const QVariant applied = widget.property(kZoomedGeometry);
    const bool moved = applied.isValid() &&
                       (keepsPlace ? applied.toRect().size() != widget.size() : applied.toRect() != widget.geometry());
    if (!applied.isValid() || moved) widget.setProperty(kUnzoomedGeometry, Scaled(widget.geometry(), 1.0 / zoom));

    if (!widget.testAttribute(Qt::WA_SetFont)) return;
    const QVariant appliedFont = widget.property(kZoomedFont);
    if (!appliedFont.isValid() || appliedFont.value<QFont>() != widget.font())
        widget.setProperty(kUnzoomedFont, Unzoomed(widget.font(), zoom));
}

void Zoom(QWidget& widget, double zoom, bool keepPlace)
{
    KeepUnzoomed(widget);
    const QRect unzoomed = widget.property(kUnzoomedGeometry).toRect();
    if (keepPlace || widget.property(kKeepsPlace).toBool())
        widget.resize(Scaled(unzoomed.width(), zoom), Scaled(unzoomed.height(), zoom));
    else
        widget.setGeometry(Scaled(unzoomed, zoom));
    widget.setProperty(kZoomedGeometry, widget.geometry());
    const QVariant font = widget.property(kUnzoomedFont);
    if (font.isValid()) {
        widget.setFont(Zoomed(font.value<QFont>(), zoom, widget.logicalDpiY()));
        widget.setProperty(kZoomedFont, widget.font());
    }
    widget.setProperty(kZoomOfWidget, zoom);
}

}  // namespace

double FitZoom(QSize room, QSize frame)
{
    if (frame.isEmpty()) return 1.0;
    // whole tenths, the largest that fits
    for (int tenths = static_cast<int>(kLargestZoom * 10); tenths > static_cast<int>(kSmallestZoom * 10); --tenths) {
        const double zoom = tenths / 10.0;
        if (Scaled(frame.width(), zoom) <= room.width() && Scaled(frame.height(), zoom) <= room.height()) return zoom;
    }
    return kSmallestZoom;
}

double ZoomedIn(double zoom)
{
    for (double step : kZoomSteps)
        if (step > zoom + 1e-9) return step;
    return zoom;
}

double ZoomedOut(double zoom)
{
    for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step)
        if (*step < zoom - 1e-9) return *step;
    return zoom;
}

void ZoomWidgets(QWidget& root, double zoom)
{
    zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    Zoom(root, zoom, true);
    for (QWidget* child : root.findChildren<QWidget*>()) {
        if (!child->isWindow()) Zoom(*child, zoom, false);
    }
}

void KeepPlaceWhenZoomed(QWidget& widget) { widget.setProperty(kKeepsPlace, true); }

QSize UnzoomedSize(const QWidget& widget)
{
    const QVariant unzoomed = widget.property(kUnzoomedGeometry);
    return unzoomed.isValid() ? unzoomed.toRect().size() : widget.size();
}

double ZoomOf(const QWidget& widget)
{
    const QVariant zoom = widget.property(kZoomOfWidget);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

QRect ZoomedPlace(const QRect& place, double zoom) { return Scaled(place, zoom); }
