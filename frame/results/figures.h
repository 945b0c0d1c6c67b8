#pragma once
// The teacher's overview in figures: per pupil and program, over a period, from the records of the
// results log (pure functions over a list of records).

#include "record.h"

namespace frame::results {

// The periods the overview filters by; each ends today.
enum class Period { Week, Month, SchoolYear };
// The first day of the period: this week's Monday, the first of this month, 1 August.
QDate periodStart(Period period, QDate today);

// Percent right is taken over at most this many of the latest units of the period.
inline constexpr int kRecentUnits = 10;

// One cell of the class table: one pupil in one program.
struct Figures {
    QString pupil;
    QString program;
    QDate lastActive;      // the day of the latest unit, of any period
    int units = 0;         // units in the period
    int seconds = 0;       // seconds spent in the period
    int percentRight = -1; // over the period's latest units (rounded, halves up); -1: none
    int rung = 0;          // the level of the latest adaptive unit, k of n; 0: never adaptive
    int rungs = 0;
    int medianSeconds = -1; // the median of the period's units' medians; -1: no right answer
    bool stuck = false;     // see isStuck(); judged on the latest units of any period
    bool operator==(const Figures&) const = default;
};

// Whether a pupil is stuck ("vastgelopen") in a program, from that pupil's units in it, oldest
// first. A unit fails when fewer than 60 % of its answers are right; units without answers are
// passed over. Stuck: the latest three units all fail at the same level (the same rung of the same
// ladder under --adaptive, otherwise the same settings), or the latest two both fail at rung 1 of
// a ladder, where there is nothing easier to go down to. A unit that does not fail, or one at
// another level, ends the row.
bool isStuck(const QList<UnitRecord>& units);

// The class table: one entry per pupil and program that has a record, sorted by pupil and then
// program. Units after `today` are not counted in the period.
QList<Figures> classFigures(const QList<UnitRecord>& records, Period period, QDate today,
                            int recentUnits = kRecentUnits);

} // namespace frame::results
