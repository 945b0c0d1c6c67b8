#pragma once
// How a program of the suite names itself to the desktop: its desktop entry (so that docks and
// task bars match its windows to that entry) and its installed icon as the icon of every window.

#include <QIcon>
#include <QString>

namespace frame {

// The desktop entry id of a program of the suite: "rekenen" for the menu Rekenen,
// "rekenen-<name in lower case>" for the others ("rekenen-delen").
QString desktopId(const QString& program);

// The program's window icon as installed beside it: the PNG files
// <programDir>/<path to the data folder>/icons/hicolor/<n>x<n>/apps/<id>.png, every size found up
// to 64 x 64; where none is installed there, the desktop's icon theme; a null icon when neither
// has it.
QIcon installedIcon(const QString& id, const QString& programDir);

// Sets the application's desktop file name and, where the program is installed, its window icon
// to the installed icon, read once its first window has been painted. Call it in main() with the
// program's name ("Delen"), after the application object is made. The program's folder is the
// running program's own unless given. Returns whether an installed icon was found.
bool setProgramIdentity(const QString& program, const QString& programDir = {});

} // namespace frame
