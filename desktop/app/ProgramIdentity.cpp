#include "desktop/app/ProgramIdentity.h"

#include <QGuiApplication>
#include <QString>

// The icons are built into the window library; a static library's resources are
// registered by hand.
static void RegisterProgramIcons() { Q_INIT_RESOURCE(ProgramIcons); }

namespace {

// The program's name: that of its command, and the class of its windows, which the launcher
// entry names as StartupWMClass.
constexpr char kProgramName[] = "elastic-collision";
constexpr char kOrganisationName[] = "elasticcollision";
constexpr char kOrganisationDomain[] = "elasticcollision.github.io";

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QIcon BuiltInIcon()
{
    RegisterProgramIcons();
    QIcon icon;
    for (int size : kIconSizes) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(QLatin1String(kProgramId)),
                     QSize(size, size));
    }
    return icon;
}

}  // namespace

void NameTheSettings()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(kOrganisationDomain));
}

void NameTheProgram()
{
    NameTheSettings();
    QCoreApplication::setApplicationVersion(QStringLiteral(ELASTIC_COLLISION_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kProgramId));
    QGuiApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon() { return QIcon::fromTheme(QString::fromLatin1(kProgramId), BuiltInIcon()); }
