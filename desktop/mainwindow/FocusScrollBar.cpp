#include "desktop/mainwindow/FocusScrollBar.h"

#include <QPainter>
#include <QPen>

namespace {

// As wide as the focus frames that the desktop's styles draw around input boxes.
constexpr int kFocusFrameWidth = 2;

}  // namespace

FocusScrollBar::FocusScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void FocusScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // A frame in the desktop's highlight colour, shown whenever the bar has the focus (at
    // start the focus is here), as plainly as the focus of a box or a button.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kFocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int inset = kFocusFrameWidth / 2;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
