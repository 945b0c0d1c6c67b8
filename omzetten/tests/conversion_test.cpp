/*
 * Tests drawing exercises, writing their expected answers and checking answers, against worked
 * tables and many drawn rows. Rows come from FixedSeedRandom seeded with 7 and restarted for each
 * forManyRows call, so every count is the same on each run and odds are checked with EXPECT_NEAR
 * around the share expected of 4000 (or 13000) rows. ExpectedAnswerText is checked against
 * hand-written results, against multiplying by the prefix factors in long double, and against
 * ExpectedAnswerOfTask reading a drawn row back from its screen texts. CheckRow is checked on
 * spellings that must and must not match.
 */
#include "conversion.h"
#include "numbers.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace omzetten;

namespace {

// Every row drawn under `s` from a run of seeds, each checked by `check`.
template <typename Check>
void forManyRows(const ConversionSettings& s, Check check, int rows = 4000) {
    // A new source per call, so each test sees the same rows whatever ran before it.
    frame::FixedSeedRandom random(7);
    for (int i = 0; i < rows; ++i) check(GenerateRow(s, random));
}

// Every prefix box ticked, so all 13 prefix numbers are allowed; the measure stays at the default,
// meter only.
ConversionSettings allPrefixes(bool simple) {
    ConversionSettings s;
    s.simple = simple;
    s.prefixes.fill(true);
    return s;
}

// Digits after the first comma, counted to the text's end: "3,50" gives 2, "35" gives 0.
int decimalsOf(const QString& text) {
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? 0 : int(text.size() - comma - 1);
}

} // namespace

TEST(GenerateRow, DefaultSettingsGiveOnlyTheThreeMeterTasksAtTheirOdds) {
    std::map<QString, int> seen;
    forManyRows(ConversionSettings{}, [&](const ConversionRow& row) {
        seen[row.task + QStringLiteral(" = ? ") + row.target + QStringLiteral(" -> ") +
             row.expected]++;
    });
    // Defaults draw value 1 with centi, deci and no prefix allowed. Simple mode takes the source
    // from 7..13, where only 7 and 8 are allowed, at even odds; from deci only centi lies below,
    // from no prefix centi or deci, so 4000 rows give about 2000, 1000 and 1000.
    ASSERT_EQ(seen.size(), 3u);
    // Source deci or none at even odds; after deci only centi is smaller.
    EXPECT_NEAR(seen[QStringLiteral("1  decimeter = ? centimeter -> 10")], 2000, 150);
    EXPECT_NEAR(seen[QStringLiteral("1  meter = ? centimeter -> 100")], 1000, 150);
    EXPECT_NEAR(seen[QStringLiteral("1  meter = ? decimeter -> 10")], 1000, 150);
}

TEST(GenerateRow, OnlyAllowedPrefixesAndTickedMeasuresAppear) {
    ConversionSettings s;
    s.simple = false;
    s.prefixes[0] = true;  // femto
    s.prefixes[10] = true; // kilo
    s.prefixes[5] = false; // centi and deci stay allowed even when the boxes read unticked
    s.prefixes[6] = false;
    // Gram and liter ticked, meter not, so measure 0 must never be drawn.
    s.measures = {false, true, true};
    std::set<int> prefixes;
    std::set<int> measures;
    forManyRows(s, [&](const ConversionRow& row) {
        for (int k : {row.sourcePrefix, row.targetPrefix}) {
            EXPECT_TRUE(k == 1 || k == kCenti || k == kDeci || k == kNoPrefix || k == 11) << k;
            prefixes.insert(k);
        }
        EXPECT_NE(row.measure, 0);
        measures.insert(row.measure);
        const QString measure = QString::fromUtf16(kMeasureTable[row.measure].text);
        EXPECT_TRUE(row.task.endsWith(measure) && row.target.endsWith(measure));
    });
    // All five allowed numbers appear, so neither the ticked boxes nor the always-allowed ones are
    // skipped.
    EXPECT_EQ(prefixes, (std::set<int>{1, kCenti, kDeci, kNoPrefix, 11}));
    EXPECT_EQ(measures, (std::set<int>{1, 2}));

    ConversionSettings none; // no measure ticked at all: meter
    none.measures = {false, false, false};
    // With no box ticked usesMeasure lets meter alone count, so chooseMeasure has a single
    // candidate and 200 rows suffice.
    forManyRows(
        none, [](const ConversionRow& row) { EXPECT_EQ(row.measure, 0); }, 200);
}

