/*
 * Builds the View menu into the main window's menu bar and keeps it in step with runs and with the
 * language. Every item is made through AddItem, which records its caption and tip sources so that
 * Retranslate can set every item's texts again. Speed, pause and step items change the run driver
 * and then wake the run clock. The owner calls RunStarting, RunEnded and Reset, which drive the
 * pause and the momentum window. The copy item is enabled from the result labels that the drawing
 * area shows.
 */
#include "desktop/classroom/ClassroomMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <array>

#include "commands/RunDriver.h"
#include "commands/Toolkit.h"
#include "drawing/DrawingArea.h"
#include "scene/Conservation.h"
#include "scene/Scene.h"
#include "scene/Texts.h"
#include "desktop/app/SideWindow.h"
#include "desktop/classroom/FrameZoom.h"
#include "desktop/classroom/MomentumWindow.h"
#include "desktop/classroom/PictureFile.h"
#include "desktop/mainwindow/Layout.h"
#include "desktop/mainwindow/MainWindowLayout.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"
#include "desktop/toolkit/RunClock.h"

namespace {

struct Speed {
    const char* name;
    const char* caption;
    // Wall-clock milliseconds per pass of 0.01 s simulated: 10 keeps step with simulated time, 20
    // takes twice as long (half speed), 100 ten times as long.
    int passMilliseconds;  // wall-clock time between two passes of 0.01 s
};

constexpr std::array<Speed, 4> kSpeeds{{
    //: Slow motion: the balls move at the speed of the simulated time.
    {"RealTime", QT_TRANSLATE_NOOP("ClassroomMenu", "Real time"), 10},
    {"HalfSpeed", QT_TRANSLATE_NOOP("ClassroomMenu", "Half speed"), 20},
    {"QuarterSpeed", QT_TRANSLATE_NOOP("ClassroomMenu", "Quarter speed"), 40},
    {"OneTenth", QT_TRANSLATE_NOOP("ClassroomMenu", "One tenth"), 100},
}};

//: Tool tip of every slow-motion item.
constexpr const char* kSpeedTip =
    QT_TRANSLATE_NOOP("ClassroomMenu", "How fast the balls move on the screen; every number of a run stays the same.");
//: Tool tip of "Copy results" while there are none.
constexpr const char* kNoResults = QT_TRANSLATE_NOOP("ClassroomMenu", "No results yet: a study run ends with them.");
constexpr const char* kResultsTip =
    QT_TRANSLATE_NOOP("ClassroomMenu", "Puts the twelve result lines on the clipboard as text.");

// The tip of saving the picture.
constexpr const char* kSaveTip = QT_TRANSLATE_NOOP("ClassroomMenu", "Writes the drawing to a PNG, JPEG or BMP file.");

// Uses the same context as the QT_TRANSLATE_NOOP marks, so the catalogue finds the sources stored
// in itemTexts_.
QString Translated(const char* text) { return QCoreApplication::translate("ClassroomMenu", text); }

}  // namespace

QAction* ClassroomMenu::AddItem(QMenu& menu, const char* name, const char* caption, const char* tip)
{
    // Made without text; Retranslate gives each item its caption and tip, so items must be added
    // before the first Retranslate.
    QAction* item = menu.addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    itemTexts_.push_back({item, caption, tip});
    return item;
}

void ClassroomMenu::Retranslate()
{
    //: The menu of slow motion, pause, zoom, copying and saving, and the momentum window; the
    //: letter after & opens it with Alt.
    menu_->setTitle(tr("&View"));
    // Each item's caption and tip are looked up again in the installed catalogue; the copy item's
    // tip is corrected afterwards by UpdateCopyResults.
    for (const ItemTexts& texts : itemTexts_) {
        texts.item->setText(Translated(texts.caption));
        texts.item->setStatusTip(Translated(texts.tip));
        texts.item->setToolTip(Translated(texts.tip));
    }
    //: Above the picture while a run is paused.
    pauseNote_->setText(tr("Paused — F5 continues, F6 steps"));
    // The save dialog's texts change only once it exists; before that the call returns at once.
    RetranslateSaveDialog();
    // Last, because the loop gave the copy item its stored tip (the one for no results) whether or
    // not results are shown.
    UpdateCopyResults();
}

