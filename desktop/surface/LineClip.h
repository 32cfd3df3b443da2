#pragma once

#include <QPointF>
#include <QRectF>

// Cuts the line from a to b to the rectangle (Liang-Barsky); false when nothing of it is
// left. A cut end lies exactly on the edge that cut it, and its other coordinate follows from
// the slope, so that a line between two far-off ends still crosses the rectangle where it
// should. An end inside the rectangle stays as it is.
bool ClipLine(QPointF& a, QPointF& b, const QRectF& box);
