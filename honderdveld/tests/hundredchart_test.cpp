// The hundred chart's tasks per mode, the sums of mode 5, the cell verdict, the board check and
// the walk of Enter over the white cells; every bounded loop's fallback with a constant source.
#include "hundredchart.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <set>

using namespace honderdveld;

namespace {

// Answers every draw with the same value (clamped to the range asked for).
class ConstantRandom : public frame::RandomSource {
public:
    explicit ConstantRandom(int value) : value_(value) {}
    // Counts every call in draws so a test can pin how many tries a loop made; n ≤ 0 answers 0,
    // and the value is capped at n − 1, so ConstantRandom(99) asked for 10 gives 9 and asked for 2
    // gives 1.
    int Random(int n) override {
        ++draws;
        return n <= 0 ? 0 : std::min(value_, n - 1);
    }
    void Reseed() override {}
    long draws = 0;

private:
    int value_;
};

// The four flags follow the Operation values 1 to 4, less one: add, subtract, multiply, divide, as
// only() and the sign table below index them.
const Operations kOnlyAdd{true, false, false, false};
const Operations kAll{true, true, true, true};

// Operation values start at 1, hence the minus one: only(Operation::Divide) sets the fourth flag
// alone, giving {false, false, false, true}.
Operations only(Operation op) {
    Operations ops{};
    ops[static_cast<int>(op) - 1] = true;
    return ops;
}

// The row of every opened cell, and that cell count per row.
std::array<int, 10> openPerRow(const TaskPlan& plan) {
    // Rows count from 0 and cells from 1 to kCells, so an opened cell 57 adds one to perRow[5].
    std::array<int, 10> perRow{};
    for (int k = 1; k <= kCells; ++k)
        if (plan.open[k]) ++perRow[rowOf(k)];
    return perRow;
}

// Checks a sum as the generator must give it: a pair pairAccepted takes, an answer that is a cell
// of the board, and a caption of a, the sign and b with single spaces; signs is indexed by the
// Operation value, so slot 0 is unused.
void expectAdmissible(const Sum& s) {
    EXPECT_TRUE(pairAccepted(s.operation, s.a, s.b)) << s.caption.toStdString();
    EXPECT_GE(s.answer, 1) << s.caption.toStdString();
    EXPECT_LE(s.answer, kCells) << s.caption.toStdString();
    static const char* signs[] = {"", "+", "-", "x", ":"};
    EXPECT_EQ(s.caption.toStdString(), std::to_string(s.a) + " " +
                                           signs[static_cast<int>(s.operation)] + " " +
                                           std::to_string(s.b));
}

// Cells run from 1 to 100 row by row, rows from 0 and columns from 1 to 10: 10 ends row 0 in
// column 10, and 57 is row 5, column 7.
TEST(HundredChart, CellPlaceAndNumber) {
    EXPECT_EQ(rowOf(1), 0);
    EXPECT_EQ(columnOf(1), 1);
    EXPECT_EQ(rowOf(10), 0);
    EXPECT_EQ(columnOf(10), 10);
    EXPECT_EQ(rowOf(57), 5);
    EXPECT_EQ(columnOf(57), 7);
    EXPECT_EQ(rowOf(100), 9);
    EXPECT_EQ(columnOf(100), 10);
}

// Each of modes 0 to 3 has its own pair of label flags, taken from labels by mode; over 300 tasks
// per mode every one of the 100 cells must be opened at least once, so no cell is left out of the
// draw.
TEST(PlanTask, ModesZeroToThreeOpenOneCellInEveryRowWithTheirLabels) {
    struct Labels {
        bool columns, rows;
    };
    const Labels labels[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (int mode = 0; mode <= 3; ++mode) {
        std::set<int> opened;
        // Seeded with the mode so that each mode's run is repeatable.
        frame::FixedSeedRandom random(mode);
        for (int task = 0; task < 300; ++task) {
            const TaskPlan plan = PlanTask(mode, kOnlyAdd, random);
            EXPECT_EQ(plan.columnLabels, labels[mode].columns) << mode;
            EXPECT_EQ(plan.rowLabels, labels[mode].rows) << mode;
            EXPECT_EQ(plan.openCount(), 10);
            for (int n : openPerRow(plan)) EXPECT_EQ(n, 1);
            EXPECT_FALSE(plan.sumShown);
            EXPECT_EQ(plan.focusCell, 0);
            for (int k = 1; k <= kCells; ++k)
                if (plan.open[k]) opened.insert(k);
        }
        EXPECT_EQ(opened.size(), 100u) << "every cell can be opened in mode " << mode;
    }
}

// Mode 4 opens a single cell and focusCell names it; 3000 tasks must between them reach all 100
// cells.
TEST(PlanTask, ModeFourOpensOneCellAnywhereAndFocusesIt) {
    std::set<int> opened;
    frame::FixedSeedRandom random(4);
    for (int task = 0; task < 3000; ++task) {
        const TaskPlan plan = PlanTask(4, kOnlyAdd, random);
        ASSERT_EQ(plan.openCount(), 1);
        ASSERT_GE(plan.focusCell, 1);
        EXPECT_TRUE(plan.open[plan.focusCell]);
        EXPECT_FALSE(plan.columnLabels || plan.rowLabels || plan.sumShown);
        opened.insert(plan.focusCell);
    }
    EXPECT_EQ(opened.size(), 100u);
}

TEST(PlanTask, ModeFiveOpensNothingAndShowsASumOfACheckedOperation) {
    frame::FixedSeedRandom random(5);
    std::set<Operation> seen;
    for (int task = 0; task < 400; ++task) {
        // Only subtract and divide are checked, so every sum must be one of those two, and both
        // must appear within the 400 tasks.
        const TaskPlan plan = PlanTask(5, {false, true, false, true}, random);
        EXPECT_EQ(plan.openCount(), 0);
        EXPECT_TRUE(plan.sumShown);
        EXPECT_FALSE(plan.columnLabels || plan.rowLabels);
        EXPECT_TRUE(plan.sum.operation == Operation::Subtract ||
                    plan.sum.operation == Operation::Divide);
        expectAdmissible(plan.sum);
        seen.insert(plan.sum.operation);
    }
    EXPECT_EQ(seen.size(), 2u);
}

// Modes -1, 6 and 9 lie outside 0 to 5: no cell opens and neither labels nor a sum are shown, even
// with every operation checked.
TEST(PlanTask, AModeOutsideZeroToFiveOpensAndShowsNothing) {
    frame::FixedSeedRandom random(6);
    for (int mode : {-1, 6, 9}) {
        const TaskPlan plan = PlanTask(mode, kAll, random);
        EXPECT_EQ(plan.openCount(), 0);
        EXPECT_FALSE(plan.columnLabels || plan.rowLabels || plan.sumShown);
    }
}

// Per operation: every sum accepted, its answer within the range the operation can give, and the
// bounds of that range reached.
TEST(GenerateTask, EverySumLiesOnTheBoardWithinItsOperationsRange) {
    struct Case {
        Operation op;
        int lowest, highest;
    };
    // Add runs from 1 + 1 = 2 up to 100; subtract, with a > b, from 1 up to 99; multiply, with
    // both factors at least 2, from 2 x 2 = 4 up to 100; divide, with its quotient at least 2,
    // from 2 up to 100, and divisor 1 must turn up as well.
    const Case cases[] = {{Operation::Add, 2, 100},
                          {Operation::Subtract, 1, 99},
                          {Operation::Multiply, 4, 100},
                          {Operation::Divide, 2, 100}};
    for (const Case& c : cases) {
        frame::FixedSeedRandom random(static_cast<int>(c.op));
        // Both start outside every possible answer, so the first sum sets both bounds.
        int lowest = 1000, highest = 0;
        bool divisorOne = false;
        // With this seed, 20000 sums per operation must reach both ends of its range.
        for (int task = 0; task < 20000; ++task) {
            const Sum s = GenerateTask(c.op, random);
            ASSERT_EQ(s.operation, c.op);
            expectAdmissible(s);
            lowest = std::min(lowest, s.answer);
            highest = std::max(highest, s.answer);
            if (c.op == Operation::Subtract) {
                EXPECT_GT(s.a, s.b);
            }
            if (c.op == Operation::Multiply) {
                EXPECT_TRUE(s.a >= 2 && s.b >= 2);
            }
            if (c.op == Operation::Divide) {
                EXPECT_EQ(s.a % s.b, 0);
                EXPECT_GE(s.answer, 2);
                divisorOne = divisorOne || s.b == 1;
            }
        }
        EXPECT_EQ(lowest, c.lowest) << static_cast<int>(c.op);
        EXPECT_EQ(highest, c.highest) << static_cast<int>(c.op);
        if (c.op == Operation::Divide) {
            EXPECT_TRUE(divisorOne);
        }
    }
}

TEST(GenerateTask, CaptionsAreWrittenWithoutLeadingZeros) {
    // 60 + 41 = 101 lies off the board, 5 - 5 gives 0, a factor of 1 and 11 x 10 = 110 are
    // refused, and a division must come out whole with a quotient other than 1: 12 : 1 is
    // accepted, 12 : 12 and 12 : 5 are not.
    EXPECT_TRUE(pairAccepted(Operation::Add, 37, 45));
    EXPECT_FALSE(pairAccepted(Operation::Add, 60, 41));
    EXPECT_FALSE(pairAccepted(Operation::Subtract, 5, 5));
    EXPECT_FALSE(pairAccepted(Operation::Multiply, 1, 7));
    EXPECT_FALSE(pairAccepted(Operation::Multiply, 11, 10));
    EXPECT_TRUE(pairAccepted(Operation::Divide, 12, 1));
    EXPECT_FALSE(pairAccepted(Operation::Divide, 12, 12));
    EXPECT_FALSE(pairAccepted(Operation::Divide, 12, 5));
    ConstantRandom zero(0); // draws a = b = 1
    EXPECT_EQ(GenerateTask(Operation::Add, zero).caption, QStringLiteral("1 + 1"));
}

// A source that never gives an accepted pair (or operation, or mode-4 cell) still ends each loop
// with the documented admissible task.
TEST(Fallbacks, ASumNeverAcceptedIsBuiltDirectly) {
    struct Case {
        int constant;
        Operation op;
        const char* caption;
    };
    // Each constant makes every try fail for its operation, so the sum is the one built directly,
    // fixed per operation and constant, e.g. 99 gives 99 + 1 and 0 gives 2 - 1; add with 0 is left
    // out, since 1 + 1 is accepted at once.
    const Case cases[] = {
        {99, Operation::Add, "99 + 1"},      {99, Operation::Subtract, "100 - 99"},
        {99, Operation::Multiply, "50 x 2"}, {99, Operation::Divide, "100 : 50"},
        {0, Operation::Subtract, "2 - 1"},   {0, Operation::Multiply, "2 x 2"},
        {0, Operation::Divide, "2 : 1"},
    };
    for (const Case& c : cases) {
        ConstantRandom random(c.constant);
        const Sum s = GenerateTask(c.op, random);
        EXPECT_EQ(s.caption.toStdString(), c.caption);
        expectAdmissible(s);
        // Every case makes exactly 2 × kSumDraws + 2 draws, which shows the loop ran to its limit
        // before the built sum was used.
        EXPECT_EQ(random.draws, 2L * kSumDraws + 2);
    }
}

TEST(Fallbacks, AnOperationNeverDrawnFallsBackToTheFirstCheckedOne) {
    ConstantRandom addOnly(0); // always draws "add"
    EXPECT_EQ(DrawOperation(only(Operation::Divide), addOnly), Operation::Divide);
    // After exactly kOperationDraws refused draws DrawOperation returns the first checked flag:
    // Divide alone gives Divide, multiply and divide give Multiply, and with none checked it falls
    // back to Add.
    EXPECT_EQ(addOnly.draws, kOperationDraws);
    EXPECT_EQ(DrawOperation({false, false, true, true}, addOnly), Operation::Multiply);
    EXPECT_EQ(DrawOperation({false, false, false, false}, addOnly), Operation::Add);
    // Constant 3 always draws divide: it is taken when all four are checked, and with only add
    // checked the fallback gives Add.
    ConstantRandom divideOnly(3);
    EXPECT_EQ(DrawOperation(kAll, divideOnly), Operation::Divide);
    EXPECT_EQ(DrawOperation(kOnlyAdd, divideOnly), Operation::Add);
    // The whole of mode 5 on such a source: a sum of the one checked operation.
    ConstantRandom never(99);
    // With 99 both the operation draw (divide, not checked) and every pair try fail, and mode 5
    // still ends with an admissible subtraction.
    const TaskPlan plan = PlanTask(5, only(Operation::Subtract), never);
    EXPECT_EQ(plan.sum.operation, Operation::Subtract);
    expectAdmissible(plan.sum);
}

TEST(Fallbacks, ModeFourWithoutALuckyDrawOpensOneCellOfTheHundred) {
    ConstantRandom never(99); // never 0 or 1: no row ever chooses
    const TaskPlan plan = PlanTask(4, kOnlyAdd, never);
    EXPECT_EQ(plan.openCount(), 1);
    EXPECT_EQ(plan.focusCell, 100);
    EXPECT_TRUE(plan.open[100]);
    // Ten rows are tried on each of kMode4Passes passes, with one further draw; the fallback then
    // opens and focuses cell 100.
    EXPECT_EQ(never.draws, 10L * kMode4Passes + 1);
    ConstantRandom always(0); // the first row chooses at once, its first cell
    EXPECT_EQ(PlanTask(4, kOnlyAdd, always).focusCell, 1);
}

TEST(CellIsRight, AWholeNumberEqualToTheCellIsRight) {
    struct Case {
        const char* text;
        int cell;
        bool right;
    };
    // Surrounding spaces, leading zeros and a plus sign are accepted; a minus, inner spaces, a
    // decimal comma or point, hex, letters, an empty text and numbers beyond int range such as
    // 2147483648 are not.
    const Case cases[] = {
        {"7", 7, true},      {"07", 7, true},           {"+7", 7, true},
        {" 7", 7, true},     {"7 ", 7, true},           {"100", 100, true},
        {"0100", 100, true}, {"8", 7, false},           {"-7", 7, false},
        {"", 7, false},      {" ", 7, false},           {"abc", 7, false},
        {"7a", 7, false},    {"7,0", 7, false},         {"7.0", 7, false},
        {"0x7", 7, false},   {"+", 7, false},           {"--7", 7, false},
        {"1 0", 10, false},  {"99999999999", 7, false}, {"2147483648", 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellIsRight(QString::fromUtf8(c.text), c.cell), c.right)
            << '"' << c.text << "\" for " << c.cell;
    // Digits of other scripts are not the digits a pupil types here.
    EXPECT_FALSE(CellIsRight(QStringLiteral("\u0667"), 7));
    EXPECT_FALSE(CellIsRight(QStringLiteral("\uff17"), 7));
}

// A board of modes 0..4: the opened cells enabled and white, holding what the pupil typed.
BoardView openBoard(const std::map<int, QString>& typed) {
    // The three values are text, enabled and white, in the order the mode 5 test below uses for
    // its navy enabled cells and its chosen white disabled cell.
    BoardView board;
    for (const auto& [k, text] : typed) board[k] = {text, true, true};
    return board;
}

TEST(CheckBoard, ModesZeroToFourCheckEveryEnabledCell) {
    std::map<int, QString> typed;
    for (int row = 0; row < 10; ++row) {
        // Row 0 gives cell 1, row 3 gives 34, row 9 gives 100.
        const int k = 10 * row + row + 1; // the diagonal
        typed[k] = QString::number(k);
    }
    BoardView board = openBoard(typed);
    board[50].text = QStringLiteral("50"); // typed into a closed cell: not checked
    // The third argument is the answer cell, passed as 0 outside mode 5.
    BoardVerdict v = CheckBoard(0, board, 0);
    EXPECT_TRUE(v.right);
    int right = 0;
    for (int k = 1; k <= kCells; ++k) right += v.marks[k] == Mark::Right;
    // Only the ten enabled diagonal cells get a Right mark.
    EXPECT_EQ(right, 10);
    EXPECT_EQ(v.marks[50], Mark::None);

    // Three wrong: another number, empty, not a number.
    board[1].text = QStringLiteral("2");
    board[34].text = QString();
    // A letter O in place of the zero, so the text is no number.
    board[100].text = QStringLiteral("1O0");
    // Mode 3 checks the enabled cells just as mode 0 does: of the 10 cells, 3 are wrong and 7
    // right.
    v = CheckBoard(3, board, 0);
    EXPECT_FALSE(v.right);
    int wrong = 0;
    right = 0;
    for (int k = 1; k <= kCells; ++k) {
        wrong += v.marks[k] == Mark::Wrong;
        right += v.marks[k] == Mark::Right;
    }
    EXPECT_EQ(wrong, 3);
    EXPECT_EQ(right, 7);
    EXPECT_EQ(v.marks[34], Mark::Wrong);

    // Mode 4: the one cell.
    EXPECT_TRUE(CheckBoard(4, openBoard({{63, QStringLiteral("63")}}), 0).right);
    EXPECT_FALSE(CheckBoard(4, openBoard({{63, QStringLiteral("36")}}), 0).right);
}

TEST(CheckBoard, ModeFiveIsRightOnlyWithTheAnswerCellChosen) {
    BoardView board;
    // Every cell enabled and navy, as mode 5 stands before any cell is chosen.
    for (int k = 1; k <= kCells; ++k) board[k] = {QString(), true, false}; // all navy, enabled
    board[20].text = QStringLiteral("20"); // typed into a navy cell: plays no part

    // With no cell chosen the board is not right and no cell gets a mark.
    BoardVerdict v = CheckBoard(5, board, 20);
    EXPECT_FALSE(v.right) << "no cell chosen";
    for (int k = 1; k <= kCells; ++k) EXPECT_EQ(v.marks[k], Mark::None);

    board[20] = {QString(), false, true}; // chosen: white and disabled
    v = CheckBoard(5, board, 20);
    EXPECT_TRUE(v.right);
    EXPECT_EQ(v.marks[20], Mark::Right);

    // With 21 as the answer, the chosen cell 20 is marked wrong and cell 21 gets no mark.
    v = CheckBoard(5, board, 21);
    EXPECT_FALSE(v.right);
    EXPECT_EQ(v.marks[20], Mark::Wrong);
    EXPECT_EQ(v.marks[21], Mark::None);
}

TEST(Enter, WalksTheWhiteCellsInNumberOrderThenGivesUp) {
    const BoardView board =
        openBoard({{4, {}}, {17, {}}, {23, {}}, {38, {}}, {100, {}}}); // white and enabled
    // NextWhiteCell returns the lowest white cell above the number given, or 0 past the last one;
    // the start need not be white itself, as 5 giving 17 shows, and an empty board gives 0 for
    // both lookups.
    EXPECT_EQ(NextWhiteCell(board, 0), 4);
    EXPECT_EQ(NextWhiteCell(board, 4), 17);
    EXPECT_EQ(NextWhiteCell(board, 5), 17);
    EXPECT_EQ(NextWhiteCell(board, 38), 100);
    EXPECT_EQ(NextWhiteCell(board, 100), 0);
    EXPECT_EQ(FirstEnabledCell(board), 4);
    EXPECT_EQ(FirstEnabledCell(BoardView{}), 0);
    EXPECT_EQ(NextWhiteCell(BoardView{}, 0), 0);
}

} // namespace
