#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "window/AccessibleTexts.h"
#include "window/Form1.h"
#include "window/Languages.h"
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
    QTranslator texts;  // the catalogue of the user's language, for the message
};

// Set while the application object is made; a message handler has no other way in.
DisplayOpening* opening = nullptr;

QString Translated(const DisplayOpening& state, const char* text)
{
    const QString translated = state.texts.translate("main", text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

// Why no display could be opened, as far as the environment tells.
QString WhyNoDisplay(const DisplayOpening& state)
{
    if (!state.platformArgument.isEmpty()) {
        //: Why no display could be opened: %1 is the platform named on the command line.
        return Translated(state,
                          QT_TRANSLATE_NOOP("main", "the platform \"%1\" given with -platform could not be started"))
            .arg(QString::fromLocal8Bit(state.platformArgument));
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        return Translated(state, QT_TRANSLATE_NOOP("main",
                                                   "the platform \"%1\" named by QT_QPA_PLATFORM could not be started"))
            .arg(QString::fromLocal8Bit(platform));
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            return Translated(state, QT_TRANSLATE_NOOP("main",
                                                       "DISPLAY is not set (for Wayland without X, install qt6-wayland "
                                                       "and set QT_QPA_PLATFORM=wayland)"));
        }
        return Translated(state, QT_TRANSLATE_NOOP("main", "DISPLAY is not set"));
    }
    return Translated(state, QT_TRANSLATE_NOOP("main", "the X display \"%1\" did not accept a connection"))
        .arg(QString::fromLocal8Bit(display));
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
    //: Printed when the program is started where it cannot open a window. %1 says why; keep
    //: the program's name elastic-collision and "ssh -X" as they are.
    const QString message =
        Translated(*opening,
                   QT_TRANSLATE_NOOP("main",
                                     "elastic-collision: no display could be opened: %1.\n"
                                     "Elastic Collision is a program with a window: start it from the "
                                     "desktop's application menu, or\n"
                                     "from a terminal of the desktop session (over ssh: connect with ssh -X)."))
            .arg(WhyNoDisplay(*opening));
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    //: Printed below the message above, before the messages of Qt's own.
    if (!opening->held.empty())
        std::fprintf(stderr, "%s\n",
                     Translated(*opening, QT_TRANSLATE_NOOP("main", "Qt reported:")).toLocal8Bit().constData());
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
    qInstallMessageHandler(state.qtHandler);
    opening = nullptr;
    WriteHeldMessages(state);

    NameTheProgram();
    InstallAccessibleRoles();
    Languages languages;
    languages.UseAtStart();
    Form1 form1;
    form1.OfferLanguages(languages);
    form1.show();
    return QApplication::exec();
}
