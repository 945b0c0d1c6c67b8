#pragma once
// One scored unit of practice as the results log keeps it, and the school year that decides how
// long it is kept.

#include <QDate>
#include <QList>
#include <QString>

namespace frame::results {

// A task answered wrong, kept only when the teacher switched that on.
struct WrongTask {
    QString task;     // as the window showed it
    QString answer;   // what the pupil gave
    QString expected; // the right answer
    bool operator==(const WrongTask&) const = default;
};

// A unit: a sheet counted when the pupil goes on, five tasks, or a timed run's result. A day and
// counts, never a clock time or keystrokes.
struct UnitRecord {
    QDate day;
    QString program;
    QString pupil;    // empty when the desktop account is the pupil
    QString settings; // as --set takes them: "Term2=5 MaxQuotient=20"
    int rung = 0;     // 1 .. rungs under --adaptive, else 0
    int rungs = 0;    // the ladder's size under --adaptive, else 0
    int right = 0;
    int total = 0;
    int seconds = 0;       // spent on the unit
    int medianSeconds = 0; // per right answer (0 without one)
    bool timed = false;    // a timed run's result
    QList<WrongTask> wrong;
    bool operator==(const UnitRecord&) const = default;
};

// The median of the seconds per right answer, rounded to whole seconds (halves up); 0 for none.
int medianSeconds(QList<double> seconds);

// The first day of the school year `day` lies in: 1 August of that year, or of the year before
// for a day before August.
QDate schoolYearStart(QDate day);

} // namespace frame::results
