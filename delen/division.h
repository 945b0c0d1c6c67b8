#pragma once
// Division exercises: drawing one exercise from the settings, and checking an answer.
// Pure logic on plain values; the window writes the texts into its labels.

#include "random.h"
#include "signs.h"

#include <QString>

namespace delen {

using frame::Signs;

struct DivisionSettings {
    int maxDividend = 10;                // M1, Max. Deeltal
    int maxDivisor = 10;                 // M2, Max. Deler
    int maxQuotient = 10;                // MQ, 0 or below means no limit
    bool wholeNumbers = true;            // Gehele getallen
    int digitsAfterComma = 0;            // D, 0 to 3 (values above 3 act as 3)
    bool dividendNotBelowDivisor = true; // Deeltal > deler
    Signs signs = Signs::Positive;
};

struct DivisionRow {
    QString dividend; // as shown: "12,5", "-7"
    QString divisor;
};

// Random candidates drawn before a row is built directly (see GenerateRow).
inline constexpr int kRandomCandidates = 2000;

// Draws one admissible exercise. Candidates are drawn and tested as the settings say; the tests
// compare sizes, so a sign never decides whether a row is admissible. Settings under which
// admissible candidates are rare (or impossible, such as Max. Deler below 1) are bounded: after
// kRandomCandidates rejected candidates the row is built directly as divisor b (1..min(M2, M1)),
// quotient q (1..min(M1 / b, MQ)) and dividend b * q, with the signs of the sign option. A Max.
// Deler or Max. Deeltal below 1 acts as 1 there.
DivisionRow GenerateRow(const DivisionSettings& settings, frame::RandomSource& random);

// The expected answer text of a row, cut to three decimals: "3,333", "4", "-3,500".
// Empty when the quotient cannot be computed (a divisor of 0 or a text that is not a number).
QString ExpectedQuotientText(const QString& dividend, const QString& divisor);

// The worksheet solution of a row: the expected text with exactly three decimals when it has
// any ("3,500"), otherwise whole ("4").
inline QString SolutionText(const QString& dividend, const QString& divisor) {
    return ExpectedQuotientText(dividend, divisor);
}

// True when the answer is right: both the answer and the true quotient are cut (not rounded) to
// three decimals and compared. An answer with a full stop counts as one with a comma.
bool CheckRow(const QString& answer, const QString& dividend, const QString& divisor);

} // namespace delen
