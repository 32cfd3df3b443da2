#pragma once

class QMainWindow;

// F10 opens the first menu of the window's menu bar with its first item chosen, as on most
// Linux desktops; the arrow keys then move through the items and menus, Return or Space
// chooses an item, Escape closes the menu. (Alt on its own leads into the menu bar as well,
// where the widget style offers that, as Qt's own styles do.) The captions of the menus stay
// as they are: they carry no mnemonics.
void OpenMenusWithF10(QMainWindow& window);
