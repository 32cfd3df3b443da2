// Texts that fit: in every language, at the design font, each text is whole in its box and no
// box of the frame lies over another, through the program's situations (start, the report of
// the worked run and of a run with long numbers, problem mode, both information pages, the
// momentum window). English keeps the designed layout.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTranslator>
#include <string>
#include <vector>

#include "tests/desktop/LanguageSupport.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/classroom/MomentumWindow.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/languages/Languages.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

namespace {

using Faults = std::vector<std::string>;

std::string Name(const QWidget& widget) { return widget.objectName().toStdString(); }

std::string Quoted(const QString& text)
{
    std::string quoted(1, '"');
    quoted += text.toStdString();
    quoted += '"';
    return quoted;
}

// A text is whole where its box is at least as wide as the text with the box's margins.
void ExpectWhole(const QWidget& box, const QString& text, int needed, const std::string& where, Faults& faults)
{
    if (box.isVisible() && needed > box.width()) {
        faults.push_back(where + ": " + Name(box) + " is " + std::to_string(box.width()) + " px wide, " + Quoted(text) +
                         " needs " + std::to_string(needed));
    }
}

// The controls on the main window's frame: each text whole, none over another, all inside
// the frame.
void CheckFrame(const MainWindow& form, const std::string& where, Faults& faults)
{
    const auto* frame = Control<QFrame>(form, "Frame1");
    std::vector<const QWidget*> controls;
    for (int i = 0; i < 4; ++i) {
        const auto* caption = Control<QLabel>(form, QStringLiteral("Label2(%1)").arg(i));
        ExpectWhole(*caption, caption->text(), caption->sizeHint().width(), where, faults);
        controls.push_back(caption);
        controls.push_back(Control<QLineEdit>(form, QStringLiteral("Text1(%1)").arg(i)));
    }
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        const auto* button = Control<QPushButton>(form, QString::fromLatin1(name));
        ExpectWhole(*button, button->text(), button->sizeHint().width(), where, faults);
        controls.push_back(button);
    }
    controls.push_back(Control<QScrollBar>(form, "VScroll1"));
    controls.push_back(Control<QtDrawingArea>(form, "Picture1"));
    const QRect inside(QPoint(0, 0), frame->size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!inside.contains(controls[i]->geometry()))
            faults.push_back(where + ": " + Name(*controls[i]) + " reaches out of the frame");
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // the scroll bar and the drawing area are laid out overlapping by a pixel
            if (Name(*controls[i]) == "VScroll1" && Name(*controls[j]) == "Picture1") continue;
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                faults.push_back(where + ": " + Name(*controls[i]) + " overlaps " + Name(*controls[j]));
        }
    }
}

// The labels in the drawing: each text whole; the result lines inside the drawing area.
void CheckDrawing(const MainWindow& form, const std::string& where, Faults& faults)
{
    const auto* picture = Control<QtDrawingArea>(form, "Picture1");
    for (const SceneLabel* label : picture->findChildren<SceneLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        ExpectWhole(*label, label->text(), label->sizeHint().width(), where, faults);
        if (label->objectName().startsWith(QLatin1String("Label3")) && label->geometry().right() >= picture->width())
            faults.push_back(where + ": " + Name(*label) + " reaches out of the drawing");
    }
}

// The information window's text and the momentum window's labels.
void CheckSideWindows(const MainWindow& form, const std::string& where, Faults& faults)
{
    if (const auto* info = form.findChild<InformationWindow*>(); info != nullptr && info->isVisible()) {
        const auto* text = Control<QLabel>(*info, "Label1");
        const int needed = text->heightForWidth(text->width());
        if (needed > text->height()) {
            faults.push_back(where + ": the information text is " + std::to_string(text->height()) + " px high, " +
                             Quoted(text->text()) + " needs " + std::to_string(needed));
        }
        if (!QRect(QPoint(0, 0), info->size()).contains(text->mapTo(info, QPoint(0, text->height() - 1))))
            faults.push_back(where + ": the information text reaches out of its window");
    }
    if (const auto* momentum = form.findChild<MomentumWindow*>(); momentum != nullptr && momentum->isVisible()) {
        for (const QLabel* label : momentum->findChildren<QLabel*>()) {
            if (!label->wordWrap()) ExpectWhole(*label, label->text(), label->sizeHint().width(), where, faults);
        }
    }
}

void CheckAll(const MainWindow& form, const std::string& where, Faults& faults)
{
    QCoreApplication::sendPostedEvents();  // the side windows' layouts follow their texts
    CheckFrame(form, where, faults);
    CheckDrawing(form, where, faults);
    CheckSideWindows(form, where, faults);
}

