// Fuzz target for the number routines that read texts: ParseNumber, IsNotNumber, IsNotInteger,
// ParseInteger, CutDecimals and NormalizeAnswer. The input is a text (UTF-8). Each routine is
// compared with a small reference written here from the rules, and the round trip through
// FormatNumber and FormatNumberFixed is checked for every accepted value.

#include "check.h"
#include "numbers.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

using fuzz::quoted;
using namespace Qt::Literals::StringLiterals;

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A decimal number as its parts: sign, integer digits, fraction digits and exponent.
struct Decimal {
    bool negative = false;
    std::string integerDigits; // leading zeros removed
    std::string fractionDigits;
    bool comma = false;
    bool exponentPart = false;
    long long exponent = 0; // saturated at +-10^12, far outside any long double
};

// The grammar of a comma number, read from the rules: blanks (spaces) around, an optional sign,
// digits with at most one comma (at least one digit), an optional exponent (E or e, optional
// sign, at least one digit). Nothing about the value's size.
std::optional<Decimal> referenceGrammar(const QString& text) {
    qsizetype i = 0, end = text.size();
    while (i < end && text[i] == u' ') ++i;
    while (end > i && text[end - 1] == u' ') --end;
    Decimal d;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) d.negative = text[i++] == u'-';
    std::string integer;
    for (; i < end && isDigit(text[i]); ++i) integer += char(text[i].unicode());
    if (i < end && text[i] == u',') {
        d.comma = true;
        for (++i; i < end && isDigit(text[i]); ++i) d.fractionDigits += char(text[i].unicode());
    }
    if (integer.empty() && d.fractionDigits.empty()) return std::nullopt;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        d.exponentPart = true;
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) negativeExponent = text[i++] == u'-';
        if (i == end || !isDigit(text[i])) return std::nullopt;
        for (; i < end && isDigit(text[i]); ++i) {
            d.exponent = d.exponent * 10 + (text[i].unicode() - u'0');
            if (d.exponent > 1000000000000LL) d.exponent = 1000000000000LL;
        }
        if (negativeExponent) d.exponent = -d.exponent;
    }
    if (i != end) return std::nullopt;
    const std::size_t firstNonZero = integer.find_first_not_of('0');
    d.integerDigits =
        firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
    return d;
}

bool isZero(const Decimal& d) {
    return d.integerDigits.empty() && d.fractionDigits.find_first_not_of('0') == std::string::npos;
}

// floor(log10(|value|)) of a non-zero decimal.
long long decimalMagnitude(const Decimal& d) {
    long long m = 0;
    if (!d.integerDigits.empty())
        m = static_cast<long long>(d.integerDigits.size()) - 1;
    else
        m = -static_cast<long long>(d.fractionDigits.find_first_not_of('0')) - 1;
    return m + d.exponent;
}

// The decimal's magnitude as a digit string with `fraction` digits after the (implied) point,
// `width` digits in all (left-padded with zeros). Only for texts without an exponent.
std::string aligned(const Decimal& d, std::size_t width, std::size_t fraction) {
    std::string digits =
        d.integerDigits + d.fractionDigits + std::string(fraction - d.fractionDigits.size(), '0');
    return std::string(width - digits.size(), '0') + digits;
}

std::size_t integerWidth(const Decimal& d) {
    return d.integerDigits.size();
}

// The whole-number rule of the settings fields: an optional sign and decimal digits, nothing else,
// in the 32-bit signed range. The value is worked out wide, on the digits.
std::optional<int> referenceInteger(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == text.size()) return std::nullopt;
    __int128 value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > (__int128(1) << 80)) value = __int128(1) << 80; // saturate: out of range anyway
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

QString withFirstFullStopAsComma(QString text) {
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0) text[dot] = u',';
    return text;
}

QString describe(long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", x);
    return QString::fromLatin1(buffer);
}

