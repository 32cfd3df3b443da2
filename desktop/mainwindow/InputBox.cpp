#include "desktop/mainwindow/InputBox.h"

#include <QKeyEvent>

#include "desktop/mainwindow/KeyCode.h"

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) {}

void InputBox::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    // A held key repeats its presses; it is released once, when it comes up.
    if (event->isAutoRepeat()) return;
    emit KeyReleased(KeyCode(event->key(), event->modifiers()));
}
