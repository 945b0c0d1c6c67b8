// Delen's printed page, compared line by line with the worksheet layout.
#include "worksheet.h"

#include <gtest/gtest.h>

using namespace delen;
using frame::Column;
using frame::Sheet;

namespace {
QString spaces(int n) {
    return QString(n, u' ');
}
// Ten dots with two spaces between each pair: 10 + 9 × 2 = 28 characters, as checked below.
const QString kDots = QStringLiteral(".  .  .  .  .  .  .  .  .  .");

// Record j divides j by one more than j % 3, so every record is told apart by its dividend.
Worksheet numberedWorksheet() {
    Worksheet rows;
    for (int j = 1; j <= kWorksheetRows; ++j)
        rows[j - 1] = makeWorksheetRow(QString::number(j), QString::number(j % 3 + 1));
    return rows;
}
} // namespace

// The solution is the quotient cut, not rounded, to three decimals with a comma, and has no comma
// when it is whole: 7 : 2 gives "3,500", 8 : 2 gives "4", and a negative dividend keeps its sign.
TEST(WorksheetRow, TakesTheScreenTextsAndTheCutQuotient) {
    struct Case {
        const char* dividend;
        const char* divisor;
        const char* solution;
    };
    for (const Case& c :
         {Case{"7", "2", "3,500"}, Case{"8", "2", "4"}, Case{"10", "3", "3,333"},
          Case{"-7", "2", "-3,500"}, Case{"12,345", "5", "2,469"}, Case{"1", "8", "0,125"}}) {
        const WorksheetRow row =
            makeWorksheetRow(QString::fromUtf8(c.dividend), QString::fromUtf8(c.divisor));
        EXPECT_EQ(row.DividendText, QString::fromUtf8(c.dividend));
        EXPECT_EQ(row.OperatorText, QStringLiteral(":"));
        EXPECT_EQ(row.DivisorText, QString::fromUtf8(c.divisor));
        // On a failure the streamed dividend and divisor name the case that broke.
        EXPECT_EQ(row.SolutionText, QString::fromUtf8(c.solution))
            << c.dividend << ':' << c.divisor;
    }
}

// Two spaces for each character short of twelve before the dividend and after the divisor;
// the solution in the left column is padded to fourteen.
TEST(WorksheetCell, PadsNumbersToLineUp) {
    struct Case {
        const char* name;
        WorksheetRow row;
        Sheet sheet;
        Column column;
        QString expected;
    };
    const auto row = [](const char* a, const char* b) {
        return makeWorksheetRow(QString::fromUtf8(a), QString::fromUtf8(b));
    };
    // Worked examples: "10" is 10 characters short of twelve, giving 20 spaces, and "5" is 11
    // short, giving 22. The left solution "3,500" is 9 short of fourteen, giving 18 spaces, and
    // "4" gives 26. Texts of twelve or more get no filler, and the right column's solution is not
    // padded.
    const Case cases[] = {
        {"exercise", row("10", "5"), Sheet::Exercises, Column::Left,
         spaces(20) + QStringLiteral("10  :  5") + spaces(22) + QStringLiteral("=  ") + kDots},
        {"six-character dividend", row("12,345", "5"), Sheet::Exercises, Column::Right,
         spaces(12) + QStringLiteral("12,345  :  5") + spaces(22) + QStringLiteral("=  ") + kDots},
        {"long texts get no filler", row("1234567890,12", "1234567,123"), Sheet::Exercises,
         Column::Left, QStringLiteral("1234567890,12  :  1234567,123  =  ") + kDots},
        {"solution left", row("7", "2"), Sheet::Solutions, Column::Left,
         spaces(22) + QStringLiteral("7  :  2") + spaces(22) + QStringLiteral("=  3,500") +
             spaces(18)},
        {"whole solution left", row("8", "2"), Sheet::Solutions, Column::Left,
         spaces(22) + QStringLiteral("8  :  2") + spaces(22) + QStringLiteral("=  4") + spaces(26)},
        {"solution right", row("7", "2"), Sheet::Solutions, Column::Right,
         spaces(22) + QStringLiteral("7  :  2") + spaces(22) + QStringLiteral("=  3,500")},
    };
    EXPECT_EQ(kDots.size(), 28);
    for (const Case& c : cases) EXPECT_EQ(Cell(c.row, c.sheet, c.column), c.expected) << c.name;
}

