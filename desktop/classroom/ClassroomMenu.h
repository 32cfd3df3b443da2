#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <vector>

#include "commands/RunScene.h"

struct Scene;
class FrameZoom;
class MomentumWindow;
class QAction;
class QFileDialog;
class QLabel;
class QMainWindow;
class QMenu;
class QtDrawingArea;
class RunClock;
class RunDriver;
class Toolkit;

// The "View" menu: what a teacher needs around the designed program. Slow motion and pause
// with single steps (the run driver's time: every pass is still dt = 0.01 s of simulated
// time, so every number of a run is the same at every speed), the zoom of the frame, copying
// and saving the picture, copying the result lines, and the momentum and energy of a study
// collision. Its keys work in every window of the program. Left at its defaults, the program
// behaves exactly as without it.
class ClassroomMenu : public QObject {
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar, after the menus there.
    ClassroomMenu(QMainWindow& window, const Toolkit& kit, RunDriver& runs, RunClock& clock, QtDrawingArea& picture,
                  FrameZoom& zoom);

    // RUN starts a run: a pause ends, since whoever presses RUN wants motion.
    void RunStarting();
    // The keys of the menu work in this window too (a window of the program's own).
    void ShareKeysWith(QWidget& window);

    // A run has ended, as it says: where in its results report, the momentum window takes
    // the report's values; otherwise it shows none.
    void RunEnded(const Scene& scene, RunEnd end);
    // RESET or a mode command: the momentum window has nothing to show.
    void Reset();
    // The program ends: the momentum window closes with the main window.
    void CloseWindows();

    // The twelve result lines as they are shown, one to a line; empty while none are shown.
    QString ResultsText() const;
    // The drawing area as it is shown, with its labels.
    QImage Picture() const;
    // Writes the picture to a file in the format of its name's suffix (a name without a known
    // one gets ".png"); where that fails, a message box says why, and a file that was there
    // stays as it was.
    bool SavePictureTo(const QString& path);

    // The menu's texts in the language installed now.
    void Retranslate();

private:
    // An item of the menu with its name; its caption and tip are sources in the catalogue.
    QAction* AddItem(QMenu& menu, const char* name, const char* caption, const char* tip);
    void AddSpeeds(QMenu& menu);
    void AddPause(QMenu& menu);
    // While paused, the window's title and a line above the picture say so.
    void ShowPause(bool paused);
    void KeepPauseInTitle();
    void AddCopyAndSave(QMenu& menu);
    void AddMomentum(QMenu& menu);
    void CopyPicture();
    void CopyResults();
    void AskWhereToSave();
    // The Save dialog's texts in the language installed now.
    void RetranslateSaveDialog();
    void MakeSaveDialog();
    void OpenSaveDialog(const QString& file);
    void SaveChosenFile(const QString& path);
    void AskBeforeReplacing(const QString& chosen, const QString& existing);
    void ShowMomentumWindow();
    void UpdateCopyResults();

    QMainWindow& window_;
    const Toolkit& kit_;
    RunDriver& runs_;
    RunClock& clock_;
    QtDrawingArea& picture_;
    struct ItemTexts {
        QAction* item;
        const char* caption;
        const char* tip;
    };
    std::vector<ItemTexts> itemTexts_;
    QMenu* menu_ = nullptr;
    QAction* pause_ = nullptr;
    QLabel* pauseNote_ = nullptr;
    QString title_;  // the window's title without the pause's mark
    QAction* step_ = nullptr;
    QAction* copyResults_ = nullptr;
    MomentumWindow* momentum_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;  // made at the first "Save picture…", kept from then on
    int sharedViewMode_ = 0;             // the file dialogs' view as Qt's settings have it
};
