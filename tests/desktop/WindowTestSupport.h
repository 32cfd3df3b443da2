#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <array>
#include <stdexcept>

#include "drawing/DrawingArea.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/SceneLabel.h"

// Finds a control of a window by its name, e.g. "Text1(0)"; a missing one fails the test
// with its name.
template <typename Widget>
Widget* Control(const QObject& window, const QString& name)
{
    auto* found = window.findChild<Widget*>(name);
    if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
    return found;
}

// The texts of the twelve result lines ("Label3(0)" to "Label3(11)") in a drawing area.
using ResultLineTexts = std::array<QString, kResultLineCount>;
inline ResultLineTexts ResultLinesOf(const QWidget& picture)
{
    ResultLineTexts lines;
    for (int i = 0; i < kResultLineCount; ++i)
        lines[static_cast<std::size_t>(i)] = Control<SceneLabel>(picture, QStringLiteral("Label3(%1)").arg(i))->text();
    return lines;
}

// Shows a window and waits until it is exposed and active, as a user would find it.
inline void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowExposed(&window);
    (void)QTest::qWaitForWindowActive(&window);
}

// Lets the event loop go on, as a user who waits, until no run is in progress; false when
// runs are still going after the time given.
inline bool RunsFinish(const MainWindow& form, int timeoutMs = 60000)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer wake;  // wakes the wait below at the deadline
    wake.setSingleShot(true);
    wake.start(timeoutMs);
    while (form.RunsInProgress() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return form.RunsInProgress() == 0;
}

// RUN clicked, and the run (with any started inside it) followed to its end.
inline void RunToTheEnd(MainWindow& form)
{
    QTest::mouseClick(Control<QPushButton>(form, "Command2"), Qt::LeftButton);
    if (!RunsFinish(form)) throw std::runtime_error("the run did not end");
}
