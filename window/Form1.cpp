#include "window/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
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
#include "commands/ResultsReport.h"
#include "commands/RunDriver.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingArea.h"
#include "scene/NumberText.h"
#include "scene/Texts.h"
#include "window/AccessibleTexts.h"
#include "window/ClassroomMenu.h"
#include "window/FocusScrollBar.h"
#include "window/Form1Layout.h"
#include "window/Form2.h"
#include "window/FrameZoom.h"
#include "window/InfoTexts.h"
#include "window/InputBox.h"
#include "window/LanguageMenu.h"
#include "window/Languages.h"
#include "window/KeepOnScreen.h"
#include "window/Layout.h"
#include "window/MenuBarKeys.h"
#include "window/ProgramIdentity.h"
#include "window/QtDrawingArea.h"
#include "window/QtToolkit.h"
#include "window/RunClock.h"
#include "window/SceneCaptions.h"
#include "window/SceneLabel.h"
#include "window/SideWindow.h"
#include "window/Zoom.h"

namespace {

QRect ToPixels(Place place) { return TwipsRect(place.left, place.top, place.width, place.height); }

QString IndexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A menu of the menu bar, and an item of a menu, each with its name; their captions come
// with the window's texts.
QMenu* AddMenu(QMenuBar& bar, const char* name)
{
    QMenu* menu = bar.addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddItem(QMenu& menu, const char* name)
{
    QAction* item = menu.addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QString FromText(const std::string& text) { return QString::fromStdString(text); }

// A row of buttons that keeps its right edge and the gaps between them: each button as wide
// as laid out, or as its text needs where that is more, placed from the right.
void FitButtonRow(const std::array<QPushButton*, 3>& leftToRight, const std::array<QRect, 3>& laidOut, bool grow)
{
    int right = laidOut.back().right() + 1;
    for (std::size_t i = leftToRight.size(); i-- > 0;) {
        QPushButton* button = leftToRight[i];
        const int width = grow ? std::max(laidOut[i].width(), button->sizeHint().width()) : laidOut[i].width();
        button->setGeometry(right - width, laidOut[i].top(), width, laidOut[i].height());
        if (i > 0) right = right - width - (laidOut[i].left() - laidOut[i - 1].right() - 1);
    }
}

// A label as wide as laid out, or as its text needs where that is more, to the right.
void FitLabel(QLabel& label, const QRect& laidOut, bool grow)
{
    const int width = grow ? std::max(laidOut.width(), label.sizeHint().width()) : laidOut.width();
    label.setGeometry(laidOut.left(), laidOut.top(), width, laidOut.height());
}

const char* GroupName(LabelGroup group)
{
    switch (group) {
    case LabelGroup::SceneCaption: return "Label1";
    case LabelGroup::ResultLine: return "Label3";
    case LabelGroup::AxisCaption: return "Label4";
    }
    return "Label";
}

}  // namespace

Form1::Form1(QWidget* parent) : Form1(std::make_unique<ClockUniformSource>(), parent) {}

Form1::Form1(std::unique_ptr<UniformSource> random, QWidget* parent) : QMainWindow(parent), random_(std::move(random))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(ProgramIcon());  // the information window shows it too
    setFont(Arial(kWindowPoints, true));
    BuildMenus();
    BuildControls();
    const MainControls controls{
        label2_, {text1_[0], text1_[1], text1_[2], text1_[3]}, command1_, command2_, command3_, vScroll1_, picture1_,
        this};
    UseMenusFromTheKeyboard(*this);
    kit_ = std::make_unique<QtToolkit>(controls);
    driver_ = std::make_unique<RunDriver>(scene_, *kit_, *picture1_);
    clock_ = new RunClock(*driver_, *picture1_, this);
    zoom_ = new FrameZoom(*frame1_, *picture1_, *scroller_, this);
    new KeepOnScreen(*this);
    classroom_ = new ClassroomMenu(*this, *kit_, *driver_, *clock_, *picture1_, *zoom_);
    driver_->SetRunEnded([this](RunEnd end) {
        if (end == RunEnd::Quit) return;
        classroom_->RunEnded(scene_, end);
        UpdatePointerShape();
    });
    Retranslate();
    Load();
    connect(zoom_, &FrameZoom::Zoomed, this, &Form1::PlaceFrame);
    zoom_->UseRememberedChoice();
    Bind();
    vScroll1_->setFocus(Qt::OtherFocusReason);
}

Form1::~Form1() = default;

void Form1::SetPaced(bool paced) { driver_->SetPaced(paced); }

Toolkit& Form1::Kit() { return *kit_; }

RunDriver& Form1::Runs() { return *driver_; }

int Form1::RunsInProgress() const { return driver_->RunsInProgress(); }

void Form1::OfferLanguages(Languages& languages)
{
    auto* menu = new LanguageMenu(languages, menuBar());
    menuBar()->addMenu(menu);
}

void Form1::BuildMenus()
{
    // The menus keep the desktop's font; the window's own font is for its controls. Every
    // property is set, so that none is taken from the window.
    const QFont desktop = QApplication::font(menuBar());
    QFont menuFont;
    menuFont.setFamilies(desktop.families());
    menuFont.setPointSizeF(desktop.pointSizeF());
    menuFont.setWeight(desktop.weight());
    menuFont.setItalic(desktop.italic());
    menuBar()->setFont(menuFont);

    // Alt and the underlined letter open a menu (Alt+O, Alt+I; Alt+V the "View" menu).
    myOptions_ = AddMenu(*menuBar(), "MyOptions");
    collision_ = AddItem(*myOptions_, "Collision");
    game_ = AddItem(*myOptions_, "Game");

    info_ = AddMenu(*menuBar(), "Info");
    info1_ = AddItem(*info_, "Info1");
    info2_ = AddItem(*info_, "Info2");
}

void Form1::BuildControls()
{
    // The window's inside scrolls where the window is smaller than the frame, so that every
    // control stays within reach.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("FrameScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(false);
    scroller_->viewport()->installEventFilter(this);
    setCentralWidget(scroller_);
    auto* client = new QWidget;
    // Laid out as 11880 x 8490 twips; the window load gives it the screen's size.
    client->resize(TwipsRect(0, 0, kClientWidth, kClientHeight).size());
    scroller_->setWidget(client);

    frame1_ = new QFrame(client);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1_->setGeometry(TwipsRect(120, 120, kFrameWidth, kFrameHeight));
    frame1_->setFont(Arial(kFramePoints, false));

    for (std::size_t i = 0; i < kBoxLayouts.size(); ++i) {
        const int index = static_cast<int>(i);
        label2_[i] = new QLabel(frame1_);
        label2_[i]->setObjectName(IndexedName("Label2", index));
        label2_[i]->setGeometry(ToPixels(kBoxLayouts[i].captionPlace));
        label2_[i]->setFont(Arial(kControlPoints, true));
        label2_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        text1_[i] = new InputBox(frame1_);
        text1_[i]->setObjectName(IndexedName("Text1", index));
        text1_[i]->setGeometry(ToPixels(kBoxLayouts[i].boxPlace));
        text1_[i]->setFont(Arial(kControlPoints, true));
        text1_[i]->setText(QString::fromLatin1(kBoxLayouts[i].text));
        // The boxes take numbers in the digits 0 to 9 with a point: left to right in every
        // language, so that "-2" does not read "2-" in a window laid out from the right.
        text1_[i]->setLayoutDirection(Qt::LeftToRight);
    }

    // The buttons show the window's font. Enter and Return click the focused button, as
    // Space does.
    const auto makeButton = [this](const char* name, Place place) {
        auto* button = new QPushButton(frame1_);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(ToPixels(place));
        button->setFont(font());
        button->setAutoDefault(true);
        return button;
    };
    command2_ = makeButton("Command2", kRunPlace);
    command3_ = makeButton("Command3", kResetPlace);
    command1_ = makeButton("Command1", kQuitPlace);

    vScroll1_ = new FocusScrollBar(Qt::Vertical, frame1_);
    vScroll1_->setObjectName(QStringLiteral("VScroll1"));
    vScroll1_->setGeometry(ToPixels(kScrollPlace));
    vScroll1_->setRange(kScrollMinimum, kScrollMaximum);
    vScroll1_->setSingleStep(kScrollSmallChange);
    vScroll1_->setPageStep(kScrollLargeChange);
    vScroll1_->setValue(kScrollStart);
    vScroll1_->setFocusPolicy(Qt::StrongFocus);

    picture1_ = new QtDrawingArea(frame1_);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(ToPixels(kPicturePlace));
    picture1_->SetFillColour(Rgb{255, 255, 0});
    picture1_->SetFillStyle(FillStyle::Solid);
    BuildSceneLabels();

    SetTabOrder();
}

void Form1::BuildSceneLabels()
{
    for (const SceneLabelLayout& layout : kSceneLabels) {
        auto* label = new SceneLabel(picture1_);
        label->setObjectName(IndexedName(GroupName(layout.group), layout.index));
        label->setFont(Arial(kControlPoints, layout.bold));
        label->SetDesignedGeometry(ToPixels(layout.place));
        label->setVisible(layout.visible);
        picture1_->AddLabel(LabelId{layout.group, layout.index}, label);
    }
    // The result lines lie above every other label, so that they stay readable wherever the
    // axis captions and the scene captions stand.
    for (int i = 0; i < kResultLineCount; ++i) picture1_->Label({LabelGroup::ResultLine, i})->raise();
}

void Form1::SetTabOrder()
{
    const std::array<QWidget*, 8> order{vScroll1_, command1_, text1_[0], text1_[1],
                                        text1_[2], text1_[3], command2_, command3_};
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form1::Load()
{
    CoverScreen();
    PlaceFrame();
    scene_.xMax = kAreaWidth;
    scene_.yMax = kAreaHalfHeight;
    // x from 0 at the left edge to xMax at the right, y from yMax at the top to -yMax at
    // the bottom: y grows upward.
    picture1_->SetScale(0, scene_.yMax, scene_.xMax, -scene_.yMax);
    ResetScene(scene_, *kit_, *picture1_);
}

// The window covers the screen: it is shown maximised, so that a window manager keeps its
// title bar and the desktop's panels in sight. Where nothing maximises it (a display
// without a window manager) it is as large as the screen's free area, its outer top-left
// corner at the area's.
void Form1::CoverScreen()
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
void Form1::PlaceFrame()
{
    const QSize outer = frameGeometry().size();
    const QSize frame = frame1_->size();  // at the zoom
    // Until the window is shown its inside has not been laid out: the outer size stands for it.
    const QSize shown = scroller_->isVisible() ? scroller_->viewport()->size() : outer;
    // left = (window width - frame width) / 2; top = (window height - frame height) / 3
    const int left = static_cast<int>(std::floor((outer.width() - frame.width()) / 2.0));
    const int top = static_cast<int>(std::floor((outer.height() - frame.height()) / 3.0));
    const QPoint place(std::clamp(left, 0, std::max(0, shown.width() - frame.width())),
                       std::clamp(top, 0, std::max(0, shown.height() - frame.height())));
    frame1_->move(place);
    scroller_->widget()->resize(std::max(shown.width(), place.x() + frame.width()),
                                std::max(shown.height(), place.y() + frame.height()));
}

// The frame is placed anew whenever the window's size changes: the user's resizing, the
// window manager's maximising, scroll bars coming or going; at "Fit the window" it takes the
// zoom that fits first.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroller_->viewport() && event->type() == QEvent::Resize) {
        if (zoom_ != nullptr) zoom_->RoomChanged();
        PlaceFrame();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (zoom_ != nullptr) zoom_->RoomChanged();
    PlaceFrame();
}

// Every event of the window and its one handler.
void Form1::Bind()
{
    connect(collision_, &QAction::triggered, this, [this] {
        StudyModeCommand(scene_, *kit_, *picture1_);
        classroom_->Reset();
        UpdatePointerShape();
    });
    connect(game_, &QAction::triggered, this, [this] {
        ProblemModeCommand(scene_, *kit_, *picture1_, *random_);
        classroom_->Reset();
        UpdatePointerShape();
    });
    connect(info1_, &QAction::triggered, this, [this] { ShowInformation(1); });
    connect(info2_, &QAction::triggered, this, [this] { ShowInformation(2); });

    connect(command2_, &QPushButton::clicked, this, [this] { Run(); });
    connect(command3_, &QPushButton::clicked, this, [this] {
        ResetCommand(scene_, *kit_, *picture1_);
        classroom_->Reset();
        UpdatePointerShape();
    });
    connect(command1_, &QPushButton::clicked, this, [this] { EndProgram(); });

    connect(picture1_, &QtDrawingArea::PointerPressed, this, [this](int button, float x, float y) {
        PointerPress(scene_, *kit_, *picture1_, button, x, y);
        ShowPointerShape(x, y);
    });
    connect(picture1_, &QtDrawingArea::PointerReleased, this, [this](float x, float y) {
        PointerRelease(scene_, *kit_, *picture1_, x);
        ShowPointerShape(x, y);
    });
    connect(picture1_, &QtDrawingArea::PointerMoved, this, [this](float x, float y) { ShowPointerShape(x, y); });
    for (Box box : kBoxes) {
        connect(text1_[BoxIndex(box)], &InputBox::KeyReleased, this,
                [this, box](int keyCode) { KeyboardRule(scene_, *kit_, *picture1_, box, keyCode); });
    }
    connect(vScroll1_, &QScrollBar::valueChanged, this, [this] {
        ScrollChange(scene_, *kit_, *picture1_);
        UpdatePointerShape();
    });
    for (Box box : kBoxes)
        connect(text1_[BoxIndex(box)], &QLineEdit::textChanged, this, [this, box] { ExplainReading(box); });
}

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || kit_ == nullptr) return;
    Retranslate();
    RewriteSceneTexts();
}

