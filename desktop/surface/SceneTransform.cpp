#include "desktop/surface/SceneTransform.h"

#include <cmath>

namespace {

bool IsFinite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

}  // namespace

void SceneTransform::SetScale(double left, double top, double right, double bottom, QSize area)
{
    scale_ = Scale{left, top, right, bottom};
    Fit(area);
}

void SceneTransform::Fit(QSize area)
{
    toWidget_ = QTransform();
    if (!scale_ || scale_->right == scale_->left || scale_->bottom == scale_->top) return;
    // pixel = (scene - corner) * size / extent, for x and y each
    const double sx = area.width() / (scale_->right - scale_->left);
    const double sy = area.height() / (scale_->bottom - scale_->top);
    toWidget_ = QTransform(sx, 0, 0, sy, -scale_->left * sx, -scale_->top * sy);
}

std::optional<QRectF> SceneTransform::CircleBox(float x, float y, float radius, const QRectF& area) const
{
    const QPointF centre = SceneToWidget(x, y);
    const double rx = std::abs(radius * toWidget_.m11());
    const double ry = std::abs(radius * toWidget_.m22());
    // A circle that would reach a million pixels is far beyond any reachable scene.
    if (!IsFinite(centre) || !(radius >= 0) || !(rx < kFarOff) || !(ry < kFarOff)) return std::nullopt;
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    if (!box.intersects(area.adjusted(-1, -1, 1, 1))) return std::nullopt;
    return box;
}
