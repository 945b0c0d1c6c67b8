#pragma once
// The analog clock on plain values: where the centre lies, where each mark stands, at which angle
// and to which tip each hand points, what the hour marks read in each numeral style, and what the
// digital clock shows. QtCore only.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTime>

namespace kloklezen {

// The window is laid out for a client area of 801 x 620 in a tool-window frame of 6 pixels wide
// and 25 pixels high; the clock is placed from that nominal outer size on every platform, so that
// it does not move with the frame the desktop happens to draw.
inline constexpr int kClientWidth = 801;
inline constexpr int kClientHeight = 620;
inline constexpr int kNominalOuterWidth = kClientWidth + 6;
inline constexpr int kNominalOuterHeight = kClientHeight + 25;

struct ClockGeometry {
    int ClockCentreX = 0;
    int ClockCentreY = 0;
    int ClockRadius = 0;
};

// Centre and radius from an outer window size (integer division throughout).
ClockGeometry geometryForOuterSize(int outerWidth, int outerHeight);
// The geometry every Kloklezen window uses: centre (201, 290), radius 190.
ClockGeometry nominalGeometry();

// Truncation toward zero of a value that may carry rounding noise: a value within 1e-9 of a whole
// number counts as that number (180 * sin 30 deg is 89.99999999999999 in double and must give 90).
int truncExact(double value);

// The point at `degrees` clockwise from 12 o'clock and `distance` pixels from the centre.
QPoint pointAt(const ClockGeometry& g, double degrees, int distance);

enum class Hand { Hour = 1, Minute = 2, Second = 3 }; // numbered as SelectedHand

int tipDistance(Hand hand, int radius);  // R - 90, R - 60, R - 23
int knobDistance(Hand hand, int radius); // R - 105, R - 75, R - 45
int penWidth(Hand hand);                 // 6, 3, 1

// The drawn angle of a hand at `value`. The hour takes 0..23 (reduced to 0..11) and, with the
// correction on, moves on half a degree per minute of `handMinute`.
double handAngle(Hand hand, int value, bool hourCorrection = false, int handMinute = 0);
// The hour as the hour hand stores it: 0..11.
int reducedHour(int hour);

// The 60 marks: mark i stands at minute i; every fifth is an hour numeral, the rest are dots.
inline constexpr int kMarkCount = 60;
inline bool isHourMark(int mark) {
    return mark % 5 == 0;
}
QSize markSize(int mark);
// Top-left corner of mark i as laid out at start-up.
QPoint markTopLeft(const ClockGeometry& g, int mark);
// The rectangle the clock takes: every mark, and every hand at any angle with its pen.
QRect dialRect(const ClockGeometry& g);
// The dot marks' caption.
inline const QString kDotCaption = QStringLiteral("*");

// Numeral styles, in the order of the radio buttons Cijfers, Punten, Romeins.
enum class NumeralStyle { Cijfers, Punten, Romeins };
// The caption of the hour mark at `hourIndex` (0 = the mark at 12 o'clock, 1 = at one ...).
QString numeralCaption(NumeralStyle style, int hourIndex);

// The digital clock: H:mm:ss; on the 12-hour clock an hour above 12 loses 12 (so 12:30 stays 12
// and 00:30 shows 0).
QString digitalClockText(const QTime& time, bool twelveHour);

} // namespace kloklezen
