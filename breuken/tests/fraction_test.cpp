#include "fraction.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>

using namespace breuken;

namespace {

constexpr long long kUnit = 1000;

int decimalsOf(const QString& text) {
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? 0 : int(text.size() - comma - 1);
}

// Every exercise drawn under `s` over many seeds: its texts are numbers that show the drawn values,
// its expected answer is the one computed from them, and `check` holds.
template <typename Check>
void forManyRows(const FractionSettings& s, Check check, int seeds = 1000) {
    for (int seed = 0; seed < seeds; ++seed) {
        frame::FixedSeedRandom random(static_cast<std::uint32_t>(seed));
        frame::FixedSeedRandom again(static_cast<std::uint32_t>(seed));
        const FractionRow row = GenerateRow(s, random);
        const Fraction f = DrawFraction(s, again);
        ASSERT_EQ(row.numerator, frame::FormatThousandths(f.numerator));
        ASSERT_EQ(row.denominator, frame::FormatThousandths(f.denominator));
        ASSERT_EQ(row.number, frame::FormatThousandths(f.number));
        ASSERT_EQ(row.expected, ExpectedAnswerText(f));
        for (const QString& text : {row.numerator, row.denominator, row.number}) {
            ASSERT_FALSE(frame::IsNotNumber(text)) << text.toStdString();
            ASSERT_FALSE(text.contains(u'E')) << text.toStdString();
        }
        check(row, f);
    }
}

FractionSettings settings(int maxT, int maxN, int maxG, bool whole = true, int digits = 0,
                          Signs signs = Signs::Positive, bool tBelowN = true) {
    FractionSettings s;
    s.maxNumerator = maxT;
    s.maxDenominator = maxN;
    s.maxNumber = maxG;
    s.wholeNumbers = whole;
    s.digitsAfterComma = digits;
    s.signs = signs;
    s.numeratorNotAboveDenominator = tBelowN;
    return s;
}

// A random source that always gives the same draw: 0, or the largest allowed.
class ConstantRandom : public frame::RandomSource {
public:
    explicit ConstantRandom(bool largest) : largest_(largest) {}
    int Random(int n) override { return largest_ && n > 0 ? n - 1 : 0; }
    void Reseed() override {}

private:
    bool largest_;
};

} // namespace

TEST(GenerateRow, DefaultSettingsGiveWholeAnswersWithTheDenominatorDividingTheNumber) {
    std::set<QString> numbers, answers;
    int numeratorIsDenominator = 0;
    forManyRows(FractionSettings{}, [&](const FractionRow& row, const Fraction& f) {
        const long long t = f.numerator / kUnit, n = f.denominator / kUnit, g = f.number / kUnit;
        EXPECT_EQ(f.numerator % kUnit + f.denominator % kUnit + f.number % kUnit, 0);
        EXPECT_GE(t, 1);
        EXPECT_LE(t, n);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, g);
        EXPECT_LE(g, 10);
        EXPECT_EQ(g % n, 0);
        EXPECT_EQ(row.expected, QString::number(g / n * t));
        numbers.insert(row.number);
        answers.insert(row.expected);
        numeratorIsDenominator += t == n;
    });
    EXPECT_EQ(numbers.size(), 9u); // 2, 3, 5 and 7 only with a denominator equal to the number
    EXPECT_GE(answers.size(), 8u);
    EXPECT_GT(numeratorIsDenominator, 0); // survives two times in ten
}

TEST(GenerateRow, WholeModeWithMaximumDenominatorTwoGivesEvenNumbersOverTwo) {
    forManyRows(settings(10, 2, 1000), [](const FractionRow& row, const Fraction& f) {
        EXPECT_EQ(row.denominator, QStringLiteral("2"));
        EXPECT_EQ(f.number / kUnit % 2, 0);
        EXPECT_LE(f.numerator, f.denominator);
    });
}

// Only 2 (kept one time in ten: its denominator 2 equals it) and 4 come out; 3 has no divisor
// but 1 up to 2.
TEST(GenerateRow, MaximumNumberFourWithMaximumDenominatorTwoGivesOnlyTwoAndFour) {
    std::map<QString, int> numbers;
    const int seeds = 4000;
    forManyRows(
        settings(10, 2, 4),
        [&](const FractionRow& row, const Fraction&) {
            EXPECT_EQ(row.denominator, QStringLiteral("2"));
            ++numbers[row.number];
        },
        seeds);
    EXPECT_EQ(numbers.size(), 2u);
    EXPECT_GT(numbers[QStringLiteral("4")], 0);
    // 1/3 * 1/2 * 1/10 against 1/3 * 1/2 (times the same numerator odds): about one in eleven.
    EXPECT_GT(numbers[QStringLiteral("2")], seeds / 25);
    EXPECT_LT(numbers[QStringLiteral("2")], seeds / 6);
}

