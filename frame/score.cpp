/*
 * Turns earned and maximum points into the result screen's three texts, and a millisecond count
 * into an H:mm:ss countdown, keeping no state between calls.
 */
#include "score.h"

#include "numbers.h"

namespace frame {

QString percentageText(int pointsEarned, int pointsMax) {
    const long double percentage =
        static_cast<long double>(pointsEarned) / static_cast<long double>(pointsMax) * 100.0L;
    return CutDecimals(FormatNumberFixed(percentage), 1);
}

ResultFigures resultFigures(int pointsEarned, int pointsMaxAfterCut) {
    // A maximum of zero gives three zeros, so percentageText never divides by zero.
    if (pointsMaxAfterCut == 0)
        return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    return {QString::number(pointsEarned), QString::number(pointsMaxAfterCut),
            percentageText(pointsEarned, pointsMaxAfterCut)};
}

QString countdownText(qint64 msLeft) {
    // Negative values count as zero; for example, 61500 ms becomes 61 s and shows as 0:01:01.
    const qint64 seconds = msLeft > 0 ? msLeft / 1000 : 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace frame