ClassroomMenu::ClassroomMenu(QMainWindow& window, const Toolkit& kit, RunDriver& runs, RunClock& clock,
                             QtDrawingArea& picture, FrameZoom& zoom)
    : QObject(&window), window_(window), kit_(kit), runs_(runs), clock_(clock), picture_(picture)
{
    // Empty title here; Retranslate sets it, after every item has been added.
    menu_ = window.menuBar()->addMenu(QString());
    menu_->setObjectName(QStringLiteral("View"));
    menu_->setToolTipsVisible(true);
    AddSpeeds(*menu_);
    menu_->addSeparator();
    AddPause(*menu_);
    menu_->addSeparator();
    zoom.AddTo(*menu_);
    menu_->addSeparator();
    AddCopyAndSave(*menu_);
    menu_->addSeparator();
    AddMomentum(*menu_);
    // The result lines can change without the menu being told, so the copy item is checked again
    // whenever the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, &ClassroomMenu::UpdateCopyResults);
    Retranslate();
    // Needs momentum_, which AddMomentum made, and the menu's finished items.
    ShareKeysWith(*momentum_);
}

void ClassroomMenu::ShareKeysWith(QWidget& window)
{
    // Only items with a key are added, so their keys fire while that window has the focus.
    for (QAction* item : menu_->actions())
        if (!item->shortcuts().isEmpty()) window.addAction(item);
}

void ClassroomMenu::AddSpeeds(QMenu& menu)
{
    auto* speeds = new QActionGroup(this);
    speeds->setExclusive(true);
    for (const Speed& speed : kSpeeds) {
        QAction* item = AddItem(menu, speed.name, speed.caption, kSpeedTip);
        item->setCheckable(true);
        // The item whose time matches the driver's current pass time starts checked; with no
        // match, none is checked.
        item->setChecked(speed.passMilliseconds == runs_.PassMilliseconds());
        speeds->addAction(item);
        const int milliseconds = speed.passMilliseconds;
        connect(item, &QAction::triggered, this, [this, milliseconds] {
            runs_.SetPassMilliseconds(milliseconds);
            clock_.Wake();
        });
    }
}

void ClassroomMenu::AddPause(QMenu& menu)
{
    pause_ =
        AddItem(menu, "Pause", QT_TRANSLATE_NOOP("ClassroomMenu", "Pause"),
                QT_TRANSLATE_NOOP("ClassroomMenu", "Holds a run between two passes; choose it again to continue."));
    pause_->setCheckable(true);
    pause_->setShortcut(QKeySequence(Qt::Key_F5));
    step_ = AddItem(menu, "Step", QT_TRANSLATE_NOOP("ClassroomMenu", "One step"),
                    QT_TRANSLATE_NOOP("ClassroomMenu", "While paused: moves the run on by one pass of 0.01 s."));
    step_->setShortcut(QKeySequence(Qt::Key_F6));
    step_->setEnabled(false);
    // toggled also fires on setChecked from code, so RunStarting's unpausing goes through this
    // same path: driver, step item, note and title.
    connect(pause_, &QAction::toggled, this, [this](bool paused) {
        runs_.SetPaused(paused);
        step_->setEnabled(paused);
        ShowPause(paused);
        clock_.Wake();
    });
    connect(step_, &QAction::triggered, this, [this] {
        runs_.Step();
        clock_.Wake();
    });

    // Above the picture's right end, under the buttons; not part of the picture that is
    // copied or saved.
    pauseNote_ = new QLabel(picture_.parentWidget());
    pauseNote_->setObjectName(QStringLiteral("PauseNote"));
    pauseNote_->setGeometry(
        TwipsRect(kPauseNotePlace.left, kPauseNotePlace.top, kPauseNotePlace.width, kPauseNotePlace.height));
    pauseNote_->setFont(Arial(kControlPoints, true));
    pauseNote_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pauseNote_->hide();
    connect(&window_, &QWidget::windowTitleChanged, this, &ClassroomMenu::KeepPauseInTitle);
}

void ClassroomMenu::RunStarting()
{
    // Unchecking only when checked avoids a toggled signal, and with it a title reset, when no
    // pause is on.
    if (pause_->isChecked()) pause_->setChecked(false);
}

void ClassroomMenu::ShowPause(bool paused)
{
    pauseNote_->setVisible(paused);
    if (paused) {
        // The unmarked title is kept so that ending the pause restores it.
        title_ = window_.windowTitle();
        KeepPauseInTitle();
    } else {
        window_.setWindowTitle(title_);
    }
}

