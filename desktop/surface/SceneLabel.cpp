#include "desktop/surface/SceneLabel.h"

#include <QMouseEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "desktop/classroom/Zoom.h"
#include "desktop/surface/LabelText.h"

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
    // A label takes the presses on it: whatever lies under it, a press there picks nothing up.
    setCursor(Qt::ArrowCursor);
}

void SceneLabel::SetDesignedGeometry(const QRect& place)
{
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

// As wide as laid out at the label's zoom, or in a translation as its text where that is wider.
void SceneLabel::FitToText()
{
    if (designedWidth_ < 0) return;  // sized by whoever placed it
    const int designed = static_cast<int>(std::lround(designedWidth_ * ZoomOf(*this)));
    const int width = growing_ ? std::max(designed, sizeHint().width()) : designed;
    if (width != this->width()) resize(width, height());
}

void SceneLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void SceneLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void SceneLabel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
