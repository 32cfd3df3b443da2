#include "desktop/app/SideWindow.h"

#include <QRect>
#include <QWidget>

namespace {

// How far the lower right corner keeps from the main window's edges.
constexpr int kCornerMargin = 24;

// The side window's outer size. Its frame is not known before it is first shown: it takes
// that of the main window.
QSize OuterSize(const QWidget& side, const QWidget& main)
{
    if (side.testAttribute(Qt::WA_WState_Created)) return side.frameGeometry().size();
    return side.size() + (main.frameGeometry().size() - main.geometry().size());
}

}  // namespace

void ShowSideWindow(QWidget& side, const QWidget& main, SidePlace place)
{
    if (!side.isVisible()) {
        side.adjustSize();
        QRect outer(QPoint(0, 0), OuterSize(side, main));
        const QRect over = main.frameGeometry();
        if (place == SidePlace::Middle) {
            outer.moveCenter(over.center());
        } else {
            outer.moveBottomRight(over.bottomRight() - QPoint(kCornerMargin, kCornerMargin));
        }
        side.move(outer.topLeft());
    }
    side.show();
    side.raise();
    side.activateWindow();
}