void Form1::Retranslate()
{
    kit_->Wording().Refresh();
    const Texts& texts = kit_->CurrentTexts();
    setWindowTitle(FromText(texts.Line(scene_.problemMode ? TextId::ProblemCaption : TextId::StudyCaption)));
    //: The menu of the two modes.
    myOptions_->setTitle(tr("&Options"));
    //: Back to study mode (the spelling "Collosion" is the original's).
    collision_->setText(tr("Studying the Collosion"));
    //: Problem mode: send ball 2 through the hole and ball 1 onto the target.
    game_->setText(tr("The Collision Problem"));
    //: The menu of the two information texts.
    info_->setTitle(tr("&Info"));
    info1_->setText(tr("Info Studying the Collision"));
    info2_->setText(tr("Info Collision Problem"));
    for (std::size_t i = 0; i < kBoxLayouts.size(); ++i) label2_[i]->setText(tr(kBoxLayouts[i].caption));
    //: Button that starts the motion.
    command2_->setText(tr("RUN"));
    //: Button that puts the balls back to their start.
    command3_->setText(tr("RESET"));
    //: Button that ends the program.
    command1_->setText(tr("QUIT"));
    picture1_->Label({LabelGroup::AxisCaption, 0})->SetCaption(texts.Line(TextId::NormalAxis));
    picture1_->Label({LabelGroup::AxisCaption, 1})->SetCaption(texts.Line(TextId::TangentAxis));
    DescribeControls(MainControls{label2_,
                                  {text1_[0], text1_[1], text1_[2], text1_[3]},
                                  command1_,
                                  command2_,
                                  command3_,
                                  vScroll1_,
                                  picture1_,
                                  this});
    classroom_->Retranslate();
    zoom_->Retranslate();
    FitTexts();
    for (Box box : kBoxes) ExplainReading(box);
    if (form2_ != nullptr) FillInformation(infoPage_);
}

