// The program in the learner's language: the window in each catalogue's language, switching
// at run time and back, the Language menu and its setting, the numbers in one script, the
// window's direction, and the box's tool tip about a comma.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <cstring>
#include <map>
#include <vector>

#include "tests/doubles/SceneFields.h"
#include "tests/desktop/LanguageSupport.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/classroom/MomentumWindow.h"
#include "desktop/information/InformationWindow.h"
#include "desktop/languages/LanguageMenu.h"
#include "desktop/languages/Languages.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"
#include "desktop/surface/SceneLabel.h"

namespace {

QString ResultLine(const MainWindow& form, int i)
{
    return Control<SceneLabel>(*Control<QtDrawingArea>(form, "Picture1"), QStringLiteral("Label3(%1)").arg(i))->text();
}

QString SceneText(const MainWindow& form, const char* name)
{
    return Control<SceneLabel>(*Control<QtDrawingArea>(form, "Picture1"), QString::fromLatin1(name))->text();
}

void Click(const MainWindow& form, const char* button)
{
    QTest::mouseClick(Control<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
}

// RESET, then a study run from the boxes to its report.
void RunToTheReport(MainWindow& form)
{
    Click(form, "Command3");
    RunToTheEnd(form);
}

// Every text that the window shows or tells a screen reader, and where each control is,
// by the object that holds it.
std::map<QString, QString> WindowTexts(const MainWindow& form)
{
    std::map<QString, QString> texts;
    texts[QStringLiteral("title")] = form.windowTitle();
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName() + QLatin1Char('/') + QLatin1String(widget->metaObject()->className());
        QString shown;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) shown = label->text();
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) shown = button->text();
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) shown = menu->title();
        QString geometry;
        QDebug(&geometry) << widget->geometry();
        texts[name] = shown + QLatin1Char('|') + widget->toolTip() + QLatin1Char('|') + widget->accessibleName() +
                      QLatin1Char('|') + widget->accessibleDescription() + QLatin1Char('|') + geometry;
    }
    for (const QAction* action : form.findChildren<QAction*>()) {
        texts[QStringLiteral("action ") + action->objectName()] =
            action->text() + QLatin1Char('|') + action->toolTip() + QLatin1Char('|') + action->statusTip();
    }
    return texts;
}

struct SpeechCase {
    const char* code;
    QLocale locale;
    const char* title;
    const char* options;  // the first menu
    const char* run;
    const char* reset;
    const char* boxCaption;  // V1's
    const char* distance;    // before the run
    const char* line0;
    const char* line1;
    const char* line10;
    const char* normalAxis;
};

void PrintTo(const SpeechCase& c, std::ostream* os) { *os << c.code; }

class WindowSpeaks : public testing::TestWithParam<SpeechCase> {};

// In each language, at the start values and its home's number format: the window's title,
// menus, buttons and captions, and after a run the result lines and the axis captions.
TEST_P(WindowSpeaks, ItsLanguage)
{
    const SpeechCase& c = GetParam();
    SpokenLanguage language(QString::fromLatin1(c.code), c.locale);
    MainWindow form;
    form.SetPaced(false);
    ShowActive(form);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(Control<QMenu>(form, "MyOptions")->title(), QString::fromUtf8(c.options));
    EXPECT_EQ(Control<QPushButton>(form, "Command2")->text(), QString::fromUtf8(c.run));
    EXPECT_EQ(Control<QPushButton>(form, "Command3")->text(), QString::fromUtf8(c.reset));
    EXPECT_EQ(Control<QLabel>(form, "Label2(0)")->text(), QString::fromUtf8(c.boxCaption));
    EXPECT_EQ(SceneText(form, "Label1(0)"), QString::fromUtf8(c.distance));
    RunToTheReport(form);
    EXPECT_EQ(ResultLine(form, 0), QString::fromUtf8(c.line0));
    EXPECT_EQ(ResultLine(form, 1), QString::fromUtf8(c.line1));
    EXPECT_EQ(ResultLine(form, 10), QString::fromUtf8(c.line10));
    EXPECT_EQ(SceneText(form, "Label4(0)"), QString::fromUtf8(c.normalAxis));
}

