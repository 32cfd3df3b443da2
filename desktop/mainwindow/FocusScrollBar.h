#pragma once

#include <QScrollBar>

class QPaintEvent;

// A scroll bar that shows plainly when it has the keyboard focus, as buttons and input boxes
// do: a frame in the desktop's highlight colour around it. (Qt's styles draw none, or a
// faint one, on a scroll bar, and the keyboard user could not see that the arrow keys act
// on it.)
class FocusScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit FocusScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
