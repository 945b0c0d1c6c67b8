#pragma once
// Delen's rungs for --adaptive, easiest first: whole-number sums with larger divisors, then larger
// quotients; then quotients with decimals, first exact halves (15 : 2 = 7,5), then divisors up to
// 5 (some thirds, cut at three decimals: 7 : 3 = 2,333), then up to 10; then dividends and
// divisors with a decimal; then signs.

#include "adaptive.h"

namespace delen {

inline frame::Ladder ladder() {
    const QString whole = QStringLiteral(" GeheleGetallen=on CijfersNaDeKomma=0 Positief=on");
    const QString decimals = QStringLiteral(" GeheleGetallen=off CijfersNaDeKomma=0 Positief=on");
    return frame::ladderFromLines(
        {
            QStringLiteral("Term1=10 Term2=2 MaxQuotient=5") + whole,
            QStringLiteral("Term1=25 Term2=5 MaxQuotient=5") + whole,
            QStringLiteral("Term1=50 Term2=10 MaxQuotient=5") + whole,
            QStringLiteral("Term1=100 Term2=10 MaxQuotient=10") + whole,
            QStringLiteral("Term1=200 Term2=20 MaxQuotient=10") + whole,
            QStringLiteral("Term1=1000 Term2=20 MaxQuotient=50") + whole,
            QStringLiteral("Term1=20 Term2=2 MaxQuotient=10") + decimals,
            QStringLiteral("Term1=100 Term2=2 MaxQuotient=50") + decimals,
            QStringLiteral("Term1=30 Term2=5 MaxQuotient=10") + decimals,
            QStringLiteral("Term1=100 Term2=10 MaxQuotient=10") + decimals,
            QStringLiteral("Term1=100 Term2=10 MaxQuotient=10 GeheleGetallen=off "
                           "CijfersNaDeKomma=1 Positief=on"),
            QStringLiteral("Term1=100 Term2=10 MaxQuotient=10 GeheleGetallen=off "
                           "CijfersNaDeKomma=1 PositiefNegatief=on"),
        },
        10);
}

} // namespace delen
