// Fuzz target for Omzetten's answer check. The input is a text (UTF-8) of up to four lines: the
// answer, the value of the task as drawn, and the numbers of the source and the target prefix
// (1 to 13, taken modulo 13). The verdict must be exactly the equality of the two values read,
// the same before and after the answer edit normalises the answer; the expected answer must be
// the value moved by the prefixes' powers of ten and be right in every spelling a pupil may use,
// and a value one part in a million million away must be wrong.

#include "check.h"
#include "conversion.h"
#include "numbers.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

using fuzz::quoted;
using namespace Qt::Literals::StringLiterals;

namespace {

int prefixNumber(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? ((n % 13) + 13) % 13 + 1 : omzetten::kNoPrefix;
}

// The answer as its edit leaves it: first full stop as the comma, blanks around removed.
std::optional<long double> readAnswer(const QString& text) {
    return frame::ParseNumber(frame::NormalizeAnswer(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(u'\n');
    const QString answer = lines.value(0), value = lines.value(1);
    const int from = prefixNumber(lines.value(2)), to = prefixNumber(lines.value(3));
    const QString expected = omzetten::ExpectedAnswerText(value, from, to);
    const QString row = quoted(answer) + u" for "_s + quoted(value) + u" "_s +
                        QString::number(from) + u" -> "_s + QString::number(to) +
                        u", expecting "_s + quoted(expected);

    // The verdict is the exact equality of the two values, on the entry as typed (time-out while
    // the edit has the focus) and after the edit was left.
    const bool verdict = omzetten::CheckRow(answer, expected);
    const auto given = readAnswer(answer);
    const auto wanted = frame::ParseNumber(expected);
    FUZZ_CHECK(verdict == (given && wanted && *given == *wanted), row);
    const QString normalized = frame::NormalizeAnswer(answer);
    FUZZ_CHECK(omzetten::CheckRow(normalized, expected) == verdict,
               row + u" normalised to "_s + quoted(normalized));

    const auto x = frame::ParseNumber(value);
    if (!x || value.contains(u'e', Qt::CaseInsensitive)) return 0; // only drawn values below
    if (expected.isEmpty()) {
        // Only a value so large or small that the move leaves the type's range has no answer.
        FUZZ_CHECK(*x != 0 && (std::fabs(*x) > 1e4900L || std::fabs(*x) < 1e-4900L), row);
        return 0;
    }
    FUZZ_CHECK(wanted.has_value(), row);
    const long double moved =
        *x * std::pow(10.0L, omzetten::prefix(from).exponent - omzetten::prefix(to).exponent);
    if (std::isnormal(moved) && std::fabs(moved) < 1e4000L && std::fabs(moved) > 1e-4000L)
        FUZZ_CHECK(std::fabs(*wanted - moved) <= std::fabs(moved) * 1e-14L, row);

    // Every spelling of the right value is right.
    QStringList spellings = {expected, u"  "_s + expected + u" "_s,
                             frame::FormatNumberFixed(*wanted)};
    QString withFullStop = expected;
    withFullStop.replace(u',', u'.');
    spellings << withFullStop;
    if (!expected.startsWith(u'-')) spellings << u"0"_s + expected << u"+"_s + expected;
    if (!expected.contains(u'E')) {
        spellings << expected + u"E0"_s << expected + u"e+00"_s;
        spellings << (expected.contains(u',') ? expected + u"000"_s : expected + u",0"_s);
    }
    for (const QString& spelling : spellings) {
        if (!frame::ParseNumber(spelling) && spelling != withFullStop) continue; // out of range
        FUZZ_CHECK(omzetten::CheckRow(spelling, expected),
                   row + u", refuses "_s + quoted(spelling));
    }
    // A value one part in a million million away is another value.
    if (std::isnormal(*wanted) && std::fabs(*wanted) < 1e4000L && std::fabs(*wanted) > 1e-4000L) {
        const QString near = frame::FormatNumber(*wanted * (1 + 1e-12L));
        FUZZ_CHECK(!omzetten::CheckRow(near, expected), row + u", accepts "_s + quoted(near));
    }
    return 0;
}