// The English texts fit their boxes as laid out. A translation's box grows to its text where
// that is wider, into the room beside it: the buttons to the left, keeping the right edge of
// their row; the captions and the labels in the drawing to the right.
// At a zoom, the places are the zoomed ones and the texts those of the zoomed fonts.
void Form1::FitTexts()
{
    const bool grow = TranslationInstalled();
    const double zoom = ZoomOf(*command1_);
    const auto at = [zoom](Place place) { return ZoomedPlace(ToPixels(place), zoom); };
    FitButtonRow({command2_, command3_, command1_}, {at(kRunPlace), at(kResetPlace), at(kQuitPlace)}, grow);
    for (std::size_t i = 0; i < kBoxLayouts.size(); ++i) FitLabel(*label2_[i], at(kBoxLayouts[i].captionPlace), grow);
    for (const SceneLabelLayout& layout : kSceneLabels) {
        if (SceneLabel* label = picture1_->Label({layout.group, layout.index})) label->SetGrowing(grow);
    }
}

// The scene drawing and the report write their texts again on a copy of the record, through
// an area that takes nothing but the labels' captions: the picture, the labels' places and
// the record stay as they are.
void Form1::RewriteSceneTexts()
{
    SceneCaptions captions(*picture1_);
    DrawScene(scene_, kit_->CurrentTexts(), captions);
    const SceneLabel* firstLine = picture1_->Label({LabelGroup::ResultLine, 0});
    if (firstLine != nullptr && !firstLine->isHidden()) {
        Scene copy = scene_;
        ResultsReport(copy, *kit_, captions);
        // the momentum window's numbers in the new number style
        classroom_->RunEnded(scene_, RunEnd::Report);
    }
}

