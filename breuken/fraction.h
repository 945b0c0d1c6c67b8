#pragma once
// Fraction exercises, "teller / noemer van getal = ...": drawing one exercise from the settings,
// its expected answer text and the check of a pupil's answer. Pure logic on plain values; the
// window writes the texts into its labels.

#include "random.h"
#include "signs.h"

#include <QString>
#include <optional>

namespace breuken {

using frame::Signs;

struct FractionSettings {
    int maxNumerator = 10;                    // MaxTeller, 1 or more
    int maxDenominator = 10;                  // MaxNoemer, 2 or more
    int maxNumber = 10;                       // MaxGetal, 4 or more
    bool numeratorNotAboveDenominator = true; // Teller < Noemer
    bool wholeNumbers = true;                 // Gehele getallen
    int digitsAfterComma = 0;                 // 0 to 3, decimal mode only
    Signs signs = Signs::Positive;
};

// The three shown numbers of an exercise, exactly, as signed whole numbers of thousandths: the
// numbers are whole or carry at most three decimals.
struct Fraction {
    long long numerator = 0;
    long long denominator = 0;
    long long number = 0;
};

// One row as the window shows it, with its expected answer.
struct FractionRow {
    QString numerator;   // "3", "-7,25"
    QString denominator; // never "1", "-1" or "0"
    QString number;
    QString expected; // ExpectedAnswerText of the row
};

// Attempts drawn before an exercise falls back to the fixed one (see DrawFraction).
inline constexpr int kAttempts = 1000;

// Draws one exercise. Each attempt draws the number uniformly from 2..Max. Getal; the denominator
// uniformly from the divisors of the number up to Max. Noemer (whole numbers) or from 2..Max.
// Noemer (decimals); the numerator uniformly from 1..min(Max. Teller, denominator) when the
// numerator may not exceed the denominator, and otherwise, at even chance, from 1..Max. Teller
// or as before. An attempt is thrown away when the denominator is 1, when it equals the number
// (kept one time in ten) or when the numerator equals it (kept two times in ten). In decimal mode
// each of the three numbers gets, at chance 6 in 10, a fraction of 1..digits random digits. The
// signs follow the sign option: all negative, or each negative at chance 6 in 10.
//
// Settings below the limits their fields keep (Max. Teller 1, Max. Noemer 2, Max. Getal 4, digits
// 0..3) act as those limits. After kAttempts thrown-away attempts, which at any setting happens
// with a chance below one in 10^40, the exercise is 1 / 2 of 4 with the signs of the sign option.
Fraction DrawFraction(const FractionSettings& settings, frame::RandomSource& random);

// DrawFraction with the row's texts and its expected answer.
FractionRow GenerateRow(const FractionSettings& settings, frame::RandomSource& random);

// The exercise a row shows, read back exactly from its three texts. Empty when a text is not a
// number written as the row writes its numbers (at most three decimals, no trailing zeros).
std::optional<Fraction> ReadFraction(const QString& numerator, const QString& denominator,
                                     const QString& number);

// The longest expected answer at any setting the fields allow: a minus sign, sixteen digits (about
// 2 147 483 648 / 2 * 1 000 000), the comma and three decimals.
inline constexpr int kLongestAnswer = 21;

// The expected answer of number / denominator * numerator, computed exactly: a whole answer is
// written without a comma ("12", "-12"); any other answer is cut (never rounded) to exactly three
// decimals ("4,666", "0,300", "-1,875", "-0,000" for a tiny negative answer). Never in exponent
// form. Empty when the denominator is 0.
QString ExpectedAnswerText(const Fraction& exercise);

// An answer in the form the check compares: blanks trimmed, its first full stop read as the comma,
// and, when it holds a comma, cut to three decimals ("3,3" gives "3,300", "3.33399" gives "3,333").
// Empty when the answer is not a number.
QString CheckedForm(const QString& answer);

// True when the answer in checked form equals the expected answer text, character for character:
// "12,0", "012" and "+12" are wrong for an expected "12", "0,3" is right for "0,300".
bool CheckRow(const QString& answer, const QString& expected);

} // namespace breuken
