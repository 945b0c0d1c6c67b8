// Omzetten's printed page, compared line by line with the worksheet layout.
#include "worksheet.h"

#include <gtest/gtest.h>

// PrintTo sits in Qt's namespace so that GoogleTest finds it by argument-dependent lookup and
// prints a failing QString as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace omzetten;
using frame::Sheet;

namespace {
QString spaces(int n) {
    return QString(n, u' ');
}
// The answer place on the exercise sheet: twelve dots two spaces apart, then four spaces before
// the unit.
const QString kDots = QStringLiteral(".  .  .  .  .  .  .  .  .  .  .  .    ");
// Four spaces of margin, then a rule of 91 underscores.
const QString kRule = QStringLiteral("    ") + QString(91, u'_');

// Exercise k converts k kilometer to meter, so every line is told apart by its value.
Worksheet numberedWorksheet() {
    Worksheet rows;
    for (int k = 1; k <= kWorksheetRows; ++k)
        rows[k - 1] = {QString::number(k) + QStringLiteral("  kilometer"), QStringLiteral("meter"),
                       QString::number(k * 1000)};
    return rows;
}
} // namespace

TEST(ExerciseLine, LinesTasksUpOnTheRightAndPushesTheSolutionByTheSameFiller) {
    const WorksheetRow row{QStringLiteral("3,50  kilometer"), QStringLiteral("meter"),
                           QStringLiteral("3500")};
    // 15 characters: 10 short of 25, so 20 blanks in front of the task and of the solution.
    EXPECT_EQ(ExerciseLine(row, Sheet::Exercises), spaces(4) + spaces(20) +
                                                       QStringLiteral("3,50  kilometer  =  ") +
                                                       kDots + QStringLiteral("meter\r\r"));
    // The solution is pushed right by the same 20 blanks that come before the task, followed by
    // four spaces before the unit.
    EXPECT_EQ(ExerciseLine(row, Sheet::Solutions),
              spaces(4) + spaces(20) + QStringLiteral("3,50  kilometer  =  ") + spaces(20) +
                  QStringLiteral("3500    meter\r\r"));
    EXPECT_EQ(kDots.count(u'.'), 12);

    // A task of 25 characters or more gets no filler.
    const WorksheetRow longTask{QStringLiteral("2147483647,99  femtometer"),
                                QStringLiteral("gigameter"), QStringLiteral("2,14748364799E-15")};
    // "2147483647,99  femtometer" is exactly 25 characters, so the task starts right after the
    // four-space margin.
    EXPECT_EQ(ExerciseLine(longTask, Sheet::Solutions),
              spaces(4) + longTask.TaskText + QStringLiteral("  =  ") + longTask.SolutionText +
                  spaces(4) + longTask.TargetUnitText + QStringLiteral("\r\r"));
}

TEST(WorksheetPage, ExerciseSheetLineByLine) {
    const QStringList lines =
        PageText(numberedWorksheet(), QStringLiteral("Oefening"), Sheet::Exercises).lines();
    QStringList expected = {
        QString(),
        QString(),
        spaces(4) + QStringLiteral("Oefening"),
        QString(),
        QString(),
        QStringLiteral("    Naam : ") + QStringLiteral(". ").repeated(84) + u'.',
        kRule,
        QString(),
        QString(),
        QString(),
        QString()};
    for (int k = 1; k <= kWorksheetRows; ++k) {
        const QString task = QString::number(k) + QStringLiteral("  kilometer");
        // The filler is two blanks for each character short of 25. "1  kilometer" has 12
        // characters, so it gets 26 blanks; "10  kilometer" has 13, so it gets 24.
        expected << spaces(4) + spaces(2 * (25 - int(task.size()))) + task +
                        QStringLiteral("  =  ") + kDots + QStringLiteral("meter")
                 << QString() << QString();
    }
    expected << kRule << QString() << QStringLiteral("  Punten :");
    EXPECT_EQ(lines, expected);
    // The name line is 11 characters of caption, 84 dot-space pairs and a final dot: 11 + 168 + 1
    // = 180.
    EXPECT_EQ(expected[5].size(), 180);
}

TEST(WorksheetPage, SolutionsSheetHasTheAnswersAndNoPointsLine) {
    const QStringList lines =
        PageText(numberedWorksheet(), QStringLiteral("Toets"), Sheet::Solutions).lines();
    // Eleven header lines, then three lines per exercise (its line and two blanks), then the rule
    // and a closing blank. Unlike the exercise sheet, no points line follows.
    ASSERT_EQ(lines.size(), 11 + 3 * kWorksheetRows + 2);
    EXPECT_EQ(lines[2], QStringLiteral("    Toets"));
    // The solutions sheet puts this heading where the exercise sheet has the name line.
    EXPECT_EQ(lines[5], QStringLiteral("    Oplossingen. "));
    EXPECT_EQ(lines[11], spaces(4) + spaces(26) + QStringLiteral("1  kilometer  =  ") + spaces(26) +
                             QStringLiteral("1000    meter"));
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(lines[lines.size() - 2], kRule);
    EXPECT_FALSE(lines.contains(QStringLiteral("  Punten :")));
}
