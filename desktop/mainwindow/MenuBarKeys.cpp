#include "desktop/mainwindow/MenuBarKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {

void OpenFirstMenu(QMenuBar& bar)
{
    const QList<QAction*> menus = bar.actions();
    if (menus.isEmpty()) return;
    // Opens the menu, as a click on its caption does.
    bar.setActiveAction(menus.front());
    QMenu* menu = menus.front()->menu();
    if (menu != nullptr && !menu->actions().isEmpty()) menu->setActiveAction(menu->actions().front());
}

// The desktop's style, but a menu title chosen from the keyboard (the menu bar has the
// focus and the title is selected, no menu open yet) is drawn as the style draws the title
// of an open menu: Qt's styles would show it no differently from the others.
class KeyboardMenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item != nullptr && widget != nullptr && widget->hasFocus() &&
            item->state.testFlag(State_Selected)) {
            QStyleOptionMenuItem chosen(*item);
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void UseMenusFromTheKeyboard(QMainWindow& window)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, &window, [&window] { OpenFirstMenu(*window.menuBar()); });

    auto* style = new KeyboardMenuBarStyle;
    style->setParent(window.menuBar());
    window.menuBar()->setStyle(style);
}