TEST(GenerateRow, DecimalModeWithoutDigitsGivesWholeNumbersAndAnyDenominator) {
    bool denominatorNotDividing = false, nonWholeAnswer = false, denominatorAboveNumber = false;
    std::set<long long> denominators;
    forManyRows(settings(10, 10, 10, false, 0), [&](const FractionRow& row, const Fraction& f) {
        for (const QString& text : {row.numerator, row.denominator, row.number})
            EXPECT_EQ(decimalsOf(text), 0) << text.toStdString();
        const long long n = f.denominator / kUnit, g = f.number / kUnit;
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 10);
        denominators.insert(n);
        denominatorNotDividing |= g % n != 0;
        denominatorAboveNumber |= n > g;
        nonWholeAnswer |= decimalsOf(row.expected) == 3;
    });
    EXPECT_EQ(denominators.size(), 9u);
    EXPECT_TRUE(denominatorNotDividing);
    EXPECT_TRUE(denominatorAboveNumber);
    EXPECT_TRUE(nonWholeAnswer);
}

TEST(GenerateRow, DecimalModeWithThreeDigitsShowsUpToThreeDecimalsAndManyWholeNumbers) {
    int shown = 0, whole = 0;
    std::set<int> decimals;
    forManyRows(settings(10, 10, 10, false, 3), [&](const FractionRow& row, const Fraction& f) {
        for (const QString& text : {row.numerator, row.denominator, row.number}) {
            decimals.insert(decimalsOf(text));
            whole += decimalsOf(text) == 0;
            ++shown;
        }
        EXPECT_GE(f.denominator, 2 * kUnit);
        EXPECT_LT(f.denominator, 11 * kUnit);
        EXPECT_LT(f.number, 11 * kUnit);
        EXPECT_GE(f.numerator, kUnit);
    });
    EXPECT_EQ(decimals, (std::set<int>{0, 1, 2, 3}));
    EXPECT_GE(whole * 10, shown * 4); // four in ten are never given decimals
    EXPECT_LT(whole * 10, shown * 6);
}

TEST(GenerateRow, TheDigitsSettingIsReadOnlyInDecimalMode) {
    forManyRows(settings(10, 10, 10, true, 3), [](const FractionRow& row, const Fraction&) {
        EXPECT_FALSE((row.numerator + row.denominator + row.number).contains(u','));
    });
}

TEST(GenerateRow, SignOptions) {
    forManyRows(settings(10, 10, 10, true, 0, Signs::Negative),
                [](const FractionRow& row, const Fraction& f) {
                    EXPECT_LT(f.numerator, 0);
                    EXPECT_LT(f.denominator, 0);
                    EXPECT_LT(f.number, 0);
                    EXPECT_TRUE(row.expected.startsWith(u'-')) << row.expected.toStdString();
                });
    int negatives = 0, values = 0;
    forManyRows(settings(10, 10, 10, false, 2, Signs::Mixed), [&](const FractionRow& row,
                                                                  const Fraction& f) {
        const int minus = (f.numerator < 0) + (f.denominator < 0) + (f.number < 0);
        negatives += minus;
        values += 3;
        EXPECT_EQ(row.expected.startsWith(u'-'), minus % 2 == 1) << row.expected.toStdString();
    });
    EXPECT_GT(negatives * 100, values * 55); // six in ten
    EXPECT_LT(negatives * 100, values * 65);
    forManyRows(settings(10, 10, 10, false, 2), [](const FractionRow&, const Fraction& f) {
        EXPECT_GT(f.numerator, 0);
        EXPECT_GT(f.denominator, 0);
        EXPECT_GT(f.number, 0);
    });
}

TEST(GenerateRow, WithoutTheNumeratorRuleAboutHalfTheNumeratorsAreFree) {
    int above = 0, rows = 0;
    forManyRows(settings(1000, 10, 10, true, 0, Signs::Positive, false),
                [&](const FractionRow&, const Fraction& f) {
                    above += f.numerator > f.denominator;
                    ++rows;
                });
    // Free draws from 1..1000 nearly always exceed the denominator; the others are thrown away
    // a little more often (a numerator equal to the denominator), so a little over half.
    EXPECT_GT(above * 100, rows * 50);
    EXPECT_LT(above * 100, rows * 62);
}

