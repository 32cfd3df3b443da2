#include "window/ClassroomMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringList>
#include <array>

#include "commands/RunDriver.h"
#include "commands/Toolkit.h"
#include "drawing/DrawingArea.h"
#include "scene/Conservation.h"
#include "scene/Scene.h"
#include "window/Form1Layout.h"
#include "window/FrameZoom.h"
#include "window/Layout.h"
#include "window/MomentumWindow.h"
#include "window/QtDrawingArea.h"
#include "window/RunClock.h"
#include "window/SceneLabel.h"
#include "window/SideWindow.h"

namespace {

struct Speed {
    const char* name;
    const char* caption;
    int passMilliseconds;  // wall-clock time between two passes of 0.01 s
};

constexpr std::array<Speed, 4> kSpeeds{{
    {"RealTime", "Real time", 10},
    {"HalfSpeed", "Half speed", 20},
    {"QuarterSpeed", "Quarter speed", 40},
    {"OneTenth", "One tenth", 100},
}};

constexpr char kNoResults[] = "No results yet: a study run ends with them.";

QAction* AddItem(QMenu& menu, const char* name, const char* caption, const char* tip)
{
    QAction* item = menu.addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setStatusTip(QString::fromUtf8(tip));
    item->setToolTip(QString::fromUtf8(tip));
    return item;
}

// Where a saved picture goes at first: the user's pictures, or else the home folder.
QString DefaultPicturePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    return QDir(folder).filePath(QStringLiteral("elastic-collision-%1.png").arg(stamp));
}

}  // namespace

ClassroomMenu::ClassroomMenu(QMainWindow& window, const Toolkit& kit, RunDriver& runs, RunClock& clock,
                             QtDrawingArea& picture, FrameZoom& zoom)
    : QObject(&window), window_(window), kit_(kit), runs_(runs), clock_(clock), picture_(picture)
{
    menu_ = window.menuBar()->addMenu(tr("&View"));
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
    connect(menu_, &QMenu::aboutToShow, this, &ClassroomMenu::UpdateCopyResults);
    UpdateCopyResults();
    ShareKeysWith(*momentum_);
}

void ClassroomMenu::ShareKeysWith(QWidget& window)
{
    for (QAction* item : menu_->actions())
        if (!item->shortcuts().isEmpty()) window.addAction(item);
}

void ClassroomMenu::AddSpeeds(QMenu& menu)
{
    auto* speeds = new QActionGroup(this);
    speeds->setExclusive(true);
    for (const Speed& speed : kSpeeds) {
        QAction* item = AddItem(menu, speed.name, speed.caption,
                                "How fast the balls move on the screen; every number of a run stays the same.");
        item->setCheckable(true);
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
    pause_ = AddItem(menu, "Pause", "Pause", "Holds a run between two passes; choose it again to continue.");
    pause_->setCheckable(true);
    pause_->setShortcut(QKeySequence(Qt::Key_F5));
    step_ = AddItem(menu, "Step", "One step", "While paused: moves the run on by one pass of 0.01 s.");
    step_->setShortcut(QKeySequence(Qt::Key_F6));
    step_->setEnabled(false);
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
    pauseNote_ = new QLabel(tr("Paused \u2014 F5 continues, F6 steps"), picture_.parentWidget());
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
    if (pause_->isChecked()) pause_->setChecked(false);
}

void ClassroomMenu::ShowPause(bool paused)
{
    pauseNote_->setVisible(paused);
    if (paused) {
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
    const QString paused = tr("%1 \u2014 Paused");
    if (window_.windowTitle() == paused.arg(title_)) return;
    title_ = window_.windowTitle();
    window_.setWindowTitle(paused.arg(title_));
}

void ClassroomMenu::AddCopyAndSave(QMenu& menu)
{
    QAction* copyPicture =
        AddItem(menu, "CopyPicture", "Copy picture", "Puts the drawing, with its texts, on the clipboard as an image.");
    connect(copyPicture, &QAction::triggered, this, &ClassroomMenu::CopyPicture);
    copyResults_ = AddItem(menu, "CopyResults", "Copy results", kNoResults);
    connect(copyResults_, &QAction::triggered, this, &ClassroomMenu::CopyResults);
    QAction* save = AddItem(menu, "SavePicture", "Save picture\u2026", "Writes the drawing to a PNG file.");
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &ClassroomMenu::AskWhereToSave);
}

void ClassroomMenu::AddMomentum(QMenu& menu)
{
    QAction* item = AddItem(menu, "MomentumAndEnergy", "Momentum and energy",
                            "Shows the momentum and the kinetic energy before and after a study collision.");
    connect(item, &QAction::triggered, this, &ClassroomMenu::ShowMomentumWindow);
    momentum_ = new MomentumWindow(&window_);
}

void ClassroomMenu::RunEnded(const Scene& scene, RunEnd end)
{
    if (end == RunEnd::Report)
        momentum_->ShowValues(ConservationTexts(Conservation(scene), kit_.DecimalSeparator()));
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
        const SceneLabel* line = picture_.Label({LabelGroup::ResultLine, i});
        if (line == nullptr || line->isHidden()) return {};
        lines << line->text();
    }
    return lines.join(QLatin1Char('\n'));
}

QImage ClassroomMenu::Picture() const { return picture_.grab().toImage(); }

void ClassroomMenu::CopyPicture() { QApplication::clipboard()->setImage(Picture()); }

void ClassroomMenu::CopyResults()
{
    const QString text = ResultsText();
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// The copy of the results can be chosen only while there are results; its tip says so.
void ClassroomMenu::UpdateCopyResults()
{
    const bool shown = !ResultsText().isEmpty();
    copyResults_->setEnabled(shown);
    const QString tip = shown ? QStringLiteral("Puts the twelve result lines on the clipboard as text.")
                              : QString::fromUtf8(kNoResults);
    copyResults_->setStatusTip(tip);
    copyResults_->setToolTip(tip);
}

// The desktop's file dialog, without holding a run: the picture is taken when a file is
// chosen.
void ClassroomMenu::AskWhereToSave()
{
    auto* dialog = new QFileDialog(&window_, QStringLiteral("Save picture"), DefaultPicturePath(),
                                   QStringLiteral("PNG images (*.png)"));
    dialog->setObjectName(QStringLiteral("SavePictureDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { SavePictureTo(path); });
    dialog->open();
}

bool ClassroomMenu::SavePictureTo(const QString& path)
{
    QImageWriter writer(path, "png");
    if (writer.write(Picture())) return true;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Save picture"),
                                QStringLiteral("The picture could not be saved to \u201C%1\u201D: %2.")
                                    .arg(QDir::toNativeSeparators(path), writer.errorString()),
                                QMessageBox::Ok, &window_);
    box->setObjectName(QStringLiteral("SaveError"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

// The momentum window opens in the main window's lower right corner, where it leaves the
// result lines in sight; chosen again, it comes to the front.
void ClassroomMenu::ShowMomentumWindow() { ShowSideWindow(*momentum_, window_, SidePlace::LowerRight); }
