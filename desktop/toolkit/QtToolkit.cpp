/*
 * Carries the core's box, button, scroll and caption calls to the widgets held in a copy of the
 * main controls. Each call first looks its widget up: a control without one reads as empty text or
 * zero, and writes to it are ignored.
 */
#include "desktop/toolkit/QtToolkit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace {

// Out-of-range positions saturate rather than wrap: 40000 gives 32767 and -40000 gives -32768.
std::int16_t ToInt16(int value)
{
    return static_cast<std::int16_t>(
        std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

QtToolkit::QtToolkit(const MainControls& controls) : controls_(controls) {}

QLineEdit* QtToolkit::BoxWidget(Box box) const
{
    // A box whose index lies past the list of boxes has no widget, and the callers then do
    // nothing.
    const std::size_t index = BoxIndex(box);
    return index < controls_.boxes.size() ? controls_.boxes[index] : nullptr;
}

QPushButton* QtToolkit::ButtonWidget(Button button) const
{
    switch (button) {
    case Button::Quit: return controls_.quit;
    case Button::Run: return controls_.run;
    case Button::Reset: return controls_.reset;
    }
    // Reached only for a value outside the three named buttons, which then has no widget.
    return nullptr;
}

std::string QtToolkit::BoxText(Box box) const
{
    const QLineEdit* widget = BoxWidget(box);
    return widget != nullptr ? widget->text().toStdString() : std::string();
}

void QtToolkit::SetBoxText(Box box, const std::string& text)
{
    if (QLineEdit* widget = BoxWidget(box)) widget->setText(QString::fromStdString(text));
}

void QtToolkit::EnableBox(Box box, bool enabled)
{
    if (QLineEdit* widget = BoxWidget(box)) widget->setEnabled(enabled);
}

void QtToolkit::EnableButton(Button button, bool enabled)
{
    if (QPushButton* widget = ButtonWidget(button)) widget->setEnabled(enabled);
}

void QtToolkit::FocusButton(Button button)
{
    if (QPushButton* widget = ButtonWidget(button)) widget->setFocus(Qt::OtherFocusReason);
}

std::int16_t QtToolkit::ScrollMax() const
{
    // Without a scroll bar, both the maximum and the value read as zero.
    return controls_.scroll != nullptr ? ToInt16(controls_.scroll->maximum()) : std::int16_t{0};
}

std::int16_t QtToolkit::ScrollValue() const
{
    return controls_.scroll != nullptr ? ToInt16(controls_.scroll->value()) : std::int16_t{0};
}

void QtToolkit::SetCaption(const std::string& caption)
{
    if (controls_.window != nullptr) controls_.window->setWindowTitle(QString::fromStdString(caption));
}
