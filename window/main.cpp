#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "window/AccessibleTexts.h"
#include "window/DestroyedWindowWatch.h"
#include "window/Form1.h"
#include "window/ProgramIdentity.h"

namespace {

// Opening the display. The application object opens Qt's platform (the X display, Wayland, or
// Qt's offscreen platform) while it is made. When none can be opened, Qt ends the process with
// a fatal message that advises reinstalling, and a core dump. While the object is made, Qt's
// messages are therefore held here: that fatal message becomes a plain one and status 1; after
// a success the held messages go out as usual.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct DisplayOpening {
    QtMessageHandler qtHandler = nullptr;
    QByteArray platformArgument;  // the -platform argument, which Qt takes from the command line
    std::vector<HeldMessage> held;
};

// Set while the application object is made; a message handler has no other way in.
DisplayOpening* opening = nullptr;

// Why no display could be opened, as far as the environment tells.
QByteArray WhyNoDisplay(const DisplayOpening& state)
{
    if (!state.platformArgument.isEmpty()) {
        return "the platform \"" + state.platformArgument + "\" given with -platform could not be started";
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) return "the platform \"" + platform + "\" named by QT_QPA_PLATFORM could not be started";
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            return "DISPLAY is not set (for Wayland without X, install qt6-wayland and set QT_QPA_PLATFORM=wayland)";
        }
        return "DISPLAY is not set";
    }
    return "the X display \"" + display + "\" did not accept a connection";
}

void WriteHeldMessages(const DisplayOpening& state)
{
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        state.qtHandler(message.type, context, message.text);
    }
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        opening->held.push_back({type, QByteArray(context.category), text});
        return;
    }
    if (!text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        // Any other fatal error goes as Qt would have it.
        WriteHeldMessages(*opening);
        opening->qtHandler(type, context, text);
        return;
    }
    std::fprintf(stderr,
                 "elastic-collision: no display could be opened: %s.\n"
                 "Elastic Collision is a program with a window: start it from the desktop's application menu, or\n"
                 "from a terminal of the desktop session (over ssh: connect with ssh -X).\n",
                 WhyNoDisplay(*opening).constData());
    if (!opening->held.empty()) std::fprintf(stderr, "Qt reported:\n");
    for (const HeldMessage& message : opening->held) {
        const bool named = !message.category.isEmpty() && message.category != "default";
        std::fprintf(stderr, "  %s%s%s\n", named ? message.category.constData() : "", named ? ": " : "",
                     message.text.toLocal8Bit().constData());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

QByteArray PlatformArgument(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return argv[i + 1];
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[])
{
    DisplayOpening state;
    state.platformArgument = PlatformArgument(argc, argv);
    opening = &state;
    state.qtHandler = qInstallMessageHandler(HoldWhileOpening);
    QApplication app(argc, argv);
    qInstallMessageHandler(state.qtHandler);
    opening = nullptr;
    WriteHeldMessages(state);

    NameTheProgram();
    InstallAccessibleRoles();
    DestroyedWindowWatch destroyedWindows;
    app.installNativeEventFilter(&destroyedWindows);
    Form1 form1;
    form1.show();
    return QApplication::exec();
}
