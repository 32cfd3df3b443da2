#pragma once

class QMainWindow;

// The menus from the keyboard. F10 opens the first menu of the window's menu bar with its
// first item chosen, as on most Linux desktops; the arrow keys then move through the items
// and menus, Return or Space chooses an item, Escape closes the menu. Alt on its own leads
// into the menu bar as well, where the widget style offers that, as Qt's own styles do; the
// menu title chosen there shows in the desktop's highlight, as that of an open menu does.
// The captions of the menus stay as they are: they carry no mnemonics.
void UseMenusFromTheKeyboard(QMainWindow& window);
