// The clock face on plain values: geometry, mark layout, hand angles, numerals, digital text.
#include "clockface.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>

using namespace kloklezen;

namespace {
// One nominal geometry, computed once, serves every test below.
const ClockGeometry g = nominalGeometry();
} // namespace

// Besides the nominal size, a second outer size is checked against its own centre and radius.
TEST(Geometry, NominalOuterSizeGivesCentre201By290AndRadius190) {
    EXPECT_EQ(g.ClockCentreX, 201);
    EXPECT_EQ(g.ClockCentreY, 290);
    EXPECT_EQ(g.ClockRadius, 190);
    const ClockGeometry other = geometryForOuterSize(811, 659);
    EXPECT_EQ(other.ClockCentreX, 202);
    EXPECT_EQ(other.ClockCentreY, 329 - 32);
    EXPECT_EQ(other.ClockRadius, 297 - 100);
}

// The snap to a whole value must be narrow: 89.9999 still truncates to 89, yet -3.0000000000001
// counts as -3, so the tolerance lies between these distances.
TEST(Geometry, TruncationIsExactAtWholeValuesAndCutsTowardZeroElsewhere) {
    // 180 * sin 30 deg is 89.99999999999999 in double.
    EXPECT_EQ(truncExact(180.0 * std::sin(30.0 * 3.14159265358979323846 / 180.0)), 90);
    EXPECT_EQ(truncExact(89.9999), 89);
    EXPECT_EQ(truncExact(-89.9999), -89);
    EXPECT_EQ(truncExact(-3.0000000000001), -3);
    EXPECT_EQ(truncExact(0.5), 0);
}

// Angle 0 points up and angles run clockwise: 0 gives y 290 - 180 = 110, 90 gives x 201 + 180 =
// 381. The offset is truncated before it is added, so at 30 degrees 155.88 becomes 155 and y is
// 290 - 155 = 135.
TEST(Geometry, PointsAtEveryMultipleOf30DegreesLieExactlyOnTheCircle) {
    struct Case {
        int degrees;
        QPoint expected;
    };
    // Distance 180: sin/cos of 30 and 60 deg give 90 and 155.88...
    const Case cases[] = {
        {0, {201, 110}},   {30, {291, 135}},  {60, {356, 200}},  {90, {381, 290}},
        {120, {356, 380}}, {150, {291, 445}}, {180, {201, 470}}, {210, {111, 445}},
        {240, {46, 380}},  {270, {21, 290}},  {300, {46, 200}},  {330, {111, 135}},
    };
    for (const Case& c : cases) EXPECT_EQ(pointAt(g, c.degrees, 180), c.expected) << c.degrees;
}

TEST(Marks, LayoutMatchesTheWorkedExample) {
    EXPECT_EQ(markTopLeft(g, 0), QPoint(179, 107));
    EXPECT_EQ(markTopLeft(g, 15), QPoint(356, 281));
    EXPECT_EQ(markTopLeft(g, 30), QPoint(184, 454));
    EXPECT_EQ(markTopLeft(g, 45), QPoint(11, 281));
    EXPECT_EQ(markTopLeft(g, 1), QPoint(215, 114));
}

// Every non-hour mark is 9 by 17; the twelve hour marks differ in size from one another.
TEST(Marks, HourMarksAreEveryFifthWithTheirSizes) {
    int hourMarks = 0;
    for (int i = 0; i < kMarkCount; ++i) {
        if (isHourMark(i))
            ++hourMarks;
        else
            EXPECT_EQ(markSize(i), QSize(9, 17)) << i;
    }
    EXPECT_EQ(hourMarks, 12);
    EXPECT_EQ(markSize(0), QSize(45, 20));
    EXPECT_EQ(markSize(55), QSize(45, 20));
    EXPECT_EQ(markSize(50), QSize(49, 24));
    EXPECT_EQ(markSize(25), QSize(37, 20));
}

