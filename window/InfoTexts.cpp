/*
 * Builds the caption and text of each information page as an InfoPage, one function per page. Each
 * text joins its sentences with a carriage return, which the information window shows as a new
 * line.
 */
#include "window/InfoTexts.h"

namespace {

constexpr char kLineBreak[] = "\r";

}  // namespace

InfoPage StudyInfo()
{
    // A std::string starts each sum, so that every + appends text instead of adding two bare
    // literals.
    return {"INFORMATION: STUDYING THE ELASTIC COLLISION",
            std::string("You may change the radii by clicking on the balls: left or right") + " mouse button." +
                kLineBreak + "You can also use the mouse to drag each ball to a new position."};
}

InfoPage ProblemInfo()
{
    return {"INFORMATION: THE PROBLEM",
            std::string("Enter the impact parameter so, that the blue ball moves through ") +
                "the hole in the arc after the collision." + kLineBreak +
                "Then, adjust the parameters of the red ball " + "in order to hit the yellow target." + kLineBreak +
                "What parameter ( v1 or m1 ) has no influence on the outcome?" + kLineBreak +
                "Find out if the problem always a solution."};
}
