/*
 * Keeps the frame's zoom choice: a "fit" item and one checkable item per step in one action group,
 * plus zoom in and out. Every trigger goes through Choose, which sets fit_, applies the zoom,
 * updates the checks and stores the choice in QSettings. Apply changes the picture and widgets
 * only for a new zoom, then emits Zoomed. At fit, RoomChanged must be called whenever the window's
 * inside changes, so that the zoom follows it.
 */
#include "desktop/classroom/FrameZoom.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>
#include <QWidget>
#include <cmath>

#include "desktop/classroom/Zoom.h"
#include "desktop/surface/QtDrawingArea.h"

namespace {

// The choice as the settings keep it: "fit", or the zoom in percent.
constexpr char kSettingsKey[] = "View/Zoom";
constexpr char kFitSetting[] = "fit";

// Whole percent, rounded: 1.5 gives 150, and 0.999999 gives 100.
int Percent(double zoom) { return static_cast<int>(std::lround(zoom * 100)); }

// Zooms are compared as whole percents, so values that differ only by floating-point error count
// as the same zoom.
bool SameZoom(double a, double b) { return Percent(a) == Percent(b); }

}  // namespace

FrameZoom::FrameZoom(QWidget& frame, QtDrawingArea& picture, const QAbstractScrollArea& room, QObject* parent)
    : QObject(parent), frame_(frame), picture_(picture), room_(room)
{
    auto* choices = new QActionGroup(this);
    // With this policy a click on the checked item unchecks it, but triggered still runs Choose,
    // whose ShowChoice checks it again.
    choices->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const auto addChoice = [&](const QString& name, const QString& caption) {
        auto* item = new QAction(caption, this);
        item->setObjectName(name);
        item->setCheckable(true);
        choices->addAction(item);
        return item;
    };
    fitItem_ = addChoice(QStringLiteral("ZoomFit"), QString());
    // The zoom passed here is ignored: at fit, RoomChanged works out the zoom.
    connect(fitItem_, &QAction::triggered, this, [this] { Choose(true, zoom_); });
    for (double step : kZoomSteps) {
        QAction* item = addChoice(QStringLiteral("Zoom%1").arg(Percent(step)), QString());
        connect(item, &QAction::triggered, this, [this, step] { Choose(false, step); });
        stepItems_ << item;
    }
    // The front step is 100 %, so Ctrl+0 resets the zoom.
    stepItems_.front()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    zoomIn_ = new QAction(this);
    zoomIn_->setObjectName(QStringLiteral("ZoomIn"));
    zoomIn_->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, this, [this] {
        // Where there is no step above, nothing happens. At fit with zoom 2.5, ZoomedIn gives 2.5,
        // so the fit stays. At fit with 1.3, it gives 1.5 and leaves the fit.
        if (!SameZoom(ZoomedIn(zoom_), zoom_)) Choose(false, ZoomedIn(zoom_));
    });
    zoomOut_ = new QAction(this);
    zoomOut_->setObjectName(QStringLiteral("ZoomOut"));
    zoomOut_->setShortcut(QKeySequence(QKeySequence::ZoomOut));
    connect(zoomOut_, &QAction::triggered, this, [this] {
        if (!SameZoom(ZoomedOut(zoom_), zoom_)) Choose(false, ZoomedOut(zoom_));
    });
    Retranslate();
    ShowChoice();
}

void FrameZoom::Retranslate()
{
    //: The zoom that makes the window's contents as large as the window holds them.
    fitItem_->setText(tr("Fit the window"));
    fitItem_->setStatusTip(tr("The whole picture and its controls as large as the window holds them."));
    for (std::size_t i = 0; i < std::size(kZoomSteps); ++i) {
        //: A zoom in percent: %1 is the number.
        stepItems_[static_cast<qsizetype>(i)]->setText(tr("%1 %").arg(Percent(kZoomSteps[i])));
    }
    zoomIn_->setText(tr("Zoom in"));
    zoomOut_->setText(tr("Zoom out"));
}

void FrameZoom::AddTo(QMenu& menu)
{
    // Same order as the header gives for the menu.
    QList<QAction*> items{fitItem_};
    items << stepItems_ << zoomIn_ << zoomOut_;
    for (QAction* item : items) {
        // found with the menu's other items, and gone with them
        item->setParent(&menu);
        menu.addAction(item);
    }
}

void FrameZoom::UseRememberedChoice()
{
    const QString remembered = QSettings().value(QLatin1String(kSettingsKey)).toString();
    if (remembered == QLatin1String(kFitSetting)) {
        fit_ = true;
        RoomChanged();
    } else {
        // A stored value that matches no step, such as none at first start, leaves the zoom at 1.0
        // and applies nothing.
        for (double step : kZoomSteps)
            if (remembered == QString::number(Percent(step))) Apply(step);
    }
    ShowChoice();
}

void FrameZoom::RoomChanged()
{
    // The fit is worked out from the frame's size at 100 %, not its present zoomed size. Otherwise
    // each fit would compound on the last one.
    if (fit_) Apply(FitZoom(room_.maximumViewportSize(), UnzoomedSize(frame_)));
}

void FrameZoom::Choose(bool fit, double zoom)
{
    fit_ = fit;
    if (fit)
        RoomChanged();
    else
        Apply(zoom);
    ShowChoice();
    QSettings().setValue(QLatin1String(kSettingsKey),
                         fit ? QString::fromLatin1(kFitSetting) : QString::number(Percent(zoom_)));
}

void FrameZoom::Apply(double zoom)
{
    // It returns early only when both this object's zoom and the picture's zoom already match.
    if (SameZoom(zoom, zoom_) && SameZoom(zoom, picture_.Zoom())) return;
    zoom_ = zoom;
    picture_.SetZoom(zoom);
    ZoomWidgets(frame_, zoom);
    emit Zoomed();
}

// The item of the choice is checked: "Fit the window", or the step of the zoom. Zooming in
// and out can be chosen where there is a step to go to.
void FrameZoom::ShowChoice()
{
    fitItem_->setChecked(fit_);
    for (std::size_t i = 0; i < std::size(kZoomSteps); ++i)
        stepItems_[static_cast<qsizetype>(i)]->setChecked(!fit_ && SameZoom(kZoomSteps[i], zoom_));
    zoomIn_->setEnabled(!SameZoom(ZoomedIn(zoom_), zoom_));
    zoomOut_->setEnabled(!SameZoom(ZoomedOut(zoom_), zoom_));
}
