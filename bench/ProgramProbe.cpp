// The program as main() starts it, with a user who does one thing and then ends it:
//
//   program_probe paced              presses RUN once the drawing area is first on the
//                                    screen, lets the paced study run go to its report, and
//                                    prints the passes of its first second and of the whole
//                                    run against the wall clock, the processor time, and how
//                                    many repaints of the drawing area showed no new pass;
//                                    then presses QUIT
//   program_probe unpaced            the same for a whole unpaced run, RUN to the report
//
// scripts/bench runs it under bench/FrameWatch.cpp, which sees its frames on the X server
// from outside, and also builds it against an earlier version of the program: it uses
// nothing of the window but what every version has.

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

#include "scene/Scene.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Processor time of this process so far, user and system, in seconds.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// The passes of the run so far, from how far ball 1 has come: v1 · dt a pass up to the
// collision, v1x · dt a pass after it. The run starts from the start values; v1 is the
// speed at RUN (the report turns the scene's into cm/s).
long PassesSoFar(const Scene& scene, double v1)
{
    const double start = 40;
    const double dt = 0.01;
    if (!scene.collided) return std::lround((scene.x1 - start) / (v1 * dt));
    return std::lround((scene.hit1X - start) / (v1 * dt)) + std::lround((scene.x1 - scene.hit1X) / (scene.v1x * dt));
}

// Calls back once, right after the first repaint of the drawing area has been handled.
class FirstPicture : public QObject {
public:
    FirstPicture(QWidget* picture, std::function<void()> then) : then_(std::move(then))
    {
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// Calls a function once a widget is shown, when the event loop is next free.
class OnShow : public QObject {
public:
    void Watch(QWidget* widget, std::function<void()> then)
    {
        then_ = std::move(then);
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && then_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// Counts the repaints of the drawing area while a run goes on, from its first pass, and those
// that came when no pass had moved the balls since the repaint before: a picture shown twice.
class RepaintCount : public QObject {
public:
    RepaintCount(QWidget* picture, std::function<long()> passes) : passes_(std::move(passes))
    {
        picture->installEventFilter(this);
    }
    void Start()
    {
        counting_ = true;
        last_ = passes_();
    }
    void Stop() { counting_ = false; }
    int Count() const { return count_; }
    int Repeated() const { return repeated_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && counting_) {
            const long passes = passes_();
            // before the first pass: the repaint under the scene captions that RUN hides
            if (passes == 0) return false;
            ++count_;
            if (passes == last_) ++repeated_;
            last_ = passes;
        }
        return false;
    }

private:
    std::function<long()> passes_;
    bool counting_ = false;
    long last_ = 0;
    int count_ = 0;
    int repeated_ = 0;
};

void Click(MainWindow& form, const char* name)
{
    QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "";
    const bool paced = std::strcmp(mode, "paced") == 0;
    const bool unpaced = std::strcmp(mode, "unpaced") == 0;
    if (!paced && !unpaced) {
        std::fprintf(stderr, "usage: program_probe paced | unpaced\n");
        return 64;
    }

    QApplication app(argc, argv);
    MainWindow form;
    form.SetPaced(paced);
    form.show();
    auto* picture = form.findChild<QtDrawingArea*>(QStringLiteral("Picture1"));

    const double v1 = form.SceneRecord().v1;
    std::chrono::steady_clock::time_point began;
    long passesAtOneSecond = -1;
    RepaintCount repaints(picture, [&] { return PassesSoFar(form.SceneRecord(), v1); });
    OnShow ending;

    FirstPicture first(picture, [&] {
        began = std::chrono::steady_clock::now();
        const double processorBegan = ProcessorSeconds();
        QTimer::singleShot(1000, Qt::PreciseTimer, &form,
                           [&] { passesAtOneSecond = PassesSoFar(form.SceneRecord(), v1); });
        repaints.Start();
        // the end of the run: its report's first line appears (also where RUN returns only
        // after the run)
        ending.Watch(picture->findChild<QWidget*>(QStringLiteral("Label3(0)")), [&, processorBegan] {
            repaints.Stop();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            const double processor = ProcessorSeconds() - processorBegan;
            // every pass that moved the balls, also the last, which ends the run undrawn
            const long passes = PassesSoFar(form.SceneRecord(), v1);
            const char* name = paced ? "paced" : "unpaced";
            std::printf("%s_passes %ld\n%s_seconds %.3f\n%s_passes_per_s %.1f\n", name, passes, name, wall, name,
                        static_cast<double>(passes) / wall);
            std::printf("%s_processor_pct %.2f\n", name, 100.0 * processor / wall);
            if (paced) {
                // simulated time (dt = 0.01 s a pass) over wall-clock time
                std::printf("paced_sim_over_wall_first_second %.3f\n", passesAtOneSecond * 0.01);
                std::printf("paced_sim_over_wall_whole_run %.3f\n", passes * 0.01 / wall);
                std::printf("paced_repaints_per_s %.1f\n", repaints.Count() / wall);
                std::printf("paced_repaints_without_a_new_pass %d\n", repaints.Repeated());
            }
            Click(form, "Command1");
        });
        Click(form, "Command2");
    });
    return QApplication::exec();
}
