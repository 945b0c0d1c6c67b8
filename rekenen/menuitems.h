#pragma once
// The fifteen buttons of the start menu: name, caption, place and the program each one starts.

#include <QList>
#include <QRect>
#include <QString>

namespace rekenen {

// The small picture at the left of each button.
enum class Glyph {
    Plus,
    Minus,
    Times,
    Divide,
    Fraction,
    Power,
    Root,
    Measure,
    Money,
    Column,
    Tables,
    HundredChart,
    TenCrossing,
    Split,
    Clock,
};

struct MenuButton {
    QString name;    // object name in the window layout, e.g. "BitBtn9"
    QString caption; // text on the button
    QRect geometry;  // place and size in the window
    QString program; // file name of the program, without suffix
    Glyph glyph;
};

// In the order of the window's two columns, top to bottom; the right column has an empty place
// at 217,234.
const QList<MenuButton>& menuButtons();

} // namespace rekenen