TEST(GenerateRow, GramOnlyGivesGramUnitsOnBothSides) {
    ConversionSettings s = allPrefixes(false);
    // Only gram ticked while every prefix is allowed both ways; each side's unit text must end in
    // the measure.
    s.measures = {false, true, false};
    forManyRows(s, [](const ConversionRow& row) {
        EXPECT_TRUE(row.task.endsWith(QStringLiteral("gram"))) << row.task.toStdString();
        EXPECT_TRUE(row.target.endsWith(QStringLiteral("gram"))) << row.target.toStdString();
    });
}

TEST(GenerateRow, SimpleModeConvertsOnlyToASmallerUnitFromDeciOrLarger) {
    std::set<int> sources;
    forManyRows(allPrefixes(true), [&](const ConversionRow& row) {
        // Simple mode draws the source from kDeci up and the target from 1 up to the source's
        // number minus one.
        EXPECT_GE(row.sourcePrefix, kDeci);
        EXPECT_LT(row.targetPrefix, row.sourcePrefix);
        // Value 1 moved to a smaller unit gets a positive shift, so the answer is a power of ten,
        // written out or as 1E.., with no comma.
        EXPECT_EQ(row.expected.indexOf(u','), -1) << row.expected.toStdString(); // whole values
        sources.insert(row.sourcePrefix);
    });
    EXPECT_EQ(sources.size(), 7u); // deci, none, deca .. giga
}

TEST(GenerateRow, OtherModeConvertsBothWaysNeverToTheSameUnitAndChoosesUniformly) {
    std::map<int, int> sources;
    bool up = false, down = false;
    // 13000 rows give 1000 per source when each of the 13 prefixes is equally likely; 150 is the
    // allowed spread.
    const int rows = 13000;
    forManyRows(
        allPrefixes(false),
        [&](const ConversionRow& row) {
            EXPECT_NE(row.targetPrefix, row.sourcePrefix);
            // The text after the two blanks is the source unit, which must differ from the target
            // unit text.
            EXPECT_NE(row.task.mid(row.task.indexOf(QStringLiteral("  ")) + 2), row.target);
            up |= row.targetPrefix > row.sourcePrefix;
            down |= row.targetPrefix < row.sourcePrefix;
            sources[row.sourcePrefix]++;
        },
        rows);
    EXPECT_TRUE(up && down);
    ASSERT_EQ(sources.size(), 13u);
    for (const auto& [k, n] : sources) EXPECT_NEAR(n, rows / 13, 150) << k;
}

TEST(GenerateRow, ValuesRunFromOneToTheMaximumWithDecimalsAtTheirOdds) {
    ConversionSettings s;
    s.maxValue = 20;
    std::map<int, int> decimals;
    std::set<int> whole;
    for (bool withDecimals : {false, true}) {
        s.withDecimals = withDecimals;
        // Decimal counts restart for each pass, while the whole parts seen gather over both
        // passes.
        decimals.clear();
        forManyRows(s, [&](const ConversionRow& row) {
            ASSERT_FALSE(frame::IsNotNumber(row.value)) << row.value.toStdString();
            const int integer = row.value.section(u',', 0, 0).toInt();
            EXPECT_GE(integer, 1);
            EXPECT_LE(integer, 20);
            whole.insert(integer);
            decimals[decimalsOf(row.value)]++;
            EXPECT_TRUE(row.task.startsWith(row.value + QStringLiteral("  ")));
        });
        if (!withDecimals) {
            EXPECT_EQ(decimals[0], 4000);
        } else { // half whole, a quarter with one decimal, a quarter with two
            EXPECT_NEAR(decimals[0], 2000, 150);
            EXPECT_NEAR(decimals[1], 1000, 120);
            EXPECT_NEAR(decimals[2], 1000, 120);
        }
    }
    // All 20 integers 1..20 must have appeared across the 8000 rows.
    EXPECT_EQ(whole.size(), 20u);
}

