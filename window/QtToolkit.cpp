#include "window/QtToolkit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kNsPerMs = 1'000'000;
// One pass of a run is dt = 0.01 s of simulated time; a paced run gives it as much time on
// the wall clock, or up to this many times as much in slow motion.
constexpr int kRealTimePassMs = 10;
constexpr int kSlowestPassMs = 1000;

std::int16_t ToInt16(int value)
{
    return static_cast<std::int16_t>(
        std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

QtToolkit::QtToolkit(const MainControls& controls) : controls_(controls) { clock_.start(); }

QLineEdit* QtToolkit::BoxWidget(Box box) const
{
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
    // At the deepest nesting RUN stays disabled until a run ends and RESET enables it.
    if (button == Button::Run && enabled && runs_ >= kDeepestRuns) enabled = false;
    if (QPushButton* widget = ButtonWidget(button)) widget->setEnabled(enabled);
}

bool QtToolkit::BeginRun()
{
    if (runs_ >= kDeepestRuns) return false;
    ++runs_;
    return true;
}

void QtToolkit::EndRun()
{
    if (runs_ > 0) --runs_;
}

void QtToolkit::FocusButton(Button button)
{
    if (QPushButton* widget = ButtonWidget(button)) widget->setFocus(Qt::OtherFocusReason);
}

std::int16_t QtToolkit::ScrollMax() const
{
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

void QtToolkit::Yield()
{
    if (ending_) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    HoldWhilePaused();
    if (ending_) return;
    const qint64 now = clock_.nsecsElapsed();
    // Unpaced, at a run's first pass, or more than a pass behind: no waiting, and the
    // passes are counted afresh from now.
    if (!paced_ || !nextPassNs_ || now >= *nextPassNs_ + passNs_) {
        nextPassNs_ = now + passNs_;
        return;
    }
    // Each pass is due 10 ms after the one before, so that late wake-ups do not add up.
    const qint64 due = *nextPassNs_;
    WaitUntil(due);
    nextPassNs_ = due + passNs_;
}

void QtToolkit::SetPassMilliseconds(int milliseconds)
{
    passNs_ = std::clamp(milliseconds, kRealTimePassMs, kSlowestPassMs) * kNsPerMs;
}

void QtToolkit::SetPaused(bool paused)
{
    paused_ = paused;
    stepsAskedFor_ = 0;
}

void QtToolkit::Step()
{
    if (paused_) ++stepsAskedFor_;
}

// While paused, the run waits here between two passes: every event is handled (QUIT,
// RESET, the menus and the windows work as usual), and nothing else happens until the pause
// is lifted, a step is asked for or the program ends.
void QtToolkit::HoldWhilePaused()
{
    while (paused_ && !ending_) {
        if (stepsAskedFor_ > 0) {
            --stepsAskedFor_;
            return;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Sleeps in the event loop until the deadline, handling every event that arrives in the
// meantime. A single-shot timer wakes the loop at the deadline; nothing spins. A run
// started by a handler in here has its own yields and may return long after the deadline.
void QtToolkit::WaitUntil(qint64 deadlineNs)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 left = deadlineNs - clock_.nsecsElapsed(); left > 0 && !ending_;
         left = deadlineNs - clock_.nsecsElapsed()) {
        // rounded up to whole milliseconds, so that the timer never fires before the deadline
        wake.start(static_cast<int>((left + kNsPerMs - 1) / kNsPerMs));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::string QtToolkit::DecimalSeparator() const { return QLocale::system().decimalPoint().toStdString(); }
