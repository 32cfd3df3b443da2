// A random-event soak of the main window. A seeded stream of user actions goes to the real
// window on Qt's offscreen platform: RUN, RESET, the mode and information commands, the
// "View" menu (pause, step, speeds, zoom, copying, the momentum window, the Save dialog with
// its answers), pointer presses and releases anywhere, keys and pasted texts in the input
// boxes, the scroll bar, and QUIT at the end. Each action arrives as a posted event, so a run's yield delivers the next one:
// most actions happen inside runs, and RESET + RUN nest runs in runs. After every action
// and every pass the scene's invariants are checked, and every action also checks that the
// events posted before it have been delivered. A watchdog ends the process when no action
// has come for a minute.
//
// Before QUIT, the Save dialog is opened and cancelled a number of times in a row (--dialogs,
// default 60), and the heap in use before each opening is taken: after the first ones it
// must stay level (kDialogBytesLimit a dialog at most, the median step).
//
// usage: soak_test [--seed N] [--actions N] [--dialogs N] [--paced] [--trace]
//        (or SOAK_SEED, SOAK_ACTIONS, SOAK_DIALOGS)
// Runs are unpaced unless --paced is given (then each pass takes 10 ms).
// A failure prints the seed and the last actions; the same seed replays the same actions.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "commands/RunDriver.h"
#include "problem/ProblemSetup.h"
#include "tests/soak/HeapBytes.h"
#include "scene/Scene.h"
#include "tests/soak/HostileTexts.h"
#include "tests/soak/SceneInvariants.h"
#include "tests/soak/UserInputs.h"
#include "tests/desktop/IsolatedSettings.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"

namespace {

constexpr long kDefaultActions = 20000;
constexpr int kStallSeconds = 60;
constexpr std::size_t kHistory = 24;
constexpr long kDefaultDialogs = 60;
// The closing round of Save dialogs: the first ones fill what is made once (the dialog, the
// fonts and icons it needs); after them the heap may grow by this much a dialog at most.
// A dialog made anew each time, as before, left about 16 kB a dialog.
constexpr long kWarmUpDialogs = 10;
constexpr double kDialogBytesLimit = 2048;

const QEvent::Type kActionEvent = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type kPingEvent = static_cast<QEvent::Type>(QEvent::User + 2);

struct Options {
    std::uint64_t seed = 1;
    long actions = kDefaultActions;
    long dialogs = kDefaultDialogs;
    bool trace = false;
    bool paced = false;
};

[[noreturn]] void Usage()
{
    std::fprintf(stderr, "usage: soak_test [--seed N] [--actions N] [--dialogs N] [--paced] [--trace]\n");
    std::exit(64);
}

Options ReadOptions(int argc, char* argv[])
{
    Options options;
    if (const char* seed = std::getenv("SOAK_SEED")) options.seed = std::strtoull(seed, nullptr, 10);
    if (const char* actions = std::getenv("SOAK_ACTIONS")) options.actions = std::strtol(actions, nullptr, 10);
    if (const char* dialogs = std::getenv("SOAK_DIALOGS")) options.dialogs = std::strtol(dialogs, nullptr, 10);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--paced") {
            options.paced = true;
        } else if (arg == "--seed" && i + 1 < argc) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--actions" && i + 1 < argc) {
            options.actions = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--dialogs" && i + 1 < argc) {
            options.dialogs = std::strtol(argv[++i], nullptr, 10);
        } else {
            Usage();
        }
    }
    if (options.actions < 1 || options.dialogs < 0) Usage();
    return options;
}

// Problem mode's random numbers from the seed, so that a replay poses the same problems.
class SeededSource final : public UniformSource {
public:
    explicit SeededSource(std::uint64_t seed) : engine_(seed ^ 0x9E3779B97F4A7C15ULL) {}
    void SeedFromClock() override {}
    // 24 random bits scaled into [0, 1)
    float Next() override { return static_cast<float>(engine_() >> 40) * 0x1p-24F; }

private:
    std::mt19937_64 engine_;
};

// An action's event; it carries how many pings had been posted when it was posted, all of
// which must have been delivered before it.
class ActionEvent : public QEvent {
public:
    explicit ActionEvent(long pingsBefore) : QEvent(kActionEvent), pingsBefore_(pingsBefore) {}
    long PingsBefore() const { return pingsBefore_; }

private:
    long pingsBefore_;
};