TEST(GenerateRow, AMaximumBelowOneDrawsOne) {
    // The smallest int is written as -2147483647 - 1 so the expression stays an int;
    // std::max(maxValue, 1) still draws from a range of one.
    for (int max : {0, -1, -2147483647 - 1}) {
        ConversionSettings s;
        s.maxValue = max;
        forManyRows(
            s, [](const ConversionRow& row) { EXPECT_EQ(row.value, QStringLiteral("1")); }, 100);
    }
}

TEST(GenerateRow, TheTaskKeepsTheValueAsDrawnAndTheAnswerUsesItsValue) {
    ConversionSettings s = allPrefixes(false);
    s.maxValue = 9;
    s.withDecimals = true;
    bool trailingZero = false;
    forManyRows(s, [&](const ConversionRow& row) {
        // Only rows whose value has a comma and ends in 0, like "3,0" or "3,50", matter here.
        if (!row.value.endsWith(u'0') || !row.value.contains(u',')) return;
        trailingZero = true; // "3,0", "3,50": shown as drawn
        EXPECT_EQ(row.task,
                  row.value + QStringLiteral("  ") + unitText(row.sourcePrefix, row.measure));
        // The answer equals the one for the value rewritten without trailing zeros, so those zeros
        // change nothing.
        EXPECT_EQ(row.expected,
                  ExpectedAnswerText(frame::FormatNumber(*frame::ParseNumber(row.value)),
                                     row.sourcePrefix, row.targetPrefix));
    });
    // Guards against a run where no such row was drawn and nothing was checked.
    EXPECT_TRUE(trailingZero);
}

