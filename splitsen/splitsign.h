#pragma once
// Splitsen's own pictures, drawn in code.

#include <QPixmap>
#include <QSize>

namespace splitsen {

// The split sign: a short stem from the top that branches into two lines going down-left and
// down-right, on a transparent background. Drawn square and scaled proportionally into `size`,
// centred.
QPixmap splitSignPicture(QSize size);

// The window icon: the split sign in white on a teal tile.
QPixmap programIcon(int size = 64);

} // namespace splitsen
