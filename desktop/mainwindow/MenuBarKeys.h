#pragma once

class QMainWindow;

// The menus from the keyboard. F10 opens the first menu of the window's menu bar with its
// first item chosen, as on most Linux desktops; the arrow keys then move through the items
// and menus, Return or Space chooses an item, Escape closes the menu. Alt on its own leads
// into the menu bar as well, where the widget style offers that, as Qt's own styles do; the
// menu title chosen there shows in the desktop's highlight, as that of an open menu does.
// Alt and a menu's underlined letter open that menu (Alt+O "Options", Alt+I "Info", Alt+V
// "View"): the captions' words are the designed ones, with a mnemonic.
void UseMenusFromTheKeyboard(QMainWindow& window);
