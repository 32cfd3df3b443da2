/*
 * A white plain-text label whose width follows a designed width, widened to fit its text while
 * growing. Every change of geometry, growing flag or caption refits the width, and presses,
 * releases and double-clicks are accepted so they stop here.
 */
#include "window/SceneLabel.h"

#include <QMouseEvent>
#include <QPalette>
#include <algorithm>

#include "window/LabelText.h"

SceneLabel::SceneLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
    setWordWrap(false);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void SceneLabel::SetDesignedGeometry(const QRect& place)
{
    // Kept so that FitToText can shrink back to this width when the text gets shorter.
    designedWidth_ = place.width();
    setGeometry(place);
    FitToText();
}

void SceneLabel::SetGrowing(bool growing)
{
    growing_ = growing;
    FitToText();
}

void SceneLabel::SetCaption(const std::string& caption)
{
    setText(LabelText(caption));
    FitToText();
}

void SceneLabel::FitToText()
{
    // A negative designed width leaves the size as set from outside.
    if (designedWidth_ < 0) return;  // sized by whoever placed it
    // For example, designed 80 and text hint 120 give 120 when growing and 80 otherwise; the
    // height never changes here.
    const int width = growing_ ? std::max(designedWidth_, sizeHint().width()) : designedWidth_;
    if (width != this->width()) resize(width, height());
}

// An accepted mouse event is not passed on to the parent widget.
void SceneLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void SceneLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void SceneLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
