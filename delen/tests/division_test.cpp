/*
 * Tests GenerateRow over many fixed seeds for ranges, signs, decimals and quotient limits, traces
 * two rows draw by draw with a scripted random source, and checks CheckRow and SolutionText
 * against tables of right and wrong answers. Rows are parsed back with the same number helpers the
 * program uses, so each check runs on values as the row shows them.
 */
#include "division.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace delen;
using namespace Qt::Literals::StringLiterals;

namespace {

// Dereferences the parse result unchecked, so the text must be a number; forManyRows asserts that
// before it calls this.
long double value(const QString& text) {
    return *frame::ParseNumber(text);
}

// Counts characters after the first comma: "12,5" gives 1, "7" gives 0.
int decimalsOf(const QString& text) {
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? 0 : int(text.size() - comma - 1);
}

// Every row drawn under `s` over many seeds satisfies `check`.
template <typename Check>
void forManyRows(const DivisionSettings& s, Check check, int seeds = 300) {
    // A new FixedSeedRandom per seed makes each of the 300 rows reproducible and different in
    // sequence.
    for (int seed = 0; seed < seeds; ++seed) {
        frame::FixedSeedRandom random(static_cast<std::uint32_t>(seed));
        const DivisionRow row = GenerateRow(s, random);
        ASSERT_FALSE(frame::IsNotNumber(row.dividend)) << row.dividend.toStdString();
        ASSERT_FALSE(frame::IsNotNumber(row.divisor)) << row.divisor.toStdString();
        check(row, value(row.dividend), value(row.divisor));
    }
}

TEST(GenerateRow, DefaultSettingsGiveWholeQuotientsFromOneToTen) {
    std::set<int> quotients;
    forManyRows(DivisionSettings{}, [&](const DivisionRow&, long double x, long double y) {
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 10);
        EXPECT_GE(y, 1);
        EXPECT_LE(y, x);
        const long double q = x / y;
        // The quotient must be whole, as the default settings ask.
        EXPECT_EQ(q, static_cast<int>(q));
        quotients.insert(static_cast<int>(q));
    });
    // Over 300 seeds at least six different quotients must occur.
    EXPECT_GE(quotients.size(), 6u); // a real spread, not one fixed exercise
}

TEST(GenerateRow, NarrowSettingsGiveTheOnlyAdmissibleExercise) {
    DivisionSettings oneDivisor;
    oneDivisor.maxDivisor = 1;
    forManyRows(oneDivisor, [](const DivisionRow& row, long double, long double) {
        // Every divisor above 1 fails the size test against maxDivisor, so divisor 1 is the only
        // one that can appear, drawn or built directly.
        EXPECT_EQ(row.divisor, QStringLiteral("1"));
    });
    DivisionSettings oneDividend;
    oneDividend.maxDividend = 1;
    forManyRows(oneDividend, [](const DivisionRow& row, long double, long double) {
        // With maxDividend 1 the dividend is 1 and the whole-number divisor is drawn from 1..1.
        EXPECT_EQ(row.dividend + u':' + row.divisor, QStringLiteral("1:1"));
    });
}

TEST(GenerateRow, DecimalsHaveAtMostTheChosenDigitsAndDivisorsStayWithinTheMaximum) {
    for (int digits = 0; digits <= 3; ++digits) {
        DivisionSettings s;
        s.wholeNumbers = false;
        s.digitsAfterComma = digits;
        // Both limits are off so that quotients with decimals can occur freely.
        s.dividendNotBelowDivisor = false;
        s.maxQuotient = 0;
        bool sawFraction = false, sawNonWholeQuotient = false;
        forManyRows(s, [&](const DivisionRow& row, long double x, long double y) {
            EXPECT_LE(decimalsOf(row.dividend), digits);
            EXPECT_LE(decimalsOf(row.divisor), digits);
            EXPECT_LE(y, 10);
            // The dividend is at most 10 plus a fraction of at most 0,999, so always below 11.
            EXPECT_LT(x, 11);
            sawFraction |= decimalsOf(row.dividend) + decimalsOf(row.divisor) > 0;
            sawNonWholeQuotient |= x / y != static_cast<long long>(x / y);
        });
        // With D = 0 no row has a fraction digit; with D above 0 at least one row over 300 seeds
        // does.
        EXPECT_EQ(sawFraction, digits > 0) << digits;
        EXPECT_TRUE(sawNonWholeQuotient) << digits; // 7 : 3 occurs even with D = 0
    }
}