void Form1::ExplainReading(Box box)
{
    InputBox* input = text1_[BoxIndex(box)];
    const std::string text = input->text().toStdString();
    const std::size_t read = InputNumberLength(text);
    std::size_t end = text.find_last_not_of(" \t");
    end = end == std::string::npos ? 0 : end + 1;
    if (read >= end) {
        input->setToolTip(QString());
        return;
    }
    const Num number = InputNumber(text);
    const NumberStyle& style = kit_->CurrentTexts().Numbers();
    const QString value =
        number.HasValue() ? FromText(PlainNumberText(number.Value(), style)) : FromText(std::string(kNoValueText));
    QString tip = tr("Read as %1.").arg(value);
    if (text[read] == ',') {
        std::string withPoint = text;
        withPoint[read] = '.';
        withPoint.resize(InputNumberLength(withPoint));
        //: Follows "Read as ...". %1 is the number typed with a point in place of the comma.
        tip += QLatin1Char(' ') + tr("Decimals take a point here: %1").arg(FromText(withPoint));
    }
    input->setToolTip(tip);
}

// A closed hand while a ball is picked up, an open hand over a ball that a press would pick
// up, the usual arrow elsewhere.
void Form1::ShowPointerShape(float x, float y)
{
    pointerAt_ = QPointF(x, y);
    if (scene_.drag1 || scene_.drag2)
        picture1_->setCursor(Qt::ClosedHandCursor);
    else if (BallUnderPointer(scene_, x, y))
        picture1_->setCursor(Qt::OpenHandCursor);
    else
        picture1_->unsetCursor();
}

void Form1::UpdatePointerShape()
{
    if (pointerAt_ && picture1_->underMouse())
        ShowPointerShape(static_cast<float>(pointerAt_->x()), static_cast<float>(pointerAt_->y()));
}

void Form1::ShowInformation(int page)
{
    if (form2_ == nullptr) {
        form2_ = new Form2(this);
        classroom_->ShareKeysWith(*form2_);
    }
    ShowSideWindow(*form2_, *this, SidePlace::Middle);
    FillInformation(page);
}

void Form1::FillInformation(int page)
{
    const InfoPage texts = page == 2 ? ProblemInfo() : StudyInfo();
    infoPage_ = page;
    form2_->SetCaption(texts.caption);
    form2_->SetText(texts.text);
}

void Form1::Run()
{
    if (!driver_->Run()) return;
    classroom_->RunStarting();
    clock_->Wake();
}

void Form1::EndProgram()
{
    if (driver_->Ending()) return;
    driver_->Quit();
    if (form2_ != nullptr) form2_->close();
    classroom_->CloseWindows();
    close();
    QCoreApplication::exit(0);
}

// Closing the window by its title bar ends the program like QUIT.
void Form1::closeEvent(QCloseEvent* event)
{
    EndProgram();
    event->accept();
}