void Click(const MainWindow& form, const char* button)
{
    QTest::mouseClick(Control<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
}

// A run from the boxes' values, to its report.
void RunWith(MainWindow& form, const char* v1, const char* v2, const char* m1, const char* m2, int scroll)
{
    Control<QLineEdit>(form, "Text1(0)")->setText(QString::fromLatin1(v1));
    Control<QLineEdit>(form, "Text1(1)")->setText(QString::fromLatin1(v2));
    Control<QLineEdit>(form, "Text1(2)")->setText(QString::fromLatin1(m1));
    Control<QLineEdit>(form, "Text1(3)")->setText(QString::fromLatin1(m2));
    Control<QScrollBar>(form, "VScroll1")->setValue(scroll);
    Click(form, "Command3");
    RunToTheEnd(form);
}

class TextsFit : public testing::TestWithParam<const char*> {};

TEST_P(TextsFit, EveryBoxHoldsItsText)
{
    const QString code = QString::fromLatin1(GetParam());
    SpokenLanguage language(code, HomeLocale(code));
    MainWindow form;
    form.SetPaced(false);
    ShowActive(form);
    Faults faults;
    CheckAll(form, "start", faults);
    RunWith(form, "2", "-2", "2", "2", 850);
    Control<QAction>(form, "MomentumAndEnergy")->trigger();
    CheckAll(form, "worked run", faults);
    // three-digit speeds and unequal masses: the widest result lines
    RunWith(form, "123.45", "-98.76", "2.5", "1.3", 872);
    CheckAll(form, "long numbers", faults);
    RunWith(form, "2", "-2", "2", "2", 400);  // no contact: dashes
    CheckAll(form, "no contact", faults);
    Control<QAction>(form, "Info1")->trigger();
    CheckAll(form, "study information", faults);
    Control<QAction>(form, "Info2")->trigger();
    CheckAll(form, "problem information", faults);
    Control<QAction>(form, "Game")->trigger();
    Control<QScrollBar>(form, "VScroll1")->setValue(0);  // the widest distance, 10 cm
    CheckAll(form, "problem mode", faults);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// English keeps the designed sizes (below), in which "X  (center-center)" lacks a pixel.
INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::Values("ar", "de", "es", "fr", "pt_BR", "ru", "zh_CN"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Every catalogue is tried above.
TEST(TextsFitLanguages, AllCatalogues)
{
    EXPECT_EQ(Languages::Codes(), QStringList({"ar", "de", "es", "fr", "pt_BR", "ru", "zh_CN"}));
}

// English keeps the designed places and sizes of the frame's controls, also after another
// language has made some of them wider.
TEST(TextsFitLanguages, EnglishLayoutAsDesigned)
{
    MainWindow form;
    ShowActive(form);
    const struct {
        const char* name;
        QRect pixels;  // the designed twips / 15
    } designed[] = {
        {"Command2", {488, 16, 89, 33}},  {"Command3", {584, 16, 89, 33}}, {"Command1", {680, 16, 89, 33}},
        {"Label2(0)", {8, 16, 65, 17}},   {"Label2(1)", {8, 40, 65, 17}},  {"Label2(2)", {176, 16, 49, 17}},
        {"Label2(3)", {176, 40, 49, 17}},
    };
    {
        SpokenLanguage german("de", HomeLocale("de"));
        EXPECT_GT(Control<QPushButton>(form, "Command3")->width(), 89);  // "ZURÜCKSETZEN" grew
    }
    for (const auto& control : designed) {
        EXPECT_EQ(Control<QWidget>(form, QString::fromLatin1(control.name))->geometry(), control.pixels)
            << control.name;
    }
}

// A catalogue whose information texts are three times as long as the English ones.
class LongInformation : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Languages") == 0) return QStringLiteral("Long");
        if (qstrcmp(context, "InfoTexts") != 0) return {};
        const QString line = QString::fromUtf8(source);
        return line + QLatin1Char(' ') + line + QLatin1Char(' ') + line;
    }
    bool isEmpty() const override { return false; }
};

// Where a translation's information text needs more lines than the window holds, the window
// grows downward to hold them; in English it keeps its designed size.
TEST(TextsFitLanguages, InformationWindowGrowsForALongText)
{
    MainWindow form;
    ShowActive(form);
    Control<QAction>(form, "Info2")->trigger();
    auto* info = form.findChild<InformationWindow*>();
    ASSERT_NE(info, nullptr);
    const QSize designed = info->size();
    EXPECT_EQ(designed, QSize(639, 217));
    LongInformation longer;
    QCoreApplication::installTranslator(&longer);
    DeliverLanguageChange();
    const auto* text = Control<QLabel>(*info, "Label1");
    EXPECT_GT(info->height(), designed.height());
    EXPECT_EQ(info->width(), designed.width());
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    QCoreApplication::removeTranslator(&longer);
    DeliverLanguageChange();
    EXPECT_EQ(info->size(), designed);
}

}  // namespace
