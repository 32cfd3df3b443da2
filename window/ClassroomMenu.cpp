#include "window/ClassroomMenu.h"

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
#include "window/Form1Layout.h"
#include "window/FrameZoom.h"
#include "window/Layout.h"
#include "window/MomentumWindow.h"
#include "window/PictureFile.h"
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

// The texts of saving the picture.
constexpr const char* kSaveTip = QT_TRANSLATE_NOOP("ClassroomMenu", "Writes the drawing to a PNG, JPEG or BMP file.");
//: Title of the file dialog and of its messages.
constexpr const char* kSaveTitle = QT_TRANSLATE_NOOP("ClassroomMenu", "Save picture");
//: The file types of the dialog, separated by ";;"; keep each pattern in brackets as it is.
constexpr const char* kSaveFilters = QT_TRANSLATE_NOOP(
    "ClassroomMenu", "PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp)");
//: %1 is the file, %2 the reason that Qt or the system gives.
constexpr const char* kSaveFailed = QT_TRANSLATE_NOOP("ClassroomMenu", "The picture could not be saved to “%1”: %2.");
constexpr const char* kReplaceQuestion =
    QT_TRANSLATE_NOOP("ClassroomMenu", "“%1” already exists.\nDo you want to replace it?");

QString Translated(const char* text) { return QCoreApplication::translate("ClassroomMenu", text); }

// The name a saved picture gets at first: the program's and the time, with the suffix of the
// format chosen in the dialog.
QString DefaultPictureName(const QString& suffix)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    return QStringLiteral("elastic-collision-%1.%2").arg(stamp, suffix);
}

// The first suffix of a name filter of the dialog's: "jpg" for "JPEG images (*.jpg *.jpeg)".
QString FilterSuffix(const QString& filter)
{
    static const QRegularExpression kFirstPattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = kFirstPattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("png");
}

}  // namespace

QAction* ClassroomMenu::AddItem(QMenu& menu, const char* name, const char* caption, const char* tip)
{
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
    for (const ItemTexts& texts : itemTexts_) {
        texts.item->setText(Translated(texts.caption));
        texts.item->setStatusTip(Translated(texts.tip));
        texts.item->setToolTip(Translated(texts.tip));
    }
    //: Above the picture while a run is paused.
    pauseNote_->setText(tr("Paused — F5 continues, F6 steps"));
    if (saveDialog_ != nullptr) {
        saveDialog_->setWindowTitle(Translated(kSaveTitle));
        saveDialog_->setNameFilters(Translated(kSaveFilters).split(QStringLiteral(";;")));
        saveDialog_->setDefaultSuffix(FilterSuffix(saveDialog_->selectedNameFilter()));
    }
    UpdateCopyResults();
}

ClassroomMenu::ClassroomMenu(QMainWindow& window, const Toolkit& kit, RunDriver& runs, RunClock& clock,
                             QtDrawingArea& picture, FrameZoom& zoom)
    : QObject(&window), window_(window), kit_(kit), runs_(runs), clock_(clock), picture_(picture)
{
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
    connect(menu_, &QMenu::aboutToShow, this, &ClassroomMenu::UpdateCopyResults);
    Retranslate();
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
        QAction* item = AddItem(menu, speed.name, speed.caption, kSpeedTip);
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
    pause_ =
        AddItem(menu, "Pause", QT_TRANSLATE_NOOP("ClassroomMenu", "Pause"),
                QT_TRANSLATE_NOOP("ClassroomMenu", "Holds a run between two passes; choose it again to continue."));
    pause_->setCheckable(true);
    pause_->setShortcut(QKeySequence(Qt::Key_F5));
    step_ = AddItem(menu, "Step", QT_TRANSLATE_NOOP("ClassroomMenu", "One step"),
                    QT_TRANSLATE_NOOP("ClassroomMenu", "While paused: moves the run on by one pass of 0.01 s."));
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
    //: The window's title while a run is paused: %1 is its title otherwise.
    const QString paused = tr("%1 — Paused");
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
    copyResults_ = AddItem(menu, "CopyResults", QT_TRANSLATE_NOOP("ClassroomMenu", "Copy results"), kNoResults);
    connect(copyResults_, &QAction::triggered, this, &ClassroomMenu::CopyResults);
    //: Opens the file dialog; the ellipsis says that a dialog follows.
    QAction* save = AddItem(menu, "SavePicture", QT_TRANSLATE_NOOP("ClassroomMenu", "Save picture…"), kSaveTip);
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
    const QString tip = Translated(shown ? kResultsTip : kNoResults);
    copyResults_->setStatusTip(tip);
    copyResults_->setToolTip(tip);
}

