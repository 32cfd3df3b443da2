#pragma once

#include <Qt>

class QWidget;

// A window of the main window's (transient for it), with a title bar and a close button but
// nothing to maximise or minimise it: the information window and the momentum window.
inline constexpr Qt::WindowFlags kSideWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Where a side window opens over the main window.
enum class SidePlace {
    Middle,      // over the main window's middle
    LowerRight,  // in its lower right corner, clear of the result lines at the top left
};

// Shows a side window without blocking the main window: where it is not open, it opens at
// its place over the main window; it comes to the front and takes the keyboard.
void ShowSideWindow(QWidget& side, const QWidget& main, SidePlace place);
