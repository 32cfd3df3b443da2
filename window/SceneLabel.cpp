#include "window/SceneLabel.h"

#include <QMouseEvent>
#include <QPalette>

#include "window/LabelText.h"

SceneLabel::SceneLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    // A label takes the presses on it: whatever lies under it, a press there picks nothing up.
    setCursor(Qt::ArrowCursor);
}

void SceneLabel::SetCaption(const std::string& caption) { setText(LabelText(caption)); }

void SceneLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void SceneLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void SceneLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