TEST(GenerateRow, SignOptionsDecideTheSignsOnly) {
    DivisionSettings negative;
    negative.signs = Signs::Negative;
    std::set<QString> exercises;
    forManyRows(negative, [&](const DivisionRow& row, long double x, long double y) {
        EXPECT_LT(x, 0);
        EXPECT_LT(y, 0);
        EXPECT_GE(-x, -y); // sizes are compared: not every row is -a : -a
        exercises.insert(row.dividend + u':' + row.divisor);
    });
    EXPECT_GT(exercises.size(), 5u);

    DivisionSettings mixed;
    mixed.signs = Signs::Mixed;
    int negativeDividends = 0, negativeDivisors = 0;
    forManyRows(mixed, [&](const DivisionRow&, long double x, long double y) {
        negativeDividends += x < 0;
        negativeDivisors += y < 0;
        // The sign does not change the size limit on the divisor.
        EXPECT_LE(y < 0 ? -y : y, 10);
    });
    // Each operand is negated at chance 5 in 10, about 150 of 300 rows, so 80 leaves a wide
    // margin.
    EXPECT_GT(negativeDividends, 80);
    EXPECT_GT(negativeDivisors, 80);
}

// Draws given one by one, each checked against the range it is drawn from.
class ScriptedRandom : public frame::RandomSource {
public:
    struct Draw {
        int range; // n of Random(n)
        int value;
    };
    explicit ScriptedRandom(std::vector<Draw> draws) : draws_(std::move(draws)) {}
    // Checks each requested range against the script; a draw past its end is reported as a failure
    // and answers 0.
    int Random(int n) override {
        if (next_ >= draws_.size()) {
            ADD_FAILURE() << "a draw more than scripted: Random(" << n << ")";
            return 0;
        }
        const Draw d = draws_[next_++];
        EXPECT_EQ(n, d.range) << "draw " << next_;
        return d.value;
    }
    // Does nothing, so the reseed at the start of GenerateRow leaves the script in place.
    void Reseed() override {}
    bool allDrawn() const { return next_ == draws_.size(); }

private:
    std::vector<Draw> draws_;
    std::size_t next_ = 0;
};

// With a negative sign, the digits after the comma extend the number's size: -7 with the digits
// 25 is -7,25, never -6,75, and no operand lies between -1 and 0.
TEST(GenerateRow, ANegativeNumberKeepsItsDigitsAfterTheComma) {
    DivisionSettings s;
    s.wholeNumbers = false;
    s.digitsAfterComma = 2;
    s.signs = Signs::Negative;
    const struct {
        std::vector<ScriptedRandom::Draw> draws;
        QString dividend, divisor;
    } cases[] = {
        // a = 7, b = 2; the dividend gets two digits, 2 and 5; the divisor none.
        {{{10, 6}, {10, 1}, {10, 0}, {2, 1}, {10, 2}, {10, 5}, {10, 9}}, u"-7,25"_s, u"-2"_s},
        // a = 1, b = 1; each gets one digit: -1,5 and -1,2, not -0,5 and -0,8.
        {{{10, 0}, {10, 0}, {10, 3}, {2, 0}, {10, 5}, {10, 5}, {2, 0}, {10, 2}},
         u"-1,5"_s,
         u"-1,2"_s},
    };
    // In the first case the dividend becomes -7000 - 250 = -7250 thousandths, written "-7,25"; the
    // size tests draw nothing here, since 7250 and 2000 differ and the divisor is not 1000, so the
    // first candidate ends the script.
    for (const auto& c : cases) {
        ScriptedRandom random(c.draws);
        const DivisionRow row = GenerateRow(s, random);
        EXPECT_EQ(row.dividend.toStdString(), c.dividend.toStdString());
        EXPECT_EQ(row.divisor.toStdString(), c.divisor.toStdString());
        // No draw is left over, so no second candidate was drawn.
        EXPECT_TRUE(random.allDrawn());
    }
    for (Signs signs : {Signs::Negative, Signs::Mixed}) {
        s.signs = signs;
        s.digitsAfterComma = 3;
        // Without the dividend test small operands occur too, yet the magnitude starts at 1 and
        // the fraction is added to it, so none lies between -1 and 0.
        s.dividendNotBelowDivisor = false;
        forManyRows(s, [](const DivisionRow& row, long double x, long double y) {
            EXPECT_FALSE(x > -1 && x < 0) << row.dividend.toStdString();
            EXPECT_FALSE(y > -1 && y < 0) << row.divisor.toStdString();
        });
    }
}

TEST(GenerateRow, QuotientLimitHolds) {
    DivisionSettings s;
    s.maxDividend = 1000;
    s.maxDivisor = 100;
    s.maxQuotient = 3;
    int atTheLimit = 0; // the limit itself is allowed: 3 and 3,x occur
    forManyRows(s, [&](const DivisionRow&, long double x, long double y) {
        // The limit is on the integer part of the quotient, so 3,x passes and 4 does not.
        EXPECT_LT(x / y, 4);
        atTheLimit += static_cast<long long>(x / y) == 3;
    });
    EXPECT_GT(atTheLimit, 0);
}

