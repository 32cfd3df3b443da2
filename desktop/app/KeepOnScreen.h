#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Every window that opens over the main window (the information window, the momentum window,
// the dialogs) fits the available area of its screen and opens wholly on it, title bar and
// frame included: a window larger than the area is made as large as the area (a window of
// a fixed size gets that as its fixed size), and one that would reach past an edge moves
// in. On a screen with room to spare nothing changes.
class KeepOnScreen : public QObject {
    Q_OBJECT

public:
    // Watches the windows of the application that belong to the main window.
    explicit KeepOnScreen(QWidget& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& main_;
};

// Fits one window that is about to be shown, as above.
void FitOnScreen(QWidget& window, const QWidget& main);
