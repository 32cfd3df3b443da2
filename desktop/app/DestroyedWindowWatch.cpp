#include "desktop/app/DestroyedWindowWatch.h"

#include <QMetaObject>
#include <QWidget>
#include <xcb/xcb.h>

namespace {

// Closes a window whose native window is gone: Qt makes a new one when it is shown again.
// The main window's close ends the program. Not inside the X event handling, since the close
// runs the program's own handlers; a window deleted before then is left alone.
void CloseDestroyed(QWidget* window)
{
    QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
}

}  // namespace

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int type = event->response_type & ~0x80;
    if (type != XCB_DESTROY_NOTIFY) return false;
    // Qt forgets a window that it destroys itself before the server says so: a window that
    // Qt still knows was destroyed by someone else.
    const xcb_window_t gone = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
    QWidget* window = QWidget::find(gone);
    if (window == nullptr || !window->isWindow()) return false;
    CloseDestroyed(window);
    return false;
}
