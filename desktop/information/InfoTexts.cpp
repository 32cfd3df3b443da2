#include "desktop/information/InfoTexts.h"

#include <QCoreApplication>
#include <QString>
#include <initializer_list>

namespace {

constexpr char kLineBreak[] = "\r";

std::string Translated(const char* text) { return QCoreApplication::translate("InfoTexts", text).toStdString(); }

// The lines of a text, translated, with a carriage return between two.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        if (!text.empty()) text += kLineBreak;
        text += Translated(line);
    }
    return text;
}

//: A line that a translation adds to both information texts; English leaves it out. The
//: boxes read numbers with a point as the decimal separator whatever the language.
constexpr const char* kDecimalPoint =
    QT_TRANSLATE_NOOP("InfoTexts", "Type numbers with a decimal point, as in 1.5: a comma ends the number.");

// A translated page says how the boxes read decimals.
std::string WithDecimalPoint(std::string text)
{
    const std::string note = Translated(kDecimalPoint);
    if (note != kDecimalPoint) text += kLineBreak + note;
    return text;
}

}  // namespace

InfoPage StudyInfo()
{
    //: Title of the information window about study mode.
    return {Translated(QT_TRANSLATE_NOOP("InfoTexts", "INFORMATION: STUDYING THE ELASTIC COLLISION")),
            WithDecimalPoint(Lines({
                QT_TRANSLATE_NOOP("InfoTexts",
                                  "You may change the radii by clicking on the balls: left or right mouse button."),
                QT_TRANSLATE_NOOP("InfoTexts", "You can also use the mouse to drag each ball to a new position."),
            }))};
}

InfoPage ProblemInfo()
{
    //: Title of the information window about problem mode.
    return {Translated(QT_TRANSLATE_NOOP("InfoTexts", "INFORMATION: THE PROBLEM")),
            WithDecimalPoint(Lines({
                //: "so, that" and the missing "has" of the last line are the original's wording.
                QT_TRANSLATE_NOOP("InfoTexts",
                                  "Enter the impact parameter so, that the blue ball moves through the hole in the arc "
                                  "after the collision."),
                QT_TRANSLATE_NOOP("InfoTexts",
                                  "Then, adjust the parameters of the red ball in order to hit the yellow target."),
                QT_TRANSLATE_NOOP("InfoTexts", "What parameter ( v1 or m1 ) has no influence on the outcome?"),
                QT_TRANSLATE_NOOP("InfoTexts", "Find out if the problem always a solution."),
            }))};
}
