#pragma once
// Honderdveld's window icon, drawn in code.

#include <QPixmap>

namespace honderdveld {

// A navy tile with a ten-by-ten grid of yellow cells, one of them opened white.
QPixmap programIcon(int size = 64);

} // namespace honderdveld
