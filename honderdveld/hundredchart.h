#pragma once
// The hundred chart: a ten-by-ten board of the cells 1..100 in reading order, the task of each of
// the six modes, the sums of mode 5, and how a filled-in board is judged. Pure logic on plain
// values; the window turns a plan into cell colours and reads the cells back for a check.

#include "random.h"

#include <QString>
#include <array>

namespace honderdveld {

constexpr int kCells = 100;
constexpr int kModes = 6; // 0..5

// Row 0..9 from the top and column 1..10 from the left of cell k (1..100).
constexpr int rowOf(int k) {
    return (k - 1) / 10;
}
constexpr int columnOf(int k) {
    return (k - 1) % 10 + 1;
}

// A mode read from `Level` is one of these when the field holds a valid value.
constexpr bool isMode(int mode) {
    return mode >= 0 && mode < kModes;
}

enum class Operation { Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };

// The four operation boxes of mode 5, in the order Optellen, Aftrekken, Vermenigvuldigen, Delen.
using Operations = std::array<bool, 4>;

// One sum of mode 5: "a op b" and its answer, the number of a cell.
struct Sum {
    Operation operation = Operation::Add;
    int a = 1;
    int b = 1;
    int answer = 2;
    QString caption; // e.g. "37 + 45", "12 : 4"
};

// The rule a drawn pair must meet for an operation (a and b drawn from 1..100).
bool pairAccepted(Operation operation, int a, int b);

// The sum for an operation: a, then b, each drawn from 1..100, until the pair is accepted. The
// draws are bounded (kSumDraws pairs); should they all be refused, which needs a broken random
// source, the sum is built directly from admissible ranges instead (add: a in 1..99, b in
// 1..100-a; subtract: a in 2..100, b in 1..a-1; multiply: a in 2..50, b in 2..100/a; divide: b in
// 1..50, answer in 2..100/b, a = answer x b), which is again an admissible sum.
constexpr int kSumDraws = 10000;
Sum GenerateTask(Operation operation, frame::RandomSource& random);

// The operation of a new mode-5 sum: one of the four drawn uniformly until a checked one comes up.
// Bounded (kOperationDraws draws); after that, and when no box is checked at all, the first
// checked operation in the order add, subtract, multiply, divide (add when none is).
constexpr int kOperationDraws = 1000;
Operation DrawOperation(const Operations& checked, frame::RandomSource& random);

// What NewTask puts on the board for a mode.
struct TaskPlan {
    int mode = 0;
    bool columnLabels = false;
    bool rowLabels = false;
    std::array<bool, kCells + 1> open{}; // cells 1..100 opened (white, enabled); [0] unused
    int focusCell = 0;                   // mode 4: the opened cell gets the focus; else 0
    bool sumShown = false;               // mode 5: `Opgave` and `Functies` shown
    Sum sum;                             // mode 5 only
    int openCount() const;
};

// Modes 0..3: one cell drawn in each row, labels by mode. Mode 4: passes over the rows, each row
// opening a cell with a chance of 2 in 100, until one is opened; bounded (kMode4Passes passes),
// after which one cell is drawn from all hundred. Mode 5: a sum of a checked operation. Any other
// mode: nothing opened, nothing shown.
constexpr int kMode4Passes = 1000;
TaskPlan PlanTask(int mode, const Operations& checked, frame::RandomSource& random);

// The verdict on one typed cell: right when the text, blanks around it aside, is a whole number
// (optional sign, decimal digits) equal to the cell's number: "07", "+7" and " 7" are right for 7.
bool CellIsRight(const QString& text, int cell);

// What the check sees of a cell, and what it makes of it.
struct CellView {
    QString text;
    bool enabled = false;
    bool white = false;
};
using BoardView = std::array<CellView, kCells + 1>; // [0] unused

enum class Mark { None, Right, Wrong };
struct BoardVerdict {
    std::array<Mark, kCells + 1> marks{}; // the colour each checked cell gets; [0] unused
    bool right = false;                   // the task counts as right (one point)
};

// Modes 0..4: every enabled cell is checked with CellIsRight, and the task is right when none is
// wrong. Mode 5: every white cell is right exactly when it is the answer cell, and the task is
// right when a white cell exists and every white cell is the answer cell.
BoardVerdict CheckBoard(int mode, const BoardView& board, int expectedAnswer);

// Enter in a cell: the first white cell after `lastFocused` (0..100), or 0 when there is none.
int NextWhiteCell(const BoardView& board, int lastFocused);
// The first enabled cell, or 0.
int FirstEnabledCell(const BoardView& board);

} // namespace honderdveld