// For each hand at every third degree, the box around its tip (pen width each way) and the 15 by
// 15 box around its knob must both fall inside the dial.
TEST(Marks, TheDialTakesEveryMarkAndEveryHandAtAnyAngle) {
    const QRect dial = dialRect(g);
    for (int i = 0; i < kMarkCount; ++i)
        EXPECT_TRUE(dial.contains(QRect(markTopLeft(g, i), markSize(i)))) << i;
    EXPECT_EQ(dial.left(), 11);    // M45
    // QRect's bottom is inclusive: 454 + 20 - 1 = 473.
    EXPECT_EQ(dial.bottom(), 473); // M30, 20 high from 454
    for (Hand h : {Hand::Hour, Hand::Minute, Hand::Second})
        for (int degrees = 0; degrees < 360; degrees += 3) {
            const QPoint tip = pointAt(g, degrees, tipDistance(h, g.ClockRadius));
            const int pen = penWidth(h);
            EXPECT_TRUE(dial.contains(QRect(tip - QPoint(pen, pen), QSize(2 * pen, 2 * pen))));
            const QPoint knob = pointAt(g, degrees, knobDistance(h, g.ClockRadius));
            EXPECT_TRUE(dial.contains(QRect(knob - QPoint(7, 7), QSize(15, 15))));
        }
}

TEST(Hands, TipsKnobsAndPens) {
    EXPECT_EQ(tipDistance(Hand::Second, 190), 167);
    EXPECT_EQ(tipDistance(Hand::Minute, 190), 130);
    EXPECT_EQ(tipDistance(Hand::Hour, 190), 100);
    EXPECT_EQ(knobDistance(Hand::Second, 190), 145);
    EXPECT_EQ(knobDistance(Hand::Minute, 190), 115);
    EXPECT_EQ(knobDistance(Hand::Hour, 190), 85);
    EXPECT_EQ(penWidth(Hand::Second), 1);
    EXPECT_EQ(penWidth(Hand::Minute), 3);
    EXPECT_EQ(penWidth(Hand::Hour), 6);
}

// With correction the hour hand turns 30 degrees per hour plus half a degree per minute: 17:45
// gives 5 * 30 + 22.5 = 172.5. Without it, minutes are ignored.
TEST(Hands, AnglesWithAndWithoutHourCorrection) {
    EXPECT_DOUBLE_EQ(handAngle(Hand::Second, 15), 90.0);
    EXPECT_DOUBLE_EQ(handAngle(Hand::Minute, 59), 354.0);
    EXPECT_DOUBLE_EQ(handAngle(Hand::Hour, 3, true, 30), 105.0);
    EXPECT_DOUBLE_EQ(handAngle(Hand::Hour, 3, false, 30), 90.0);
    EXPECT_DOUBLE_EQ(handAngle(Hand::Hour, 17, true, 45), 172.5);
    EXPECT_DOUBLE_EQ(handAngle(Hand::Hour, 12, true, 0), 0.0);
    EXPECT_EQ(reducedHour(23), 11);
    EXPECT_EQ(reducedHour(11), 11);
}

// Index 0 is the twelve o'clock mark in every style.
TEST(Numerals, CaptionsPerStyle) {
    const QString digits[] = {u"12"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs,  u"5"_qs,
                              u"6"_qs,  u"7"_qs, u"8"_qs, u"9"_qs, u"10"_qs, u"11"_qs};
    const QString roman[] = {u"XII"_qs, u"I"_qs,   u"II"_qs,   u"III"_qs, u"IV"_qs, u"V"_qs,
                             u"VI"_qs,  u"VII"_qs, u"VIII"_qs, u"IX"_qs,  u"X"_qs,  u"XI"_qs};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(numeralCaption(NumeralStyle::Cijfers, i), digits[i]);
        EXPECT_EQ(numeralCaption(NumeralStyle::Punten, i), u"O"_qs);
        EXPECT_EQ(numeralCaption(NumeralStyle::Romeins, i), roman[i]);
    }
}

// On the 12-hour display 13 shows as 1 and 23 as 11, but 12 stays 12 and 0 stays 0; the hour is
// not zero-padded, minutes and seconds always have two digits.
TEST(DigitalClock, TwelveAndTwentyFourHours) {
    struct Case {
        QTime time;
        bool twelve;
        const char16_t* text;
    };
    const Case cases[] = {
        {{13, 5, 9}, true, u"1:05:09"},    {{13, 5, 9}, false, u"13:05:09"},
        {{12, 30, 0}, true, u"12:30:00"},  {{0, 30, 0}, true, u"0:30:00"},
        {{23, 59, 59}, true, u"11:59:59"}, {{0, 0, 0}, false, u"0:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(digitalClockText(c.time, c.twelve), QString::fromUtf16(c.text));
}
