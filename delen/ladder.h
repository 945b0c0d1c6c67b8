#pragma once
// Delen's rungs for --adaptive, easiest first: larger divisors, then larger quotients, then
// decimals, then signs.

#include "adaptive.h"

namespace delen {

inline frame::Ladder ladder() {
    return frame::ladderFromLines(
        {
            QStringLiteral("Term1=10 Term2=2 MaxQuotient=5 GeheleGetallen=on "
                           "CijfersNaDeKomma=0 Positief=on"),
            QStringLiteral("Term1=25 Term2=5 MaxQuotient=5 GeheleGetallen=on "
                           "CijfersNaDeKomma=0 Positief=on"),
            QStringLiteral("Term1=50 Term2=10 MaxQuotient=5 GeheleGetallen=on "
                           "CijfersNaDeKomma=0 Positief=on"),
            QStringLiteral("Term1=100 Term2=10 MaxQuotient=10 GeheleGetallen=on "
                           "CijfersNaDeKomma=0 Positief=on"),
            QStringLiteral("Term1=200 Term2=20 MaxQuotient=10 GeheleGetallen=on "
                           "CijfersNaDeKomma=0 Positief=on"),
            QStringLiteral("Term1=1000 Term2=20 MaxQuotient=50 GeheleGetallen=on "
                           "CijfersNaDeKomma=0 Positief=on"),
            QStringLiteral("Term1=100 Term2=10 MaxQuotient=10 GeheleGetallen=off "
                           "CijfersNaDeKomma=0 Positief=on"),
            QStringLiteral("Term1=100 Term2=10 MaxQuotient=10 GeheleGetallen=off "
                           "CijfersNaDeKomma=1 Positief=on"),
            QStringLiteral("Term1=100 Term2=10 MaxQuotient=10 GeheleGetallen=off "
                           "CijfersNaDeKomma=1 PositiefNegatief=on"),
        },
        10);
}

} // namespace delen
