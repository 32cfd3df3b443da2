#include "desktop/mainwindow/AccessibleTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include "desktop/information/InformationWindow.h"
#include "desktop/surface/QtDrawingArea.h"

namespace {

// What each input box holds; its name is the caption beside it.
constexpr std::array<const char*, 4> kBoxDescriptions{
    //: Read by a screen reader for the box V1.
    QT_TRANSLATE_NOOP("AccessibleTexts",
                      "Speed of ball 1 in cm/s. A digit typed on the numeric keypad takes the new speed at once."),
    QT_TRANSLATE_NOOP("AccessibleTexts",
                      "Speed of ball 2 in cm/s. A digit typed on the numeric keypad takes the new speed at once."),
    QT_TRANSLATE_NOOP("AccessibleTexts", "Mass of ball 1 in kg, read when a run starts and at RESET."),
    QT_TRANSLATE_NOOP("AccessibleTexts", "Mass of ball 2 in kg, read when a run starts and at RESET."),
};

//: Read by a screen reader for the button RUN.
constexpr const char* kRunDescription = QT_TRANSLATE_NOOP("AccessibleTexts", "Starts the motion of the two balls.");
constexpr const char* kResetDescription =
    QT_TRANSLATE_NOOP("AccessibleTexts", "Puts the balls back to their start and makes RUN available again.");
constexpr const char* kQuitDescription = QT_TRANSLATE_NOOP("AccessibleTexts", "Ends the program.");

// The bar's value runs from 0 at the top to 1000 at the bottom; the impact parameter is
// (1000 - value) / 10 scene units, and 10 scene units are 1 cm.
//: The scroll bar's name for a screen reader.
constexpr const char* kScrollName = QT_TRANSLATE_NOOP("AccessibleTexts", "impact parameter");
constexpr const char* kScrollDescription =
    QT_TRANSLATE_NOOP("AccessibleTexts",
                      "How far the track of ball 1 lies above the track of ball 2: 10 cm with the thumb at the top, 0 "
                      "cm at the bottom. The arrow keys change it by 0.01 cm, Page Up and Page Down by 0.1 cm.");

//: The drawing's name for a screen reader.
constexpr const char* kPictureName = QT_TRANSLATE_NOOP("AccessibleTexts", "collision drawing");
constexpr const char* kPictureDescription = QT_TRANSLATE_NOOP(
    "AccessibleTexts",
    "The red ball 1 and the cyan ball 2 on their horizontal tracks, with an arrow for the velocity of each. From "
    "the collision on, a vector diagram where the balls met shows both velocities before and after, split along "
    "the line of centres (X) and the tangent (Y). In problem mode: an arc with a hole around ball 2 and a yellow "
    "target. The texts in the drawing give the distance of the tracks, the radii and, after a run, the results. In "
    "study mode a left click on a ball makes it larger and picks it up to move it along its track, a right click "
    "makes it smaller.");

QString Translated(const char* text) { return QCoreApplication::translate("AccessibleTexts", text); }

void Describe(QWidget* widget, const QString& name, const char* description)
{
    if (widget == nullptr) return;
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(Translated(description));
}

// A push button keeps its caption as its name.
void DescribeButton(QPushButton* button, const char* description)
{
    if (button != nullptr) Describe(button, button->text(), description);
}

// The roles of our own widgets, which Qt would present as plain panels: the drawing area is
// a picture, the information window a window like the main window.
QAccessibleInterface* OwnWidgetInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(QtDrawingArea::staticMetaObject.className())) {
        if (auto* area = qobject_cast<QtDrawingArea*>(object)) return new QAccessibleWidget(area, QAccessible::Graphic);
    }
    if (className == QLatin1String(InformationWindow::staticMetaObject.className())) {
        if (auto* info = qobject_cast<InformationWindow*>(object)) return new QAccessibleWidget(info, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void DescribeControls(const MainControls& controls)
{
    for (std::size_t i = 0; i < controls.boxes.size(); ++i) {
        QLabel* caption = controls.captions[i];
        QLineEdit* box = controls.boxes[i];
        if (caption == nullptr || box == nullptr) continue;
        caption->setBuddy(box);
        Describe(box, caption->text(), kBoxDescriptions[i]);
    }
    DescribeButton(controls.run, kRunDescription);
    DescribeButton(controls.reset, kResetDescription);
    DescribeButton(controls.quit, kQuitDescription);
    Describe(controls.scroll, Translated(kScrollName), kScrollDescription);
    Describe(controls.picture, Translated(kPictureName), kPictureDescription);
}

void InstallAccessibleRoles()
{
    // A second installation would only ask the same factory twice.
    QAccessible::removeFactory(OwnWidgetInterface);
    QAccessible::installFactory(OwnWidgetInterface);
}
