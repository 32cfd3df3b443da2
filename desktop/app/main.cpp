#include <QApplication>
#include <QByteArray>
#include <QByteArrayList>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "desktop/app/DestroyedWindowWatch.h"
#include "desktop/app/ProgramIdentity.h"
#include "desktop/languages/Languages.h"
#include "desktop/mainwindow/AccessibleTexts.h"
#include "desktop/mainwindow/MainWindow.h"

namespace {

// The texts of a start without a display, translated into the language that the program
// will speak ("%1": the reason, or a platform's or display's name).
//: Printed when the program is started where it cannot open a window. %1 says why; keep
//: the program's name elastic-collision and "ssh -X" as they are.
constexpr const char* kNoDisplay = QT_TRANSLATE_NOOP("main",
                                                     "elastic-collision: no display could be opened: %1.\n"
                                                     "Elastic Collision is a program with a window: start it from the "
                                                     "desktop's application menu, or\n"
                                                     "from a terminal of the desktop session (over ssh: connect with "
                                                     "ssh -X).");
//: Printed below the message above, before the messages of Qt's own.
constexpr const char* kQtReported = QT_TRANSLATE_NOOP("main", "Qt reported:");
//: Why no display could be opened (the reasons below too): the variable DISPLAY is empty.
constexpr const char* kNoDisplayVariable = QT_TRANSLATE_NOOP("main", "DISPLAY is not set");
constexpr const char* kXDisplayRefused = QT_TRANSLATE_NOOP("main", "the X display \"%1\" did not accept a connection");
constexpr const char* kNoRuntimeFolder =
    QT_TRANSLATE_NOOP("main", "XDG_RUNTIME_DIR is not set, so no Wayland display can be found");
constexpr const char* kWaylandDisplayRefused =
    QT_TRANSLATE_NOOP("main", "the Wayland display \"%1\" did not accept a connection");
constexpr const char* kNoWaylandPlatform =
    QT_TRANSLATE_NOOP("main", "Qt's Wayland platform is not installed (the package qt6-wayland)");
//: %1 is the platform named on the command line.
constexpr const char* kPlatformFailedArgument =
    QT_TRANSLATE_NOOP("main", "the platform \"%1\" given with -platform could not be started");
constexpr const char* kPlatformFailedVariable =
    QT_TRANSLATE_NOOP("main", "the platform \"%1\" named by QT_QPA_PLATFORM could not be started");
constexpr const char* kNoScreen = QT_TRANSLATE_NOOP("main", "the platform \"%1\" found no screen");
constexpr const char* kNoScreenHere =
    QT_TRANSLATE_NOOP("main", "the platform \"%1\" shows no window on a screen of this computer");
//: Two reasons why no display could be opened, one after the other.
constexpr const char* kReasonsJoined = QT_TRANSLATE_NOOP("main", "%1, and %2");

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
    QTranslator texts;  // the catalogue of the user's language, for the message
};

// Set while the display is being opened; a message handler has no other way in.
DisplayOpening* opening = nullptr;