const SpeechCase kSpeech[] = {
    {"de", QLocale(QLocale::German, QLocale::Germany), "ELASTISCHER STOSS", "&Optionen", "START", "ZURÜCKSETZEN",
     "V1 [cm/s]", "d = 1,5 cm", "Vor dem Stoß:", "v1 (1,85 ; 0,75)  cm/s", "Winkel ( v1, v1' ) = 135,75°",
     "X  (Zentrallinie)"},
    {"fr", QLocale(QLocale::French, QLocale::France), "CHOC ÉLASTIQUE", "&Options", "LANCER", "RÉINITIALISER",
     "V1 [cm/s]", "d = 1,5 cm", "Avant le choc :", "v1 (1,85 ; 0,75)  cm/s", "angle ( v1, v1' ) = 135,75°",
     "X  (ligne des centres)"},
    {"es", QLocale(QLocale::Spanish, QLocale::Mexico), "CHOQUE ELÁSTICO", "&Opciones", "INICIAR", "REINICIAR",
     "V1 [cm/s]", "d = 1.5 cm", "Antes del choque:", "v1 (1.85 ; 0.75)  cm/s", "ángulo ( v1, v1' ) = 135.75°",
     "X  (línea de centros)"},
    {"pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil), "COLISÃO ELÁSTICA", "&Opções", "INICIAR", "REINICIAR",
     "V1 [cm/s]", "d = 1,5 cm", "Antes da colisão:", "v1 (1,85 ; 0,75)  cm/s", "ângulo ( v1, v1' ) = 135,75°",
     "X  (linha dos centros)"},
    {"ru", QLocale(QLocale::Russian, QLocale::Russia), "УПРУГИЙ УДАР", "&Режим", "ПУСК", "СБРОС", "V1 [см/с]",
     "d = 1,5 см", "До удара:", "v1 (1,85 ; 0,75)  см/с", "угол ( v1, v1' ) = 135,75°", "X  (линия центров)"},
    {"zh_CN", QLocale(QLocale::Chinese, QLocale::China), "弹性碰撞", "选项(&O)", "运行", "重置", "V1 [cm/s]", "d = 1.5 cm",
     "碰撞前：", "v1 (1.85 , 0.75)  cm/s", "夹角 ( v1, v1' ) = 135.75°", "X  （连心线）"},
    // Arabic-Indic digits with the Arabic decimal separator, one script to a number
    {"ar", QLocale(QLocale::Arabic, QLocale::Egypt), "التصادم المرن", "&خيارات", "تشغيل", "إعادة الضبط", "V1 [cm/s]",
     "d = ١٫٥ cm", "قبل التصادم:", "\u200Fv1 ( ١٫٨٥ ، ٠٫٧٥ ) cm/s", "الزاوية ( v1، v1'\u200E ) = ١٣٥٫٧٥°",
     "X  (خط المركزين)"},
};

INSTANTIATE_TEST_SUITE_P(Catalogues, WindowSpeaks, testing::ValuesIn(kSpeech),
                         [](const testing::TestParamInfo<SpeechCase>& info) { return info.param.code; });

// Every language there is has its case above.
TEST(Languages, EveryCatalogueIsBuiltIn)
{
    const QStringList expected{"ar", "de", "es", "fr", "pt_BR", "ru", "zh_CN"};
    EXPECT_EQ(Languages::Codes(), expected);
    EXPECT_EQ(Languages::NativeName(QString()), "English");
    EXPECT_EQ(Languages::NativeName("de"), "Deutsch");
    EXPECT_EQ(Languages::NativeName("ar"), "العربية");
}

