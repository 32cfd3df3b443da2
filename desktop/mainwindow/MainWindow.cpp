#include "desktop/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

#include "commands/Commands.h"
#include "commands/ProblemModeCommand.h"
#include "commands/ResetScene.h"
#include "commands/RunDriver.h"
#include "scene/Texts.h"
#include "desktop/app/KeepOnScreen.h"
#include "desktop/app/ProgramIdentity.h"
#include "desktop/app/SideWindow.h"
#include "desktop/classroom/ClassroomMenu.h"
#include "desktop/classroom/FrameZoom.h"
#include "desktop/information/InfoTexts.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/languages/LanguageMenu.h"
#include "desktop/mainwindow/InputBox.h"
#include "desktop/mainwindow/Layout.h"
#include "desktop/mainwindow/MainWindowLayout.h"
#include "desktop/mainwindow/MenuBarKeys.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/toolkit/QtToolkit.h"
#include "desktop/toolkit/RunClock.h"

MainWindow::MainWindow(QWidget* parent) : MainWindow(std::make_unique<ClockUniformSource>(), parent) {}

MainWindow::MainWindow(std::unique_ptr<UniformSource> random, QWidget* parent) : QMainWindow(parent), random_(std::move(random))
{
    // The designed form's name, by which the screen-reader texts and the tests know the window.
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(ProgramIcon());  // the information window shows it too
    setFont(Arial(kWindowPoints, true));
    BuildMenus();
    BuildControls();
    const MainControls controls{
        captions_, {boxes_[0], boxes_[1], boxes_[2], boxes_[3]}, quitButton_, runButton_, resetButton_, scrollBar_, drawingArea_,
        this};
    UseMenusFromTheKeyboard(*this);
    kit_ = std::make_unique<QtToolkit>(controls);
    driver_ = std::make_unique<RunDriver>(scene_, *kit_, *drawingArea_);
    clock_ = new RunClock(*driver_, *drawingArea_, this);
    zoom_ = new FrameZoom(*frame_, *drawingArea_, *scroller_, this);
    new KeepOnScreen(*this);
    classroom_ = new ClassroomMenu(*this, *kit_, *driver_, *clock_, *drawingArea_, *zoom_);
    driver_->SetRunEnded([this](RunEnd end) {
        if (end == RunEnd::Quit) return;
        classroom_->RunEnded(scene_, end);
        UpdatePointerShape();
    });
    Retranslate();
    Load();
    connect(zoom_, &FrameZoom::Zoomed, this, &MainWindow::PlaceFrame);
    zoom_->UseRememberedChoice();
    Bind();
    scrollBar_->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::SetPaced(bool paced) { driver_->SetPaced(paced); }

Toolkit& MainWindow::Kit() { return *kit_; }

RunDriver& MainWindow::Runs() { return *driver_; }

int MainWindow::RunsInProgress() const { return driver_->RunsInProgress(); }

void MainWindow::OfferLanguages(Languages& languages)
{
    auto* menu = new LanguageMenu(languages, menuBar());
    menuBar()->addMenu(menu);
}

void MainWindow::Load()
{
    CoverScreen();
    PlaceFrame();
    scene_.xMax = kAreaWidth;
    scene_.yMax = kAreaHalfHeight;
    // x from 0 at the left edge to xMax at the right, y from yMax at the top to -yMax at
    // the bottom: y grows upward.
    drawingArea_->SetScale(0, scene_.yMax, scene_.xMax, -scene_.yMax);
    ResetScene(scene_, *kit_, *drawingArea_);
}

// The window covers the screen: it is shown maximised, so that a window manager keeps its
// title bar and the desktop's panels in sight. Where nothing maximises it (a display
// without a window manager) it is as large as the screen's free area, its outer top-left
// corner at the area's.
void MainWindow::CoverScreen()
{
    const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (where != nullptr) {
        const QRect free = where->availableGeometry();
        resize(free.size());
        move(free.topLeft());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Frame1 goes to the middle across and to the upper third down, by the window's outer size;
// the window's inside is at least as large as it takes to hold the frame there, and where
// the window is smaller than the frame, the frame starts at the inside's top-left corner and
// the inside scrolls.
void MainWindow::PlaceFrame()
{
    const QSize outer = frameGeometry().size();
    const QSize frame = frame_->size();  // at the zoom
    // Until the window is shown its inside has not been laid out: the outer size stands for it.
    const QSize shown = scroller_->isVisible() ? scroller_->viewport()->size() : outer;
    // left = (window width - frame width) / 2; top = (window height - frame height) / 3
    const int left = static_cast<int>(std::floor((outer.width() - frame.width()) / 2.0));
    const int top = static_cast<int>(std::floor((outer.height() - frame.height()) / 3.0));
    const QPoint place(std::clamp(left, 0, std::max(0, shown.width() - frame.width())),
                       std::clamp(top, 0, std::max(0, shown.height() - frame.height())));
    frame_->move(place);
    scroller_->widget()->resize(std::max(shown.width(), place.x() + frame.width()),
                                std::max(shown.height(), place.y() + frame.height()));
}

// The frame is placed anew whenever the window's size changes: the user's resizing, the
// window manager's maximising, scroll bars coming or going; at "Fit the window" it takes the
// zoom that fits first.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroller_->viewport() && event->type() == QEvent::Resize) {
        if (zoom_ != nullptr) zoom_->RoomChanged();
        PlaceFrame();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (zoom_ != nullptr) zoom_->RoomChanged();
    PlaceFrame();
}

// Every event of the window and its one handler.
void MainWindow::Bind()
{
    connect(studyItem_, &QAction::triggered, this, [this] {
        StudyModeCommand(scene_, *kit_, *drawingArea_);
        classroom_->Reset();
        UpdatePointerShape();
    });
    connect(problemItem_, &QAction::triggered, this, [this] {
        ProblemModeCommand(scene_, *kit_, *drawingArea_, *random_);
        classroom_->Reset();
        UpdatePointerShape();
    });
    connect(studyInfoItem_, &QAction::triggered, this, [this] { ShowInformation(1); });
    connect(problemInfoItem_, &QAction::triggered, this, [this] { ShowInformation(2); });

    connect(runButton_, &QPushButton::clicked, this, [this] { Run(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] {
        ResetCommand(scene_, *kit_, *drawingArea_);
        classroom_->Reset();
        UpdatePointerShape();
    });
    connect(quitButton_, &QPushButton::clicked, this, [this] { EndProgram(); });

    connect(drawingArea_, &QtDrawingArea::PointerPressed, this, [this](int button, float x, float y) {
        PointerPress(scene_, *kit_, *drawingArea_, button, x, y);
        ShowPointerShape(x, y);
    });
    connect(drawingArea_, &QtDrawingArea::PointerReleased, this, [this](float x, float y) {
        PointerRelease(scene_, *kit_, *drawingArea_, x);
        ShowPointerShape(x, y);
    });
    connect(drawingArea_, &QtDrawingArea::PointerMoved, this, [this](float x, float y) { ShowPointerShape(x, y); });
    for (Box box : kBoxes) {
        connect(boxes_[BoxIndex(box)], &InputBox::KeyReleased, this,
                [this, box](int keyCode) { KeyboardRule(scene_, *kit_, *drawingArea_, box, keyCode); });
    }
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this] {
        ScrollChange(scene_, *kit_, *drawingArea_);
        UpdatePointerShape();
    });
    for (Box box : kBoxes)
        connect(boxes_[BoxIndex(box)], &QLineEdit::textChanged, this, [this, box] { ExplainReading(box); });
}

// A closed hand while a ball is picked up, an open hand over a ball that a press would pick
// up, the usual arrow elsewhere.
void MainWindow::ShowPointerShape(float x, float y)
{
    pointerAt_ = QPointF(x, y);
    if (scene_.drag1 || scene_.drag2)
        drawingArea_->setCursor(Qt::ClosedHandCursor);
    else if (BallUnderPointer(scene_, x, y))
        drawingArea_->setCursor(Qt::OpenHandCursor);
    else
        drawingArea_->unsetCursor();
}

void MainWindow::UpdatePointerShape()
{
    if (pointerAt_ && drawingArea_->underMouse())
        ShowPointerShape(static_cast<float>(pointerAt_->x()), static_cast<float>(pointerAt_->y()));
}

void MainWindow::ShowInformation(int page)
{
    if (informationWindow_ == nullptr) {
        informationWindow_ = new InformationWindow(this);
        classroom_->ShareKeysWith(*informationWindow_);
    }
    ShowSideWindow(*informationWindow_, *this, SidePlace::Middle);
    FillInformation(page);
}

void MainWindow::FillInformation(int page)
{
    const InfoPage texts = page == 2 ? ProblemInfo() : StudyInfo();
    infoPage_ = page;
    informationWindow_->SetCaption(texts.caption);
    informationWindow_->SetText(texts.text);
}

void MainWindow::Run()
{
    if (!driver_->Run()) return;
    classroom_->RunStarting();
    clock_->Wake();
}

void MainWindow::EndProgram()
{
    if (driver_->Ending()) return;
    driver_->Quit();
    if (informationWindow_ != nullptr) informationWindow_->close();
    classroom_->CloseWindows();
    close();
    QCoreApplication::exit(0);
}

// Closing the window by its title bar ends the program like QUIT.
void MainWindow::closeEvent(QCloseEvent* event)
{
    EndProgram();
    event->accept();
}