class Soak : public QObject {
public:
    Soak(MainWindow& form, const Options& options, QString pictures)
        : form_(form),
          options_(options),
          pictures_(std::move(pictures)),
          random_(options.seed),
          picture_(form.findChild<QtDrawingArea*>(QStringLiteral("Picture1"))),
          run_(form.findChild<QPushButton*>(QStringLiteral("Command2"))),
          reset_(form.findChild<QPushButton*>(QStringLiteral("Command3"))),
          quit_(form.findChild<QPushButton*>(QStringLiteral("Command1"))),
          scroll_(form.findChild<QScrollBar*>(QStringLiteral("VScroll1")))
    {
        for (int i = 0; i < 4; ++i)
            boxes_[static_cast<std::size_t>(i)] = form.findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i));
    }

    void Start()
    {
        watchdog_ = std::thread([this] { Watch(); });
        Post();
    }

    // After the event loop has ended: the program must have ended by QUIT with status 0
    // after the last action, with every posted event delivered.
    int Finish(int status)
    {
        stop_ = true;
        watchdog_.join();
        QCoreApplication::sendPostedEvents();
        if (status != 0) Fail("the event loop ended with status " + std::to_string(status));
        if (done_ != Total()) Fail("the event loop ended after " + std::to_string(done_) + " actions");
        if (pingsDelivered_ != pingsPosted_) Fail("posted events were lost");
        if (form_.isVisible()) Fail("the main window is still open after QUIT");
        CheckScene("at the end");
        CheckDialogMemory();
        std::printf(
            "soak: seed %llu: %ld actions, %ld of them during runs; %ld runs started, deepest nesting %d"
            " (limit %d); PASS\n",
            static_cast<unsigned long long>(options_.seed), done_, duringRuns_, runsStarted_, deepest_,
            RunDriver::kDeepestRuns);
        std::printf("soak: actions by kind:");
        for (std::size_t kind = 0; kind < kActions.size(); ++kind)
            std::printf("%s %s %ld", kind == 0 ? "" : ",", kActions[kind].name, actionsOfKind_[kind]);
        std::printf("\n");
        return 0;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == kPingEvent) {
            ++pingsDelivered_;
            return true;
        }
        if (event->type() != kActionEvent) return QObject::event(event);
        if (pingsDelivered_ < static_cast<ActionEvent*>(event)->PingsBefore()) Fail("a posted event was not delivered");
        CheckScene("after a pass");
        const long index = done_++;
        progress_.store(done_);
        const int depth = form_.RunsInProgress();
        if (depth > 0) ++duringRuns_;
        deepest_ = std::max(deepest_, depth);
        // The next action is already waiting when this one starts a run.
        if (done_ < Total()) Post();
        Act(index);
        CheckScene("after the action");
        QCoreApplication::postEvent(this, new QEvent(kPingEvent));
        ++pingsPosted_;
        return true;
    }

