// Fuzz target for the number routines that write values: FormatNumber, FormatNumberFixed and
// FormatThousandths. The input holds a value as bytes (little-endian): a 64-bit mantissa, a 16-bit
// binary exponent and a sign byte, so every long double from the smallest subnormal to the largest
// finite value (and beyond, to infinity) can be reached. The same first eight bytes are also read
// as a whole number of thousandths.

#include "check.h"
#include "numbers.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

using fuzz::quoted;
using namespace Qt::Literals::StringLiterals;

namespace {

QString describe(long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", x);
    return QString::fromLatin1(buffer);
}

// Significant digits of a written number: the mantissa's digits from the first non-zero one to
// the last non-zero one.
int significantDigits(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c == u'E') break;
        if (c >= u'0' && c <= u'9') digits += c;
    }
    qsizetype first = 0, last = digits.size();
    while (first < last && digits[first] == u'0') ++first;
    while (last > first && digits[last - 1] == u'0') --last;
    return static_cast<int>(last - first);
}

void checkFormats(long double x) {
    const QString general = frame::FormatNumber(x);
    const QString fixed = frame::FormatNumberFixed(x);
    const QString where = describe(x) + u" -> "_s + quoted(general);
    if (!std::isfinite(x)) {
        const QString expected = x < 0 ? u"-INF"_s : u"INF"_s;
        FUZZ_CHECK(general == expected && fixed == expected, where);
        return;
    }
    if (x == 0) {
        FUZZ_CHECK(general == u"0"_s && fixed == u"0"_s, where);
        return;
    }
    // No leading zeros, no trailing zeros after the comma, the comma only with decimals, a
    // one-digit mantissa and a non-zero exponent in exponent form.
    static const QRegularExpression generalShape(
        u"^-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?$|^-?[1-9](,[0-9]*[1-9])?E-?[1-9][0-9]*$"_s);
    static const QRegularExpression fixedShape(u"^-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?$"_s);
    FUZZ_CHECK(generalShape.match(general).hasMatch(), where);
    FUZZ_CHECK(fixedShape.match(fixed).hasMatch(),
               describe(x) + u" -> "_s + quoted(fixed.left(80)));
    FUZZ_CHECK(general.startsWith(u'-') == (x < 0), where);
    FUZZ_CHECK(significantDigits(general) <= 15, where);
    FUZZ_CHECK(significantDigits(fixed) <= 15, describe(x) + u" -> "_s + quoted(fixed.left(80)));

    // Both notations read back, to the same value.
    const auto back = frame::ParseNumber(general);
    const auto fixedBack = frame::ParseNumber(fixed);
    FUZZ_CHECK(back.has_value(), where);
    FUZZ_CHECK(fixedBack.has_value(), describe(x) + u" -> "_s + quoted(fixed.left(80)));
    FUZZ_CHECK(*back == *fixedBack, where + u" vs "_s + quoted(fixed.left(80)));

    // Exponent form exactly for the (rounded) values from 10^15 up and below 10^-5.
    const long double size = std::fabs(*back);
    const bool large = size >= 1e15L, small = size < 1e-5L;
    FUZZ_CHECK(general.contains(u'E') == (large || small), where);

    if (std::fabs(x) >= std::numeric_limits<long double>::min()) {
        FUZZ_CHECK(std::fabs(*back - x) <= std::fabs(x) * 1e-14L, where);
        FUZZ_CHECK(frame::FormatNumber(*back) == general, where);
    }
}

void checkThousandths(std::int64_t n) {
    const QString text = frame::FormatThousandths(n);
    const auto back = frame::ParseNumber(text);
    FUZZ_CHECK(back.has_value(), QString::number(n) + u" -> "_s + quoted(text));
    // The text is the exact decimal n / 1000, so it reads as the correctly rounded quotient.
    const long double value = static_cast<long double>(n) / 1000.0L;
    FUZZ_CHECK(*back == value, QString::number(n) + u" -> "_s + quoted(text));
    // Up to 15 digits it is exactly what FormatNumber writes for the value.
    if (n > -1000000000000000LL && n < 1000000000000000LL)
        FUZZ_CHECK(text == frame::FormatNumber(value), QString::number(n) + u" -> "_s +
                                                           quoted(text) + u" vs "_s +
                                                           quoted(frame::FormatNumber(value)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[11] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[i];
    const auto exponent = static_cast<std::int16_t>(bytes[8] | (bytes[9] << 8));
    const bool negative = bytes[10] & 1;

    // 2^-16445 (smallest subnormal) up to past 2^16384 (infinity): mantissa * 2^(e - 63).
    const int e = exponent % 16600;
    long double x = std::ldexp(static_cast<long double>(mantissa), e - 63);
    if (negative) x = -x;
    checkFormats(x);
    checkThousandths(static_cast<std::int64_t>(mantissa));
    return 0;
}