TEST(ExpectedAnswerText, IsTheGeneralNumberFormatNeverCut) {
    struct Case {
        const char* value;
        int from;
        int to;
        const char* expected;
    };
    // Prefix numbers from kPrefixTable that have no named constant.
    const int femto = 1, pico = 2, nano = 3, micro = 4, hecto = 10, kilo = 11, giga = 13;
    // Worked: "3,5" hecto (2) to centi (-2) shifts 4, giving 35000; "7" centi (-2) to kilo (3)
    // shifts -5, giving 0,00007, while 7 micro to none gives 7E-6, so values below 0,00001 take
    // the E form.
    const Case cases[] = {
        {"35", kilo, kNoPrefix, "35000"},
        {"3,5", hecto, kCenti, "35000"},
        {"1", kNoPrefix, femto, "1E15"},
        {"7", kCenti, kilo, "0,00007"},
        {"7", micro, kNoPrefix, "7E-6"},
        {"1", kCenti, kilo, "0,00001"}, // not below 0,00001: stays written out
        {"3,5", giga, femto, "3,5E24"},
        {"1", femto, giga, "1E-24"},
        {"1", pico, nano, "0,001"},
        {"3,0", kilo, kNoPrefix, "3000"},
        {"3,50", kNoPrefix, kilo, "0,0035"},
        {"1", kDeci, kCenti, "10"},
        {"99,99", giga, kNoPrefix, "99990000000"},
        {"2147483647,99", giga, femto, "2,14748364799E33"},
        {"12,34", kCenti, micro, "123400"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpectedAnswerText(QString::fromUtf8(c.value), c.from, c.to),
                  QString::fromUtf8(c.expected))
            << c.value << ' ' << c.from << "->" << c.to;
}

// Every prefix written out with its number, text, check box and factor: one unit with the prefix
// in the plain unit, and one plain unit in the unit with the prefix.
TEST(PrefixTable, EveryPrefixHasItsNumberTextBoxAndFactor) {
    struct Row {
        int index;
        const char* unit;
        const char* box;
        // The answer for value 1 from this prefix to no prefix, and from no prefix to this one.
        const char* inPlainUnits;
        const char* plainUnitIn;
    };
    const Row rows[] = {
        {1, "femtometer", "Femto", "1E-15", "1E15"},
        {2, "picometer", "Pico", "1E-12", "1000000000000"},
        {3, "nanometer", "Nano", "1E-9", "1000000000"},
        {4, "micrometer", "Micro", "1E-6", "1000000"},
        {5, "millimeter", "Milli", "0,001", "1000"},
        {6, "centimeter", "Centi", "0,01", "100"},
        {7, "decimeter", "Deci", "0,1", "10"},
        {8, "meter", "", "1", "1"},
        {9, "decameter", "Deca", "10", "0,1"},
        {10, "hectometer", "Hecto", "100", "0,01"},
        {11, "kilometer", "Kilo", "1000", "0,001"},
        {12, "megameter", "Mega", "1000000", "1E-6"},
        {13, "gigameter", "Giga", "1000000000", "1E-9"},
    };
    // The table below is written for these numbers, so a change in count or position stops here.
    ASSERT_EQ(kPrefixes, 13);
    EXPECT_EQ(kCenti, 6);
    EXPECT_EQ(kDeci, 7);
    EXPECT_EQ(kNoPrefix, 8);
    for (const Row& r : rows) {
        EXPECT_EQ(unitText(r.index, 0), QString::fromLatin1(r.unit)) << r.index;
        EXPECT_EQ(QString::fromUtf16(prefix(r.index).box), QString::fromLatin1(r.box)) << r.index;
        EXPECT_EQ(ExpectedAnswerText(QStringLiteral("1"), r.index, 8),
                  QString::fromLatin1(r.inPlainUnits))
            << r.unit;
        EXPECT_EQ(ExpectedAnswerText(QStringLiteral("1"), 8, r.index),
                  QString::fromLatin1(r.plainUnitIn))
            << r.unit;
    }
    const std::pair<const char*, const char*> measures[] = {
        {"meter", "Meter"}, {"gram", "Gram"}, {"liter", "Liter"}};
    ASSERT_EQ(kMeasures, 3);
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(unitText(8, m), QString::fromLatin1(measures[m].first));
        EXPECT_EQ(QString::fromUtf16(kMeasureTable[m].box),
                  QString::fromLatin1(measures[m].second));
    }
}

// Multiplying by the source factor and dividing by the target factor in extended precision gives
// the same text once written with 15 digits, for every pair of prefixes.
TEST(ExpectedAnswerText, AgreesWithTheFactorsInExtendedPrecision) {
    // 2147483647,99 has twelve significant digits, as many as a value drawn with the largest
    // maximum and two decimals.
    for (const char* v : {"1", "7", "35", "3,5", "3,05", "99,99", "123456", "2147483647,99"}) {
        const QString value = QString::fromUtf8(v);
        const long double x = *frame::ParseNumber(value);
        for (int from = 1; from <= kPrefixes; ++from)
            for (int to = 1; to <= kPrefixes; ++to) {
                // Multiplying then dividing by powers of ten in long double may round, but the
                // 15-digit text of FormatNumber must still match the exact shift.
                const long double base = x * std::pow(10.0L, prefix(from).exponent);
                const QString viaFactors =
                    frame::FormatNumber(base / std::pow(10.0L, prefix(to).exponent));
                EXPECT_EQ(ExpectedAnswerText(value, from, to), viaFactors)
                    << v << ' ' << from << "->" << to;
            }
    }
}

