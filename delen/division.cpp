#include "division.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace delen {
namespace {

using frame::RandomSource;

// Operands are kept as whole numbers of thousandths, so tests on them are exact and their texts
// come out as the general number format writes them.
struct Candidate {
    long long x = 0; // dividend, thousandths
    long long y = 0; // divisor, thousandths
};

constexpr long long kUnit = 1000;

// A whole number a with, at chance 6 in 10, a fraction of 1..D random digits appended.
long long withFraction(long long a, int digits, RandomSource& random) {
    long long value = a * kUnit;
    if (random.Random(10) < 6) {
        const int count = random.Random(digits) + 1;
        long long fraction = 0;
        for (int i = 0; i < count; ++i) fraction = fraction * 10 + random.Random(10);
        for (int i = count; i < 3; ++i) fraction *= 10;
        value += a < 0 ? -fraction : fraction; // the fraction extends the magnitude
    }
    return value;
}

void applySigns(Signs signs, long long& a, long long& b, RandomSource& random) {
    if (signs == Signs::Negative) {
        a = -a;
        b = -b;
    } else if (signs == Signs::Mixed) {
        if (random.Random(10) < 5) a = -a;
        if (random.Random(10) < 5) b = -b;
    }
}

// The tests every candidate must pass, on sizes.
bool admissible(const DivisionSettings& s, const Candidate& c, RandomSource& random) {
    const long long x = std::llabs(c.x), y = std::llabs(c.y);
    if (s.dividendNotBelowDivisor && y > x) return false;
    if (s.maxQuotient > 0 && x / y > s.maxQuotient) return false; // integer part of the quotient
    if (x == y && random.Random(10) < 8) return false;
    if (y == kUnit && random.Random(10) < 9) return false;
    if (y > static_cast<long long>(s.maxDivisor) * kUnit) return false;
    return true;
}

bool drawCandidate(const DivisionSettings& s, RandomSource& random, Candidate& out) {
    long long a = random.Random(s.maxDividend) + 1LL;
    long long b = s.wholeNumbers ? random.Random(static_cast<int>(a)) + 1LL
                                 : random.Random(s.maxDivisor) + 1LL;
    applySigns(s.signs, a, b, random);
    if (s.wholeNumbers) {
        if (a % b != 0) return false;
        out = {a * kUnit, b * kUnit};
    } else if (s.digitsAfterComma <= 0) {
        out = {a * kUnit, b * kUnit};
    } else {
        const int digits = std::min(s.digitsAfterComma, 3);
        const long long x = withFraction(a, digits, random);
        out = {x, withFraction(b, digits, random)};
    }
    return admissible(s, out, random);
}

// Built directly, always admissible.
Candidate buildDirectly(const DivisionSettings& s, RandomSource& random) {
    const long long m1 = std::max(s.maxDividend, 1), m2 = std::max(s.maxDivisor, 1);
    long long b = random.Random(static_cast<int>(std::min(m1, m2))) + 1LL;
    long long qMax = m1 / b;
    if (s.maxQuotient > 0) qMax = std::min<long long>(qMax, s.maxQuotient);
    long long a = b * (random.Random(static_cast<int>(qMax)) + 1LL);
    applySigns(s.signs, a, b, random);
    return {a * kUnit, b * kUnit};
}

} // namespace

DivisionRow GenerateRow(const DivisionSettings& settings, RandomSource& random) {
    random.Reseed();
    Candidate c;
    bool found = false;
    for (int i = 0; i < kRandomCandidates && !found; ++i)
        found = drawCandidate(settings, random, c);
    if (!found) c = buildDirectly(settings, random);
    return {frame::FormatThousandths(c.x), frame::FormatThousandths(c.y)};
}

QString ExpectedQuotientText(const QString& dividend, const QString& divisor) {
    const auto x = frame::ParseNumber(dividend), y = frame::ParseNumber(divisor);
    if (!x || !y || *y == 0) return {};
    const long double quotient = *x / *y;
    if (!std::isfinite(quotient)) return {};
    return frame::CutDecimals(frame::FormatNumberFixed(quotient), 3);
}

bool CheckRow(const QString& answer, const QString& dividend, const QString& divisor) {
    const QString trimmed = answer.trimmed();
    if (frame::IsNotNumber(trimmed)) return false;
    const auto expected = frame::ParseNumber(ExpectedQuotientText(dividend, divisor));
    if (!expected) return false;
    QString given = trimmed;
    const qsizetype dot = given.indexOf(u'.');
    if (dot >= 0) given[dot] = u',';
    // An answer in exponent form is cut as text like any other. Without a comma, or with its
    // exponent within the three places after the comma, it keeps its exponent ("4E0" and "0,4E1"
    // read as 4); where the cut splits the exponent ("0,40E1" becomes "0,40E") the rest is not a
    // number and the answer is wrong; where the cut drops it ("4,0000E5" becomes "4,000") the
    // exponent no longer counts.
    const auto value = frame::ParseNumber(frame::CutDecimals(given, 3));
    return value.has_value() && *value == *expected;
}

} // namespace delen
