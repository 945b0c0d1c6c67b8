// Breuken's printed page, compared line by line with the worksheet layout.
#include "worksheet.h"

#include <gtest/gtest.h>

using namespace breuken;
using frame::Sheet;

namespace {
// Plain spaces counted one by one, to check the pairs of spaces ExerciseBlock pads with.
QString spaces(int n) {
    return QString(n, u' ');
}
// The fixed start of each block's middle line, up to the number.
const QString kBar = QStringLiteral("       --------------------------    van     ");
const QString kDots = QStringLiteral(".  .  .  .  .  .  .  .  .  .  .  .");

// The arguments follow WorksheetRow's field order: numerator, denominator, number, solution.
WorksheetRow row(const char* t, const char* n, const char* g, const char* solution) {
    return {QString::fromUtf8(t), QString::fromUtf8(n), QString::fromUtf8(g),
            QString::fromUtf8(solution)};
}
} // namespace

// Each case gives the four lines ExerciseBlock must return for one row and one sheet. The two
// short-number cases differ only in the answer place.
TEST(ExerciseBlock, CentresTheFractionAndPadsTheNumber) {
    struct Case {
        const char* name;
        WorksheetRow row;
        Sheet sheet;
        QStringList expected;
    };
    const Case cases[] = {
        {"short numbers",
         row("3", "4", "12", "9"),
         Sheet::Exercises,
         {spaces(24) + u'3',
          kBar + QStringLiteral("12") + spaces(20) + QStringLiteral("    =    ") + kDots + u'\r',
          spaces(24) + u'4', QStringLiteral("\r")}},
        {"solution",
         row("3", "4", "12", "9"),
         Sheet::Solutions,
         {spaces(24) + u'3',
          kBar + QStringLiteral("12") + spaces(20) + QStringLiteral("    =    9\r"),
          spaces(24) + u'4', QStringLiteral("\r")}},
        // Lengths count the minus sign and the comma: 7 characters give 10 - 3 = 7 pairs.
        {"signs and decimals",
         row("-12,375", "-2,5", "-7,25", "-35,887"),
         Sheet::Solutions,
         {spaces(4 + 14) + QStringLiteral("-12,375"),
          kBar + QStringLiteral("-7,25") + spaces(14) + QStringLiteral("    =    -35,887\r"),
          spaces(4 + 16) + QStringLiteral("-2,5"), QStringLiteral("\r")}},
        // A number of twelve characters or more gets no padding at all.
        {"long number",
         row("999999", "2", "-2147483647,5", "-1073741823749999,250"),
         Sheet::Exercises,
         {spaces(4 + 14) + QStringLiteral("999999"),
          kBar + QStringLiteral("-2147483647,5") + QStringLiteral("    =    ") + kDots + u'\r',
          spaces(24) + u'2', QStringLiteral("\r")}},
    };
    // The case name goes into the failure message, so a failing case can be told apart.
    for (const Case& c : cases) EXPECT_EQ(ExerciseBlock(c.row, c.sheet), c.expected) << c.name;
}

TEST(WorksheetPage, HeadingTwelveBlocksRuleAndPoints) {
    // Row k has numerator k, denominator 2, number 2k and solution k squared, so exercise 12 reads
    // 12, 2, 24, 144.
    Worksheet rows;
    for (int k = 1; k <= kWorksheetRows; ++k)
        rows[k - 1] = {QString::number(k), QStringLiteral("2"), QString::number(2 * k),
                       QString::number(k * k)};
    const QString rule = QStringLiteral("    ") + QString(91, u'_');
    // The name line is "    Naam : ." followed by 84 more " ." pairs: 12 + 168 = 180 characters.
    QString nameLine = QStringLiteral("    Naam : .");
    for (int i = 1; i < 85; ++i) nameLine += QStringLiteral(" .");
    ASSERT_EQ(nameLine.size(), 180);

    for (Sheet sheet : {Sheet::Exercises, Sheet::Solutions}) {
        const QStringList added = PageText(rows, QStringLiteral("Breuken 1"), sheet).added();
        // The heading lines are an empty line, the title with two line ends, the name line or
        // "Oplossingen. ", the rule and an empty line.
        QStringList expected = {QStringLiteral("\r"), QStringLiteral("    Breuken 1\r\r"),
                                sheet == Sheet::Solutions ? QStringLiteral("    Oplossingen. ")
                                                          : nameLine,
                                rule, QStringLiteral("\r")};
        for (const WorksheetRow& r : rows) expected += ExerciseBlock(r, sheet);
        expected += rule + u'\r';
        if (sheet == Sheet::Exercises) expected += QStringLiteral("  Punten :");
        EXPECT_EQ(added, expected);
        // Five heading lines, twelve blocks of four, the closing rule and "  Punten :" make 55
        // lines. The solutions sheet has no points line, so it has 54.
        EXPECT_EQ(added.size(), sheet == Sheet::Exercises ? 55 : 54);
    }
    // Exercise 12 as the page shows it, with the empty lines of its carriage returns.
    const QStringList lines = PageText(rows, QStringLiteral("x"), Sheet::Solutions).lines();
    // The two-character numerator "12" is centred with 9 pairs, 18 spaces, after the 4-space
    // margin.
    const qsizetype at = lines.indexOf(spaces(4 + 18) + QStringLiteral("12"));
    ASSERT_GE(at, 0);
    // A line ending in "\r" is followed by an empty line, and the block's lone "\r" line gives two
    // empty lines.
    EXPECT_EQ(lines.mid(at, 6), (QStringList{spaces(4 + 18) + QStringLiteral("12"),
                                             kBar + QStringLiteral("24") + spaces(20) +
                                                 QStringLiteral("    =    144"),
                                             QString(), spaces(24) + u'2', QString(), QString()}));
    // Block 12 is the last one, so the closing rule follows its empty lines directly.
    EXPECT_EQ(lines.at(at + 6), rule);
}