TEST(ExpectedAnswerOfTask, ReadsTheTaskAsTheScreenShowsIt) {
    EXPECT_EQ(ExpectedAnswerOfTask(QStringLiteral("3,50  kilometer"), QStringLiteral("meter")),
              QStringLiteral("3500"));
    EXPECT_EQ(ExpectedAnswerOfTask(QStringLiteral("1  liter"), QStringLiteral("femtoliter")),
              QStringLiteral("1E15"));
    // Each bad case is task|target: a single blank instead of two, a measure that changes, a value
    // that is no number, a value in E notation, a unit without measure, and both texts empty.
    for (const char* bad : {"3,50 kilometer|meter", "3,50  kilometer|gram", "x  meter|centimeter",
                            "1E3  meter|centimeter", "1  kilo|meter", "|"}) {
        const QStringList parts = QString::fromUtf8(bad).split(u'|');
        EXPECT_EQ(ExpectedAnswerOfTask(parts[0], parts[1]), QString()) << bad;
    }
    ConversionSettings s = allPrefixes(false);
    s.measures.fill(true);
    s.withDecimals = true;
    // Reading each drawn row back from its two texts must give the answer GenerateRow wrote, for
    // every measure, prefix pair and decimal value.
    forManyRows(s, [](const ConversionRow& row) {
        EXPECT_EQ(ExpectedAnswerOfTask(row.task, row.target), row.expected);
    });
}

TEST(CheckRow, ComparesValuesExactly) {
    struct Case {
        const char* answer;
        const char* expected;
        bool right;
    };
    const Case cases[] = {
        {"35000", "35000", true},
        {"35000,0", "35000", true},
        {"35000,000", "35000", true},
        {" 35000 ", "35000", true},
        {"35000\t", "35000",
         true}, // still being typed at time-out: read as leaving the edit reads it
        {"3,5E4", "35000", true},
        {"3.5e4", "35000", true}, // a full stop typed as the comma, read as leaving the edit would
        {"35.000", "35000", false}, // 35: a full stop is never a thousands separator
        {"35,000,0", "35000", false},
        {"35 000", "35000", false},
        {"", "35000", false},
        {"abc", "35000", false},
        {"0,00007", "0,00007", true},
        {"0,000070", "0,00007", true},
        {"7E-5", "0,00007", true},
        {"0", "0,00007", false}, // nothing is cut to three decimals
        {"0,0001", "0,00007", false},
        {"0,00007000000001", "0,00007", false},
        {"1000000000000000", "1E15", true},
        {"1E15", "1E15", true},
        {"10e14", "1E15", true},
        {"999999999999999", "1E15", false},
        {"0,001", "0,001", true},
        {"1E-3", "0,001", true},
        {"0,000000000000000000000001", "1E-24", true},
        {"3500000000000000000000000", "3,5E24", true},
        {"1E99999", "1E15", false}, // too large to be a number
        {"-35000", "35000", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckRow(QString::fromUtf8(c.answer), QString::fromUtf8(c.expected)), c.right)
            << '"' << c.answer << "\" for " << c.expected;
}

TEST(CheckRow, TheExpectedTextOfEveryDrawnRowIsRight) {
    ConversionSettings s = allPrefixes(false);
    // The largest maximum with decimals and all prefixes gives twelve-digit values shifted by up
    // to 24 powers of ten, the widest rows that can be drawn.
    s.maxValue = 2147483647;
    s.withDecimals = true;
    forManyRows(s, [](const ConversionRow& row) {
        // ASSERT returns from this row's check, so CheckRow never runs on an empty text.
        ASSERT_FALSE(row.expected.isEmpty());
        // The expected text must read as the same value it was written from.
        EXPECT_TRUE(CheckRow(row.expected, row.expected)) << row.expected.toStdString();
    });
}