// The desktop's file dialog, without holding a run: the picture is taken when a file is
// chosen. The folder is where the user went last time, or the start folder at first and
// when that one is gone.
void ClassroomMenu::AskWhereToSave()
{
    if (saveDialog_ == nullptr) MakeSaveDialog();
    OpenSaveDialog(DefaultPictureName(saveDialog_->defaultSuffix()));
}

void ClassroomMenu::OpenSaveDialog(const QString& file)
{
    if (!QFileInfo(saveDialog_->directory().absolutePath()).isDir()) saveDialog_->setDirectory(SaveStartFolder());
    saveDialog_->setViewMode(QFileDialog::List);
    saveDialog_->selectFile(file);
    saveDialog_->open();
}

// One dialog for the life of the window. A new one each time made its own file model, icon
// provider and icons, and each icon it painted left its pixmaps in Qt's pixmap cache under a
// key of that icon's, never to be used again: about 16 kB a dialog until the cache's 10 MB
// were full. The list view, too, is for the memory: the detail view's header takes a fresh
// image from the file model at each paint, and each of those is another icon in the cache.
// Qt's settings, which all file dialogs of the user's share, keep their own view.
//
// The dialog does not ask before replacing a file: its question would run an event loop of
// its own while the dialog waits in the middle of choosing, with runs going on and the
// program's other windows at work. The question comes after the dialog, as a window of its
// own (AskBeforeReplacing).
void ClassroomMenu::MakeSaveDialog()
{
    KeepQtSettingsOnlyWhereTheUserHasAHome();
    saveDialog_ = new QFileDialog(&window_, Translated(kSaveTitle), SaveStartFolder(), Translated(kSaveFilters));
    saveDialog_->setObjectName(QStringLiteral("SavePictureDialog"));
    saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
    saveDialog_->setOption(QFileDialog::DontConfirmOverwrite);
    saveDialog_->setDefaultSuffix(QStringLiteral("png"));
    sharedViewMode_ = saveDialog_->viewMode();
    connect(saveDialog_, &QFileDialog::filterSelected, this,
            [this](const QString& filter) { saveDialog_->setDefaultSuffix(FilterSuffix(filter)); });
    connect(saveDialog_, &QDialog::finished, this,
            [this] { saveDialog_->setViewMode(static_cast<QFileDialog::ViewMode>(sharedViewMode_)); });
    connect(saveDialog_, &QFileDialog::fileSelected, this, &ClassroomMenu::SaveChosenFile);
}

// A file that is there is replaced only when the user says so. (A name that gets ".png"
// added names another file than the one chosen; that one is asked about.)
void ClassroomMenu::SaveChosenFile(const QString& path)
{
    const PictureTarget target = PictureTargetFor(path);
    if (QFileInfo::exists(target.path)) {
        AskBeforeReplacing(path, target.path);
        return;
    }
    SavePictureTo(path);
}

// Yes saves over the file; No opens the dialog again with the name chosen, for another one.
void ClassroomMenu::AskBeforeReplacing(const QString& chosen, const QString& existing)
{
    auto* question = new QMessageBox(QMessageBox::Warning, Translated(kSaveTitle),
                                     Translated(kReplaceQuestion).arg(QDir::toNativeSeparators(existing)),
                                     QMessageBox::Yes | QMessageBox::No, &window_);
    question->setObjectName(QStringLiteral("ReplaceQuestion"));
    question->setDefaultButton(QMessageBox::No);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QMessageBox::finished, this, [this, chosen](int answer) {
        if (!window_.isVisible()) return;  // the program is ending
        if (answer == QMessageBox::Yes) {
            SavePictureTo(chosen);
        } else {
            OpenSaveDialog(chosen);
        }
    });
    question->open();
}

bool ClassroomMenu::SavePictureTo(const QString& path)
{
    const PictureTarget target = PictureTargetFor(path);
    const QString failure = WritePictureFile(Picture(), target);
    if (failure.isEmpty()) return true;
    auto* box = new QMessageBox(QMessageBox::Warning, Translated(kSaveTitle),
                                Translated(kSaveFailed).arg(QDir::toNativeSeparators(target.path), failure),
                                QMessageBox::Ok, &window_);
    box->setObjectName(QStringLiteral("SaveError"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

// The momentum window opens in the main window's lower right corner, where it leaves the
// result lines in sight; chosen again, it comes to the front.
void ClassroomMenu::ShowMomentumWindow() { ShowSideWindow(*momentum_, window_, SidePlace::LowerRight); }
