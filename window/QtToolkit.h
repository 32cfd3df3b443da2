#pragma once

#include <QTimer>
#include <array>

#include "commands/Toolkit.h"
#include "window/FrameClock.h"
#include "window/MainControls.h"
#include "window/PassSchedule.h"
#include "window/QtTexts.h"

class QtDrawingArea;

// The toolkit on Qt's widgets. Its yield handles every pending event and, while paced,
// gives each pass of a run 10 ms of wall-clock time (the pass's dt), handling events as
// they come while it waits: simulated time runs at real time. The passes keep to a
// PassSchedule that has them take turns with the refreshes of the screen; while a pass
// waits for its turn, the screen gets the latest picture, so that the program wakes once a
// refresh.
class QtToolkit final : public Toolkit {
public:
    explicit QtToolkit(const MainControls& controls);

    // Paced (the default) or unpaced; tests and benchmarks run unpaced.
    void SetPaced(bool paced) { paced_ = paced; }

    // Slow motion: the wall-clock time between two passes of a paced run, 10 ms (real time,
    // the default) or more; each pass is still dt = 0.01 s of simulated time. A change takes
    // effect at the next pass.
    void SetPassMilliseconds(int milliseconds);
    int PassMilliseconds() const { return static_cast<int>(schedule_.PassNs() / kNsPerMs); }

    // Pause holds every run between two passes, handling events as they come, until it is
    // lifted; Step lets a held run make one pass.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    void Step();

    // From now on the program is ending: every run returns after its yield.
    void BeginEnding() { ending_ = true; }

    // Runs nest: RESET enables RUN again inside a run's yield, and the next RUN starts a run
    // inside it. Each nested run holds 4 to 6 kB of stack until it ends, so RUN stays
    // disabled while this many runs are in progress; an 8 MB stack holds more than ten
    // times as many, also in a sanitized build.
    static constexpr int kDeepestRuns = 100;
    // A run begins, unless kDeepestRuns are in progress already (then false).
    bool BeginRun();
    void EndRun();
    int RunsInProgress() const { return runs_; }

    std::string BoxText(Box box) const override;
    void SetBoxText(Box box, const std::string& text) override;
    void EnableBox(Box box, bool enabled) override;
    void EnableButton(Button button, bool enabled) override;
    void FocusButton(Button button) override;
    std::int16_t ScrollMax() const override;
    std::int16_t ScrollValue() const override;
    void SetCaption(const std::string& caption) override;
    void Yield() override;
    bool Ending() const override { return ending_; }
    const Texts& CurrentTexts() const override { return texts_; }
    // The texts, to be refreshed when the language changes.
    QtTexts& Wording() { return texts_; }

private:
    QLineEdit* BoxWidget(Box box) const;
    QPushButton* ButtonWidget(Button button) const;
    // The turn of the next pass of a paced run, with the refreshes of the picture's screen.
    qint64 TurnOnScreen(qint64 nowNs);
    void WaitUntil(qint64 deadlineNs);
    void HoldWhilePaused();

    MainControls controls_;
    QtDrawingArea* picture_ = nullptr;
    bool paced_ = true;
    bool paused_ = false;
    int stepsAskedFor_ = 0;
    bool ending_ = false;
    int runs_ = 0;
    PassSchedule schedule_;
    QtTexts texts_;
    QTimer wake_;  // wakes the event loop when the wait is over
};
