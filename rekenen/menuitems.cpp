/*
 * Builds the start menu's button table once, on the first call, as a function-local static. The
 * two helpers give every button its column's width and a height of 40, so only the position
 * differs between buttons in a column.
 */
#include "menuitems.h"

using namespace Qt::Literals::StringLiterals;

namespace rekenen {

namespace {

// x is passed because the first button sits one pixel further right than the others, e.g. left(18,
// 101) is 189 by 40 at 18,101.
QRect left(int x, int y) {
    return QRect(x, y, 189, 40);
}
// The right column always starts at 217, clear of the left column, which ends at x 206.
QRect right(int y) {
    return QRect(217, y, 203, 40);
}

} // namespace

// Listed by place, not by name: BitBtn10 comes before BitBtn9.
const QList<MenuButton>& menuButtons() {
    // A blank in a caption is a hyphen in the file name; "Praktisch optellen" also starts its
    // second word with a capital there.
    static const QList<MenuButton> buttons = {
        {u"BitBtn1"_s, u"Optellen"_s, left(18, 101), u"Optellen"_s, Glyph::Plus},
        {u"BitBtn2"_s, u"Aftrekken"_s, left(17, 146), u"Aftrekken"_s, Glyph::Minus},
        {u"BitBtn3"_s, u"Vermenigvuldigen"_s, left(17, 190), u"Vermenigvuldigen"_s, Glyph::Times},
        {u"BitBtn4"_s, u"Delen"_s, left(17, 234), u"Delen"_s, Glyph::Divide},
        {u"BitBtn5"_s, u"Breuken"_s, left(17, 278), u"Breuken"_s, Glyph::Fraction},
        {u"BitBtn6"_s, u"Machtsverheffing"_s, left(17, 322), u"Machtsverheffing"_s, Glyph::Power},
        {u"BitBtn7"_s, u"Vierkantswortel"_s, left(17, 366), u"Vierkantswortel"_s, Glyph::Root},
        {u"BitBtn8"_s, u"Omzetten"_s, left(17, 410), u"Omzetten"_s, Glyph::Measure},
        {u"BitBtn10"_s, u"Praktisch optellen"_s, right(101), u"Praktisch-Optellen"_s, Glyph::Money},
        {u"BitBtn9"_s, u"Cijferend Aftrekken"_s, right(146), u"Cijferend-Aftrekken"_s,
         Glyph::Column},
        {u"BitBtn11"_s, u"Tafels"_s, right(190), u"Tafels"_s, Glyph::Tables},
        {u"BitBtn12"_s, u"Honderdveld"_s, right(278), u"Honderdveld"_s, Glyph::HundredChart},
        {u"BitBtn13"_s, u"Tientalpassering"_s, right(322), u"Tientalpassering"_s,
         Glyph::TenCrossing},
        {u"BitBtn14"_s, u"Splitsen"_s, right(366), u"Splitsen"_s, Glyph::Split},
        {u"BitBtn15"_s, u"Kloklezen"_s, right(409), u"Kloklezen"_s, Glyph::Clock},
    };
    return buttons;
}

} // namespace rekenen