// The expected answer is exact where the literal 15-digit recipe is, and also where it is not.
TEST(ExpectedAnswerText, Table) {
    struct Case {
        long long numerator, denominator, number; // thousandths
        const char* expected;
    };
    const Case cases[] = {
        {1000, 3000, 14000, "4,666"},           // 14/3, cut not rounded
        {1000, 10000, 3000, "0,300"},           // 0,3 written with three decimals
        {1000, 8000, -15000, "-1,875"},         // -15/8
        {3000, 5000, 20000, "12"},              // whole: no comma
        {-3000, 5000, 20000, "-12"},            //
        {-3000, -5000, -20000, "-12"},          // three minus signs
        {1000, 3000, 10000, "3,333"},           // 10 / 3 * 1
        {1000, 3000, 2000, "0,666"},            // 2 / 3 * 1
        {1000, 3000, 5000, "1,666"},            // rounding would give 1,667
        {2000, 3000, 3000, "2"},                // divided first: 1 * 2
        {1000, 2000, 7300, "3,650"},            // 7,3 / 2
        {1500, 4000, 1000, "0,375"},            //
        {1000, 2147483647999, -2000, "-0,000"}, // a tiny negative answer is not 0
        {1000, 2147483647999, 2000, "0,000"},
        {999999000, 2000, 2147483646000, "1073740749258177"}, // 15 digits would round it
        {999999000, 2000, 2147483647000, "1073740749758176,500"},
        {999999999, 2000, 2147483647999, "1073741822925758,176"},
        {2147483647999, 2000, 2147483647999, "2305843009211546468,352"}, // beyond 64 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpectedAnswerText({c.numerator, c.denominator, c.number}).toStdString(),
                  c.expected)
            << c.numerator << " / " << c.denominator << " van " << c.number;
    EXPECT_EQ(ExpectedAnswerText({1000, 0, 1000}), QString());
}

// Where the shown numbers are small, the exact answer is what the recipe on 80-bit reals gives:
// divide, multiply, 15 significant digits in fixed notation, cut to three decimals.
TEST(ExpectedAnswerText, AgreesWithTheRealNumberRecipeForEverydayNumbers) {
    for (const auto& s : {settings(10, 10, 10), settings(100, 100, 1000, false, 3, Signs::Mixed),
                          settings(20, 30, 999, false, 1, Signs::Negative, false)}) {
        forManyRows(s, [](const FractionRow& row, const Fraction&) {
            const long double g = *frame::ParseNumber(row.number);
            const long double n = *frame::ParseNumber(row.denominator);
            const long double t = *frame::ParseNumber(row.numerator);
            const QString recipe = frame::CutDecimals(frame::FormatNumberFixed(g / n * t), 3);
            EXPECT_EQ(row.expected, recipe)
                << row.numerator.toStdString() << " / " << row.denominator.toStdString() << " van "
                << row.number.toStdString();
        });
    }
}

// Every field at its limits and beyond: an exercise comes out, within the limits the fields keep.
TEST(GenerateRow, ExtremeSettingsEndWithAnAdmissibleExercise) {
    const FractionSettings extremes[] = {
        settings(999999, 2, 2147483647),      // free numerators far above the denominator
        settings(999999, 999999, 2147483647), // large divisor searches
        settings(2147483647, 2147483647, 2147483647, true, 0, Signs::Mixed, false),
        settings(2147483647, 2147483647, 2147483647, false, 3, Signs::Negative, false),
        settings(1, 2, 4),           // the smallest the fields allow
        settings(1, 2, 4, false, 3), //
        settings(0, 0, 0),           // below the limits: act as the limits
        settings(INT_MIN, INT_MIN, INT_MIN, false, INT_MIN, Signs::Mixed),
        settings(INT_MIN, INT_MIN, INT_MIN, false, INT_MAX, Signs::Mixed),
        settings(-1, 1, 3, false, 9),
    };
    for (const FractionSettings& s : extremes) {
        forManyRows(
            s,
            [&](const FractionRow& row, const Fraction& f) {
                const long long t = std::llabs(f.numerator), n = std::llabs(f.denominator),
                                g = std::llabs(f.number);
                EXPECT_GE(t, kUnit);
                EXPECT_LT(t, (std::max(s.maxNumerator, 1) + 1LL) * kUnit);
                EXPECT_GE(n, 2 * kUnit);
                EXPECT_LT(n, (std::max(s.maxDenominator, 2) + 1LL) * kUnit);
                EXPECT_GE(g, 2 * kUnit);
                EXPECT_LT(g, (std::max(s.maxNumber, 4) + 1LL) * kUnit);
                if (s.wholeNumbers) {
                    EXPECT_EQ(g % n, 0);
                    EXPECT_LE(n, g);
                }
                if (s.numeratorNotAboveDenominator) {
                    EXPECT_LE(t, n);
                }
                EXPECT_FALSE(row.expected.isEmpty());
            },
            200);
    }
}

