// Fuzz target for Breuken's expected answer and answer check. The input is three signed 64-bit
// whole numbers of thousandths (little-endian: numerator, denominator, number), followed by the
// answer as a text (UTF-8). The expected answer must be the exact quotient cut to three decimals
// (whole answers without a comma), the check must give the same verdict before and after the
// answer edit normalises the answer, must accept the expected answer in every way a pupil may
// write it, and must refuse answers one thousandth away from it.

#include "check.h"
#include "fraction.h"
#include "numbers.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using fuzz::quoted;
using namespace Qt::Literals::StringLiterals;

namespace {

using u128 = unsigned __int128;

u128 magnitude(__int128 v) {
    return v < 0 ? -static_cast<u128>(v) : static_cast<u128>(v);
}

QString decimal(u128 v) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return QString::fromLatin1(digits);
}

// A signed number of thousandths with exactly three decimals: "-4,667", "0,001".
QString withThreeDecimals(__int128 thousandths) {
    const u128 m = magnitude(thousandths);
    const int fraction = static_cast<int>(m % 1000);
    return (thousandths < 0 ? u"-"_s : QString()) + decimal(m / 1000) + u',' +
           QString::number(fraction).rightJustified(3, u'0');
}

std::int64_t read64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    std::int64_t s;
    std::memcpy(&s, &v, sizeof s);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 24 || size > 4096) return -1;
    const breuken::Fraction f{read64(data), read64(data + 8), read64(data + 16)};
    const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data + 24),
                                             static_cast<qsizetype>(size - 24));
    const QString row =
        u"%1 / %2 van %3, answer "_s.arg(f.numerator).arg(f.denominator).arg(f.number) +
        quoted(answer);

    const QString expected = breuken::ExpectedAnswerText(f);
    const bool verdict = breuken::CheckRow(answer, expected);
    // The check runs on the entry as typed (time-out while the edit has the focus) and on the
    // entry after the edit was left: both give the same verdict.
    const QString normalized = frame::NormalizeAnswer(answer);
    FUZZ_CHECK(breuken::CheckRow(normalized, expected) == verdict,
               row + u" normalised to "_s + quoted(normalized));
    if (f.denominator == 0) {
        FUZZ_CHECK(expected.isEmpty() && !verdict, row + u" expects "_s + quoted(expected));
        return 0;
    }

    // The expected text is the exact quotient in thousandths, cut toward zero: E <= |R| < E + 1
    // thousandth, with a comma exactly when the quotient is not whole.
    const __int128 product = static_cast<__int128>(f.number) * f.numerator;
    const u128 p = magnitude(product), d = magnitude(f.denominator);
    const u128 cut = p / d;
    const bool negative = product != 0 && ((product < 0) != (f.denominator < 0));
    const bool whole = p % d == 0 && cut % 1000 == 0;
    const QString exact = whole ? (negative ? u"-"_s : QString()) + decimal(cut / 1000)
                                : withThreeDecimals(negative ? -static_cast<__int128>(cut)
                                                             : static_cast<__int128>(cut));
    // "-0,000": a negative answer of less than one thousandth keeps its sign.
    const QString shown = !whole && negative && cut == 0 ? u"-0,000"_s : exact;
    FUZZ_CHECK(expected == shown, row + u" expects "_s + quoted(expected) + u", exact "_s + shown);
    FUZZ_CHECK(!expected.contains(u'E') && !expected.contains(u'e'), row);

    // The pupil's ways of writing the expected answer are right.
    FUZZ_CHECK(breuken::CheckRow(expected, expected), row + u" refuses "_s + quoted(expected));
    QString withFullStop = expected;
    withFullStop.replace(u',', u'.');
    FUZZ_CHECK(breuken::CheckRow(u' ' + withFullStop + u' ', expected),
               row + u" refuses "_s + quoted(withFullStop));
    if (!whole)
        FUZZ_CHECK(breuken::CheckRow(expected + u"987"_s, expected),
                   row + u" refuses more digits after "_s + quoted(expected));

    // One thousandth more or less is wrong, and so is the whole number next to a whole answer.
    const __int128 signedCut = negative ? -static_cast<__int128>(cut) : static_cast<__int128>(cut);
    for (int step : {-1, 1}) {
        const QString near = withThreeDecimals(signedCut + step);
        FUZZ_CHECK(!breuken::CheckRow(near, expected),
                   row + u" expects "_s + quoted(expected) + u", accepts "_s + quoted(near));
        if (whole) {
            const QString nearWhole = (signedCut / 1000 + step < 0 ? u"-"_s : QString()) +
                                      decimal(magnitude(signedCut / 1000 + step));
            FUZZ_CHECK(!breuken::CheckRow(nearWhole, expected),
                       row + u" expects "_s + quoted(expected) + u", accepts "_s +
                           quoted(nearWhole));
        }
    }

    // A right answer is the expected one as a pupil may type it: its checked form is the text.
    if (verdict) FUZZ_CHECK(breuken::CheckedForm(answer) == expected, row);
    return 0;
}