TEST(WorksheetPage, ExerciseSheetFollowsTheLayout) {
    const Worksheet rows = numberedWorksheet();
    const QStringList lines =
        PageText(rows, QStringLiteral("Delen tot 10"), Sheet::Exercises).lines();
    // Four spaces and 91 underscores: 95 characters, as checked below.
    const QString rule = QStringLiteral("    ") + QString(91, u'_');
    // Stands between two rows of exercises that have no rule between them.
    const QString separator = spaces(87) + QStringLiteral("\t|");

    QStringList expected = {QString(), QString(), QStringLiteral("    Delen tot 10"), QString(),
                            QString()};
    QString name = QStringLiteral("    Naam : .");
    for (int i = 1; i < 85; ++i) name += QStringLiteral(" .");
    expected << name << QString() << QString() << rule << QString() << QString();
    // Row r pairs record r - 1 with record r + 19, that is exercises r and r + 20.
    for (int r = 1; r <= 20; ++r) {
        expected << QStringLiteral("    ") + Cell(rows[r - 1], Sheet::Exercises, Column::Left) +
                        QStringLiteral("\t|") + Cell(rows[r + 19], Sheet::Exercises, Column::Right);
        // After rows 10 and 20 there is a rule and two blank lines instead of the separator.
        if (r == 10 || r == 20)
            expected << rule << QString() << QString();
        else
            expected << separator;
    }
    expected << QStringLiteral("  Punten :");

    ASSERT_EQ(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    EXPECT_EQ(lines[5].size(), 180);
    EXPECT_EQ(rule.size(), 95);
    // Row 1 holds exercises 1 and 21, row 20 exercises 20 and 40.
    EXPECT_EQ(lines[11], QStringLiteral("    ") + spaces(22) + QStringLiteral("1  :  2") +
                             spaces(22) + QStringLiteral("=  ") + kDots + QStringLiteral("\t|") +
                             spaces(20) + QStringLiteral("21  :  1") + spaces(22) +
                             QStringLiteral("=  ") + kDots);
    // The page ends with row 20, the rule, two blank lines and "  Punten :", so size - 5 is row
    // 20, which holds exercise 40 on the right.
    EXPECT_TRUE(lines[lines.size() - 5].contains(QStringLiteral("\t|") + spaces(20) +
                                                 QStringLiteral("40  :  2")));
}

TEST(WorksheetPage, SolutionsSheetRepeatsTheExercisesWithTheirSolutions) {
    const Worksheet rows = numberedWorksheet();
    const QStringList exercises = PageText(rows, QStringLiteral("Titel"), Sheet::Exercises).lines();
    const QStringList solutions = PageText(rows, QStringLiteral("Titel"), Sheet::Solutions).lines();

    // The solutions sheet drops only the score line, so its last line is the second blank line
    // after the final rule.
    ASSERT_EQ(solutions.size(), exercises.size() - 1); // no "  Punten :"
    EXPECT_EQ(solutions[5], QStringLiteral("    Oplossingen. "));
    EXPECT_EQ(solutions.last(), QString());
    EXPECT_FALSE(solutions.contains(QStringLiteral("  Punten :")));
    for (int i = 0; i < solutions.size(); ++i) {
        if (i == 5) continue;
        // Same exercises in the same places; only the answer parts differ.
        const QString cut = exercises[i].section(u'=', 0, 0);
        EXPECT_EQ(solutions[i].section(u'=', 0, 0), cut) << "line " << i;
    }
    // Exercise 3 (3 : 1) on the left, exercise 23 (23 : 3) on the right of row 3.
    EXPECT_EQ(solutions[15], QStringLiteral("    ") + spaces(22) + QStringLiteral("3  :  1") +
                                 spaces(22) + QStringLiteral("=  3") + spaces(26) +
                                 QStringLiteral("\t|") + spaces(20) + QStringLiteral("23  :  3") +
                                 spaces(22) + QStringLiteral("=  7,666"));
}

TEST(WorksheetPage, TitleIsTakenAsItIs) {
    const Worksheet rows = numberedWorksheet();
    const QString title = QStringLiteral("<b>Delen</b> & \"co\" \t ë");
    EXPECT_EQ(PageText(rows, title, Sheet::Exercises).lines()[2], QStringLiteral("    ") + title);
}
