/*
 * Draws fraction exercises as signed thousandths, writes their expected answers and checks pupils'
 * answers against them. DrawFraction retries random attempts and hands a kept one to finish, which
 * adds decimals and signs; GenerateRow turns that into the row's texts. ReadFraction reads a row's
 * texts back into thousandths, and ExpectedAnswerText computes number * numerator / denominator in
 * 128 bits and cuts it to three decimals. CheckRow compares an answer, put in checked form, with
 * that text character for character.
 */
#include "fraction.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace breuken {
namespace {

using frame::RandomSource;

// 2,5 is kept as 2500 and -0,04 as -40.
constexpr long long kUnit = 1000; // the numbers are kept in thousandths

// The divisors of g (g >= 1) that are at most `limit`. Below the square root of g every divisor
// d comes with its partner g / d, so the search stops at min(limit, square root of g).
void divisorsUpTo(std::uint32_t g, std::uint32_t limit, std::vector<std::uint32_t>& out) {
    // The vector is reused across attempts, so it is emptied here.
    out.clear();
    // The 64-bit square keeps d * d from overflowing near the square root of 2 147 483 647; d = 1
    // is always pushed, so out is never empty.
    for (std::uint32_t d = 1; d <= limit && std::uint64_t{d} * d <= g; ++d) {
        if (g % d != 0) continue;
        out.push_back(d);
        // For g = 12 and limit 4 the loop gives 1, then 2 (partner 6 too big), then 3 and 4; it
        // stops at d = 4 because 16 > 12.
        const std::uint32_t partner = g / d;
        if (partner != d && partner <= limit) out.push_back(partner);
    }
}

// A whole number with, at chance 6 in 10, a fraction of 1..digits random digits appended.
long long withFraction(int whole, int digits, RandomSource& random) {
    long long value = whole * kUnit;
    if (digits > 0 && random.Random(10) < 6) {
        const int count = random.Random(digits) + 1;
        long long fraction = 0;
        // With two digits 4 and 7 this gives 47, which the next loop pads to 470 thousandths.
        for (int i = 0; i < count; ++i) fraction = fraction * 10 + random.Random(10);
        for (int i = count; i < 3; ++i) fraction *= 10;
        value += fraction;
    }
    return value;
}

Fraction finish(int t, int n, int g, const FractionSettings& s, int digits, RandomSource& random) {
    Fraction f{withFraction(t, digits, random), withFraction(n, digits, random),
               withFraction(g, digits, random)};
    if (s.signs == Signs::Negative) {
        f = {-f.numerator, -f.denominator, -f.number};
    } else if (s.signs == Signs::Mixed) {
        // Each of the three numbers flips on its own draw, so any mix of signs can come out.
        for (long long* v : {&f.numerator, &f.denominator, &f.number})
            if (random.Random(10) < 6) *v = -*v;
    }
    return f;
}

// Decimal digits of a whole number that may not fit in 64 bits.
std::string decimal(unsigned __int128 v) {
    std::string digits;
    // A do-while so that zero still gives "0"; digits come out lowest first and are reversed
    // below.
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace

Fraction DrawFraction(const FractionSettings& s, RandomSource& random) {
    // Raising the limits keeps every Random range below at one or more.
    const int maxT = std::max(s.maxNumerator, 1);
    const int maxN = std::max(s.maxDenominator, 2);
    const int maxG = std::max(s.maxNumber, 4);
    const int digits = s.wholeNumbers ? 0 : std::clamp(s.digitsAfterComma, 0, 3);
    std::vector<std::uint32_t> divisors;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int g = random.Random(maxG - 1) + 2;
        int n = 0;
        if (s.wholeNumbers) {
            // The limit keeps every divisor within Max. Noemer; 1 is always among them, so
            // indexing into divisors cannot go out of range.
            divisorsUpTo(static_cast<std::uint32_t>(g),
                         static_cast<std::uint32_t>(std::min(maxN, g)), divisors);
            n = static_cast<int>(divisors[static_cast<std::size_t>(
                random.Random(static_cast<int>(divisors.size())))]);
        } else {
            n = random.Random(maxN - 1) + 2;
        }
        const bool freeNumerator = !s.numeratorNotAboveDenominator && random.Random(10) >= 5;
        const int t = random.Random(freeNumerator ? maxT : std::min(maxT, n)) + 1;
        const bool denominatorIsNumber = n == g && random.Random(10) < 9;
        const bool denominatorIsOne = n == 1;
        const bool numeratorIsDenominator = t == n && random.Random(10) < 8;
        // The retry is drawn afresh, so a thrown-away exercise leaves no trace but spent random
        // numbers.
        if (denominatorIsNumber || denominatorIsOne || numeratorIsDenominator) continue;
        return finish(t, n, g, s, digits, random);
    }
    // The fallback has no decimals, since digits is 0 here.
    return finish(1, 2, 4, s, 0, random);
}

FractionRow GenerateRow(const FractionSettings& settings, RandomSource& random) {
    const Fraction f = DrawFraction(settings, random);
    return {frame::FormatThousandths(f.numerator), frame::FormatThousandths(f.denominator),
            frame::FormatThousandths(f.number), ExpectedAnswerText(f)};
}

std::optional<Fraction> ReadFraction(const QString& numerator, const QString& denominator,
                                     const QString& number) {
    Fraction f;
    const std::pair<const QString*, long long*> parts[] = {
        {&numerator, &f.numerator}, {&denominator, &f.denominator}, {&number, &f.number}};
    for (const auto& [text, value] : parts) {
        const auto parsed = frame::ParseNumber(*text);
        // The bound keeps the value times 1000 within the range of long long.
        if (!parsed || std::fabs(*parsed) > 9e15L) return std::nullopt;
        *value = std::llround(*parsed * kUnit);
        // Writing the value back must give the same text, so "3,50" or "03" are refused even
        // though they parse.
        if (frame::FormatThousandths(*value) != *text) return std::nullopt;
    }
    return f;
}

QString ExpectedAnswerText(const Fraction& e) {
    if (e.denominator == 0) return {};
    // number / denominator * numerator in thousandths is number * numerator / denominator when
    // all three are in thousandths; the product of two thousandths needs up to 85 bits.
    const __int128 product = static_cast<__int128>(e.number) * e.numerator;
    // A zero product is never negative, but a tiny nonzero negative one is: it gives "-0,000".
    const bool negative = product != 0 && ((product < 0) != (e.denominator < 0));
    // Negating in unsigned arithmetic avoids overflow at the most negative value.
    const unsigned __int128 p = product < 0 ? -static_cast<unsigned __int128>(product)
                                            : static_cast<unsigned __int128>(product);
    const unsigned __int128 d = e.denominator < 0 ? -static_cast<unsigned __int128>(e.denominator)
                                                  : static_cast<unsigned __int128>(e.denominator);
    const unsigned __int128 thousandths = p / d; // cut toward zero
    // Number 12000, numerator 3000, denominator 4000: 36 000 000 / 4000 = 9000 with no remainder,
    // so the answer is "9"; number 14000, numerator 1000, denominator 3000 leaves a remainder and
    // gives "4,666".
    const bool whole = p % d == 0 && thousandths % kUnit == 0;
    std::string text = negative ? "-" : "";
    text += decimal(thousandths / kUnit);
    if (!whole) {
        const int fraction = static_cast<int>(thousandths % kUnit);
        text += ',';
        text += static_cast<char>('0' + fraction / 100);
        text += static_cast<char>('0' + fraction / 10 % 10);
        text += static_cast<char>('0' + fraction % 10);
    }
    return QString::fromLatin1(text);
}

QString CheckedForm(const QString& answer) {
    QString form = answer.trimmed();
    if (frame::IsNotNumber(form)) return {};
    const qsizetype dot = form.indexOf(u'.');
    // Only the first full stop becomes a comma, so an answer with two stops keeps one.
    if (dot >= 0) form[dot] = u',';
    return frame::CutDecimals(form, 3);
}

bool CheckRow(const QString& answer, const QString& expected) {
    const QString form = CheckedForm(answer);
    // An empty form is never right, not even against the empty text of a zero denominator.
    return !form.isEmpty() && form == expected;
}

} // namespace breuken
