/*
 * Computes the class table by grouping records by pupil and program in a map keyed on that pair,
 * which also sorts the table by pupil and then program. Each group is sorted by day and then
 * walked newest first to fill one Figures entry: the stuck verdict and the ladder position come
 * from any period, while the counts come only from the period that periodStart gives.
 */
#include "figures.h"

#include <QMap>
#include <algorithm>
#include <utility>

namespace frame::results {

namespace {

// Compares right/total with 60 % without dividing: 5 of 9 gives 500 < 540 and fails, while 6 of 10
// gives 600 against 600 and passes.
bool fails(const UnitRecord& u) {
    return u.right * 100 < 60 * u.total;
}

bool sameLevel(const UnitRecord& a, const UnitRecord& b) {
    if (a.rungs > 0 || b.rungs > 0) return a.rung == b.rung && a.rungs == b.rungs;
    return a.settings == b.settings;
}

} // namespace

QDate periodStart(Period period, QDate today) {
    switch (period) {
    case Period::Week:
        // dayOfWeek runs from 1 (Monday) to 7, so a Wednesday (3) steps back two days.
        return today.addDays(1 - today.dayOfWeek());
    case Period::Month:
        return QDate(today.year(), today.month(), 1);
    case Period::SchoolYear:
        break;
    }
    return schoolYearStart(today);
}

bool isStuck(const QList<UnitRecord>& units) {
    QList<const UnitRecord*> row; // the latest failing units at one level, newest first
    // Walks newest first and stops after three failing units, because no rule needs more.
    for (auto u = units.crbegin(); u != units.crend() && row.size() < 3; ++u) {
        if (u->total <= 0) continue;
        if (!fails(*u) || (!row.isEmpty() && !sameLevel(*row.front(), *u))) break;
        row << &*u;
    }
    // Two fails are enough only at rung 1 of a ladder; rungs > 0 keeps a non-adaptive unit, whose
    // rung is 0, out of this rule.
    const bool lowest = row.size() >= 2 && row[0]->rungs > 0 && row[0]->rung == 1;
    return row.size() >= 3 || lowest;
}

QList<Figures> classFigures(const QList<UnitRecord>& records, Period period, QDate today,
                            int recentUnits) {
    QMap<std::pair<QString, QString>, QList<UnitRecord>> byPupil;
    for (const UnitRecord& r : records) byPupil[{r.pupil, r.program}] << r;
    const QDate from = periodStart(period, today);
    QList<Figures> table;
    for (auto it = byPupil.begin(); it != byPupil.end(); ++it) {
        QList<UnitRecord>& units = it.value();
        // A stable sort keeps records of one day in their logged order, so the last of them counts
        // as the latest.
        std::stable_sort(units.begin(), units.end(),
                         [](const UnitRecord& a, const UnitRecord& b) { return a.day < b.day; });
        Figures f;
        f.pupil = it.key().first;
        f.program = it.key().second;
        f.lastActive = units.back().day;
        f.stuck = isStuck(units);
        QList<double> medians;
        int right = 0, total = 0, recent = 0;
        for (auto u = units.crbegin(); u != units.crend(); ++u) {
            // The ladder position is taken from the newest adaptive unit before the period filter,
            // so it may date from an earlier period.
            if (f.rungs == 0 && u->rungs > 0) f.rung = u->rung, f.rungs = u->rungs;
            if (u->day < from || u->day > today) continue;
            ++f.units;
            f.seconds += u->seconds;
            if (u->right > 0) medians << u->medianSeconds;
            // Only the newest recentUnits units that have answers count towards the percent.
            if (u->total > 0 && recent < recentUnits) {
                ++recent;
                right += u->right;
                total += u->total;
            }
        }
        // Rounds halves up in whole numbers: 7 of 8 gives (1400 + 8) / 16 = 88 for 87.5 %.
        if (total > 0) f.percentRight = (200 * right + total) / (2 * total);
        if (!medians.isEmpty()) f.medianSeconds = medianSeconds(medians);
        table << f;
    }
    return table;
}

} // namespace frame::results
