#include "window/FocusScrollBar.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

FocusScrollBar::FocusScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

void FocusScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    // Shown whenever the bar has the focus, as the buttons and boxes show theirs, not only
    // after the focus was moved with the keyboard: at start the focus is here.
    focus.state |= QStyle::State_KeyboardFocusChange;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