// Settings that admit few or no candidates must still produce a defined row quickly.
TEST(GenerateRow, EndsForEveryExtremeSetting) {
    // The extremes include the smallest and largest int and values below 1, which act as 1 when a
    // row is built directly.
    const int extremes[] = {-2147483647 - 1, -999999, -1, 0, 1, 2, 999999, 2147483647};
    for (int m1 : extremes)
        for (int m2 : extremes)
            for (int mq : {-1, 0, 1, 999999})
                for (bool whole : {true, false}) {
                    DivisionSettings s;
                    s.maxDividend = m1;
                    s.maxDivisor = m2;
                    s.maxQuotient = mq;
                    s.wholeNumbers = whole;
                    s.digitsAfterComma = 3;
                    s.signs = Signs::Mixed;
                    frame::FixedSeedRandom random(7);
                    const DivisionRow row = GenerateRow(s, random);
                    const long double x = value(row.dividend), y = value(row.divisor);
                    // The divisor is never 0, whatever the settings.
                    ASSERT_NE(y, 0);
                    const long double ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
                    EXPECT_LE(ay, std::max(m2, 1)) << m1 << ' ' << m2 << ' ' << mq;
                    EXPECT_GE(ax, ay) << m1 << ' ' << m2 << ' ' << mq;
                    if (mq > 0) {
                        // mq + 1 because only the integer part of the quotient is limited.
                        EXPECT_LT(ax / ay, mq + 1) << m1 << ' ' << m2 << ' ' << mq;
                    }
                }
}

TEST(CheckRow, CutsBothSidesToThreeDecimals) {
    struct Case {
        const char* dividend;
        const char* divisor;
        std::vector<const char*> right, wrong;
    };
    // Right and wrong answers per row: 10 : 3 cut to 3,333 accepts "3,33399" and refuses "3,334";
    // in "1.000.5" only the first full stop becomes a comma, so the answer is not a number.
    const Case cases[] = {
        {"10", "4", {"2,5", "2.5", "2,50", "2,500", "2,5009", " 2,5 "}, {"2,49", "2", "", "abc"}},
        {"10", "3", {"3,333", "3,3333", "3,33399"}, {"3,334", "3,33"}},
        {"2", "3", {"0,666", ",666"}, {"0,667"}},
        {"-7", "2", {"-3,5"}, {"3,5"}},
        {"8", "2", {"4", "4,0", "4,0009", "4."}, {"1.000.5"}},
        // Exponent form: the answer is cut as text, so the exponent counts where it survives the
        // cut, makes the answer unreadable where the cut splits it, and is lost where the cut
        // drops it.
        {"8", "2", {"4E0", "40E-1", "4,0E0", "0,4E1", "4,0000E5"}, {"2,5E0", "4E1", "0,40E1"}},
        {"7,5", "2,5", {"3"}, {"3,001"}},
        // A quotient too small for three decimals is expected as 0,000, never in exponent form.
        {"1", "999999", {"0", "0,000", "0,0009"}, {"0,001", "1"}},
    };
    for (const Case& c : cases) {
        const QString x = QString::fromLatin1(c.dividend), y = QString::fromLatin1(c.divisor);
        for (const char* answer : c.right)
            EXPECT_TRUE(CheckRow(QString::fromLatin1(answer), x, y))
                << c.dividend << ':' << c.divisor << '=' << answer;
        for (const char* answer : c.wrong)
            EXPECT_FALSE(CheckRow(QString::fromLatin1(answer), x, y))
                << c.dividend << ':' << c.divisor << '=' << answer;
    }
}

// A divisor of 0 or a dividend that is not a number leaves the expected text empty, so the answer
// is refused before any comparison.
TEST(CheckRow, AnUncomputableQuotientIsNeverRight) {
    EXPECT_FALSE(CheckRow(QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0")));
    EXPECT_FALSE(CheckRow(QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("1")));
}

// Cut, not rounded: -2 : 3 gives "-0,666", and 1 : 999999 gives "0,000" and not exponent form.
TEST(SolutionText, HasThreeDecimalsOrNone) {
    EXPECT_EQ(SolutionText(QStringLiteral("7"), QStringLiteral("2")), QStringLiteral("3,500"));
    EXPECT_EQ(SolutionText(QStringLiteral("10"), QStringLiteral("3")), QStringLiteral("3,333"));
    EXPECT_EQ(SolutionText(QStringLiteral("8"), QStringLiteral("2")), QStringLiteral("4"));
    EXPECT_EQ(SolutionText(QStringLiteral("-2"), QStringLiteral("3")), QStringLiteral("-0,666"));
    EXPECT_EQ(SolutionText(QStringLiteral("1"), QStringLiteral("999999")), QStringLiteral("0,000"));
}

} // namespace
