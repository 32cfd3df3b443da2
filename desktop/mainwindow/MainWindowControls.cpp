#include "desktop/mainwindow/MainWindow.h"

// The main window's controls: built from the layout table, and their texts in the language
// installed, fitted to the texts.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "commands/ResultsReport.h"
#include "commands/RunDriver.h"
#include "drawing/DrawScene.h"
#include "scene/NumberText.h"
#include "scene/Texts.h"
#include "desktop/classroom/ClassroomMenu.h"
#include "desktop/classroom/FrameZoom.h"
#include "desktop/classroom/Zoom.h"
#include "desktop/languages/Languages.h"
#include "desktop/mainwindow/AccessibleTexts.h"
#include "desktop/mainwindow/FocusScrollBar.h"
#include "desktop/mainwindow/InputBox.h"
#include "desktop/mainwindow/Layout.h"
#include "desktop/mainwindow/MainWindowLayout.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneCaptions.h"
#include "desktop/surface/SceneLabel.h"
#include "desktop/toolkit/QtToolkit.h"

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

void MainWindow::BuildMenus()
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
    optionsMenu_ = AddMenu(*menuBar(), "MyOptions");
    studyItem_ = AddItem(*optionsMenu_, "Collision");
    problemItem_ = AddItem(*optionsMenu_, "Game");

    infoMenu_ = AddMenu(*menuBar(), "Info");
    studyInfoItem_ = AddItem(*infoMenu_, "Info1");
    problemInfoItem_ = AddItem(*infoMenu_, "Info2");
}

void MainWindow::BuildControls()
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

    frame_ = new QFrame(client);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame_->setGeometry(TwipsRect(120, 120, kFrameWidth, kFrameHeight));
    frame_->setFont(Arial(kFramePoints, false));

    for (std::size_t i = 0; i < kBoxLayouts.size(); ++i) {
        const int index = static_cast<int>(i);
        captions_[i] = new QLabel(frame_);
        captions_[i]->setObjectName(IndexedName("Label2", index));
        captions_[i]->setGeometry(ToPixels(kBoxLayouts[i].captionPlace));
        captions_[i]->setFont(Arial(kControlPoints, true));
        captions_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        boxes_[i] = new InputBox(frame_);
        boxes_[i]->setObjectName(IndexedName("Text1", index));
        boxes_[i]->setGeometry(ToPixels(kBoxLayouts[i].boxPlace));
        boxes_[i]->setFont(Arial(kControlPoints, true));
        boxes_[i]->setText(QString::fromLatin1(kBoxLayouts[i].text));
        // The boxes take numbers in the digits 0 to 9 with a point: left to right in every
        // language, so that "-2" does not read "2-" in a window laid out from the right.
        boxes_[i]->setLayoutDirection(Qt::LeftToRight);
    }

    // The buttons show the window's font. Enter and Return click the focused button, as
    // Space does.
    const auto makeButton = [this](const char* name, Place place) {
        auto* button = new QPushButton(frame_);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(ToPixels(place));
        button->setFont(font());
        button->setAutoDefault(true);
        return button;
    };
    runButton_ = makeButton("Command2", kRunPlace);
    resetButton_ = makeButton("Command3", kResetPlace);
    quitButton_ = makeButton("Command1", kQuitPlace);

    scrollBar_ = new FocusScrollBar(Qt::Vertical, frame_);
    scrollBar_->setObjectName(QStringLiteral("VScroll1"));
    scrollBar_->setGeometry(ToPixels(kScrollPlace));
    scrollBar_->setRange(kScrollMinimum, kScrollMaximum);
    scrollBar_->setSingleStep(kScrollSmallChange);
    scrollBar_->setPageStep(kScrollLargeChange);
    scrollBar_->setValue(kScrollStart);
    scrollBar_->setFocusPolicy(Qt::StrongFocus);

    drawingArea_ = new QtDrawingArea(frame_);
    drawingArea_->setObjectName(QStringLiteral("Picture1"));
    drawingArea_->setGeometry(ToPixels(kPicturePlace));
    drawingArea_->SetFillColour(Rgb{255, 255, 0});
    drawingArea_->SetFillStyle(FillStyle::Solid);
    BuildSceneLabels();

    SetTabOrder();
}

