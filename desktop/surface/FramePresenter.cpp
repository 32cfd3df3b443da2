#include "desktop/surface/FramePresenter.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

FramePresenter::FramePresenter(QWidget& area, const PictureStrokes& latest) : area_(area), latest_(latest)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &area, [this] { ShowLatest(); });
}

FrameClock FramePresenter::Frames() const
{
    const QScreen* shownOn = area_.screen();
    return FrameClock::ForRefreshRate(shownOn != nullptr ? shownOn->refreshRate() : 0);
}

// A new picture reaches the screen halfway through the next refresh that has no frame yet,
// unless a run shows it before.
void FramePresenter::PictureChanged()
{
    if (timer_.isActive()) return;
    const FrameClock frames = Frames();
    const qint64 now = MonotonicNs();
    qint64 refresh = frames.Refresh(now);
    if (refresh == lastFrame_) ++refresh;
    const qint64 due = frames.RefreshBegins(refresh) + frames.PeriodNs() / 2;
    timer_.start(MillisecondsUntil(due, now));
}

void FramePresenter::ShowLatest()
{
    const FrameClock frames = Frames();
    const qint64 now = MonotonicNs();
    const qint64 refresh = frames.Refresh(now);
    if (refresh == lastFrame_) {
        const qint64 next = frames.RefreshBegins(refresh + 1);
        timer_.start(MillisecondsUntil(next, now));
        return;
    }
    timer_.stop();
    // A window that is not on the screen yet, or no more, gets the whole picture when it is.
    const QWindow* shownIn = area_.window()->windowHandle();
    if (shownIn == nullptr || !shownIn->isExposed()) return;
    // What is out of sight now is painted when it comes into sight.
    const QRegion changed = (behind_ + ChangedRegion(shown_, latest_)) & area_.visibleRegion();
    if (changed.isEmpty()) {  // the screen shows the latest picture wherever it is in sight: no frame
        ScreenShowsLatest();
        return;
    }
    lastFrame_ = refresh;
    area_.repaint(changed);
}

void FramePresenter::WholeAreaBehind() { behind_ = area_.rect(); }

void FramePresenter::Painted(const QRegion& painted)
{
    // The screen now shows the latest picture where it was painted, and is behind still where
    // the picture changed elsewhere in sight (a paint that Qt asked for, of an uncovered part);
    // what is out of sight is painted when it comes into sight.
    behind_ = ((behind_ + ChangedRegion(shown_, latest_)) - painted) & area_.visibleRegion();
    shown_ = latest_;
    if (behind_.isEmpty())
        ScreenShowsLatest();
    else
        PictureChanged();
}

void FramePresenter::ScreenShowsLatest()
{
    behind_ = QRegion();
    shown_ = latest_;
    pictureShown_ = picturesDrawn_;
}
