#include "conversion.h"

#include "numbers.h"

#include <algorithm>

namespace omzetten {
namespace {

using frame::RandomSource;

// A uniform choice from the prefix numbers first..last that the settings allow, or 0 when there
// is none. The same odds as drawing from first..last again until an allowed one comes up.
int choosePrefix(const ConversionSettings& s, int first, int last, int except,
                 RandomSource& random) {
    std::array<int, kPrefixes> allowed{};
    int count = 0;
    for (int k = first; k <= last; ++k)
        if (k != except && s.allows(k)) allowed[static_cast<std::size_t>(count++)] = k;
    if (count == 0) return 0;
    return allowed[static_cast<std::size_t>(random.Random(count))];
}

int chooseMeasure(const ConversionSettings& s, RandomSource& random) {
    std::array<int, kMeasures> ticked{};
    int count = 0;
    for (int m = 0; m < kMeasures; ++m)
        if (s.usesMeasure(m)) ticked[static_cast<std::size_t>(count++)] = m;
    return ticked[static_cast<std::size_t>(random.Random(count))];
}

} // namespace

QString unitText(int prefixIndex, int measure) {
    return QString::fromUtf16(prefix(prefixIndex).text) +
           QString::fromUtf16(kMeasureTable[static_cast<std::size_t>(measure)].text);
}

bool readUnit(const QString& text, int& prefixIndex, int& measure) {
    for (int k = 1; k <= kPrefixes; ++k)
        for (int m = 0; m < kMeasures; ++m)
            if (text == unitText(k, m)) {
                prefixIndex = k;
                measure = m;
                return true;
            }
    return false;
}

QString ExpectedAnswerOfTask(const QString& task, const QString& target) {
    const qsizetype gap = task.indexOf(QStringLiteral("  "));
    int from = 0, to = 0, measure = 0, targetMeasure = 0;
    if (gap < 0 || !readUnit(task.mid(gap + 2), from, measure) ||
        !readUnit(target, to, targetMeasure) || measure != targetMeasure)
        return {};
    const QString value = task.left(gap);
    if (value.contains(u'E', Qt::CaseInsensitive) || !frame::ParseNumber(value)) return {};
    return ExpectedAnswerText(value, from, to);
}

bool ConversionSettings::allows(int prefixIndex) const {
    if (prefixIndex < 1 || prefixIndex > kPrefixes) return false;
    if (prefixIndex == kCenti || prefixIndex == kDeci || prefixIndex == kNoPrefix) return true;
    return prefixes[static_cast<std::size_t>(prefixIndex - 1)];
}

bool ConversionSettings::usesMeasure(int measure) const {
    if (measure < 0 || measure >= kMeasures) return false;
    const bool none = std::none_of(measures.begin(), measures.end(), [](bool b) { return b; });
    return none ? measure == 0 : measures[static_cast<std::size_t>(measure)];
}

ConversionRow GenerateRow(const ConversionSettings& s, RandomSource& random) {
    ConversionRow row;
    row.value = QString::number(random.Random(std::max(s.maxValue, 1)) + 1);
    if (s.withDecimals && random.Random(10) < 5) {
        row.value += u',' + QString::number(random.Random(10));
        if (random.Random(10) < 5) row.value += QString::number(random.Random(10));
    }
    // Simple mode: the source is deci or larger, the target strictly smaller. Centi is always
    // allowed, so a smaller target always exists; otherwise any allowed prefix but the source's.
    row.sourcePrefix = s.simple ? choosePrefix(s, kDeci, kPrefixes, 0, random)
                                : choosePrefix(s, 1, kPrefixes, 0, random);
    row.measure = chooseMeasure(s, random);
    row.targetPrefix = s.simple ? choosePrefix(s, 1, row.sourcePrefix - 1, 0, random)
                                : choosePrefix(s, 1, kPrefixes, row.sourcePrefix, random);
    row.task = row.value + QStringLiteral("  ") + unitText(row.sourcePrefix, row.measure);
    row.target = unitText(row.targetPrefix, row.measure);
    row.expected = ExpectedAnswerText(row.value, row.sourcePrefix, row.targetPrefix);
    return row;
}

QString ExpectedAnswerText(const QString& value, int sourcePrefix, int targetPrefix) {
    const int shift = prefix(sourcePrefix).exponent - prefix(targetPrefix).exponent;
    // The decimal value with its power of ten moved, read once (correctly rounded) and written
    // with 15 significant digits: the value has at most twelve, so the text is exact.
    const auto converted = frame::ParseNumber(value.trimmed() + u'E' + QString::number(shift));
    return converted ? frame::FormatNumber(*converted) : QString();
}

bool CheckRow(const QString& answer, const QString& expected) {
    // Read as leaving the edit reads it, so an answer checked while it is still being typed (at
    // time-out) counts as it would once left: first full stop as the comma, blanks around ignored.
    const auto a = frame::ParseNumber(frame::NormalizeAnswer(answer));
    const auto e = frame::ParseNumber(expected);
    return a && e && *a == *e;
}

} // namespace omzetten
