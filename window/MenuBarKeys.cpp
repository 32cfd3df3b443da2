/*
 * Binds F10 in a main window to open the first menu of its menu bar, with that menu's first item
 * highlighted.
 */
#include "window/MenuBarKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

void OpenFirstMenu(QMenuBar& bar)
{
    const QList<QAction*> menus = bar.actions();
    // With no menus on the bar, F10 does nothing.
    if (menus.isEmpty()) return;
    // Opens the menu, as a click on its caption does.
    bar.setActiveAction(menus.front());
    QMenu* menu = menus.front()->menu();
    if (menu != nullptr && !menu->actions().isEmpty()) menu->setActiveAction(menu->actions().front());
}

}  // namespace

void OpenMenusWithF10(QMainWindow& window)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    // The shortcut fires wherever the focus lies inside the window, and is deleted along with its
    // parent window.
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, &window, [&window] { OpenFirstMenu(*window.menuBar()); });
}
