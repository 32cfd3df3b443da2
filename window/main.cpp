#include <QApplication>
#include <QByteArray>
#include <QByteArrayList>
#include <QScreen>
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

// The texts of a start without a display ("%s": the reason, or a platform's or display's name).
constexpr char kNoDisplay[] =
    "elastic-collision: no display could be opened: %s.\n"
    "Elastic Collision is a program with a window: start it from the desktop's application menu, or\n"
    "from a terminal of the desktop session (over ssh: connect with ssh -X).\n";
constexpr char kQtReported[] = "Qt reported:\n";
constexpr char kNoDisplayVariable[] = "DISPLAY is not set";
constexpr char kXDisplayRefused[] = "the X display \"%s\" did not accept a connection";
constexpr char kNoRuntimeFolder[] = "XDG_RUNTIME_DIR is not set, so no Wayland display can be found";
constexpr char kWaylandDisplayRefused[] = "the Wayland display \"%s\" did not accept a connection";
constexpr char kNoWaylandPlatform[] = "Qt's Wayland platform is not installed (the package qt6-wayland)";
constexpr char kPlatformFailedArgument[] = "the platform \"%s\" given with -platform could not be started";
constexpr char kPlatformFailedVariable[] = "the platform \"%s\" named by QT_QPA_PLATFORM could not be started";
constexpr char kNoScreen[] = "the platform \"%s\" found no screen";
constexpr char kNoScreenHere[] = "the platform \"%s\" shows no window on a screen of this computer";
constexpr char kReasonsJoined[] = ", and ";

// Opening the display. The application object opens Qt's platform (the X display, Wayland, or
// Qt's offscreen platform) while it is made. When none can be opened, or the one opened has no
// screen to show a window on, Qt ends the process with a fatal message (that advises
// reinstalling, or that a window cannot be made) and a core dump. Until the platform has shown
// that it has a screen, Qt's messages are therefore held here: a fatal one becomes the plain
// message above and status 1, as does a platform without a screen; after a success the held
// messages go out as usual.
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

// Set while the display is being opened; a message handler has no other way in.
DisplayOpening* opening = nullptr;

QByteArray Formatted(const char* format, const QByteArray& value)
{
    return QByteArray(format).replace("%s", value);
}

bool HeldMessageSays(const DisplayOpening& state, const char* words)
{
    for (const HeldMessage& message : state.held)
        if (message.text.contains(QLatin1String(words))) return true;
    return false;
}

// Why the X display could not be opened.
QByteArray WhyNoX()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return kNoDisplayVariable;
    return Formatted(kXDisplayRefused, display);
}

// Why no Wayland display could be opened.
QByteArray WhyNoWayland(const DisplayOpening& state)
{
    if (HeldMessageSays(state, "Could not find the Qt platform plugin \"wayland")) return kNoWaylandPlatform;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return kNoRuntimeFolder;
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    return Formatted(kWaylandDisplayRefused, display.isEmpty() ? QByteArray("wayland-0") : display);
}

// Why the platforms asked for (QT_QPA_PLATFORM's list, or -platform) could not be started:
// the X display or the Wayland display by its name, any other platform by its own.
QByteArray WhyNotAsked(const DisplayOpening& state, const QByteArray& asked, const char* failed)
{
    QByteArrayList reasons;
    for (const QByteArray& entry : asked.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed().toLower();
        if (name.isEmpty()) continue;
        if (name == "xcb") {
            reasons << WhyNoX();
        } else if (name.startsWith("wayland")) {
            reasons << WhyNoWayland(state);
        } else {
            reasons << Formatted(failed, name);
        }
    }
    if (reasons.isEmpty()) return Formatted(failed, asked);
    return reasons.join(kReasonsJoined);
}

// Why no display could be opened, as far as the environment tells.
QByteArray WhyNoDisplay(const DisplayOpening& state)
{
    if (!state.platformArgument.isEmpty()) {
        return WhyNotAsked(state, state.platformArgument, kPlatformFailedArgument);
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) return WhyNotAsked(state, platform, kPlatformFailedVariable);
    // Qt's own choice: Wayland where the session has it, then X.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return WhyNoWayland(state) + kReasonsJoined + WhyNoX();
    return WhyNoX();
}

// Why the platform that Qt opened cannot show the program's window; empty where it can. A
// frame buffer or a DRM device that is not there leaves a platform without a screen; "vnc"
// shows windows only to VNC viewers on the network (without a password), and
// "vkkhrdisplay" only windows drawn with Vulkan.
QByteArray WhyNoScreen()
{
    const QByteArray platform = QGuiApplication::platformName().toUtf8();
    if (QGuiApplication::screens().isEmpty()) return Formatted(kNoScreen, platform);
    if (platform == "vnc" || platform == "vkkhrdisplay") return Formatted(kNoScreenHere, platform);
    return {};
}

void WriteHeldMessages(const DisplayOpening& state)
{
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.isEmpty() ? nullptr : message.category.constData());
        state.qtHandler(message.type, context, message.text);
    }
}

// The plain message, with what Qt reported, and status 1.
[[noreturn]] void NoDisplay(const QByteArray& reason)
{
    std::fprintf(stderr, kNoDisplay, reason.constData());
    if (!opening->held.empty()) std::fprintf(stderr, "%s", kQtReported);
    for (const HeldMessage& message : opening->held) {
        const bool named = !message.category.isEmpty() && message.category != "default";
        std::fprintf(stderr, "  %s%s%s\n", named ? message.category.constData() : "", named ? ": " : "",
                     message.text.trimmed().toLocal8Bit().constData());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's own fatal message when no platform could be started advises reinstalling, which
    // would not help; any other fatal message says what failed.
    if (type != QtFatalMsg || !text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        opening->held.push_back({type, QByteArray(context.category), text});
    }
    if (type == QtFatalMsg) NoDisplay(WhyNoDisplay(*opening));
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
    if (const QByteArray why = WhyNoScreen(); !why.isEmpty()) NoDisplay(why);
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