// A switch while the results are on the screen writes the texts anew in the new language;
// the record, the picture and every label's place stay as they are. Back in English, every
// text and every place is as before the switch.
TEST(Languages, SwitchingWithResultsOnTheScreenAndBack)
{
    MainWindow form;
    form.SetPaced(false);
    ShowActive(form);
    RunToTheReport(form);
    const std::map<QString, QString> english = WindowTexts(form);
    const Scene record = form.SceneRecord();
    auto* picture = Control<QtDrawingArea>(form, "Picture1");
    const QImage image = picture->Image();
    std::vector<QPoint> places;
    for (const SceneLabel* label : picture->findChildren<SceneLabel*>()) places.push_back(label->pos());
    {
        SpokenLanguage german("de", QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(form.windowTitle(), "ELASTISCHER STOSS");
        EXPECT_EQ(ResultLine(form, 1), "v1 (1,85 ; 0,75)  cm/s");
        EXPECT_EQ(ResultLine(form, 4), "v2 = 2,00 cm/s");
        EXPECT_EQ(SceneText(form, "Label4(1)"), "Y  (tangential)");
        EXPECT_EQ(SceneText(form, "Label1(1)"), "r1 = 2 cm");
        EXPECT_EQ(form.findChild<MomentumWindow*>()->Number(2, 0), "7,97");
        for (const auto& [name, field] : kSceneFloatFields) {
            EXPECT_EQ(std::memcmp(&(form.SceneRecord().*field), &(record.*field), sizeof(float)), 0) << name;
        }
        EXPECT_EQ(picture->Image(), image);
        std::vector<QPoint> germanPlaces;
        for (const SceneLabel* label : picture->findChildren<SceneLabel*>()) germanPlaces.push_back(label->pos());
        EXPECT_EQ(germanPlaces, places);
    }
    const std::map<QString, QString> after = WindowTexts(form);
    for (const auto& [name, text] : english) {
        const auto found = after.find(name);
        EXPECT_TRUE(found != after.end() && found->second == text)
            << name.toStdString() << ": " << text.toStdString() << " became "
            << (found != after.end() ? found->second.toStdString() : std::string("nothing"));
    }
    EXPECT_EQ(after.size(), english.size());
}

// A mode command after a switch titles the window in the new language, and a switch titles
// it by the mode it is in.
TEST(Languages, TitleFollowsTheMode)
{
    MainWindow form;
    ShowActive(form);
    Control<QAction>(form, "Game")->trigger();
    SpokenLanguage russian("ru");
    EXPECT_EQ(form.windowTitle(), "ЗАДАЧА ОБ УДАРЕ");
    Control<QAction>(form, "Collision")->trigger();
    EXPECT_EQ(form.windowTitle(), "УПРУГИЙ УДАР");
}

// Arabic lays the window out from the right, as Qt mirrors it; the drawing, its labels and
// the controls placed on the frame stay where they are.
TEST(Languages, ArabicMirrorsTheWindowNotTheDrawing)
{
    MainWindow form;
    form.SetPaced(false);
    ShowActive(form);
    RunToTheReport(form);
    auto* picture = Control<QtDrawingArea>(form, "Picture1");
    const QImage image = picture->Image();
    const QRect scroll = Control<QScrollBar>(form, "VScroll1")->geometry();
    const QRect area = picture->geometry();
    const QPoint line = Control<SceneLabel>(*picture, "Label3(1)")->pos();
    ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    {
        SpokenLanguage arabic("ar", HomeLocale("ar"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(form.layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(picture->Image(), image);
        EXPECT_EQ(Control<QScrollBar>(form, "VScroll1")->geometry(), scroll);
        EXPECT_EQ(picture->geometry(), area);
        EXPECT_EQ(Control<SceneLabel>(*picture, "Label3(1)")->pos(), line);
        EXPECT_TRUE(Control<SceneLabel>(*picture, "Label3(1)")->alignment() & Qt::AlignAbsolute);
        EXPECT_EQ(Control<QLineEdit>(form, "Text1(1)")->layoutDirection(), Qt::LeftToRight);
    }
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The Language menu lists English and every catalogue by its own name; a choice takes effect
// at once and is the language of the next start, until the locale's is chosen again.
TEST(Languages, MenuChoosesAndTheNextStartRemembers)
{
    Languages languages;
    languages.FollowTheLocale();
    MainWindow form;
    form.OfferLanguages(languages);
    ShowActive(form);
    auto* menu = Control<LanguageMenu>(form, "Language");
    QStringList names;
    for (const QAction* item : menu->actions()) {
        if (item->objectName().startsWith(QLatin1String("Language_"))) names << item->text();
    }
    const QStringList expected{"English", "العربية", "Deutsch", "Español", "Français", "Português (Brasil)",
                               "Русский", "简体中文"};
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(Control<QAction>(*menu, "LanguageOfTheLocale")->isChecked());

    Control<QAction>(*menu, "Language_fr")->trigger();
    DeliverLanguageChange();
    EXPECT_EQ(form.windowTitle(), "CHOC ÉLASTIQUE");
    EXPECT_EQ(menu->title(), "Langue (Language)");
    EXPECT_TRUE(Control<QAction>(*menu, "Language_fr")->isChecked());
    EXPECT_EQ(QSettings().value("language").toString(), "fr");
    bool chosen = false;
    EXPECT_EQ(Languages::AtStart(&chosen), "fr");  // the next start's
    EXPECT_TRUE(chosen);

    Control<QAction>(*menu, "Language_en")->trigger();
    DeliverLanguageChange();
    EXPECT_EQ(form.windowTitle(), "ELASTIC COLLISION");
    EXPECT_EQ(QSettings().value("language").toString(), "");  // English, chosen

    Control<QAction>(*menu, "LanguageOfTheLocale")->trigger();
    DeliverLanguageChange();
    EXPECT_FALSE(QSettings().contains("language"));
    EXPECT_EQ(languages.Current(), Languages::OfTheLocale());
    EXPECT_EQ(Languages::AtStart(&chosen), Languages::OfTheLocale());
    EXPECT_FALSE(chosen);
    languages.Choose(QString());  // back to English for the tests after this one
    QSettings().remove("language");
    DeliverLanguageChange();
}

// A setting that names no catalogue there is (one taken out since) leaves the language to
// the locale.
TEST(Languages, UnknownSettingFollowsTheLocale)
{
    QSettings().setValue("language", "xx");
    Languages languages;
    languages.UseAtStart();
    EXPECT_TRUE(languages.FollowsTheLocale());
    EXPECT_EQ(languages.Current(), Languages::OfTheLocale());
    languages.Choose(QString());
    QSettings().remove("language");
    DeliverLanguageChange();
}

struct TipCase {
    const char* code;
    const char* typed;
    const char* tip;  // "" for none
};

// Where the reading of a box stops before its end, its tool tip says what was read, and at a
// comma how to type the decimals; a box read in full has no tip.
TEST(Languages, BoxTellsWhatItRead)
{
    const TipCase cases[] = {
        {"", "1,5", "Read as 1. Decimals take a point here: 1.5"},
        {"", "-2,75e1 cm", "Read as -2. Decimals take a point here: -2.75e1"},
        {"", "2.5", ""},
        {"", " 3 ", ""},
        {"", "abc", "Read as 0."},
        {"", "1e400x", "Read as \u2014."},
        {"de", "1,5", "Gelesen als 1. Dezimalzahlen hier mit Punkt: 1.5"},
        {"ar", "٢٫٥", "قُرئ على أنه ٠."},
        {"ar", "-2,5", "قُرئ على أنه \u061C-٢. الكسور العشرية هنا تُكتب بنقطة: -2.5"},
    };
    for (const TipCase& c : cases) {
        SpokenLanguage language(QString::fromLatin1(c.code), HomeLocale(QString::fromLatin1(c.code)));
        MainWindow form;
        auto* box = Control<QLineEdit>(form, "Text1(1)");
        box->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(c.tip)) << c.code << " " << c.typed;
    }
}

// The screenshots of the window in German and in Arabic after a run, with the View menu
// open beside it, and of the information and momentum windows, for a person to look at
// (build/tests/screenshots).
TEST(Languages, Screenshots)
{
    for (const char* code : {"de", "ar"}) {
        SpokenLanguage language(QString::fromLatin1(code), HomeLocale(QString::fromLatin1(code)));
        MainWindow form;
        form.SetPaced(false);
        form.resize(1024, 720);
        ShowActive(form);
        RunToTheReport(form);
        const QImage window = form.grab().toImage();
        auto* menu = Control<QMenu>(form, "View");
        menu->popup(form.mapToGlobal(QPoint(0, 0)));
        (void)QTest::qWaitForWindowExposed(menu);
        const QImage opened = menu->grab().toImage();
        menu->hide();
        QImage shot(window.width() + opened.width() + 8, std::max(window.height(), opened.height()),
                    QImage::Format_RGB32);
        shot.fill(Qt::darkGray);
        QPainter painter(&shot);
        painter.drawImage(0, 0, window);
        painter.drawImage(window.width() + 8, 0, opened);
        painter.end();
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const QString path = QStringLiteral(SCREENSHOT_DIR "/window-%1.png").arg(QLatin1String(code));
        EXPECT_TRUE(shot.save(path)) << path.toStdString();

        // the information window of problem mode above the momentum window
        Control<QAction>(form, "Info2")->trigger();
        Control<QAction>(form, "MomentumAndEnergy")->trigger();
        QCoreApplication::sendPostedEvents();
        const QImage info = form.findChild<InformationWindow*>()->grab().toImage();
        const QImage momentum = form.findChild<MomentumWindow*>()->grab().toImage();
        QImage sides(std::max(info.width(), momentum.width()), info.height() + momentum.height() + 8,
                     QImage::Format_RGB32);
        sides.fill(Qt::darkGray);
        QPainter sidePainter(&sides);
        sidePainter.drawImage(0, 0, info);
        sidePainter.drawImage(0, info.height() + 8, momentum);
        sidePainter.end();
        const QString sidePath = QStringLiteral(SCREENSHOT_DIR "/side-windows-%1.png").arg(QLatin1String(code));
        EXPECT_TRUE(sides.save(sidePath)) << sidePath.toStdString();
    }
}

}  // namespace
