#pragma once

#include <QRegion>
#include <QTimer>
#include <QtGlobal>

#include "commands/FrameClock.h"
#include "desktop/surface/PictureStrokes.h"

class QWidget;

// Brings a drawing area's pictures to the screen at the display's pace: the screen gets at
// most one frame each refresh of the screen the area is on, showing the latest picture, and
// only where it differs from the picture on the screen. A new picture reaches the screen by
// itself halfway through the next refresh that has no frame yet, unless a run shows it before.
class FramePresenter {
public:
    // The presenter of `area`, whose latest picture is `latest`; both outlive it.
    FramePresenter(QWidget& area, const PictureStrokes& latest);

    // The refreshes of the screen that the area is on.
    FrameClock Frames() const;
    // The latest picture changed (or the image it is in is new): a frame is due.
    void PictureChanged();
    // Brings the screen up to the latest picture now, unless the screen has had a frame in
    // this refresh already; then at the start of the next.
    void ShowLatest();
    // The whole area is to be painted again, whatever the screen showed of it.
    void WholeAreaBehind();
    // The area painted `painted` on the screen with the latest picture.
    void Painted(const QRegion& painted);

    // A picture begun; pictures begun so far (one each Clear), and which of them the screen
    // shows whole.
    void PictureBegun() { ++picturesDrawn_; }
    qint64 PicturesDrawn() const { return picturesDrawn_; }
    qint64 PictureShown() const { return pictureShown_; }

private:
    void ScreenShowsLatest();

    QWidget& area_;
    const PictureStrokes& latest_;
    PictureStrokes shown_;  // the strokes of the picture on the screen,
    QRegion behind_;        // except here, where the screen is not up to date
    qint64 picturesDrawn_ = 0;
    qint64 pictureShown_ = 0;
    qint64 lastFrame_ = -1;  // the refresh of the last frame
    QTimer timer_;
};
