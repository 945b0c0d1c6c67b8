#pragma once
// Honderdveld's rungs for --adaptive, easiest first: its modes, and in mode 5 one operation more
// on each rung.

#include "adaptive.h"

namespace honderdveld {

inline frame::Ladder ladder() {
    const QString adding =
        QStringLiteral(" Optellen=on Aftrekken=off Vermenigvuldigen=off Delen=off");
    return frame::ladderFromLines({
        QStringLiteral("Level=0") + adding,
        QStringLiteral("Level=1") + adding,
        QStringLiteral("Level=2") + adding,
        QStringLiteral("Level=3") + adding,
        QStringLiteral("Level=4") + adding,
        QStringLiteral("Level=5") + adding,
        QStringLiteral("Level=5 Optellen=on Aftrekken=on Vermenigvuldigen=off Delen=off"),
        QStringLiteral("Level=5 Optellen=on Aftrekken=on Vermenigvuldigen=on Delen=off"),
        QStringLiteral("Level=5 Optellen=on Aftrekken=on Vermenigvuldigen=on Delen=on"),
    });
}

} // namespace honderdveld
