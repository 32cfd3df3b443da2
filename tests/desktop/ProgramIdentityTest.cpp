#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/app/ProgramIdentity.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/mainwindow/MainWindow.h"

// Who the program is on the desktop, as main() tells Qt (the test main does the same).

namespace {

QString IconFile(int size)
{
    return QStringLiteral(PACKAGING_DIR "/icons/%1x%1/io.github.elasticcollision.ElasticCollision.png").arg(size);
}

// Compared premultiplied, as a pixmap keeps them.
QImage Pixels(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ProgramIdentity, NamesVersionAndLauncherEntry)
{
    // The name is also the window class, which the launcher entry gives as StartupWMClass.
    EXPECT_EQ(QCoreApplication::applicationName(), "elastic-collision");
    EXPECT_EQ(QCoreApplication::organizationDomain(), "elasticcollision.github.io");
    EXPECT_FALSE(QCoreApplication::organizationName().isEmpty());
    EXPECT_EQ(QCoreApplication::applicationVersion(), PROJECT_VERSION_TEXT);
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.elasticcollision.ElasticCollision");
    EXPECT_EQ(QGuiApplication::desktopFileName(), kProgramId);
    // No display name: it would be added to the windows' captions.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

// Without an icon theme that knows the program, its built-in icon is the launcher entry's,
// in every size that the package installs.
TEST(ProgramIdentity, BuiltInIconIsTheLauncherEntrysInEverySize)
{
    if (!QIcon::fromTheme(kProgramId).isNull()) GTEST_SKIP() << "the icon theme has the installed program's icon";
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage installed(IconFile(size));
        ASSERT_FALSE(installed.isNull());
        EXPECT_TRUE(Pixels(icon, size) == installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

TEST(ProgramIdentity, BothWindowsShowTheIcon)
{
    MainWindow form;
    ShowActive(form);
    const QImage expected = Pixels(ProgramIcon(), 32);
    EXPECT_TRUE(Pixels(form.windowIcon(), 32) == expected);
    EXPECT_TRUE(Pixels(QApplication::windowIcon(), 32) == expected);

    Control<QAction>(*form.menuBar(), "Info1")->trigger();
    auto* info = form.findChild<InformationWindow*>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(Pixels(info->windowIcon(), 32) == expected);
    ASSERT_NE(info->windowHandle(), nullptr);
    EXPECT_TRUE(Pixels(info->windowHandle()->icon(), 32) == expected);
    ASSERT_NE(form.windowHandle(), nullptr);
    EXPECT_TRUE(Pixels(form.windowHandle()->icon(), 32) == expected);
}

}  // namespace
