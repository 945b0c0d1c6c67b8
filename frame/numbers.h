#pragma once
// Number routines shared by every exercise program. Numbers are shown, typed and printed with the
// Dutch decimal comma; none of these routines depends on the process locale.

#include <QString>
#include <optional>

namespace frame {

// General format: rounded to 15 significant digits, no trailing zeros, exponent form ("1,5E20",
// "1E-6") when the integer part needs more than 15 digits or the size is below 0,00001.
QString FormatNumber(long double x);
// The same rounding, always written out positionally (never with an exponent).
QString FormatNumberFixed(long double x);

// A decimal number with a comma: blanks around, optional sign, digits with at most one comma,
// optional exponent (E/e, optional sign, digits). Anything else, the empty text included, is not a
// number; so is a value too large for a long double.
std::optional<long double> ParseNumber(const QString& text);

// True when the text, with its first "." read as a comma, is not a number.
bool IsNotNumber(const QString& text);

// True unless the text is an optional sign followed by decimal digits within the 32-bit signed
// range (no blanks).
bool IsNotInteger(const QString& text);
// The value of a text that IsNotInteger accepts.
std::optional<int> ParseInteger(const QString& text);

// The decimal cut: a text with a comma gets "00000" appended and is cut to end with the
// `decimals`-th character after the comma, so the value is truncated toward zero, never rounded.
// A text without a comma is returned unchanged.
QString CutDecimals(const QString& text, int decimals);

// A whole number of thousandths written like FormatNumber would write its value: "7,25", "-3",
// "0,005".
QString FormatThousandths(long long thousandths);

// The answer edits' normalisation: first "." to ",", blanks trimmed, a non-number emptied.
QString NormalizeAnswer(const QString& text);

} // namespace frame
