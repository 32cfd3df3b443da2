#include "window/QtToolkit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "window/FrameClock.h"
#include "window/QtDrawingArea.h"

namespace {

// One pass of a run is dt = 0.01 s of simulated time; a paced run gives it as much time on
// the wall clock, or more in slow motion, up to a second.
constexpr int kRealTimePassMs = 10;
constexpr int kSlowestPassMs = 1000;

std::int16_t ToInt16(int value)
{
    return static_cast<std::int16_t>(
        std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

QtToolkit::QtToolkit(const MainControls& controls)
    : controls_(controls),
      picture_(qobject_cast<QtDrawingArea*>(controls.picture)),
      schedule_(kRealTimePassMs * kNsPerMs)
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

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
    // The run's first pass is due now; what the run does before its first yield is caught up.
    schedule_.Begin(MonotonicNs());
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
    if (!paced_) {
        schedule_.Forget();
        return;
    }
    const qint64 now = MonotonicNs();
    const qint64 turn = picture_ != nullptr ? TurnOnScreen(now) : schedule_.Turn(now, nullptr);
    if (turn <= now) return;  // its turn, or late and catching up
    // The passes so far are drawn: the screen gets the latest picture while this one waits.
    if (picture_ != nullptr) picture_->ShowLatest();
    WaitUntil(turn);
}

qint64 QtToolkit::TurnOnScreen(qint64 nowNs)
{
    const FrameClock frames = picture_->Frames();
    return schedule_.Turn(nowNs, &frames);
}

void QtToolkit::SetPassMilliseconds(int milliseconds)
{
    schedule_.SetPassNs(std::clamp(milliseconds, kRealTimePassMs, kSlowestPassMs) * kNsPerMs);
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

// While paused, the run waits here between two passes: the screen shows its latest picture,
// every event is handled (QUIT, RESET, the menus and the windows work as usual), and nothing
// else happens until the pause is lifted, a step is asked for or the program ends. A pause
// longer than a few passes starts the pass schedule afresh, without a burst of passes.
void QtToolkit::HoldWhilePaused()
{
    if (paused_ && picture_ != nullptr) picture_->ShowLatest();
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
    for (qint64 now = MonotonicNs(); now < deadlineNs && !ending_; now = MonotonicNs()) {
        wake_.start(MillisecondsUntil(deadlineNs, now));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    wake_.stop();
}
