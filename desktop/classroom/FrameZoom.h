#pragma once

#include <QObject>

class QAbstractScrollArea;
class QAction;
class QMenu;
class QWidget;
class QtDrawingArea;

// The zoom of the main window's frame, chosen in the "View" menu: "Fit the window" (the
// largest zoom at which the whole frame fits the window, following the window's size), 100 %
// (the designed look), 150 % or 200 %, and a step in or out (Ctrl++ and Ctrl+-; Ctrl+0 is
// 100 %). Everything in the frame is drawn at the zoom (Zoom.h); every number stays the same.
// The choice is kept for the next start (QSettings); at first it is 100 %.
class FrameZoom : public QObject {
    Q_OBJECT

public:
    // room: the window's inside, which the frame fits at "Fit the window".
    FrameZoom(QWidget& frame, QtDrawingArea& picture, const QAbstractScrollArea& room, QObject* parent);

    // The items, in this order: "Fit the window", "100 %", "150 %", "200 %", "Zoom in",
    // "Zoom out".
    void AddTo(QMenu& menu);

    // Puts the frame at the zoom chosen at the last start.
    void UseRememberedChoice();
    // The room changed: at "Fit the window" the zoom follows it.
    void RoomChanged();
    // The items' texts in the language installed now.
    void Retranslate();

    double Zoom() const { return zoom_; }
    bool FitsTheWindow() const { return fit_; }

signals:
    // The frame has its size at a new zoom.
    void Zoomed();

private:
    void Choose(bool fit, double zoom);
    void Apply(double zoom);
    void ShowChoice();

    QWidget& frame_;
    QtDrawingArea& picture_;
    const QAbstractScrollArea& room_;
    bool fit_ = false;
    double zoom_ = 1.0;
    QAction* fitItem_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QList<QAction*> stepItems_;  // 100 %, 150 %, 200 %
};
