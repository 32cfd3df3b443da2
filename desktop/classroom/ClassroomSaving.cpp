#include "desktop/classroom/ClassroomMenu.h"

// Saving the picture from the View menu: the one Save dialog, the question before a file is
// replaced, and the message where a file cannot be written.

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

void ClassroomMenu::RetranslateSaveDialog()
{
    if (saveDialog_ == nullptr) return;
    saveDialog_->setWindowTitle(Translated(kSaveTitle));
    saveDialog_->setNameFilters(Translated(kSaveFilters).split(QStringLiteral(";;")));
    saveDialog_->setDefaultSuffix(FilterSuffix(saveDialog_->selectedNameFilter()));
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
