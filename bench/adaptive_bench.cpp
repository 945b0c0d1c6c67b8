// --adaptive under simulated pupils: does the rule bring every pupil, from rung 1, to where they
// score about three in four right (73 % to 82 %), how fast, and how steadily (at most two level
// changes per ten units)?
//
// A pupil's chance of a right answer falls with the rung along a logistic curve around the pupil's
// own level: 75 % right at the rung of that level, falling by the given slope per rung above it.
// The climb is the programs' own (frame::Climb) on an eight-rung ladder, in units of ten answers (a
// worksheet) and of five (five tasks).
//
//     build/bench/adaptive_bench [slope ...]      (default: 1.5, and 3 for a steep ladder)
#include "adaptive.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr int kRungs = 8;
constexpr int kUnits = 60;       // units a pupil works through
constexpr int kSettledFrom = 20; // the units after this one are the settled part
constexpr int kPupils = 500;     // simulated pupils per level

double chanceRight(double level, int rung, double slope) {
    // 75 % right at the pupil's level: 1 / (1 + exp(slope (rung - level) - ln 3)).
    return 1.0 / (1.0 + std::exp(slope * (rung - level) - std::log(3.0)));
}

struct Figures {
    double settledRung = 0;   // the rung most worked at in the settled part, averaged over pupils
    double shareThere = 0;    // the share of right answers at that rung
    double shareSettled = 0;  // the share of right answers over the whole settled part
    double unitsToSettle = 0; // units from rung 1 until that rung was first reached
    double changes = 0;       // level changes per ten settled units
};

Figures simulate(double level, int unitSize, double slope, std::mt19937& random) {
    Figures f;
    std::uniform_real_distribution<double> draw(0, 1);
    for (int pupil = 0; pupil < kPupils; ++pupil) {
        frame::Climb climb(kRungs, unitSize, 1);
        std::vector<int> rungOfUnit;
        std::map<int, std::pair<int, int>> answersAt; // settled part: rung -> right, total
        int settledRight = 0;
        int settledTotal = 0;
        int changes = 0;
        for (int unit = 0; unit < kUnits; ++unit) {
            const int rung = climb.rung();
            rungOfUnit.push_back(rung);
            int right = 0;
            for (int answer = 0; answer < unitSize; ++answer)
                right += draw(random) < chanceRight(level, rung, slope);
            climb.scored(right, unitSize);
            if (unit >= kSettledFrom) {
                answersAt[rung].first += right;
                answersAt[rung].second += unitSize;
                settledRight += right;
                settledTotal += unitSize;
                if (climb.rung() != rung) ++changes;
            }
        }
        int settled = 1;
        for (const auto& [rung, answers] : answersAt)
            if (answers.second > answersAt[settled].second) settled = rung;
        int reached = 0;
        while (rungOfUnit[reached] != settled) ++reached;
        const double share = double(settledRight) / settledTotal;
        f.settledRung += settled;
        f.shareThere += double(answersAt[settled].first) / answersAt[settled].second;
        f.shareSettled += share;
        f.unitsToSettle += reached;
        f.changes += 10.0 * changes / (kUnits - kSettledFrom);
    }
    f.settledRung /= kPupils;
    f.shareThere /= kPupils;
    f.shareSettled /= kPupils;
    f.unitsToSettle /= kPupils;
    f.changes /= kPupils;
    return f;
}

// The goal: settled between 73 % and 82 % right; on a ladder of small steps, also at most two
// level changes per ten units. On a steep ladder a pupil between two rungs scores about 93 % on
// the lower and 40 % on the upper, so staying under 82 % takes a fifth of the time up there: one
// visit of two units per ten, which chance in the units cannot keep to exactly. There the band
// is the goal, and the ladders are made of small steps instead.
constexpr double kSteepSlope = 2;
bool withinGoal(const Figures& f, double slope) {
    return f.shareSettled >= 0.73 && f.shareSettled <= 0.82 &&
           (slope > kSteepSlope || f.changes <= 2);
}

bool runSlope(double slope) {
    std::mt19937 random(20261217);
    std::printf("Ladder of %d rungs, %d pupils per level, %d units each (settled: after unit %d),\n"
                "chance right 75 %% at the pupil's level, logistic slope %.2f per rung.\n\n",
                kRungs, kPupils, kUnits, kSettledFrom, slope);
    bool reached = true;
    for (const int unitSize : {10, 5}) {
        std::printf("Unit of %d answers (%s)\n", unitSize,
                    unitSize == 10 ? "a worksheet of ten rows" : "five tasks");
        std::printf("  level  settled rung  right there  right settled  units to get there  "
                    "changes per 10 units\n");
        for (const double level : {1.0, 2.0, 2.5, 3.0, 4.0, 4.5, 5.0, 6.0, 6.5, 7.0, 8.0}) {
            const Figures f = simulate(level, unitSize, slope, random);
            const bool within = withinGoal(f, slope);
            std::printf("  %5.1f  %12.1f  %10.0f %%  %11.1f %%  %17.1f  %20.2f%s\n", level,
                        f.settledRung, 100 * f.shareThere, 100 * f.shareSettled, f.unitsToSettle,
                        f.changes, within ? "" : "  <- outside the goal");
            reached = reached && within;
        }
        std::printf("\n");
    }
    return reached;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<double> slopes;
    for (int i = 1; i < argc; ++i) slopes.push_back(std::atof(argv[i]));
    if (slopes.empty()) slopes = {1.5, 3.0};
    bool reached = true;
    for (const double slope : slopes) reached = runSlope(slope) && reached;
    std::printf("Goal (every level settles between 73 %% and 82 %% right; with at most two level "
                "changes per 10 units where a rung is a small step, slope up to %.0f): %s\n",
                kSteepSlope, reached ? "reached" : "NOT reached");
    return reached ? 0 : 1;
}
