#pragma once
// Breuken's rungs for --adaptive, easiest first: larger denominators, then larger whole numbers,
// one of the two a rung.

#include "adaptive.h"

namespace breuken {

inline frame::Ladder ladder() {
    const QString rest = QStringLiteral(
        " TellerKleinerDanNoemer=on GeheleGetallen=on CijfersNaDeKomma=0 Positief=on");
    return frame::ladderFromLines(
        {
            QStringLiteral("MaxNoemer=2 MaxTeller=2 MaxGetal=20") + rest,
            QStringLiteral("MaxNoemer=4 MaxTeller=4 MaxGetal=20") + rest,
            QStringLiteral("MaxNoemer=5 MaxTeller=5 MaxGetal=20") + rest,
            QStringLiteral("MaxNoemer=10 MaxTeller=10 MaxGetal=20") + rest,
            QStringLiteral("MaxNoemer=10 MaxTeller=10 MaxGetal=50") + rest,
            QStringLiteral("MaxNoemer=10 MaxTeller=10 MaxGetal=100") + rest,
            QStringLiteral("MaxNoemer=12 MaxTeller=12 MaxGetal=200") + rest,
            QStringLiteral("MaxNoemer=20 MaxTeller=20 MaxGetal=200") + rest,
            QStringLiteral("MaxNoemer=20 MaxTeller=20 MaxGetal=1000") + rest,
        },
        5);
}

} // namespace breuken
