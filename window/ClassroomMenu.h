#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <vector>

#include "commands/RunScene.h"

struct Scene;
class MomentumWindow;
class QAction;
class QMainWindow;
class QMenu;
class QtDrawingArea;
class RunClock;
class RunDriver;
class Toolkit;

// The "View" menu: what a teacher needs around the designed program. Slow motion and pause
// with single steps (the run driver's time: every pass is still dt = 0.01 s of simulated
// time, so every number of a run is the same at every speed), copying and saving
// the picture, copying the result lines, and the momentum and energy of a study collision.
// Left at its defaults, the program behaves exactly as without it.
class ClassroomMenu : public QObject {
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar, after the menus there.
    ClassroomMenu(QMainWindow& window, const Toolkit& kit, RunDriver& runs, RunClock& clock, QtDrawingArea& picture);

    // A run has ended, as it says: where in its results report, the momentum window takes
    // the report's values.
    void RunEnded(const Scene& scene, RunEnd end);
    // RESET or a mode command: the momentum window has nothing to show.
    void Reset();
    // The program ends: the momentum window closes with the main window.
    void CloseWindows();

    // The twelve result lines as they are shown, one to a line; empty while none are shown.
    QString ResultsText() const;
    // The drawing area as it is shown, with its labels.
    QImage Picture() const;
    // Writes the picture as a PNG file; where that fails, a message box says why.
    bool SavePictureTo(const QString& path);

    // The menu's texts in the language installed now.
    void Retranslate();

private:
    // An item of the menu with its name; its caption and tip are sources in the catalogue.
    QAction* AddItem(QMenu& menu, const char* name, const char* caption, const char* tip);
    void AddSpeeds(QMenu& menu);
    void AddPause(QMenu& menu);
    void AddCopyAndSave(QMenu& menu);
    void AddMomentum(QMenu& menu);
    void CopyPicture();
    void CopyResults();
    void AskWhereToSave();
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
    QAction* step_ = nullptr;
    QAction* copyResults_ = nullptr;
    MomentumWindow* momentum_ = nullptr;
};
