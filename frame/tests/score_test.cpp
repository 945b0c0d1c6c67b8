/*
 * Checks the scoring helpers apart from any window. A series score replaces a sheet's points when
 * it is checked again and banks them on the next sheet. The result figures cut the percentage to
 * one decimal, with a comma and no rounding. The countdown text and the time-up test complete the
 * checks.
 */
#include "score.h"

#include <gtest/gtest.h>

using namespace frame;

TEST(SeriesScore, CheckingAgainReplacesAndNextSheetBanks) {
    SeriesScore s(10);
    s.checked(7);
    EXPECT_EQ(s.PointsEarned, 7);
    s.checked(8);
    EXPECT_EQ(s.PointsEarned, 8); // not 15
    s.nextSheet();
    EXPECT_EQ(s.counter, 2);
    EXPECT_EQ(s.PointsMax, 20);
    EXPECT_EQ(s.PointsEarned, 8);
    s.checked(10);
    // 8 banked from the first sheet plus 10 from this one; each sheet adds its 10 to the maximum.
    EXPECT_EQ(s.PointsEarned, 18);
    s.NewSeries();
    EXPECT_EQ(s.PointsEarned, 0);
    EXPECT_EQ(s.PointsBanked, 0);
    EXPECT_EQ(s.PointsMax, 10);
    EXPECT_EQ(s.counter, 1);
}

TEST(ResultFigures, PercentageIsCutToOneDecimal) {
    const std::tuple<int, int, const char*> cases[] = {
        {10, 13, "76,9"}, {2, 3, "66,6"}, {10, 10, "100"}, {1, 8, "12,5"}, {0, 5, "0"},
    };
    for (const auto& [earned, max, text] : cases)
        EXPECT_EQ(resultFigures(earned, max).percentage, QString::fromLatin1(text));
    // With nothing made, the zero maximum still gives 0 for every figure.
    const ResultFigures empty = resultFigures(0, 0);
    EXPECT_EQ(empty.points, QStringLiteral("0"));
    EXPECT_EQ(empty.made, QStringLiteral("0"));
    EXPECT_EQ(empty.percentage, QStringLiteral("0"));
    EXPECT_EQ(resultFigures(10, 13).made, QStringLiteral("13"));
}

TEST(Countdown, ShowsHoursMinutesSecondsTruncated) {
    // 4:58.999 shows as 0:04:58 because seconds are truncated; a negative time shows zero, and 999
    // minutes show as 16:39:00.
    EXPECT_EQ(countdownText(4 * 60 * 1000 + 58999), QStringLiteral("0:04:58"));
    EXPECT_EQ(countdownText(999), QStringLiteral("0:00:00"));
    EXPECT_EQ(countdownText(-5), QStringLiteral("0:00:00"));
    EXPECT_EQ(countdownText(999LL * 60 * 1000), QStringLiteral("16:39:00"));
    const QDateTime end(QDate(2026, 1, 2), QTime(0, 3));
    // One millisecond past the end does not yet count as up; two milliseconds do.
    EXPECT_FALSE(timeIsUp(end.addMSecs(1), end));
    EXPECT_TRUE(timeIsUp(end.addMSecs(2), end));
    EXPECT_FALSE(timeIsUp(QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59)), end));
}
