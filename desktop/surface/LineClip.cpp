/*
 * Cuts a segment to a box by the Liang-Barsky parameters: the part kept runs from t = enter to t =
 * leave along a + t(b − a), narrowed from [0, 1] by the four edges. The edge that set each bound
 * is kept, and the cut end is computed on that edge.
 */
#include "desktop/surface/LineClip.h"

bool ClipLine(QPointF& a, QPointF& b, const QRectF& box)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    const double edge[4] = {box.left(), box.right(), box.top(), box.bottom()};
    double enter = 0.0;
    double leave = 1.0;
    int enterEdge = -1;
    int leaveEdge = -1;
    for (int i = 0; i < 4; ++i) {
        // The line runs parallel to this edge: if it lies wholly outside the edge nothing is left,
        // otherwise this edge never cuts it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0 && t > enter) {
            enter = t;
            enterEdge = i;
        } else if (p[i] > 0.0 && t < leave) {
            leave = t;
            leaveEdge = i;
        }
        if (enter > leave) return false;
    }
    const auto onEdge = [&](int i) {
        if (i < 2) return QPointF(edge[i], a.y() + (edge[i] - a.x()) * (dy / dx));
        return QPointF(a.x() + (edge[i] - a.y()) * (dx / dy), edge[i]);
    };
    const QPointF start = enterEdge < 0 ? a : onEdge(enterEdge);
    const QPointF end = leaveEdge < 0 ? b : onEdge(leaveEdge);
    a = start;
    b = end;
    return true;
}
