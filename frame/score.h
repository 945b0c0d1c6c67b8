#pragma once
// Score of a series of sheets, the result screen's figures and the countdown text. Pure logic.

#include <QDateTime>
#include <QString>
#include <optional>

namespace frame {

struct SeriesScore {
    int rowsPerSheet = 10;
    int PointsEarned = 0;
    int PointsBanked = 0;
    int PointsMax = 10;
    int counter = 1; // the series counter shown in Reeksteller

    explicit SeriesScore(int rows = 10) : rowsPerSheet(rows), PointsMax(rows) {}

    void NewSeries() {
        counter = 1;
        PointsEarned = 0;
        PointsMax = rowsPerSheet;
        PointsBanked = 0;
    }
    // The check of the current sheet found `correctCount` rows right; checking again replaces it.
    void checked(int correctCount) { PointsEarned = PointsBanked + correctCount; }
    // VOLGENDE OEFENING: the last check becomes final and the next sheet counts.
    void nextSheet() {
        PointsBanked = PointsEarned;
        ++counter;
        PointsMax = rowsPerSheet * counter;
    }
};

// Score of the programs that count single tasks: it starts at 0 OP 0, and each finished task adds
// one to the maximum and, when it was right, one point.
struct TaskScore {
    int PointsEarned = 0;
    int PointsMax = 0;
    void NewSeries() {
        PointsEarned = 0;
        PointsMax = 0;
    }
    void scored(bool right) {
        ++PointsMax;
        if (right) ++PointsEarned;
    }
};

// What the result screen shows: points, exercises made and the percentage.
// What a sheet or a task scored at its first check. --adaptive counts that, so that correcting
// the answers after the marks were shown cannot raise the level; the marks of a later check still
// show as always.
class FirstCheck {
public:
    void checked(int right) {
        if (!first_) first_ = right;
    }
    // The right answers to count: those of the first check, or `now` when there was none.
    int counted(int now) const { return first_.value_or(now); }
    void newWork() { first_.reset(); }

private:
    std::optional<int> first_;
};

struct ResultFigures {
    QString points;
    QString made;
    QString percentage;
};

// `unansweredAtEnd` rows at the end of the last sheet were never answered and are taken off the
// maximum (which the caller keeps lowered until the next series).
ResultFigures resultFigures(int pointsEarned, int pointsMaxAfterCut);

// The percentage text: earned / max * 100, 15 digits, cut (not rounded) to one decimal.
QString percentageText(int pointsEarned, int pointsMax);

// Time left as H:mm:ss, truncated to whole seconds (0:00:00 for anything below one second).
QString countdownText(qint64 msLeft);

// Time has run out when now is more than one millisecond past the end.
inline bool timeIsUp(const QDateTime& now, const QDateTime& end) {
    return now.msecsTo(end) < -1;
}

} // namespace frame
