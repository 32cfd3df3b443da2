#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <optional>

// The drawing area's user scale, as a camera looks at the scene: the scene point at the area's
// top-left corner and the one at its bottom-right corner, and the transform from scene units
// to the area's pixels that follows from them and the area's size. Until a scale with an
// extent is set the transform leaves points where they are.
class SceneTransform {
public:
    // The scale, for an area of this size in device-independent pixels.
    void SetScale(double left, double top, double right, double bottom, QSize area);
    // The transform for the area at a new size.
    void Fit(QSize area);

    const QTransform& ToWidget() const { return toWidget_; }
    QPointF SceneToWidget(double x, double y) const { return toWidget_.map(QPointF(x, y)); }
    QPointF WidgetToScene(QPointF point) const { return toWidget_.inverted().map(point); }
    // Pixels per scene unit across and down, negative where the scale turns an axis.
    double PixelsPerUnitX() const { return toWidget_.m11(); }
    double PixelsPerUnitY() const { return toWidget_.m22(); }
    // Whether the scale turns the scene's counter-clockwise into the screen's clockwise (as
    // one with y growing downward does).
    bool TurnsClockwise() const { return toWidget_.m11() * toWidget_.m22() > 0; }

    // The box in pixels of a circle in scene units; none when the circle cannot be drawn (a
    // centre or radius that is not a number, a negative radius, a circle far beyond any area)
    // or lies wholly outside `area`.
    std::optional<QRectF> CircleBox(float x, float y, float radius, const QRectF& area) const;

    // Coordinates beyond this many pixels are far off the area; they are cut back before
    // drawing so that the painter never works with them.
    static constexpr double kFarOff = 1.0e6;

private:
    struct Scale {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    std::optional<Scale> scale_;
    QTransform toWidget_;
};
