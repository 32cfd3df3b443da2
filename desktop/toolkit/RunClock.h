#pragma once

#include <QObject>
#include <QTimer>

class QtDrawingArea;
class RunDriver;

// Drives the runs from the event loop: the driver gets its turn on a timer when its next pass
// is due (at the refreshes of the picture's screen), and between two turns the event loop
// handles the user's events, which is each pass's yield. While a pass waits for its turn, and
// while the runs are held, the screen gets the latest picture. Nothing here handles events
// itself: a run never nests in the event loop.
class RunClock : public QObject {
    Q_OBJECT

public:
    RunClock(RunDriver& driver, QtDrawingArea& picture, QObject* parent = nullptr);

    // What the driver is to do has changed (a run started, the pause lifted, a step asked
    // for, another speed): it gets its turn as soon as the event loop is free.
    void Wake();

private:
    void Tick();

    RunDriver& driver_;
    QtDrawingArea& picture_;
    QTimer timer_;
};
