// The overview's figures over a small class whose every figure is worked out by hand below.
#include "figures.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using frame::results::Figures;
using frame::results::Period;
using frame::results::UnitRecord;

namespace {

// Builds a unit field by field; `timed` stays false and `wrong` stays empty.
UnitRecord unit(const QString& pupil, const QString& program, QDate day, int rung, int rungs,
                int right, int total, int seconds = 0, int median = 0,
                const QString& settings = {}) {
    UnitRecord u;
    u.day = day;
    u.program = program;
    u.pupil = pupil;
    u.settings = settings;
    u.rung = rung;
    u.rungs = rungs;
    u.right = right;
    u.total = total;
    u.seconds = seconds;
    u.medianSeconds = median;
    return u;
}

TEST(SchoolYear, StartsOnTheFirstOfAugust) {
    // Cases on both sides of the boundary: 31 July belongs to the year begun the August before, 1
    // August starts its own year, and 31 December and 1 January fall in the same year.
    const std::pair<QDate, QDate> cases[] = {
        {QDate(2026, 7, 31), QDate(2025, 8, 1)},
        {QDate(2026, 8, 1), QDate(2026, 8, 1)},
        {QDate(2026, 12, 31), QDate(2026, 8, 1)},
        {QDate(2027, 1, 1), QDate(2026, 8, 1)},
    };
    for (const auto& [day, start] : cases)
        EXPECT_EQ(frame::results::schoolYearStart(day), start) << qPrintable(day.toString());
}

TEST(Figures, PeriodsEndToday) {
    const QDate thursday(2026, 12, 17);
    EXPECT_EQ(frame::results::periodStart(Period::Week, thursday), QDate(2026, 12, 14));
    // A week runs from Monday: Monday 14 December maps to itself, and Sunday 20 December maps back
    // to the same Monday.
    EXPECT_EQ(frame::results::periodStart(Period::Week, QDate(2026, 12, 14)), QDate(2026, 12, 14));
    EXPECT_EQ(frame::results::periodStart(Period::Week, QDate(2026, 12, 20)), QDate(2026, 12, 14));
    EXPECT_EQ(frame::results::periodStart(Period::Month, thursday), QDate(2026, 12, 1));
    EXPECT_EQ(frame::results::periodStart(Period::SchoolYear, thursday), QDate(2026, 8, 1));
}

TEST(Figures, MedianOfSecondsPerRightAnswer) {
    EXPECT_EQ(frame::results::medianSeconds({}), 0);
    // An odd count takes the middle value (2, 4, 7 gives 4); an even count averages the middle
    // two, so 2 and 3 give 2.5, rounded up to 3, and 1.2 and 1.4 give 1.3, rounded to 1.
    EXPECT_EQ(frame::results::medianSeconds({7.0, 2.0, 4.0}), 4);
    EXPECT_EQ(frame::results::medianSeconds({2.0, 3.0}), 3); // 2.5, halves up
    EXPECT_EQ(frame::results::medianSeconds({1.2, 9.0, 1.4, 1.0}), 1);
}

TEST(Figures, StuckAfterThreeFailuresAtOneLevelOrTwoAtTheLowestRung) {
    struct Case {
        const char* what;
        QList<UnitRecord> units; // oldest first
        bool stuck;
    };
    const QDate d(2026, 12, 1);
    // `at` makes an adaptive unit on a ladder of 8 rungs; `set` makes a unit of 5 tasks without a
    // ladder, told apart only by its settings.
    const auto at = [&](int rung, int right, int total) {
        return unit(u"A"_s, u"Delen"_s, d, rung, 8, right, total);
    };
    const auto set = [&](const QString& settings, int right) {
        return unit(u"A"_s, u"Delen"_s, d, 0, 0, right, 5, 0, 0, settings);
    };
    // As these cases show, the latest units decide: three below 60 % at one rung, or at one set of
    // settings, or two below it at rung 1; a unit with no answers neither counts nor breaks the
    // run.
    const Case cases[] = {
        {"three below 60 % at rung 4", {at(4, 5, 10), at(4, 4, 10), at(4, 5, 10)}, true},
        {"60 % is not below", {at(4, 3, 5), at(4, 3, 5), at(4, 3, 5)}, false},
        {"a good unit before the three",
         {at(4, 9, 10), at(4, 2, 5), at(4, 2, 5), at(4, 2, 5)},
         true},
        {"the latest unit went well", {at(4, 2, 5), at(4, 2, 5), at(4, 2, 5), at(4, 4, 5)}, false},
        {"one of the three at another rung", {at(4, 2, 5), at(3, 2, 5), at(3, 2, 5)}, false},
        {"a unit without answers passed over",
         {at(4, 1, 5), at(4, 0, 0), at(4, 1, 5), at(4, 1, 5)},
         true},
        {"two failures at rung 1", {at(1, 1, 5), at(1, 2, 5)}, true},
        {"one failure at rung 1", {at(1, 5, 5), at(1, 2, 5)}, false},
        {"two failures at rung 2", {at(2, 1, 5), at(2, 2, 5)}, false},
        {"three failures at the same settings",
         {set(u"Term2=5"_s, 1), set(u"Term2=5"_s, 2), set(u"Term2=5"_s, 0)},
         true},
        {"three failures at two settings",
         {set(u"Term2=5"_s, 1), set(u"Term2=9"_s, 2), set(u"Term2=9"_s, 0)},
         false},
        {"nothing done", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(frame::results::isStuck(c.units), c.stuck) << c.what;
}

// Thursday 17 December 2026: the week from Monday 14, the month from 1 December, the school year
// from 1 August.
TEST(Figures, ClassTableOfAHandWorkedClass) {
    const QDate today(2026, 12, 17);
    // The records are in no order of day or pupil; the table comes out sorted by pupil, then
    // program, and each pair's rung, rungs and last day come from its latest unit even when it
    // lies outside the period.
    const QList<UnitRecord> records{
        unit(u"Anna"_s, u"Delen"_s, {2026, 11, 20}, 3, 8, 10, 10, 300, 20),
        unit(u"Anna"_s, u"Delen"_s, {2026, 12, 2}, 4, 8, 8, 10, 400, 30),
        unit(u"Bram"_s, u"Splitsen"_s, {2026, 9, 1}, 0, 0, 2, 5, 100, 10, u"A=1"_s),
        unit(u"Anna"_s, u"Delen"_s, {2026, 12, 15}, 4, 8, 5, 10, 500, 40),
        unit(u"Bram"_s, u"Splitsen"_s, {2026, 9, 2}, 0, 0, 2, 5, 100, 12, u"A=1"_s),
        unit(u"Bram"_s, u"Splitsen"_s, {2026, 9, 3}, 0, 0, 1, 5, 100, 14, u"A=2"_s),
        unit(u"Bram"_s, u"Splitsen"_s, {2026, 9, 4}, 0, 0, 2, 5, 100, 16, u"A=2"_s),
        unit(u"Anna"_s, u"Delen"_s, {2026, 12, 16}, 4, 8, 4, 10, 600, 50),
        unit(u"Anna"_s, u"Delen"_s, {2026, 12, 17}, 4, 8, 5, 10, 700, 60),
        unit(u"Cees"_s, u"Kloklezen"_s, {2026, 12, 16}, 1, 6, 2, 5, 90, 9),
        unit(u"Cees"_s, u"Kloklezen"_s, {2026, 12, 17}, 1, 6, 0, 5, 80, 0),
        unit(u"Anna"_s, u"Kloklezen"_s, {2025, 12, 1}, 2, 6, 5, 5, 60, 8),
    };
    // The last active day of each row, kept whatever the period: Anna's Delen, Bram's Splitsen,
    // Cees's Kloklezen and Anna's Kloklezen of the year before.
    const QDate a(2026, 12, 17), b(2026, 9, 4), c(2026, 12, 17), d(2025, 12, 1);
    struct Case {
        Period period;
        int recent;
        QList<Figures> table;
    };
    // For Cees the figure is 2 of 10 right, 20 %, over 90 + 80 = 170 seconds; his second unit had
    // no right answer, so its median of 0 adds nothing and the median stays 9.
    const Case cases[] = {
        // Anna's week: 5+4+5 of 30 is 46,7 %; medians 40, 50, 60. Three below 60 % at rung 4.
        // Bram did nothing this week; his last two failures are at other settings than the two
        // before. Cees failed twice at rung 1.
        {Period::Week,
         10,
         {{u"Anna"_s, u"Delen"_s, a, 3, 1800, 47, 4, 8, 50, true},
          {u"Anna"_s, u"Kloklezen"_s, d, 0, 0, -1, 2, 6, -1, false},
          {u"Bram"_s, u"Splitsen"_s, b, 0, 0, -1, 0, 0, -1, false},
          {u"Cees"_s, u"Kloklezen"_s, c, 2, 170, 20, 1, 6, 9, true}}},
        // December: 8+5+4+5 of 40 is 55 %; medians 30, 40, 50, 60 give 45.
        {Period::Month,
         10,
         {{u"Anna"_s, u"Delen"_s, a, 4, 2200, 55, 4, 8, 45, true},
          {u"Anna"_s, u"Kloklezen"_s, d, 0, 0, -1, 2, 6, -1, false},
          {u"Bram"_s, u"Splitsen"_s, b, 0, 0, -1, 0, 0, -1, false},
          {u"Cees"_s, u"Kloklezen"_s, c, 2, 170, 20, 1, 6, 9, true}}},
        // The school year: 32 of 50 is 64 %; Bram 7 of 20 is 35 %, medians 10, 12, 14, 16 give 13.
        // Anna's Kloklezen of last year lies before it.
        {Period::SchoolYear,
         10,
         {{u"Anna"_s, u"Delen"_s, a, 5, 2500, 64, 4, 8, 40, true},
          {u"Anna"_s, u"Kloklezen"_s, d, 0, 0, -1, 2, 6, -1, false},
          {u"Bram"_s, u"Splitsen"_s, b, 4, 400, 35, 0, 0, 13, false},
          {u"Cees"_s, u"Kloklezen"_s, c, 2, 170, 20, 1, 6, 9, true}}},
        // Percent right over the latest two units only: Anna 5+4 of 20, Bram 1+2 of 10.
        {Period::SchoolYear,
         2,
         {{u"Anna"_s, u"Delen"_s, a, 5, 2500, 45, 4, 8, 40, true},
          {u"Anna"_s, u"Kloklezen"_s, d, 0, 0, -1, 2, 6, -1, false},
          {u"Bram"_s, u"Splitsen"_s, b, 4, 400, 30, 0, 0, 13, false},
          {u"Cees"_s, u"Kloklezen"_s, c, 2, 170, 20, 1, 6, 9, true}}},
    };
    for (const Case& c : cases) {
        const QList<Figures> table =
            frame::results::classFigures(records, c.period, today, c.recent);
        // ASSERT rather than EXPECT, so that a table of the wrong length stops before the loop
        // indexes past either list.
        ASSERT_EQ(table.size(), c.table.size());
        for (qsizetype i = 0; i < table.size(); ++i) {
            const Figures &got = table[i], &want = c.table[i];
            // The message spells out every figure, so a failing row shows which one differs.
            EXPECT_EQ(got, want) << "period " << int(c.period) << ", " << qPrintable(want.pupil)
                                 << " " << qPrintable(want.program) << ": " << got.units
                                 << " units " << got.seconds << " s " << got.percentRight
                                 << " % level " << got.rung << "/" << got.rungs << " median "
                                 << got.medianSeconds << (got.stuck ? " stuck" : "");
        }
    }
}

} // namespace