// A source that makes every attempt fail (number 2 over denominator 1, or 2 over 2 thrown away)
// ends with the fixed exercise, with the signs of the sign option.
TEST(GenerateRow, EndlessRejectionsEndWithTheFixedExercise) {
    ConstantRandom zero(false);
    for (bool whole : {true, false}) {
        const FractionRow row = GenerateRow(settings(10, 10, 10, whole), zero);
        EXPECT_EQ(row.numerator + u'/' + row.denominator + u'/' + row.number,
                  QStringLiteral("1/2/4"));
        EXPECT_EQ(row.expected, QStringLiteral("2"));
        const FractionRow mixed = GenerateRow(settings(10, 10, 10, whole, 0, Signs::Mixed), zero);
        EXPECT_EQ(mixed.numerator + u'/' + mixed.denominator + u'/' + mixed.number,
                  QStringLiteral("-1/-2/-4"));
        EXPECT_EQ(mixed.expected, QStringLiteral("-2"));
    }
    ConstantRandom largest(true); // the largest number and, in whole mode, its largest divisor
    const FractionRow row = GenerateRow(settings(10, 10, 10), largest);
    EXPECT_FALSE(row.expected.isEmpty());
}

TEST(CheckRow, ComparesTextsInTheirCheckedForm) {
    struct Case {
        const char* expected;
        std::vector<const char*> right, wrong;
    };
    const Case cases[] = {
        {"12", {"12", " 12 "}, {"12,0", "12,", "12.", "012", "+12", "12.0", "1 2", "12E0"}},
        {"3,333", {"3,333", "3,3333", "3,33399", "3.333", " 3.3339 "}, {"3,334", "3,33", "3"}},
        {"0,300", {"0,3", "0,30", "0,300", "0.3"}, {",3", ".3", "0,31", "00,3", "0,299"}},
        {"-4,666", {"-4,666", "-4,6669"}, {"4,666", "-4,667", "- 4,666"}},
        {"-0,000", {"-0,0001", "-0,0"}, {"0,000", "-0"}},
        {"1073740749258177", {"1073740749258177"}, {"1073740749258180", "1,07374074925818E15"}},
    };
    for (const Case& c : cases) {
        const QString expected = QString::fromLatin1(c.expected);
        for (const char* answer : c.right)
            EXPECT_TRUE(CheckRow(QString::fromLatin1(answer), expected))
                << answer << " for " << c.expected;
        for (const char* answer : c.wrong)
            EXPECT_FALSE(CheckRow(QString::fromLatin1(answer), expected))
                << answer << " for " << c.expected;
    }
    for (const char* notANumber : {"", "   ", "abc", "1.000.5", "1,5,3", "12a"}) {
        EXPECT_EQ(CheckedForm(QString::fromLatin1(notANumber)), QString()) << notANumber;
        EXPECT_FALSE(CheckRow(QString::fromLatin1(notANumber), QStringLiteral("12")));
    }
    EXPECT_FALSE(CheckRow(QString(), QString())); // nothing expected: nothing is right
}

TEST(ReadFraction, ReadsWhatARowShowsExactly) {
    const auto f = ReadFraction(QStringLiteral("-7,25"), QStringLiteral("3"),
                                QStringLiteral("-2147483647,999"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numerator, -7250);
    EXPECT_EQ(f->denominator, 3000);
    EXPECT_EQ(f->number, -2147483647999);
    for (const char* notShown : {"", "7,30", "1,2345", "1E3", "+4", "abc", "12.5"})
        EXPECT_FALSE(
            ReadFraction(QString::fromLatin1(notShown), QStringLiteral("2"), QStringLiteral("4")))
            << notShown;
}

// The longest answer the settings fields allow fits the answer edit.
TEST(ExpectedAnswerText, TheLongestAnswerHasItsKnownLength) {
    const QString longest = ExpectedAnswerText({-999999999, 2000, 2147483647999});
    EXPECT_EQ(longest, QStringLiteral("-1073741822925758,176"));
    EXPECT_EQ(longest.size(), kLongestAnswer);
}
