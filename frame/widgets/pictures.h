#pragma once
// The pictures of the exercise windows, drawn here in code.

#include <QColor>
#include <QPixmap>
#include <QString>

namespace frame {

QPixmap stopPicture(QSize size);    // a red "STOP" plate
QPixmap printerPicture(QSize size); // a printer with a sheet of paper
QPixmap infoPicture(QSize size);    // a blue round "i"
QPixmap okGlyph(int size);          // a green check mark
QPixmap resetGlyph(int size);       // a circular arrow
// A program icon: a rounded tile in the program's colour with a sign on it (":" for Delen).
QPixmap programIcon(const QString& sign, const QColor& tile, int size = 64);

} // namespace frame
