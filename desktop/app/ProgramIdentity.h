#pragma once

#include <QIcon>

// The program's id on the desktop: the name of its launcher entry, its icon and its
// AppStream metainfo.
inline constexpr char kProgramId[] = "io.github.elasticcollision.ElasticCollision";

// Tells Qt who the program is: its name (which is also the window class by which a desktop
// ties the windows to the launcher entry), its organisation and version, its launcher entry
// and the icon of its windows. Called once, after the application object is made.
void NameTheProgram();

// The names under which the program keeps its settings (QSettings): its own and its
// organisation's. Also before the application object is made.
void NameTheSettings();

// The program's icon: the one that the desktop's icon theme has under the program's id, or
// else the one built into the program, in the sizes 16 to 256.
QIcon ProgramIcon();
