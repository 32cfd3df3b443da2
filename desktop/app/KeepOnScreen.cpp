#include "desktop/app/KeepOnScreen.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The least frame a window manager is taken to add on each side where the window's own
// frame is not known yet: a maximised main window may have none at its sides.
constexpr int kLeastBorder = 4;

// The frame that the window manager puts around the window: its own once it has been
// shown, before that the main window's, at least kLeastBorder on each side.
QMargins FrameMargins(const QWidget& window, const QWidget& main)
{
    const auto margins = [](const QWidget& w) {
        const QRect outer = w.frameGeometry(), inner = w.geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (window.frameGeometry() != window.geometry()) return margins(window);
    const QMargins guess = margins(main);
    return {std::max(guess.left(), kLeastBorder), std::max(guess.top(), kLeastBorder),
            std::max(guess.right(), kLeastBorder), std::max(guess.bottom(), kLeastBorder)};
}

// Windows that open over the main window: its dialogs and its own windows, not its menus,
// tool tips or the main window itself.
bool OpensOverTheMain(const QWidget& widget, const QWidget& main)
{
    if (!widget.isWindow() || &widget == &main || widget.parentWidget() == nullptr) return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Dialog || type == Qt::Window || type == Qt::Tool || type == Qt::Sheet;
}

}  // namespace

void FitOnScreen(QWidget& window, const QWidget& main)
{
    const QScreen* screen = window.screen() != nullptr ? window.screen() : main.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMargins(window, main);
    const QSize room = area.size().shrunkBy(frame);
    if (window.width() > room.width() || window.height() > room.height()) {
        if (window.minimumSize() == window.maximumSize())
            window.setFixedSize(window.size().boundedTo(room));
        else
            window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    }
    // the outer rectangle moved into the area, its top-left corner first where it is larger
    QRect outer = window.geometry().marginsAdded(frame);
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
    const QRect inner = outer.marginsRemoved(frame);
    if (inner.topLeft() != window.geometry().topLeft())
        window.move(window.pos() + (inner.topLeft() - window.geometry().topLeft()));
}

KeepOnScreen::KeepOnScreen(QWidget& main) : QObject(&main), main_(main) { qApp->installEventFilter(this); }

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (OpensOverTheMain(*window, main_)) FitOnScreen(*window, main_);
    }
    return QObject::eventFilter(watched, event);
}
