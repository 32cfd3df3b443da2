#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>

#include "tests/desktop/IsolatedSettings.h"
#include "desktop/app/ProgramIdentity.h"
#include "desktop/mainwindow/AccessibleTexts.h"

// GoogleTest's main for the window tests: one QApplication for every test. Without a
// display the windows live on Qt's offscreen platform (also when CTest lists the tests).
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The ending tests run the program in a child process; a fresh one is safest with Qt.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const IsolatedSettings settings;
    // as the program's main() does
    NameTheProgram();
    InstallAccessibleRoles();
    return RUN_ALL_TESTS();
}
