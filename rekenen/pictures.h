#pragma once
// The menu's own pictures, drawn in code: button glyphs, the logo and the close picture.

#include "menuitems.h"

#include <QIcon>
#include <QRectF>

class QPainter;

namespace rekenen {

void paintGlyph(QPainter& p, const QRectF& r, Glyph glyph);
// A small chalkboard with sums on it; transparent around the board.
void paintLogo(QPainter& p, const QRectF& r);
// A red plate with a white cross.
void paintClosePicture(QPainter& p, const QRectF& r);
// The logo as a window icon.
QIcon logoIcon();

} // namespace rekenen
