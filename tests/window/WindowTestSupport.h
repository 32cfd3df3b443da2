#pragma once

#include <QMainWindow>
#include <QString>
#include <QTest>
#include <QWidget>
#include <stdexcept>

// Finds a control of a window by its name, e.g. "Text1(0)"; a missing one fails the test
// with its name.
template <typename Widget>
Widget* Control(const QObject& window, const QString& name)
{
    auto* found = window.findChild<Widget*>(name);
    if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
    return found;
}

// Shows a window and waits until it is exposed and active, as a user would find it.
inline void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowExposed(&window);
    (void)QTest::qWaitForWindowActive(&window);
}