private:
    void Post() { QCoreApplication::postEvent(this, new ActionEvent(pingsPosted_)); }

    // The random actions, the closing round of Save dialogs (each opened and cancelled), QUIT.
    long Total() const { return options_.actions + 2 * options_.dialogs; }

    void Watch()
    {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const long now = progress_.load();
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(kStallSeconds)) {
                std::fprintf(stderr,
                             "soak: FAILED (seed %llu): no action for %d s after action %ld: the program"
                             " stopped answering\n",
                             static_cast<unsigned long long>(options_.seed), kStallSeconds, now);
                std::fflush(stderr);
                std::_Exit(2);
            }
        }
    }

    [[noreturn]] void Fail(const std::string& what)
    {
        std::fflush(stdout);
        std::fprintf(stderr, "soak: FAILED at action %ld of %ld (seed %llu): %s\nlast actions, oldest first:\n", done_,
                     options_.actions, static_cast<unsigned long long>(options_.seed), what.c_str());
        for (const std::string& line : history_) std::fprintf(stderr, "  %s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    void CheckScene(const char* when)
    {
        const std::string broken = BrokenInvariant(form_.SceneRecord());
        if (!broken.empty()) Fail(std::string(when) + ": " + broken);
        const int depth = form_.RunsInProgress();
        if (depth > RunDriver::kDeepestRuns) Fail(std::to_string(depth) + " runs nested, past the limit");
    }

    void Note(long index, const std::string& what)
    {
        std::string line = std::to_string(index) + " [runs " + std::to_string(form_.RunsInProgress()) + "] " + what;
        if (options_.trace) std::fprintf(stderr, "%s\n", line.c_str());
        history_.push_back(std::move(line));
        if (history_.size() > kHistory) history_.pop_front();
    }

    std::uint64_t Below(std::uint64_t n) { return random_() % n; }
    int Between(int low, int high) { return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low + 1))); }
    bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }

    void Act(long index)
    {
        if (index == Total() - 1) {
            Note(index, "QUIT");
            QTest::mouseClick(quit_, Qt::LeftButton);
            return;
        }
        if (index >= options_.actions - 1) {
            DialogRound(index, index - (options_.actions - 1));
            return;
        }
        // While the Save dialog or one of its questions is open, the user soon answers it.
        if (SaveDialogOpen() && Chance(30)) {
            static const auto kAnswering = static_cast<std::size_t>(
                std::find_if(kActions.begin(), kActions.end(),
                             [](const Action& action) { return std::strcmp(action.name, "answering the Save dialog") == 0; }) -
                kActions.begin());
            ++actionsOfKind_[kAnswering];
            AnswerSaveDialog(index);
            return;
        }
        static const int kTotalWeight = std::accumulate(
            kActions.begin(), kActions.end(), 0, [](int total, const Action& action) { return total + action.weight; });
        int pick = static_cast<int>(Below(static_cast<std::uint64_t>(kTotalWeight)));
        std::size_t kind = 0;
        while (pick >= kActions[kind].weight) pick -= kActions[kind++].weight;
        ++actionsOfKind_[kind];
        kActions[kind].act(*this, index);
    }

    // What the user does, how often (in relative weights), and the doing.
    struct Action {
        int weight;
        const char* name;
        void (*act)(Soak& soak, long index);
    };
    static constexpr std::size_t kActionKinds = 23;
    static const std::array<Action, kActionKinds> kActions;

    void Click(long index, QPushButton* button, const char* name)
    {
        Note(index, std::string(name) + (button->isEnabled() ? "" : " (disabled)"));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void Run(long index)
    {
        if (run_->isEnabled()) ++runsStarted_;
        Click(index, run_, "RUN");
    }

    void Choose(long index, const char* item)
    {
        Note(index, item);
        form_.menuBar()->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    }

    void ChooseSpeed(long index)
    {
        static constexpr std::array<const char*, 4> kSpeeds{"RealTime", "HalfSpeed", "QuarterSpeed", "OneTenth"};
        Choose(index, kSpeeds[Below(kSpeeds.size())]);
    }

    void ChooseZoom(long index)
    {
        static constexpr std::array<const char*, 6> kZooms{"ZoomFit", "Zoom100", "Zoom150",
                                                           "Zoom200", "ZoomIn",  "ZoomOut"};
        Choose(index, kZooms[Below(kZooms.size())]);
    }

    void CloseInformation(long index)
    {
        Note(index, "close the information window");
        if (auto* info = form_.findChild<InformationWindow*>()) info->close();
    }

    // A point on the drawing area in pixels: on or near a ball, anywhere on the area, or
    // outside it, up to far away.
    QPoint PointerPlace()
    {
        const Scene& scene = form_.SceneRecord();
        const auto pick = Below(100);
        if (pick < 45) {
            const bool first = Chance(50);
            const double reach = (first ? scene.r1 : scene.r2) + 3.0;
            const QPointF centre = picture_->SceneToWidget(first ? scene.x1 : scene.x2, first ? scene.y1 : scene.y2);
            const auto offset = [&] { return (static_cast<double>(Below(2001)) / 1000.0 - 1.0) * reach; };
            const double x = std::clamp(centre.x() + offset(), -1.0e8, 1.0e8);
            const double y = std::clamp(centre.y() + offset(), -1.0e8, 1.0e8);
            return {static_cast<int>(x), static_cast<int>(y)};
        }
        if (pick < 75) return {Between(0, picture_->width() - 1), Between(0, picture_->height() - 1)};
        if (pick < 95) return {Between(-3000, picture_->width() + 3000), Between(-3000, picture_->height() + 3000)};
        return {Between(-100'000'000, 100'000'000), Between(-100'000'000, 100'000'000)};
    }

    Qt::KeyboardModifiers PointerModifiers()
    {
        return Chance(10) ? Qt::ShiftModifier | Qt::ControlModifier : Qt::NoModifier;
    }

    // Appended piece by piece: GCC 12 at -O3 takes "(" + std::string for an overlapping copy
    // (a false -Wrestrict, GCC bug 105651).
    static std::string Where(QPoint at)
    {
        std::string text = "(";
        text += std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
        return text;
    }

    void Press(long index)
    {
        const Qt::MouseButton button = RandomMouseButton(random_);
        const QPoint at = PointerPlace();
        Note(index, "press button " + std::to_string(static_cast<int>(button)) + " at " + Where(at));
        QTest::mousePress(picture_, button, PointerModifiers(), at);
    }

    void Release(long index)
    {
        const Qt::MouseButton button = RandomMouseButton(random_);
        const QPoint at = PointerPlace();
        Note(index, "release button " + std::to_string(static_cast<int>(button)) + " at " + Where(at));
        QTest::mouseRelease(picture_, button, PointerModifiers(), at);
    }

    QLineEdit* Box(std::uint64_t index) { return boxes_[index % boxes_.size()]; }

    void PressKey(long index)
    {
        const auto boxIndex = Below(4);
        QLineEdit* box = Box(boxIndex);
        const Key key = RandomBoxKey(random_);
        const auto how = Below(100);
        Note(index, "key " + std::to_string(key.code) + " modifiers " + std::to_string(key.modifiers.toInt()) +
                        " in Text1(" + std::to_string(boxIndex) + ")" +
                        (how < 85   ? ""
                         : how < 92 ? " press"
                                    : " release"));
        if (how < 85) {
            QTest::sendKeyEvent(QTest::Click, box, key.code, key.text, key.modifiers);
        } else if (how < 92) {
            QTest::sendKeyEvent(QTest::Press, box, key.code, key.text, key.modifiers);
        } else {
            // a key that comes up without a press seen, sometimes as a held key's repeat
            QKeyEvent up(QEvent::KeyRelease, key.code, key.modifiers, key.text, Chance(50));
            QCoreApplication::sendEvent(box, &up);
        }
    }

    void Type(long index)
    {
        const auto boxIndex = Below(4);
        QString text;
        for (auto n = Below(8); n > 0; --n) text += QChar(static_cast<char16_t>(Between(32, 126)));
        Note(index, "type \"" + text.toStdString() + "\" in Text1(" + std::to_string(boxIndex) + ")");
        QTest::keyClicks(Box(boxIndex), text);
    }

    // A text pasted into a box, then sometimes a keypad digit so that it is read at once.
    void Paste(long index)
    {
        const auto boxIndex = Below(4);
        const QString text = HostileText(random_);
        const bool digit = Chance(50);
        Note(index, "paste " + std::to_string(text.size()) + " characters \"" + text.left(24).toStdString() +
                        "\" in Text1(" + std::to_string(boxIndex) + ")" + (digit ? " and a keypad digit" : ""));
        QLineEdit* box = Box(boxIndex);
        if (box->isEnabled()) box->setText(text);
        if (digit) QTest::keyClick(box, Qt::Key_7, Qt::KeypadModifier);
    }

    void Scroll(long index)
    {
        const auto how = Below(100);
        if (how < 50) {
            const int value = Between(-200, 1200);
            Note(index, "scroll bar to " + std::to_string(value));
            scroll_->setValue(value);
        } else if (how < 75) {
            const auto action = static_cast<QAbstractSlider::SliderAction>(Between(1, 7));
            Note(index, "scroll bar action " + std::to_string(action));
            scroll_->triggerAction(action);
        } else {
            const Qt::Key key = RandomScrollKey(random_);
            Note(index, "scroll bar key " + std::to_string(key));
            QTest::keyClick(scroll_, key);
        }
    }

    // The Save dialog: the one on the screen where there is one.
    QFileDialog* SaveDialog() const
    {
        const QList<QFileDialog*> dialogs = form_.findChildren<QFileDialog*>(QStringLiteral("SavePictureDialog"));
        for (QFileDialog* dialog : dialogs)
            if (dialog->isVisible()) return dialog;
        return dialogs.isEmpty() ? nullptr : dialogs.front();
    }

    // The message boxes of saving that are open: a failure, or the question whether to
    // replace a file.
    std::vector<QMessageBox*> SaveQuestions() const
    {
        std::vector<QMessageBox*> open;
        for (QMessageBox* box : form_.findChildren<QMessageBox*>())
            if (box->isVisible()) open.push_back(box);
        return open;
    }

    bool SaveDialogOpen() const
    {
        const QFileDialog* dialog = SaveDialog();
        return (dialog != nullptr && dialog->isVisible()) || !SaveQuestions().empty();
    }

    // A name in the soak's folder, from a few that come back (so that some are there, and
    // the user is asked before one is replaced), in every format and without a known suffix;
    // sometimes one in a folder that is not there, which fails.
    QString SaveName()
    {
        static constexpr std::array<const char*, 7> kSuffixes{".png", ".jpg", ".JPEG", ".bmp", "", ".txt", ".png.old"};
        if (Chance(10)) return QStringLiteral("no such folder/picture.png");
        return QStringLiteral("picture-%1%2").arg(Below(3)).arg(QLatin1String(kSuffixes[Below(kSuffixes.size())]));
    }

    // Closes a failure's message, answers the question whether to replace a file, or cancels
    // the Save dialog or saves the picture from it.
    void AnswerSaveDialog(long index)
    {
        const std::vector<QMessageBox*> questions = SaveQuestions();
        if (!questions.empty()) {
            QMessageBox* box = questions.back();
            const bool yes = box->button(QMessageBox::Yes) != nullptr && Chance(50);
            Note(index, "answer " + box->objectName().toStdString() + (yes ? " with Yes" : " with its default"));
            if (yes) {
                box->button(QMessageBox::Yes)->click();
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
            return;
        }
        QFileDialog* dialog = SaveDialog();
        if (dialog == nullptr || !dialog->isVisible()) {
            Note(index, "nothing to answer");
            return;
        }
        if (Chance(60)) {
            Note(index, "cancel the Save dialog");
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        const QString name = SaveName();
        Note(index, "save the picture as " + name.toStdString());
        // as the user does: goes to the pictures folder, types the name, presses Enter
        dialog->setDirectory(pictures_);
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nameBox == nullptr) Fail("the Save dialog has no box for the file name");
        nameBox->setText(name);
        QTest::keyClick(dialog, Qt::Key_Return);
    }

    // The closing round: even steps open the Save dialog (the heap in use taken just before),
    // odd steps cancel it. The first step closes whatever the random actions left open.
    void DialogRound(long index, long step)
    {
        if (step == 0) {
            for (QMessageBox* box : SaveQuestions()) QTest::keyClick(box, Qt::Key_Escape);
            if (QFileDialog* dialog = SaveDialog()) dialog->reject();
        }
        if (step % 2 == 0) {
            dialogHeap_.push_back(HeapBytesInUse());
            if (step == 0 || step == 2 * options_.dialogs - 2) dialogResident_.push_back(ResidentKilobytes());
            Choose(index, "SavePicture");
            return;
        }
        QFileDialog* dialog = SaveDialog();
        if (dialog == nullptr || !dialog->isVisible()) Fail("the Save dialog did not open");
        Note(index, "cancel the Save dialog");
        QTest::keyClick(dialog, Qt::Key_Escape);
    }

    // After the first dialogs of the closing round, the heap in use grows by kDialogBytesLimit
    // at most from one opening to the next: the median of those steps, so that what comes
    // once in the round (a run in progress that ends in its report, Qt's caches at their
    // times) does not count as the dialog's, while a dialog that leaves something behind
    // each time does.
    void CheckDialogMemory()
    {
        const auto count = static_cast<long>(dialogHeap_.size());
        if (count < kWarmUpDialogs + 10) return;
        std::vector<double> steps;
        for (auto i = static_cast<std::size_t>(kWarmUpDialogs) + 1; i < dialogHeap_.size(); ++i)
            steps.push_back(static_cast<double>(dialogHeap_[i]) - static_cast<double>(dialogHeap_[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
        const double perDialog = steps[steps.size() / 2];
        const auto kilobytes = [this](long i) { return static_cast<double>(dialogHeap_[static_cast<std::size_t>(i)]) / 1024; };
        std::printf(
            "soak: the Save dialog opened and cancelled %ld times in a row: heap in use %.0f kB before the first,"
            " %.0f kB before the %ldth, %.0f kB before the last; %.0f bytes a dialog after the first %ld (the median"
            " step; limit %.0f);"
            " resident %ld kB before the first, %ld kB before the last\n",
            count, kilobytes(0), kilobytes(kWarmUpDialogs), kWarmUpDialogs + 1, kilobytes(count - 1), perDialog,
            kWarmUpDialogs, kDialogBytesLimit, dialogResident_.front(), dialogResident_.back());
        if (perDialog > kDialogBytesLimit) {
            Fail("the heap grows by " + std::to_string(static_cast<long>(perDialog)) +
                 " bytes with each Save dialog opened and cancelled");
        }
    }

    MainWindow& form_;
    Options options_;
    QString pictures_;  // where the pictures go: the Pictures folder of the soak's home
    std::mt19937_64 random_;
    QtDrawingArea* picture_;
    QPushButton* run_;
    QPushButton* reset_;
    QPushButton* quit_;
    QScrollBar* scroll_;
    std::array<QLineEdit*, 4> boxes_{};

    long done_ = 0;
    long duringRuns_ = 0;
    long runsStarted_ = 0;
    int deepest_ = 0;
    long pingsPosted_ = 0;
    long pingsDelivered_ = 0;
    std::deque<std::string> history_;
    std::array<long, kActionKinds> actionsOfKind_{};
    std::vector<std::size_t> dialogHeap_;
    std::vector<long> dialogResident_;

    std::thread watchdog_;
    std::atomic<long> progress_{0};
    std::atomic<bool> stop_{false};
};

const std::array<Soak::Action, Soak::kActionKinds> Soak::kActions{{
    {6, "RUN", [](Soak& soak, long index) { soak.Run(index); }},
    {6, "RESET", [](Soak& soak, long index) { soak.Click(index, soak.reset_, "RESET"); }},
    {2, "study mode", [](Soak& soak, long index) { soak.Choose(index, "Collision"); }},
    {2, "problem mode", [](Soak& soak, long index) { soak.Choose(index, "Game"); }},
    {1, "information on study mode", [](Soak& soak, long index) { soak.Choose(index, "Info1"); }},
    {1, "information on problem mode", [](Soak& soak, long index) { soak.Choose(index, "Info2"); }},
    {1, "closing the information", [](Soak& soak, long index) { soak.CloseInformation(index); }},
    {10, "pointer press", [](Soak& soak, long index) { soak.Press(index); }},
    {8, "pointer release", [](Soak& soak, long index) { soak.Release(index); }},
    {20, "key", [](Soak& soak, long index) { soak.PressKey(index); }},
    {3, "typing", [](Soak& soak, long index) { soak.Type(index); }},
    {4, "pasting", [](Soak& soak, long index) { soak.Paste(index); }},
    {6, "scroll bar", [](Soak& soak, long index) { soak.Scroll(index); }},
    {2, "pause or continue", [](Soak& soak, long index) { soak.Choose(index, "Pause"); }},
    {2, "one step", [](Soak& soak, long index) { soak.Choose(index, "Step"); }},
    {1, "slow motion", [](Soak& soak, long index) { soak.ChooseSpeed(index); }},
    {1, "copying the picture", [](Soak& soak, long index) { soak.Choose(index, "CopyPicture"); }},
    {1, "copying the results", [](Soak& soak, long index) { soak.Choose(index, "CopyResults"); }},
    {1, "momentum and energy", [](Soak& soak, long index) { soak.Choose(index, "MomentumAndEnergy"); }},
    {1, "the Save dialog", [](Soak& soak, long index) { soak.Choose(index, "SavePicture"); }},
    {1, "answering the Save dialog", [](Soak& soak, long index) { soak.AnswerSaveDialog(index); }},
    {1, "zoom", [](Soak& soak, long index) { soak.ChooseZoom(index); }},
    {15, "nothing", [](Soak& soak, long index) { soak.Note(index, "nothing"); }},
}};

// Qt's messages go to stderr as usual, less the offscreen platform's notes on what it
// cannot do with a window (raise it, for one, at each information command).
void Message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support "))) return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    const Options options = ReadOptions(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of the soak's own: the Save dialog starts in its Pictures folder, the pictures go
    // there, and so do Qt's settings of the dialog; nothing of the user's is touched.
    const QTemporaryDir home;
    const QString pictures = home.filePath(QStringLiteral("Pictures"));
    if (!home.isValid() || !QDir().mkpath(pictures)) {
        std::fprintf(stderr, "soak: no temporary home folder\n");
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    qInstallMessageHandler(Message);
    QApplication app(argc, argv);
    const IsolatedSettings settings;
    std::printf("soak: seed %llu, %ld actions\n", static_cast<unsigned long long>(options.seed), options.actions);
    std::fflush(stdout);
    MainWindow form(std::make_unique<SeededSource>(options.seed));
    form.SetPaced(options.paced);
    form.show();
    Soak soak(form, options, pictures);
    soak.Start();
    const int status = QApplication::exec();
    return soak.Finish(status);
}
