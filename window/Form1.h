#pragma once

#include <QMainWindow>
#include <QPointF>
#include <array>
#include <memory>
#include <optional>

#include "problem/ProblemSetup.h"
#include "scene/Scene.h"

class QAction;
class QCloseEvent;
class QEvent;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QScrollBar;
class ClassroomMenu;
class Form2;
class FrameZoom;
class InputBox;
class Languages;
class QtDrawingArea;
class QtToolkit;
class RunClock;
class RunDriver;
class Toolkit;
enum class Box;

// The main window "ELASTIC COLLISION". It holds the scene for the life of the program, the
// toolkit and the drawing area through which the simulation works on it, and binds every
// control and menu item to its command or handler.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    // With the random numbers of problem mode from this source instead of the clock.
    explicit Form1(std::unique_ptr<UniformSource> random, QWidget* parent = nullptr);
    ~Form1() override;

    // Runs paced to real time (the default) or as fast as they go.
    void SetPaced(bool paced);

    const Scene& SceneRecord() const { return scene_; }
    Toolkit& Kit();
    // The runs in progress, each started inside the one before by RESET and RUN.
    RunDriver& Runs();
    int RunsInProgress() const;

    // Adds the Language menu, through which the user switches the program's language.
    void OfferLanguages(Languages& languages);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    void BuildSceneLabels();
    void SetTabOrder();
    void Load();
    void Bind();

    // Every text of the window in the language installed now, and the boxes fitted to them.
    void Retranslate();
    void FitTexts();
    // The texts in the drawing written anew in the language installed now; nothing else
    // changes in the picture or the scene.
    void RewriteSceneTexts();
    // The box's tool tip says what its number reads as, where the reading stops before the
    // end of its text (at a comma, say).
    void ExplainReading(Box box);

    void CoverScreen();
    void PlaceFrame();
    // The information window with the page of an information command (1 or 2).
    void ShowInformation(int page);
    void FillInformation(int page);
    void ShowPointerShape(float x, float y);
    // The shape again where the pointer stands still while the balls moved or changed under
    // it: a mode command, RESET, the scroll bar, the end of a run.
    void UpdatePointerShape();
    // RUN: a run starts on top of those in progress, unless the deepest nesting is reached.
    void Run();
    // QUIT: both windows close, every run ends at once, the event loop ends with status 0.
    void EndProgram();

    Scene scene_;
    std::unique_ptr<UniformSource> random_;

    QMenu* myOptions_ = nullptr;
    QMenu* info_ = nullptr;
    QAction* collision_ = nullptr;  // "Studying the Collosion"
    QAction* game_ = nullptr;       // "The Collision Problem"
    QAction* info1_ = nullptr;
    QAction* info2_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QFrame* frame1_ = nullptr;
    std::array<QLabel*, 4> label2_{};
    std::array<InputBox*, 4> text1_{};
    QPushButton* command1_ = nullptr;  // QUIT
    QPushButton* command2_ = nullptr;  // RUN
    QPushButton* command3_ = nullptr;  // RESET
    QScrollBar* vScroll1_ = nullptr;
    QtDrawingArea* picture1_ = nullptr;
    Form2* form2_ = nullptr;  // made by the first information command
    int infoPage_ = 0;        // the page it shows
    ClassroomMenu* classroom_ = nullptr;
    std::optional<QPointF> pointerAt_;  // the pointer's last place on the drawing area, in scene units
    FrameZoom* zoom_ = nullptr;

    std::unique_ptr<QtToolkit> kit_;
    std::unique_ptr<RunDriver> driver_;
    RunClock* clock_ = nullptr;
};