void MainWindow::BuildSceneLabels()
{
    for (const SceneLabelLayout& layout : kSceneLabels) {
        auto* label = new SceneLabel(drawingArea_);
        label->setObjectName(IndexedName(GroupName(layout.group), layout.index));
        label->setFont(Arial(kControlPoints, layout.bold));
        label->SetDesignedGeometry(ToPixels(layout.place));
        label->setVisible(layout.visible);
        drawingArea_->AddLabel(LabelId{layout.group, layout.index}, label);
    }
    // The result lines lie above every other label, so that they stay readable wherever the
    // axis captions and the scene captions stand.
    for (int i = 0; i < kResultLineCount; ++i) drawingArea_->Label({LabelGroup::ResultLine, i})->raise();
}

void MainWindow::SetTabOrder()
{
    const std::array<QWidget*, 8> order{scrollBar_, quitButton_, boxes_[0], boxes_[1],
                                        boxes_[2], boxes_[3], runButton_, resetButton_};
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || kit_ == nullptr) return;
    Retranslate();
    RewriteSceneTexts();
}

void MainWindow::Retranslate()
{
    kit_->Wording().Refresh();
    const Texts& texts = kit_->CurrentTexts();
    setWindowTitle(FromText(texts.Line(scene_.problemMode ? TextId::ProblemCaption : TextId::StudyCaption)));
    //: The menu of the two modes.
    optionsMenu_->setTitle(tr("&Options"));
    //: Back to study mode (the spelling "Collosion" is the original's).
    studyItem_->setText(tr("Studying the Collosion"));
    //: Problem mode: send ball 2 through the hole and ball 1 onto the target.
    problemItem_->setText(tr("The Collision Problem"));
    //: The menu of the two information texts.
    infoMenu_->setTitle(tr("&Info"));
    studyInfoItem_->setText(tr("Info Studying the Collision"));
    problemInfoItem_->setText(tr("Info Collision Problem"));
    for (std::size_t i = 0; i < kBoxLayouts.size(); ++i) captions_[i]->setText(tr(kBoxLayouts[i].caption));
    //: Button that starts the motion.
    runButton_->setText(tr("RUN"));
    //: Button that puts the balls back to their start.
    resetButton_->setText(tr("RESET"));
    //: Button that ends the program.
    quitButton_->setText(tr("QUIT"));
    drawingArea_->Label({LabelGroup::AxisCaption, 0})->SetCaption(texts.Line(TextId::NormalAxis));
    drawingArea_->Label({LabelGroup::AxisCaption, 1})->SetCaption(texts.Line(TextId::TangentAxis));
    DescribeControls(MainControls{captions_,
                                  {boxes_[0], boxes_[1], boxes_[2], boxes_[3]},
                                  quitButton_,
                                  runButton_,
                                  resetButton_,
                                  scrollBar_,
                                  drawingArea_,
                                  this});
    classroom_->Retranslate();
    zoom_->Retranslate();
    FitTexts();
    for (Box box : kBoxes) ExplainReading(box);
    if (informationWindow_ != nullptr) FillInformation(infoPage_);
}

// The English texts fit their boxes as laid out. A translation's box grows to its text where
// that is wider, into the room beside it: the buttons to the left, keeping the right edge of
// their row; the captions and the labels in the drawing to the right.
// At a zoom, the places are the zoomed ones and the texts those of the zoomed fonts.
void MainWindow::FitTexts()
{
    const bool grow = TranslationInstalled();
    const double zoom = ZoomOf(*quitButton_);
    const auto at = [zoom](Place place) { return ZoomedPlace(ToPixels(place), zoom); };
    FitButtonRow({runButton_, resetButton_, quitButton_}, {at(kRunPlace), at(kResetPlace), at(kQuitPlace)}, grow);
    for (std::size_t i = 0; i < kBoxLayouts.size(); ++i) FitLabel(*captions_[i], at(kBoxLayouts[i].captionPlace), grow);
    for (const SceneLabelLayout& layout : kSceneLabels) {
        if (SceneLabel* label = drawingArea_->Label({layout.group, layout.index})) label->SetGrowing(grow);
    }
}

// The scene drawing and the report write their texts again on a copy of the record, through
// an area that takes nothing but the labels' captions: the picture, the labels' places and
// the record stay as they are.
void MainWindow::RewriteSceneTexts()
{
    SceneCaptions captions(*drawingArea_);
    DrawScene(scene_, kit_->CurrentTexts(), captions);
    const SceneLabel* firstLine = drawingArea_->Label({LabelGroup::ResultLine, 0});
    if (firstLine != nullptr && !firstLine->isHidden()) {
        Scene copy = scene_;
        ResultsReport(copy, *kit_, captions);
        // the momentum window's numbers in the new number style
        classroom_->RunEnded(scene_, RunEnd::Report);
    }
}

void MainWindow::ExplainReading(Box box)
{
    InputBox* input = boxes_[BoxIndex(box)];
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
