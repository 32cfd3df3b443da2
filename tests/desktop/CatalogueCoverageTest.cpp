// Every text that the program shows, or tells a screen reader, comes from the catalogue: with
// a catalogue in which each text of the sources reads "@@" and its English (lupdate over the
// sources, lrelease -markuntranslated @@), every text met through the program's situations
// starts with "@@". A text written into the code without the catalogue shows without it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>
#include <string>

#include "tests/desktop/LanguageSupport.h"
#include "tests/desktop/WindowTestSupport.h"
#include "desktop/classroom/ClassroomMenu.h"
#include "desktop/languages/Languages.h"
#include "desktop/mainwindow/MainWindow.h"

namespace {

const QString kMark = QStringLiteral("@@");

// Numbers and the dash are data, not texts.
bool IsData(const QString& text)
{
    static const QRegularExpression data(QStringLiteral("^[\\s\\d.,+\\-\u2212\u2014eE]*$"));
    return data.match(text).hasMatch();
}

// The lines after the first of the catalogue's texts that have more than one ("[kg·cm/s]"
// below a row's name), from the marked catalogue's source (the .ts beside its .qm).
std::set<QString> ContinuedLines()
{
    QString path = QStringLiteral(PSEUDO_CATALOGUE);
    path.replace(QStringLiteral(".qm"), QStringLiteral(".ts"));
    QFile file(path);
    std::set<QString> lines;
    if (!file.open(QIODevice::ReadOnly)) return lines;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("source")) continue;
        const QStringList parts = xml.readElementText().split(QLatin1Char('\n'));
        for (qsizetype i = 1; i < parts.size(); ++i) lines.insert(parts.at(i));
    }
    return lines;
}

class Shown {
public:
    // Each line of a text that is no data must come from the catalogue: start a text of it
    // or go on with the one above, as a text of more than one line does.
    void Add(const QString& where, const QString& text)
    {
        if (IsData(text)) return;
        bool inCatalogueText = false;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(kMark) || (inCatalogueText && continued_.count(line) != 0)) {
                inCatalogueText = true;
                continue;
            }
            inCatalogueText = false;
            faults_.insert(where.toStdString() + ": \"" + line.toStdString() + "\"");
        }
    }

    void AddWidget(const QWidget& widget)
    {
        const QString where = widget.objectName() + QLatin1Char('/') + QLatin1String(widget.metaObject()->className());
        if (widget.isWindow()) Add(where + QStringLiteral(" title"), widget.windowTitle());
        Add(where + QStringLiteral(" tool tip"), widget.toolTip());
        Add(where + QStringLiteral(" status tip"), widget.statusTip());
        Add(where + QStringLiteral(" name"), widget.accessibleName());
        Add(where + QStringLiteral(" description"), widget.accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) Add(where, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) Add(where, button->text());
        if (const auto* menu = qobject_cast<const QMenu*>(&widget)) Add(where, menu->title());
        if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) Add(where, box->placeholderText());
    }

    void AddAction(const QAction& action)
    {
        // the languages stand in the menu by their own names, from their own catalogues
        if (action.isSeparator() || action.objectName().startsWith(QLatin1String("Language_"))) return;
        const QString where = QStringLiteral("action ") + action.objectName();
        Add(where, action.text());
        Add(where + QStringLiteral(" tool tip"), action.toolTip());
        Add(where + QStringLiteral(" status tip"), action.statusTip());
    }

    // The window and every window, menu and control of it.
    void AddAll(const QWidget& window)
    {
        AddWidget(window);
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            // a message box's buttons are Qt's own, in Qt's catalogue
            if (qobject_cast<const QMessageBox*>(widget->window()) != nullptr && widget->window() != widget) continue;
            AddWidget(*widget);
        }
        for (const QAction* action : window.findChildren<QAction*>()) AddAction(*action);
    }

    const std::set<std::string>& Faults() const { return faults_; }

private:
    std::set<std::string> faults_;
    const std::set<QString> continued_ = ContinuedLines();
};

void Click(const MainWindow& form, const char* button)
{
    QTest::mouseClick(Control<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
}

TEST(CatalogueCoverage, EveryTextComesFromTheCatalogue)
{
    QTranslator marked;
    ASSERT_TRUE(marked.load(QStringLiteral(PSEUDO_CATALOGUE)));
    QCoreApplication::installTranslator(&marked);
    DeliverLanguageChange();
    {
        Languages languages;
        MainWindow form;
        form.OfferLanguages(languages);
        form.SetPaced(false);
        ShowActive(form);
        Shown shown;
        shown.AddAll(form);

        Control<QLineEdit>(form, "Text1(0)")->setText(QStringLiteral("1,5"));  // its tool tip
        shown.AddAll(form);
        Control<QLineEdit>(form, "Text1(0)")->setText(QStringLiteral("2"));
        Click(form, "Command3");
        RunToTheEnd(form);  // the results report
        Control<QAction>(form, "MomentumAndEnergy")->trigger();
        Control<QAction>(form, "Info1")->trigger();
        shown.AddAll(form);
        Control<QAction>(form, "Info2")->trigger();
        shown.AddAll(form);
        form.findChild<ClassroomMenu*>()->SavePictureTo(QStringLiteral("/nonexistent-folder/picture.png"));
        shown.AddAll(form);
        for (QMessageBox* box : form.findChildren<QMessageBox*>()) box->close();
        Click(form, "Command3");  // the momentum window has nothing to show
        Control<QAction>(form, "Game")->trigger();
        shown.AddAll(form);
        for (const std::string& fault : shown.Faults()) ADD_FAILURE() << "not from the catalogue: " << fault;
    }
    QCoreApplication::removeTranslator(&marked);
    DeliverLanguageChange();
}

}  // namespace
