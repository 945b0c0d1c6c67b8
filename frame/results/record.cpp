/*
 * Small helpers for records: the median of seconds rounded to whole seconds, and the first day of
 * a school year.
 */
#include "record.h"

#include <algorithm>
#include <cmath>

namespace frame::results {

int medianSeconds(QList<double> seconds) {
    if (seconds.isEmpty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    const qsizetype n = seconds.size();
    const double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    // floor(x + 0.5) rounds halves up, so a median of 2.5 becomes 3.
    return int(std::floor(median + 0.5));
}

QDate schoolYearStart(QDate day) {
    // A day in March belongs to the school year that began the previous August.
    return QDate(day.month() >= 8 ? day.year() : day.year() - 1, 8, 1);
}

} // namespace frame::results
