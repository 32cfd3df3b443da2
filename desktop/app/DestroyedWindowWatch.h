#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QtGlobal>

// Watches the X server for a window of the program's that another X client destroyed (as
// `xdotool windowclose` does, or a desktop that kills a window without asking). The main
// window then closes as at QUIT, so that the program ends; any other window closes, and
// comes back with a new native window the next time it is chosen. On other platforms than
// X it does nothing.
class DestroyedWindowWatch final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