QString Translated(const DisplayOpening& state, const char* text)
{
    const QString translated = state.texts.translate("main", text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString Formatted(const DisplayOpening& state, const char* format, const QByteArray& value)
{
    return Translated(state, format).arg(QString::fromLocal8Bit(value));
}

QString Joined(const DisplayOpening& state, const QString& first, const QString& second)
{
    return Translated(state, kReasonsJoined).arg(first, second);
}

bool HeldMessageSays(const DisplayOpening& state, const char* words)
{
    for (const HeldMessage& message : state.held)
        if (message.text.contains(QLatin1String(words))) return true;
    return false;
}

// Why the X display could not be opened.
QString WhyNoX(const DisplayOpening& state)
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return Translated(state, kNoDisplayVariable);
    return Formatted(state, kXDisplayRefused, display);
}

// Why no Wayland display could be opened.
QString WhyNoWayland(const DisplayOpening& state)
{
    if (HeldMessageSays(state, "Could not find the Qt platform plugin \"wayland")) {
        return Translated(state, kNoWaylandPlatform);
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return Translated(state, kNoRuntimeFolder);
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    return Formatted(state, kWaylandDisplayRefused, display.isEmpty() ? QByteArray("wayland-0") : display);
}

// Why the platforms asked for (QT_QPA_PLATFORM's list, or -platform) could not be started:
// the X display or the Wayland display by its name, any other platform by its own.
QString WhyNotAsked(const DisplayOpening& state, const QByteArray& asked, const char* failed)
{
    QStringList reasons;
    for (const QByteArray& entry : asked.split(';')) {
        const QByteArray name = entry.split(':').constFirst().trimmed().toLower();
        if (name.isEmpty()) continue;
        if (name == "xcb") {
            reasons << WhyNoX(state);
        } else if (name.startsWith("wayland")) {
            reasons << WhyNoWayland(state);
        } else {
            reasons << Formatted(state, failed, name);
        }
    }
    if (reasons.isEmpty()) return Formatted(state, failed, asked);
    QString why = reasons.constFirst();
    for (qsizetype i = 1; i < reasons.size(); ++i) why = Joined(state, why, reasons.at(i));
    return why;
}

// Why no display could be opened, as far as the environment tells.
QString WhyNoDisplay(const DisplayOpening& state)
{
    if (!state.platformArgument.isEmpty()) {
        return WhyNotAsked(state, state.platformArgument, kPlatformFailedArgument);
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) return WhyNotAsked(state, platform, kPlatformFailedVariable);
    // Qt's own choice: Wayland where the session has it, then X.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return Joined(state, WhyNoWayland(state), WhyNoX(state));
    return WhyNoX(state);
}

// Why the platform that Qt opened cannot show the program's window; empty where it can. A
// frame buffer or a DRM device that is not there leaves a platform without a screen; "vnc"
// shows windows only to VNC viewers on the network (without a password), and
// "vkkhrdisplay" only windows drawn with Vulkan.
QString WhyNoScreen(const DisplayOpening& state)
{
    const QByteArray platform = QGuiApplication::platformName().toUtf8();
    if (QGuiApplication::screens().isEmpty()) return Formatted(state, kNoScreen, platform);
    if (platform == "vnc" || platform == "vkkhrdisplay") return Formatted(state, kNoScreenHere, platform);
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
[[noreturn]] void NoDisplay(const QString& reason)
{
    std::fprintf(stderr, "%s\n", Translated(*opening, kNoDisplay).arg(reason).toLocal8Bit().constData());
    if (!opening->held.empty()) std::fprintf(stderr, "%s\n", Translated(*opening, kQtReported).toLocal8Bit().constData());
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

// The catalogue of the language that the program will speak, for what it says before its
// application object is made.
void LoadEarlyTexts(QTranslator& texts)
{
    NameTheSettings();
    LoadCatalogue(texts, Languages::AtStart());
}

}  // namespace

int main(int argc, char* argv[])
{
    DisplayOpening state;
    state.platformArgument = PlatformArgument(argc, argv);
    LoadEarlyTexts(state.texts);
    opening = &state;
    state.qtHandler = qInstallMessageHandler(HoldWhileOpening);
    QApplication app(argc, argv);
    if (const QString why = WhyNoScreen(state); !why.isEmpty()) NoDisplay(why);
    qInstallMessageHandler(state.qtHandler);
    opening = nullptr;
    WriteHeldMessages(state);

    NameTheProgram();
    InstallAccessibleRoles();
    Languages languages;
    languages.UseAtStart();
    DestroyedWindowWatch destroyedWindows;
    app.installNativeEventFilter(&destroyedWindows);
    MainWindow window;
    window.OfferLanguages(languages);
    window.show();
    return QApplication::exec();
}
