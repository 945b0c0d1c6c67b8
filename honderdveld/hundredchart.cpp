/*
 * Plans the task for each mode, builds the sums of mode 5 and judges a filled-in board. PlanTask
 * chooses what a mode opens; for mode 5 it calls DrawOperation and then GenerateTask, which tries
 * random pairs against pairAccepted and falls back to directSum, with makeSum filling in the
 * answer and caption. Every draw goes through the caller's RandomSource, so the order of calls
 * fixes which task a given seed yields. CheckBoard judges typed cells with CellIsRight, which
 * relies on frame::ParseInteger.
 */
#include "hundredchart.h"

#include "numbers.h"

#include <algorithm>

namespace honderdveld {

namespace {

// 1..n
int draw1(frame::RandomSource& random, int n) {
    return 1 + random.Random(n);
}

QString operatorText(Operation operation) {
    switch (operation) {
    case Operation::Add:
        return QStringLiteral(" + ");
    case Operation::Subtract:
        return QStringLiteral(" - ");
    case Operation::Multiply:
        return QStringLiteral(" x ");
    case Operation::Divide:
        return QStringLiteral(" : ");
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

int answerOf(Operation operation, int a, int b) {
    switch (operation) {
    case Operation::Add:
        return a + b;
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    case Operation::Divide:
        return a / b;
    }
    return 0;
}

Sum makeSum(Operation operation, int a, int b) {
    Sum s;
    s.operation = operation;
    s.a = a;
    s.b = b;
    s.answer = answerOf(operation, a, b);
    s.caption = QString::number(a) + operatorText(operation) + QString::number(b);
    return s;
}

// An admissible sum built from ranges in which every pair is accepted.
Sum directSum(Operation operation, frame::RandomSource& random) {
    switch (operation) {
    case Operation::Add: {
        // Capping a at 99 keeps the range 1..100-a non-empty; for example, a = 99 gives b = 1 and
        // the answer 100.
        const int a = draw1(random, 99);
        return makeSum(operation, a, draw1(random, 100 - a));
    }
    case Operation::Subtract: {
        // Here a runs from 2 to 100, so a-1 is at least 1 and every b stays below a, as
        // pairAccepted demands.
        const int a = 1 + draw1(random, 99);
        return makeSum(operation, a, draw1(random, a - 1));
    }
    case Operation::Multiply: {
        // With a from 2 to 50, 100/a - 1 is at least 1, so b runs from 2 to 100/a; for example, a
        // = 50 forces b = 2 and the product 100.
        const int a = 1 + draw1(random, 49);
        return makeSum(operation, a, 1 + draw1(random, 100 / a - 1));
    }
    case Operation::Divide: {
        const int b = draw1(random, 50);
        // The quotient starts at 2, so a is never equal to b; for example, b = 50 gives a quotient
        // of 2 and a = 100.
        const int quotient = 1 + draw1(random, 100 / b - 1);
        return makeSum(operation, quotient * b, b);
    }
    }
    return makeSum(Operation::Add, 1, 1);
}

} // namespace

bool pairAccepted(Operation operation, int a, int b) {
    switch (operation) {
    case Operation::Add:
        return a + b <= 100;
    case Operation::Subtract:
        return a > b;
    case Operation::Multiply:
        // Neither factor may be 1.
        return a * b <= 100 && a != 1 && b != 1;
    case Operation::Divide:
        // The b != 0 test comes first, so the modulo never divides by zero; a != b rules out the
        // answer 1.
        return b != 0 && a % b == 0 && a != b;
    }
    return false;
}

Sum GenerateTask(Operation operation, frame::RandomSource& random) {
    for (int tries = 0; tries < kSumDraws; ++tries) {
        const int a = draw1(random, 100);
        const int b = draw1(random, 100);
        if (pairAccepted(operation, a, b)) return makeSum(operation, a, b);
    }
    return directSum(operation, random);
}

Operation DrawOperation(const Operations& checked, frame::RandomSource& random) {
    for (int tries = 0; tries < kOperationDraws; ++tries) {
        const int drawn = random.Random(4);
        // The enumerators start at 1, so index 0 of `checked` (add) maps to Operation::Add.
        if (checked[drawn]) return static_cast<Operation>(drawn + 1);
    }
    for (int k = 0; k < 4; ++k)
        if (checked[k]) return static_cast<Operation>(k + 1);
    return Operation::Add;
}

int TaskPlan::openCount() const {
    int n = 0;
    for (int k = 1; k <= kCells; ++k) n += open[k];
    return n;
}

TaskPlan PlanTask(int mode, const Operations& checked, frame::RandomSource& random) {
    TaskPlan plan;
    plan.mode = mode;
    if (mode >= 0 && mode <= 3) {
        plan.columnLabels = mode == 0 || mode == 2;
        plan.rowLabels = mode == 0 || mode == 1;
        // Each row gets one cell from its own ten; for example, row 3 opens one of 31..40.
        for (int row = 0; row < 10; ++row) plan.open[10 * row + draw1(random, 10)] = true;
    } else if (mode == 4) {
        for (int pass = 0; pass < kMode4Passes && plan.focusCell == 0; ++pass) {
            for (int row = 0; row < 10 && plan.focusCell == 0; ++row)
                if (random.Random(100) < 2) plan.focusCell = 10 * row + draw1(random, 10);
        }
        if (plan.focusCell == 0) plan.focusCell = draw1(random, kCells);
        plan.open[plan.focusCell] = true;
    } else if (mode == 5) {
        plan.sumShown = true;
        plan.sum = GenerateTask(DrawOperation(checked, random), random);
    }
    return plan;
}

bool CellIsRight(const QString& text, int cell) {
    // The text is trimmed before parsing, so blanks around it never make a cell wrong.
    const auto value = frame::ParseInteger(text.trimmed());
    return value && *value == cell;
}

BoardVerdict CheckBoard(int mode, const BoardView& board, int expectedAnswer) {
    BoardVerdict verdict;
    if (mode == 5) {
        bool anyWhite = false, allRight = true;
        for (int k = 1; k <= kCells; ++k) {
            if (!board[k].white) continue;
            anyWhite = true;
            const bool right = k == expectedAnswer;
            verdict.marks[k] = right ? Mark::Right : Mark::Wrong;
            allRight = allRight && right;
        }
        // Without anyWhite, a board with no white cell would count as right.
        verdict.right = anyWhite && allRight;
        return verdict;
    }
    // Starting at true means a board with no enabled cell counts as right.
    verdict.right = true;
    for (int k = 1; k <= kCells; ++k) {
        if (!board[k].enabled) continue;
        const bool right = CellIsRight(board[k].text, k);
        verdict.marks[k] = right ? Mark::Right : Mark::Wrong;
        verdict.right = verdict.right && right;
    }
    return verdict;
}

int NextWhiteCell(const BoardView& board, int lastFocused) {
    // A negative lastFocused starts the search at cell 1.
    for (int k = std::max(lastFocused, 0) + 1; k <= kCells; ++k)
        if (board[k].white) return k;
    return 0;
}

int FirstEnabledCell(const BoardView& board) {
    for (int k = 1; k <= kCells; ++k)
        if (board[k].enabled) return k;
    return 0;
}

} // namespace honderdveld