// A caption set while paused (a mode command's) keeps the pause's mark.
void ClassroomMenu::KeepPauseInTitle()
{
    if (!pause_->isChecked()) return;
    //: The window's title while a run is paused: %1 is its title otherwise.
    const QString paused = tr("%1 — Paused");
    // Setting the marked title emits windowTitleChanged again; this check ends that second call.
    // Example: "Mode A" becomes "Mode A — Paused", and the echo returns here. A mode command
    // setting "Mode B" while paused makes title_ "Mode B" and the title "Mode B — Paused".
    if (window_.windowTitle() == paused.arg(title_)) return;
    title_ = window_.windowTitle();
    window_.setWindowTitle(paused.arg(title_));
}

void ClassroomMenu::AddCopyAndSave(QMenu& menu)
{
    QAction* copyPicture =
        AddItem(menu, "CopyPicture", QT_TRANSLATE_NOOP("ClassroomMenu", "Copy picture"),
                QT_TRANSLATE_NOOP("ClassroomMenu", "Puts the drawing, with its texts, on the clipboard as an image."));
    connect(copyPicture, &QAction::triggered, this, &ClassroomMenu::CopyPicture);
    // Starts with the tip for no results; UpdateCopyResults enables the item and switches the tip.
    copyResults_ = AddItem(menu, "CopyResults", QT_TRANSLATE_NOOP("ClassroomMenu", "Copy results"), kNoResults);
    connect(copyResults_, &QAction::triggered, this, &ClassroomMenu::CopyResults);
    //: Opens the file dialog; the ellipsis says that a dialog follows.
    QAction* save = AddItem(menu, "SavePicture", QT_TRANSLATE_NOOP("ClassroomMenu", "Save picture…"), kSaveTip);
    // The platform's standard Save key.
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &ClassroomMenu::AskWhereToSave);
}

void ClassroomMenu::AddMomentum(QMenu& menu)
{
    QAction* item =
        AddItem(menu, "MomentumAndEnergy", QT_TRANSLATE_NOOP("ClassroomMenu", "Momentum and energy"),
                QT_TRANSLATE_NOOP("ClassroomMenu",
                                  "Shows the momentum and the kinetic energy before and after a study collision."));
    connect(item, &QAction::triggered, this, &ClassroomMenu::ShowMomentumWindow);
    momentum_ = new MomentumWindow(&window_);
}

void ClassroomMenu::RunEnded(const Scene& scene, RunEnd end)
{
    // Only a run that ends in its report gives the momentum window values, with numbers formatted
    // by the current texts.
    if (end == RunEnd::Report)
        momentum_->ShowValues(ConservationTexts(Conservation(scene), kit_.CurrentTexts().Numbers()));
    else
        momentum_->Clear();
    UpdateCopyResults();
}

void ClassroomMenu::Reset()
{
    momentum_->Clear();
    UpdateCopyResults();
}

void ClassroomMenu::CloseWindows() { momentum_->close(); }

QString ClassroomMenu::ResultsText() const
{
    QStringList lines;
    for (int i = 0; i < kResultLineCount; ++i) {
        // Any missing or hidden line makes the whole text empty, so a partial set of results is
        // never copied.
        const SceneLabel* line = picture_.Label({LabelGroup::ResultLine, i});
        if (line == nullptr || line->isHidden()) return {};
        lines << line->text();
    }
    return lines.join(QLatin1Char('\n'));
}

// grab() renders the drawing area with its child labels as they are shown.
QImage ClassroomMenu::Picture() const { return picture_.grab().toImage(); }

void ClassroomMenu::CopyPicture() { QApplication::clipboard()->setImage(Picture()); }

void ClassroomMenu::CopyResults()
{
    const QString text = ResultsText();
    // Nothing is put on the clipboard while there are no results, so the clipboard keeps what it
    // held.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// The copy of the results can be chosen only while there are results; its tip says so.
void ClassroomMenu::UpdateCopyResults()
{
    const bool shown = !ResultsText().isEmpty();
    copyResults_->setEnabled(shown);
    const QString tip = Translated(shown ? kResultsTip : kNoResults);
    copyResults_->setStatusTip(tip);
    copyResults_->setToolTip(tip);
}

// The momentum window opens in the main window's lower right corner, where it leaves the
// result lines in sight; chosen again, it comes to the front.
void ClassroomMenu::ShowMomentumWindow() { ShowSideWindow(*momentum_, window_, SidePlace::LowerRight); }
