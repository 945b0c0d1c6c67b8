/*
 * Checks the frame's number texts, which always use a decimal comma: writing long doubles in
 * general and fixed notation, reading typed text back as numbers or 32-bit integers, cutting
 * decimals, and cleaning a pupil's answer. Each test runs a table of cases, and the round-trip
 * test links writing and reading.
 */
#include "numbers.h"

#include <gtest/gtest.h>

using namespace frame;

namespace {

// One value with the text expected from general and from fixed notation.
struct FormatCase {
    long double value;
    const char* general;
    const char* fixed;
};

// General notation keeps 15 significant digits and switches to E form from 1E15 up and below
// 0,00001, so 999999999999999 stays plain but 1e15 gives "1E15". Fixed notation never uses E.
// Negative zero writes "0".
TEST(FormatNumber, WritesGeneralAndFixedNotationWithADecimalComma) {
    const FormatCase cases[] = {
        {0.0L, "0", "0"},
        {-0.0L, "0", "0"},
        {2.5L, "2,5", "2,5"},
        {-7.25L, "-7,25", "-7,25"},
        {10.0L, "10", "10"},
        {10.0L / 3.0L, "3,33333333333333", "3,33333333333333"},
        {2.0L / 3.0L, "0,666666666666667", "0,666666666666667"},
        {1.0L / 3.0L * 3.0L, "1", "1"},
        {999999999999999.0L, "999999999999999", "999999999999999"},
        {1e15L, "1E15", "1000000000000000"},
        {-1.5e20L, "-1,5E20", "-150000000000000000000"},
        {0.0001L, "0,0001", "0,0001"},
        {0.00001L, "0,00001", "0,00001"},
        {0.000001L, "1E-6", "0,000001"},
        {-1.25e-7L, "-1,25E-7", "-0,000000125"},
        {123456.789L, "123456,789", "123456,789"},
        // Within rounding distance of a whole number: the 15-digit text is whole.
        {2.99999999999999999L, "3", "3"},
    };
    for (const auto& c : cases) {
        // The value goes into the failure message as a double, so a failing row can be told apart.
        EXPECT_EQ(FormatNumber(c.value), QString::fromLatin1(c.general)) << double(c.value);
        EXPECT_EQ(FormatNumberFixed(c.value), QString::fromLatin1(c.fixed)) << double(c.value);
    }
}

// Blanks around the number, a sign, a bare leading or trailing comma and an E exponent in either
// case are taken. An underflowing exponent reads as 0, while an overflowing one is refused, as is
// a full stop.
TEST(ParseNumber, AcceptsCommaNumbersOnly) {
    const std::pair<const char*, long double> accepted[] = {
        {"2,5", 2.5L},     {" 7 ", 7.0L}, {"-3,5", -3.5L},   {"+4", 4.0L},
        {",5", 0.5L},      {"5,", 5.0L},  {"1E3", 1000.0L},  {"1,5e-2", 0.015L},
        {"2,5E+1", 25.0L}, {"007", 7.0L}, {"1E-5000", 0.0L},
    };
    for (const auto& [text, value] : accepted) {
        const auto parsed = ParseNumber(QString::fromLatin1(text));
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
    for (const char* text : {"", " ", "abc", "2.5", "1,000,5", "1,000.5", "--1", "+", ",", "1E",
                             "1E+", "E5", "1 000", "0x10", "inf", "nan", "1E5000", "2,5 x"}) {
        EXPECT_FALSE(ParseNumber(QString::fromLatin1(text)).has_value()) << text;
    }
    EXPECT_FALSE(ParseNumber(QStringLiteral("٣")).has_value()); // only ASCII digits count
}

TEST(ParseNumber, RoundTripsFormattedValues) {
    // The formatted texts are compared, not the values, since 15 digits need not give back the
    // exact long double.
    for (long double x : {0.1L, -123.456L, 1e-7L, 3.0e300L, 12345678901234567890.0L}) {
        const auto back = ParseNumber(FormatNumber(x));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(FormatNumber(*back), FormatNumber(x));
    }
}

// Only the first full stop counts as a comma, so a second one, as in "1.000.5", makes the text no
// number.
TEST(IsNotNumber, ReadsTheFirstFullStopAsAComma) {
    EXPECT_FALSE(IsNotNumber(QStringLiteral("2.5")));
    EXPECT_FALSE(IsNotNumber(QStringLiteral("2,5")));
    EXPECT_TRUE(IsNotNumber(QStringLiteral("1.000.5")));
    EXPECT_TRUE(IsNotNumber(QString()));
    EXPECT_TRUE(IsNotNumber(QStringLiteral("abc")));
}

// Leading zeros and a sign are taken, but blanks, decimals and exponents are not, and the bounds
// are exactly those of a signed 32-bit int.
TEST(IsNotInteger, AcceptsExactlyTheSigned32BitRange) {
    for (const char* text : {"0", "10", "010", "-5", "+5", "-0", "2147483647", "-2147483648",
                             "0000000000002147483647"})
        EXPECT_FALSE(IsNotInteger(QString::fromLatin1(text))) << text;
    for (const char* text : {"", "-", "+", " 5", "5 ", "1,5", "1.5", "2147483648", "-2147483649",
                             "99999999999999999999", "1e3", "abc", "--5", "5-"})
        EXPECT_TRUE(IsNotInteger(QString::fromLatin1(text))) << text;
    EXPECT_EQ(ParseInteger(QStringLiteral("010")), 10);
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int.
    EXPECT_EQ(ParseInteger(QStringLiteral("-2147483648")), -2147483647 - 1);
}

// Short decimal parts are padded with zeros ("2,5" to 3 gives "2,500"), a number without a comma
// stays as it is, and extra digits are dropped ("66,6666666666667" to 1 gives "66,6").
TEST(CutDecimals, TruncatesNeverRounds) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"2,5", 3, "2,500"}, {"-0,6666", 3, "-0,666"},        {"3,33333333333333", 3, "3,333"},
        {"4", 3, "4"},       {"66,6666666666667", 1, "66,6"}, {"12,5", 1, "12,5"},
        {",5", 3, ",500"},
    };
    for (const auto& [text, decimals, expected] : cases)
        EXPECT_EQ(CutDecimals(QString::fromLatin1(text), decimals), QString::fromLatin1(expected));
}

TEST(FormatThousandths, WritesLikeFormatNumber) {
    // For example 7250 thousandths must read "7,25", as 7.25 does through FormatNumber.
    for (long long n : {0LL, 1LL, 7250LL, -7250LL, 12300LL, 5000LL, -5LL, 999999999LL, 10999LL}) {
        EXPECT_EQ(FormatThousandths(n), FormatNumber(static_cast<long double>(n) / 1000.0L)) << n;
    }
}

// The cases show a full stop becoming a comma and blanks being trimmed, while text that is no
// number gives an empty string.
TEST(NormalizeAnswer, TurnsAFullStopIntoACommaAndEmptiesNonNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"2.5", "2,5"},  {".5", ",5"}, {" 7 ", "7"},       {"abc", ""},
        {"1.000.5", ""}, {"", ""},     {"-3,25", "-3,25"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(NormalizeAnswer(QString::fromLatin1(typed)), QString::fromLatin1(shown)) << typed;
}

} // namespace
