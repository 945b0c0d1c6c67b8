// Fuzz target for Delen's answer check. The input is a text (UTF-8) of up to three lines: the
// answer, the dividend and the divisor as the row shows them. The check must never crash, must
// give the same verdict before and after the answer edit normalises the answer, must accept the
// expected answer it computes itself, and must refuse answers one thousandth away from it.

#include "check.h"
#include "division.h"
#include "numbers.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>

using fuzz::quoted;
using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(u'\n');
    const QString answer = lines.value(0), dividend = lines.value(1), divisor = lines.value(2);
    const QString row = quoted(answer) + u" for "_s + quoted(dividend) + u" : "_s + quoted(divisor);

    // The check runs on the entry as typed (time-out while the edit has the focus) and on the
    // entry after the edit was left: both give the same verdict.
    const bool verdict = delen::CheckRow(answer, dividend, divisor);
    const QString normalized = frame::NormalizeAnswer(answer);
    FUZZ_CHECK(delen::CheckRow(normalized, dividend, divisor) == verdict,
               row + u" normalised to "_s + quoted(normalized));
    if (verdict) FUZZ_CHECK(!normalized.isEmpty(), row);

    const QString expected = delen::ExpectedQuotientText(dividend, divisor);
    if (expected.isEmpty()) {
        FUZZ_CHECK(!verdict, row + u" right without an expected answer"_s);
        return 0;
    }
    const auto expectedValue = frame::ParseNumber(expected);
    FUZZ_CHECK(expectedValue.has_value(), row + u" expects "_s + quoted(expected));
    FUZZ_CHECK(delen::CheckRow(expected, dividend, divisor),
               row + u" expects "_s + quoted(expected));
    QString withFullStop = expected;
    withFullStop.replace(u',', u'.');
    FUZZ_CHECK(delen::CheckRow(u' ' + withFullStop + u' ', dividend, divisor),
               row + u" expects "_s + quoted(expected));
    if (expected.contains(u',')) {
        // Digits after the third decimal do not count.
        FUZZ_CHECK(delen::CheckRow(expected + u"987"_s, dividend, divisor),
                   row + u" expects "_s + quoted(expected));
    }
    // One thousandth more or less is wrong, where the type still tells thousandths apart.
    if (std::fabs(*expectedValue) < 1e9L) {
        for (const long double step : {-0.001L, 0.001L}) {
            const QString near = frame::FormatNumberFixed(*expectedValue + step);
            FUZZ_CHECK(!delen::CheckRow(near, dividend, divisor),
                       row + u" expects "_s + quoted(expected) + u", accepts "_s + quoted(near));
        }
    }
    return 0;
}
