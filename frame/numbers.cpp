/*
 * Writes and reads numbers with the decimal comma without going through the process locale.
 * Formatting rounds the magnitude to 15 significant digits with std::to_chars and then writes
 * either a comma mantissa with an E exponent or a plain positional text. ParseNumber checks the
 * grammar itself, rewrites the accepted text as ASCII with a full stop, and leaves the conversion
 * to strtold_l in the C locale. The integer, cut, thousandths and answer helpers build on these
 * two parsers.
 */
#include "numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace frame {
namespace {

// 15 significant digits and the decimal exponent of x (x != 0, finite): x ~ 0.d1d2..d15 * 10^(e+1).
struct Digits {
    std::string digits; // exactly 15 digits, first one non-zero
    int exponent = 0;   // decimal exponent of the first digit
};

Digits roundTo15(long double magnitude) {
    char buf[64];
    // Scientific form with 14 digits after the point gives 15 significant digits, e.g. 1234.5
    // becomes "1.23450000000000e+03", so digits "123450000000000" and exponent 3.
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    // s = d.ddddddddddddddde[+-]xx
    Digits d;
    d.digits.reserve(15);
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    // The exponent part may carry a sign and leading zeros ("+03", "-05"), which std::stoi reads.
    d.exponent = std::stoi(s.substr(i + 1));
    return d;
}

QString nonFinite(long double x) {
    if (std::isnan(x)) return QStringLiteral("NAN");
    return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Positional text of 0.d1..dn * 10^(exponent+1), trailing zeros removed.
std::string positional(std::string digits, int exponent) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    std::string out;
    const int intDigits = exponent + 1;
    // Below 1: e.g. digits "5" with exponent -3 gives intDigits -2 and "0,005".
    if (intDigits <= 0) {
        out = "0," + std::string(static_cast<std::size_t>(-intDigits), '0') + digits;
    } else if (static_cast<std::size_t>(intDigits) >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(intDigits) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<std::size_t>(intDigits)) + "," +
              digits.substr(static_cast<std::size_t>(intDigits));
    }
    return out;
}

QString format(long double x, bool allowExponent) {
    if (!std::isfinite(x)) return nonFinite(x);
    if (x == 0) return QStringLiteral("0");
    const bool negative = x < 0;
    const Digits d = roundTo15(negative ? -x : x);
    std::string body;
    // Exponent form from exponent 15 (16 integer digits) up, or from -6 down: 1.5e20 gives
    // "1,5E20" and 1e-6 gives "1E-6", while 1e-5 stays "0,00001".
    if (allowExponent && (d.exponent + 1 > 15 || d.exponent <= -6)) {
        // The mantissa d,ddd without trailing zeros, then E and the exponent.
        body = d.digits;
        while (body.size() > 1 && body.back() == '0') body.pop_back();
        if (body.size() > 1) body.insert(body.begin() + 1, ',');
        body += 'E';
        // std::to_string writes a minus for a negative exponent and no plus sign for a positive
        // one.
        body += std::to_string(d.exponent);
    } else {
        body = positional(d.digits, d.exponent);
    }
    // The sign is written before the body after rounding, so -0.5 becomes "-0,5".
    if (negative) body.insert(body.begin(), '-');
    return QString::fromLatin1(body);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isBlank(QChar c) {
    // Only the space counts as a blank here; a tab or a newline makes the text not a number.
    return c == u' ';
}

// The C locale, once: strtold_l reads a full stop whatever the process locale says.
locale_t cLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

} // namespace

QString FormatNumber(long double x) {
    return format(x, true);
}
QString FormatNumberFixed(long double x) {
    return format(x, false);
}

// "-1,5e3" becomes "-1.5e3" and reads as -1500. A lone comma beside digits is fine: ",5" reads as
// 0,5 and "5," as 5.
std::optional<long double> ParseNumber(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(end - begin));
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) ascii.push_back(char(text[i++].unicode()));
    int mantissaDigits = 0;
    bool comma = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            ascii.push_back(char(c.unicode()));
            ++mantissaDigits;
        } else if (c == u',' && !comma) {
            ascii.push_back('.');
            comma = true;
        } else {
            break;
        }
    }
    // A text with no mantissa digit is refused, such as "", "-" or ",".
    if (mantissaDigits == 0) return std::nullopt;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            ascii.push_back(char(text[i++].unicode()));
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i, ++exponentDigits)
            ascii.push_back(char(text[i].unicode()));
        // An E with no digits after it ("1E", "1E+") is refused.
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != end) return std::nullopt;
    const long double value = strtold_l(ascii.c_str(), nullptr, cLocale());
    // An overflowing value converts to infinity and is refused; an underflowing one converts to
    // zero or a tiny value and is kept.
    if (!std::isfinite(value)) return std::nullopt; // too large for the type
    return value;
}

bool IsNotNumber(const QString& text) {
    QString copy = text;
    const qsizetype dot = copy.indexOf(u'.');
    // Only the first full stop is replaced: "1.5" is a number, "1.5.2" is not.
    if (dot >= 0) copy[dot] = u',';
    return !ParseNumber(copy).has_value();
}

// Unlike ParseNumber, no blanks are allowed anywhere, and a lone sign or an empty text gives
// nullopt.
std::optional<int> ParseInteger(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        // The accumulated value stays bounded, so a long run of digits cannot overflow long long;
        // 2147483648 itself is let through so that "-2147483648" reaches the int minimum, while
        // "+2147483648" is refused below.
        if (value > 2147483648LL) return std::nullopt; // stays small; leading zeros are fine
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

bool IsNotInteger(const QString& text) {
    return !ParseInteger(text).has_value();
}

QString CutDecimals(const QString& text, int decimals) {
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0) return text;
    // "3,14159" cut to 2 becomes "3,14"; "2,5" cut to 4 becomes "2,5000" from the padding; with 0
    // decimals the result ends with the comma ("3,").
    return (text + QStringLiteral("00000")).left(comma + 1 + decimals);
}

QString FormatThousandths(long long thousandths) {
    const bool negative = thousandths < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(thousandths) : thousandths;
    QString text = QString::number(magnitude / 1000);
    unsigned long long fraction = magnitude % 1000;
    if (fraction != 0) {
        // 7250 gives "7" and a fraction of 250, padded to "250" and stripped to "25", so "7,25"; 5
        // gives "0,005"; -3000 gives "-3".
        QString digits = QString::number(fraction).rightJustified(3, u'0');
        while (digits.endsWith(u'0')) digits.chop(1);
        text += u',' + digits;
    }
    return negative ? u'-' + text : text;
}

QString NormalizeAnswer(const QString& text) {
    QString copy = text;
    const qsizetype dot = copy.indexOf(u'.');
    if (dot >= 0) copy[dot] = u',';
    copy = copy.trimmed();
    // The kept text is the trimmed input with its comma, not a reformatted number: " 3.50 "
    // becomes "3,50".
    return ParseNumber(copy).has_value() ? copy : QString();
}

} // namespace frame
