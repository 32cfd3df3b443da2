#pragma once

#include <QtGlobal>

// The texts of the launcher entry and the metainfo (packaging/), which the program does not
// show itself: here they come into the catalogue, and translations/catalogue.py desktop writes
// their translations into those two files. Each is the English text as the file has it.
inline constexpr const char* kDesktopEntryTexts[] = {
    //: The program's name in the desktop's application menu and software centre.
    QT_TRANSLATE_NOOP("DesktopEntry", "Elastic Collision"),
    //: What kind of program it is, beside its name in the application menu.
    QT_TRANSLATE_NOOP("DesktopEntry", "Collision Simulation"),
    //: The one-line summary of the launcher entry and the software centre, without a full stop.
    QT_TRANSLATE_NOOP("DesktopEntry", "Study the elastic collision of two balls in a plane"),
    //: Words that find the program in the application menu's search: each followed by ";",
    //: the English ones may stay beside the translated ones.
    QT_TRANSLATE_NOOP("DesktopEntry", "collision;elastic;impact;momentum;velocity;ball;physics;mechanics;"),
};
