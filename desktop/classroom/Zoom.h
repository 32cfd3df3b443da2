#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Zoom of the main window's frame: every control, font, the drawing and its labels drawn
// larger or smaller, each as it is at 100 % (the designed look) times the zoom, and never a
// stretched picture. Zooms are whole tenths, so that the drawing area (730 x 470 pixels at
// 100 %) is always a whole number of pixels wide and high at the same scale across and down.
inline constexpr double kSmallestZoom = 0.5;
inline constexpr double kLargestZoom = 4.0;

// The zooms that the menu offers and that zooming in and out step through.
inline constexpr double kZoomSteps[] = {1.0, 1.5, 2.0};

// The largest zoom at which a frame of this size at 100 % fits into the room, in whole
// tenths from kSmallestZoom to kLargestZoom.
double FitZoom(QSize room, QSize frame);
// The next zoom step above (below) the zoom; the zoom itself where there is none.
double ZoomedIn(double zoom);
double ZoomedOut(double zoom);

// Puts the root widget and every widget inside it at the zoom: place, size and font each
// those at 100 % times the zoom (places and sizes by their edges, to whole pixels, so that
// controls that meet at 100 % meet at every zoom; fonts in whole pixels, rounded down, so
// that a text that fits at 100 % fits at every zoom). A widget's place, size and font at 100 %
// are taken the first time it is zoomed, and afresh when something else changed them since
// (a box grown to fit a longer text). The root keeps its place, and so does a widget marked
// with KeepPlaceWhenZoomed: its parent places it.
void ZoomWidgets(QWidget& root, double zoom);
void KeepPlaceWhenZoomed(QWidget& widget);
// The widget's size at 100 %: its size until it is first zoomed.
QSize UnzoomedSize(const QWidget& widget);
// The zoom at which the widget was put last (1 until it is first zoomed).
double ZoomOf(const QWidget& widget);
// A place at 100 % at the zoom, by its edges, to whole pixels, as ZoomWidgets places widgets.
QRect ZoomedPlace(const QRect& place, double zoom);