void checkParseNumber(const QString& text) {
    const auto parsed = frame::ParseNumber(text);
    const auto grammar = referenceGrammar(text);
    if (!grammar) {
        FUZZ_CHECK(!parsed, u"accepted outside the grammar: "_s + quoted(text));
        return;
    }
    if (isZero(*grammar)) {
        FUZZ_CHECK(parsed && *parsed == 0, u"zero not read as 0: "_s + quoted(text));
        return;
    }
    // LDBL_MAX is about 1,19E4932: a magnitude of 4932 may go either way.
    const long long magnitude = decimalMagnitude(*grammar);
    if (magnitude >= 4933) {
        FUZZ_CHECK(!parsed, u"value beyond long double accepted: "_s + quoted(text));
        return;
    }
    if (magnitude <= 4931) FUZZ_CHECK(parsed, u"number rejected: "_s + quoted(text));
    if (!parsed) return;

    const long double x = *parsed;
    FUZZ_CHECK(std::isfinite(x), quoted(text));
    if (x != 0) FUZZ_CHECK(std::signbit(x) == grammar->negative, quoted(text) + u' ' + describe(x));
    if (std::fabs(x) >= std::numeric_limits<long double>::min()) {
        // A normal value lies within a rounding step of the text's decade.
        const long double l = std::floor(std::log10(std::fabs(x)));
        FUZZ_CHECK(l == magnitude || l == magnitude + 1 || l == magnitude - 1,
                   quoted(text) + u' ' + describe(x));
    }

    // Written back, in either notation, the value reads again; where the type holds all 15
    // digits (normal values) it reads back to the same text.
    const QString general = frame::FormatNumber(x);
    const QString fixed = frame::FormatNumberFixed(x);
    const auto generalBack = frame::ParseNumber(general);
    const auto fixedBack = frame::ParseNumber(fixed);
    FUZZ_CHECK(generalBack, quoted(text) + u" -> "_s + quoted(general));
    FUZZ_CHECK(fixedBack, quoted(text) + u" -> "_s + quoted(fixed.left(80)));
    FUZZ_CHECK(!fixed.contains(u'E'), quoted(text) + u" -> "_s + quoted(fixed.left(80)));
    if (std::fabs(x) >= std::numeric_limits<long double>::min()) {
        FUZZ_CHECK(frame::FormatNumber(*generalBack) == general,
                   quoted(text) + u" -> "_s + quoted(general));
        FUZZ_CHECK(frame::FormatNumberFixed(*fixedBack) == fixed,
                   quoted(text) + u" -> "_s + quoted(fixed.left(80)));
        FUZZ_CHECK(std::fabs(*generalBack - x) <= std::fabs(x) * 1e-14L,
                   quoted(text) + u" -> "_s + quoted(general));
    }
}

void checkIsNotNumber(const QString& text) {
    const QString asComma = withFirstFullStopAsComma(text);
    FUZZ_CHECK(frame::IsNotNumber(text) == !frame::ParseNumber(asComma).has_value(), quoted(text));
}

void checkIntegers(const QString& text) {
    const auto expected = referenceInteger(text);
    FUZZ_CHECK(frame::IsNotInteger(text) == !expected.has_value(), quoted(text));
    FUZZ_CHECK(frame::ParseInteger(text) == expected, quoted(text));
}

// The cut of a positional number text (no blanks, no exponent) to 1..7 decimals: it reads as a
// number, has that many decimals (at most five more than the text had: five zeros are appended
// before the cut), and is the original truncated toward zero: its
// magnitude is never larger, and smaller by less than one unit of the last kept decimal.
void checkCut(const QString& text) {
    const auto original = referenceGrammar(text);
    if (!original || original->exponentPart || text.startsWith(u' ') || text.endsWith(u' ')) return;
    for (int decimals = 1; decimals <= 7; ++decimals) {
        const QString cut = frame::CutDecimals(text, decimals);
        const QString where =
            quoted(text) + u" cut to "_s + QString::number(decimals) + u": "_s + quoted(cut);
        if (!original->comma) {
            FUZZ_CHECK(cut == text, where);
            continue;
        }
        const auto result = referenceGrammar(cut);
        FUZZ_CHECK(result && !result->exponentPart && result->comma, where);
        FUZZ_CHECK(frame::ParseNumber(cut).has_value(), where);
        const std::size_t decimalsShown = std::min<std::size_t>(
            static_cast<std::size_t>(decimals), original->fractionDigits.size() + 5);
        FUZZ_CHECK(result->fractionDigits.size() == decimalsShown, where);
        FUZZ_CHECK(result->negative == original->negative, where);

        const std::size_t fraction =
            std::max(original->fractionDigits.size(), result->fractionDigits.size());
        const std::size_t width =
            std::max(integerWidth(*original), integerWidth(*result)) + fraction;
        const std::string a = aligned(*original, width, fraction);
        const std::string b = aligned(*result, width, fraction);
        FUZZ_CHECK(b <= a, where + u" (rounded up)"_s);
        // a - b, digit by digit; every digit worth 10^-decimals or more must be zero.
        std::string difference(width, '0');
        int borrow = 0;
        for (std::size_t k = width; k-- > 0;) {
            int digit = (a[k] - '0') - (b[k] - '0') - borrow;
            borrow = digit < 0;
            difference[k] = char('0' + digit + (borrow ? 10 : 0));
        }
        const std::size_t kept = width - fraction + static_cast<std::size_t>(decimals);
        FUZZ_CHECK(difference.find_first_not_of('0') >= kept, where + u" (off by a unit)"_s);
    }
}

void checkNormalizeAnswer(const QString& text) {
    const QString once = frame::NormalizeAnswer(text);
    FUZZ_CHECK(frame::NormalizeAnswer(once) == once, quoted(text) + u" -> "_s + quoted(once));
    FUZZ_CHECK(once.isEmpty() == frame::IsNotNumber(text.trimmed()),
               quoted(text) + u" -> "_s + quoted(once));
    if (!once.isEmpty()) {
        FUZZ_CHECK(frame::ParseNumber(once).has_value(), quoted(text) + u" -> "_s + quoted(once));
        FUZZ_CHECK(!once.contains(u'.'), quoted(text) + u" -> "_s + quoted(once));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1; // a pupil's entry is short; long inputs only slow the search
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkParseNumber(text);
    checkIsNotNumber(text);
    checkIntegers(text);
    checkCut(text);
    checkCut(withFirstFullStopAsComma(text).trimmed());
    checkNormalizeAnswer(text);
    return 0;
}
