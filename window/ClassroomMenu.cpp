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
#include "scene/Texts.h"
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

QString Translated(const char* text) { return QCoreApplication::translate("ClassroomMenu", text); }

// Where a saved picture goes at first: the user's pictures, or else the home folder.
QString DefaultPicturePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    return QDir(folder).filePath(QStringLiteral("elastic-collision-%1.png").arg(stamp));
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
    //: The menu of slow motion, pause, copying and saving, and the momentum window.
    menu_->setTitle(tr("View"));
    for (const ItemTexts& texts : itemTexts_) {
        texts.item->setText(Translated(texts.caption));
        texts.item->setStatusTip(Translated(texts.tip));
        texts.item->setToolTip(Translated(texts.tip));
    }
    UpdateCopyResults();
}

ClassroomMenu::ClassroomMenu(QMainWindow& window, const Toolkit& kit, RunDriver& runs, RunClock& clock,
                             QtDrawingArea& picture)
    : QObject(&window), window_(window), kit_(kit), runs_(runs), clock_(clock), picture_(picture)
{
    QMenu* menu = window.menuBar()->addMenu(QString());
    menu_ = menu;
    menu->setObjectName(QStringLiteral("View"));
    menu->setToolTipsVisible(true);
    AddSpeeds(*menu);
    menu->addSeparator();
    AddPause(*menu);
    menu->addSeparator();
    AddCopyAndSave(*menu);
    menu->addSeparator();
    AddMomentum(*menu);
    connect(menu, &QMenu::aboutToShow, this, &ClassroomMenu::UpdateCopyResults);
    Retranslate();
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
        clock_.Wake();
    });
    connect(step_, &QAction::triggered, this, [this] {
        runs_.Step();
        clock_.Wake();
    });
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
    QAction* save = AddItem(menu, "SavePicture", QT_TRANSLATE_NOOP("ClassroomMenu", "Save picture…"),
                            QT_TRANSLATE_NOOP("ClassroomMenu", "Writes the drawing to a PNG file."));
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
    if (end != RunEnd::Report) return;
    momentum_->ShowValues(ConservationTexts(Conservation(scene), kit_.CurrentTexts().Numbers()));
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
// chosen.
void ClassroomMenu::AskWhereToSave()
{
    //: Title of the file dialog and of its error message.
    auto* dialog = new QFileDialog(&window_, tr("Save picture"), DefaultPicturePath(),
                                   //: The file type of the dialog; keep "(*.png)".
                                   tr("PNG images (*.png)"));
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
    auto* box = new QMessageBox(
        QMessageBox::Warning, tr("Save picture"),
        //: %1 is the file, %2 the reason that Qt gives (in Qt's translation).
        tr("The picture could not be saved to “%1”: %2.").arg(QDir::toNativeSeparators(path), writer.errorString()),
        QMessageBox::Ok, &window_);
    box->setObjectName(QStringLiteral("SaveError"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

// The momentum window opens in the main window's lower right corner, where it leaves the
// result lines in sight; chosen again, it comes to the front.
void ClassroomMenu::ShowMomentumWindow() { ShowSideWindow(*momentum_, window_, SidePlace::LowerRight); }
