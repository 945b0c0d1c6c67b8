#pragma once
// Practice at the pupil's own level (--adaptive), as plain values: a program's ladder of rungs
// (each a set of presets, easiest first), the rule that moves one rung after each scored unit, the
// rung nearest to the presets a teacher gave, and the small file that remembers the rung reached
// per program. Rungs are numbered from 1, as the window shows them ("niveau 4 van 8").

#include "options.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace frame {

// One rung: the presets that make it, as --set takes them.
using Rung = QList<Preset>;

// Answers in a unit of work unless a program says otherwise: five tasks.
inline constexpr int kTasksPerUnit = 5;

struct Ladder {
    QList<Rung> rungs;
    int unitSize = kTasksPerUnit; // answers per scored unit (a worksheet program: its rows)
    // Groups of controls beyond the program's settings groups that the rungs set, and that are
    // locked with them under --adaptive.
    QStringList groups;
    int size() const { return int(rungs.size()); }
    bool isEmpty() const { return rungs.isEmpty(); }
    // Rung n (1 .. size()).
    const Rung& rung(int n) const { return rungs[n - 1]; }
};

// A ladder from its lines, one rung a line: "NAME=VALUE NAME=VALUE ...".
Ladder ladderFromLines(const QStringList& lines, int unitSize = kTasksPerUnit);
// A rung as a line of that form.
QString rungText(const Rung& rung);
// The ladder as --list-settings prints it, in Dutch.
QString ladderText(const Ladder& ladder);

// What the rule does after a scored unit.
enum class Move { Down, Stay, Up };

// A scored unit of work: `right` of `total` answers.
struct Unit {
    int right = 0;
    int total = 0;
};

// The rule, after each unit. `atRung` holds the units done at the current rung, oldest first, the
// last one just scored; `climbing` is true from the start until the first unit that did not move
// up. While climbing, a unit with at least 90 % right moves up at once, so that a strong pupil
// soon reaches their level. Then: a unit with fewer than 30 % right moves down at once; otherwise
// the rung moves only once three units are done at it, judged over the last three together: at
// least 95 % right up, fewer than 55 % right down, else stay. One unit says little (a slip more or
// less swings it by 10 or 20 %), three say enough to keep a pupil where about three in four are
// right without moving the rung back and forth. Units without answers move nothing.
Move moveAfter(const QList<Unit>& atRung, bool climbing);
// Units judged together once the climb is over.
inline constexpr int kUnitsJudged = 3;

// The rung after a move, kept within 1 .. rungs.
int movedRung(int rung, Move move, int rungs);

// The rung whose values are nearest to the presets: for each preset of a setting the ladder sets,
// an equal value is 0 apart, two numbers as far as their difference relative to the larger,
// anything else 1; a box preset on that a rung does not name counts 1 there. The lowest of equally
// near rungs wins; presets that name none of the ladder's settings give rung 1.
int nearestRung(const Ladder& ladder, const QList<Preset>& presets);

// The climb of one window through its ladder: answers are counted into units of `unitSize`, and
// after each full unit the rule moves the rung. During a timed run nothing moves; the run's result
// moves the rung once the run is reset.
class Climb {
public:
    Climb(int rungs, int unitSize, int startRung);

    int rung() const { return rung_; }
    int rungs() const { return rungs_; }

    // A scored piece of work: `right` of `total` answers. Returns the new rung when it changed.
    std::optional<int> scored(int right, int total);
    void runStarted();
    // The run's result at time-out: points earned of exercises made.
    void runResult(int right, int total);
    // RESET: returns the new rung when the run's result changed it.
    std::optional<int> runReset();

private:
    std::optional<int> judge(Unit unit);

    int rungs_;
    int unitSize_;
    int rung_;
    int right_ = 0;
    int total_ = 0;
    QList<Unit> atRung_; // the units done at this rung
    bool climbing_ = true;
    bool inRun_ = false;
    std::optional<std::pair<int, int>> runResult_;
};

// The remembered rungs of the programs, by program name.
using RememberedRungs = QHash<QString, int>;

// Where the rungs are remembered: a file of the suite under the user's data folder.
QString rememberedRungsPath();

struct RememberedRead {
    RememberedRungs rungs;
    QString problem; // a Dutch line when the file was there but damaged or not ours
};

// Reads the file; a missing file is no problem, a damaged or foreign one is ignored whole.
RememberedRead readRememberedRungs(const QString& path, const QString& program);
// Replaces the file at once (a temporary file renamed over it). False when it could not.
bool writeRememberedRungs(const QString& path, const RememberedRungs& rungs);

// What --forget did, in Dutch: a line for standard output, or for standard error when it failed.
struct Forgotten {
    bool failed = false;
    QString text;
};

// --forget of a program: its own rung taken out of the file, the others kept; the file removed
// once no rung is left in it.
Forgotten forgetRememberedRung(const QString& path, const QString& program);
// --forget of the menu (`menu` names it in the lines): every program's rung, the file removed.
Forgotten forgetRememberedRungs(const QString& path, const QString& menu);

// The line of a remembered rung above the program's ladder (a file from an older ladder, or
// edited by hand): the program starts on its top rung.
QString rungAboveLadderText(const QString& program, int remembered, int top);

} // namespace frame
