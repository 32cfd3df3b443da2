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
class FrameZoom;
class InformationWindow;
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
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // With the random numbers of problem mode from this source instead of the clock.
    explicit MainWindow(std::unique_ptr<UniformSource> random, QWidget* parent = nullptr);
    ~MainWindow() override;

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
    // The controls from the layout table, and their texts (MainWindowControls.cpp).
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

    // Each control keeps the object name of the control it is in the designed form (in
    // quotes below): the screen-reader texts and the tests find the controls by it.
    QMenu* optionsMenu_ = nullptr;             // "MyOptions": "&Options"
    QMenu* infoMenu_ = nullptr;                // "Info": "&Info"
    QAction* studyItem_ = nullptr;             // "Collision": "Studying the Collosion"
    QAction* problemItem_ = nullptr;           // "Game": "The Collision Problem"
    QAction* studyInfoItem_ = nullptr;         // "Info1": "Info Studying the Collision"
    QAction* problemInfoItem_ = nullptr;       // "Info2": "Info Collision Problem"
    QScrollArea* scroller_ = nullptr;          // "FrameScroller", around the frame
    QFrame* frame_ = nullptr;                  // "Frame1", which holds every control below
    std::array<QLabel*, 4> captions_{};        // "Label2(0)".."Label2(3)": V1, V2, m1, m2
    std::array<InputBox*, 4> boxes_{};         // "Text1(0)".."Text1(3)"
    QPushButton* quitButton_ = nullptr;        // "Command1": QUIT
    QPushButton* runButton_ = nullptr;         // "Command2": RUN
    QPushButton* resetButton_ = nullptr;       // "Command3": RESET
    QScrollBar* scrollBar_ = nullptr;          // "VScroll1": the impact parameter
    QtDrawingArea* drawingArea_ = nullptr;     // "Picture1"
    InformationWindow* informationWindow_ = nullptr;  // "Form2", made by the first information command
    int infoPage_ = 0;                         // the page it shows
    ClassroomMenu* classroom_ = nullptr;
    std::optional<QPointF> pointerAt_;  // the pointer's last place on the drawing area, in scene units
    FrameZoom* zoom_ = nullptr;

    std::unique_ptr<QtToolkit> kit_;
    std::unique_ptr<RunDriver> driver_;
    RunClock* clock_ = nullptr;
};
