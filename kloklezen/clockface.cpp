/*
 * Computes the analog clock's layout from plain integers: the centre and radius from a window
 * size, points on the circle from an angle and a distance, each hand's tip, knob distance and pen,
 * each mark's size and top-left corner, and the rectangle all of these cover. It also gives the
 * hour marks' captions per numeral style and the digital clock's text. pointAt turns angles into
 * pixels and rounds through truncExact, and markTopLeft and dialRect build on it.
 */
#include "clockface.h"

#include <QSize>
#include <array>
#include <cmath>
#include <numbers>

namespace kloklezen {

namespace {
// Offsets of the hour numerals from their point on the circle, for hour index 0..11.
constexpr std::array<int, 12> kNumeralDx{22, 20, 23, 25, 24, 20, 17, 15, 12, 10, 18, 18};
// Indexed by hour index (mark / 5) and subtracted from the numeral's circle point to give its
// top-left corner, so each numeral has its own offset.
constexpr std::array<int, 12> kNumeralDy{3, 2, 7, 9, 14, 17, 16, 16, 12, 9, 6, 4};
} // namespace

ClockGeometry geometryForOuterSize(int outerWidth, int outerHeight) {
    ClockGeometry g;
    // Worked through for the nominal 807 x 645: x = 807 / 4 = 201, y = 322 - 32 = 290, radius =
    // 290 - 100 = 190.
    g.ClockCentreX = outerWidth / 4;
    g.ClockCentreY = outerHeight / 2 - outerHeight / 20;
    g.ClockRadius = g.ClockCentreY - 100;
    return g;
}

ClockGeometry nominalGeometry() {
    return geometryForOuterSize(kNominalOuterWidth, kNominalOuterHeight);
}

int truncExact(double value) {
    const double nearest = std::round(value);
    // Anything else truncates toward zero, so -89.7 gives -89 and 89.7 gives 89.
    if (std::abs(value - nearest) < 1e-9) return static_cast<int>(nearest);
    return static_cast<int>(std::trunc(value));
}

QPoint pointAt(const ClockGeometry& g, double degrees, int distance) {
    const double radians = degrees * std::numbers::pi / 180.0;
    // Screen y grows downward, so cos is subtracted: 0 degrees points up and 90 degrees right. On
    // the nominal clock, 90 degrees at distance 100 gives (301, 290).
    return {g.ClockCentreX + truncExact(distance * std::sin(radians)),
            g.ClockCentreY - truncExact(distance * std::cos(radians))};
}

int tipDistance(Hand hand, int radius) {
    switch (hand) {
    case Hand::Hour:
        return radius - 90;
    case Hand::Minute:
        return radius - 60;
    case Hand::Second:
        return radius - 23;
    }
    // A value outside the three named hands gives 0.
    return 0;
}

int knobDistance(Hand hand, int radius) {
    switch (hand) {
    case Hand::Hour:
        return radius - 105;
    case Hand::Minute:
        return radius - 75;
    case Hand::Second:
        return radius - 45;
    }
    return 0;
}

int penWidth(Hand hand) {
    switch (hand) {
    case Hand::Hour:
        return 6;
    case Hand::Minute:
        return 3;
    case Hand::Second:
        return 1;
    }
    return 1;
}

int reducedHour(int hour) {
    // Only one 12 is taken off, so 0..23 maps to 0..11: 12 gives 0 and 23 gives 11.
    return hour > 11 ? hour - 12 : hour;
}

double handAngle(Hand hand, int value, bool hourCorrection, int handMinute) {
    // Minutes and seconds turn 6 degrees per unit, so 30 gives 180. For the hour, 15 with the
    // correction on and minute 30 gives 30 * 3 + 15 = 105.
    if (hand != Hand::Hour) return 6.0 * value;
    double angle = 30.0 * reducedHour(value);
    if (hourCorrection) angle += 0.5 * handMinute;
    return angle;
}

QSize markSize(int mark) {
    if (!isHourMark(mark)) return {9, 17};
    if (mark == 0 || mark == 55) return {45, 20};
    if (mark == 50) return {49, 24};
    return {37, 20};
}

QPoint markTopLeft(const ClockGeometry& g, int mark) {
    const double angle = 6.0 * mark;
    int distance, dx, dy;
    if (isHourMark(mark)) {
        // Numerals sit 10 pixels inside the circle and dots 18. A dot's offsets shift it by about
        // half its 9 x 17 size.
        distance = g.ClockRadius - 10;
        dx = kNumeralDx[mark / 5];
        dy = kNumeralDy[mark / 5];
    } else {
        distance = g.ClockRadius - 18;
        dx = mark < 30 ? 3 : 4;
        dy = (mark < 15 || mark > 45) ? 5 : 4;
    }
    const QPoint p = pointAt(g, angle, distance);
    return {p.x() - dx, p.y() - dy};
}

QRect dialRect(const ClockGeometry& g) {
    // The longest reach (the second hand's tip) is combined with the widest pen (the hour's). For
    // radius 190 that is 173, giving a 347-pixel square around the centre. The +1 counts the
    // centre pixel.
    const int reach = tipDistance(Hand::Second, g.ClockRadius) + penWidth(Hand::Hour);
    QRect r(g.ClockCentreX - reach, g.ClockCentreY - reach, 2 * reach + 1, 2 * reach + 1);
    // Each mark's rectangle is then united in, since the numerals stand out past the hands' reach.
    for (int i = 0; i < kMarkCount; ++i) r |= QRect(markTopLeft(g, i), markSize(i));
    return r;
}

QString numeralCaption(NumeralStyle style, int hourIndex) {
    static const std::array<const char16_t*, 12> roman{
        u"XII", u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX", u"X", u"XI"};
    // This normalises any integer to 0..11, so -1 gives 11 and 13 gives 1.
    const int i = ((hourIndex % 12) + 12) % 12;
    switch (style) {
    case NumeralStyle::Cijfers:
        return QString::number(i == 0 ? 12 : i);
    case NumeralStyle::Punten:
        return QStringLiteral("O");
    case NumeralStyle::Romeins:
        return QString::fromUtf16(roman[i]);
    }
    return {};
}

QString digitalClockText(const QTime& time, bool twelveHour) {
    int hour = time.hour();
    // The minutes and seconds are zero-padded to two digits and the hour is not, so 9:05 and 7
    // seconds reads 9:05:07.
    if (twelveHour && hour > 12) hour -= 12;
    return QStringLiteral("%1:%2:%3")
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

} // namespace kloklezen
