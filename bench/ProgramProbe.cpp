// The program as main() starts it, with a user who does one thing and then ends it:
//
//   program_probe first-picture      ends as soon as the drawing area is first on the screen,
//                                    and prints when that was (CLOCK_REALTIME, ns) and how
//                                    long after main() began
//   program_probe paced SECONDS      presses RUN, and after SECONDS of the paced run prints
//                                    the processor time used and the passes per second, then
//                                    presses QUIT
//   program_probe unpaced            the same for a whole unpaced run, RUN to the report
//
// scripts/bench runs it under /usr/bin/time -v for the peak memory.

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
#include "window/Form1.h"
#include "window/QtDrawingArea.h"

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Processor time of this process so far, user and system, in seconds.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

long long RealtimeNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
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

void Click(Form1& form, const char* name)
{
    QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto mainBegan = std::chrono::steady_clock::now();
    const char* mode = argc > 1 ? argv[1] : "";
    const bool firstPicture = std::strcmp(mode, "first-picture") == 0;
    const bool paced = std::strcmp(mode, "paced") == 0;
    const bool unpaced = std::strcmp(mode, "unpaced") == 0;
    if (!firstPicture && !paced && !unpaced) {
        std::fprintf(stderr, "usage: program_probe first-picture | paced SECONDS | unpaced\n");
        return 64;
    }
    const double seconds = paced && argc > 2 ? std::atof(argv[2]) : 3.0;

    QApplication app(argc, argv);
    Form1 form;
    form.SetPaced(!unpaced);
    form.show();

    FirstPicture first(form.findChild<QtDrawingArea*>(QStringLiteral("Picture1")), [&] {
        if (firstPicture) {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainBegan).count();
            std::printf("first picture at %lld ns, %.1f ms after main() began\n", RealtimeNs(), ms);
            QCoreApplication::exit(0);
            return;
        }
        const double v1 = form.SceneRecord().v1;
        const auto began = std::chrono::steady_clock::now();
        const double processorBegan = ProcessorSeconds();
        const auto measure = [&, v1, began, processorBegan] {
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            const double processor = ProcessorSeconds() - processorBegan;
            const long passes = PassesSoFar(form.SceneRecord(), v1);
            std::printf("%s run: %ld passes in %.3f s, %.0f passes/s; processor %.3f s, %.1f %% of one core\n",
                        paced ? "paced" : "unpaced", passes, wall, static_cast<double>(passes) / wall, processor,
                        100.0 * processor / wall);
            Click(form, "Command1");
        };
        if (paced) QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &form, measure);
        Click(form, "Command2");  // an unpaced run returns after its report
        if (unpaced) measure();
    });
    return QApplication::exec();
}
