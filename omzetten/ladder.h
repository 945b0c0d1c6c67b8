#pragma once
// Omzetten's rungs for --adaptive, easiest first: the measures and prefixes in the order a class
// meets them (meter with deci and centi, then milli and kilo, deca and hecto; gram, liter), then
// larger values, then both directions, then values with decimals; one change a rung.

#include "adaptive.h"

namespace omzetten {

inline frame::Ladder ladder() {
    // The measure boxes in this order: Meter last, so that unticking it never falls back on it.
    const QString metre = QStringLiteral(" Gram=off Liter=off Meter=on");
    const QString all = QStringLiteral(" Gram=on Liter=on Meter=on");
    const QString rare = QStringLiteral(" Femto=off Pico=off Nano=off Micro=off Mega=off Giga=off");
    const QString few = QStringLiteral(" Milli=off Deca=off Hecto=off Kilo=off") + rare;
    const QString some = QStringLiteral(" Milli=on Deca=off Hecto=off Kilo=on") + rare;
    const QString usual = QStringLiteral(" Milli=on Deca=on Hecto=on Kilo=on") + rare;
    const QString simple = QStringLiteral(" Eenvoudig=on OpgaveMetKomma=off");
    return frame::ladderFromLines(
        {
            QStringLiteral("MaxWaarde=10") + simple + metre + few,
            QStringLiteral("MaxWaarde=10") + simple + metre + some,
            QStringLiteral("MaxWaarde=10") + simple + metre + usual,
            QStringLiteral("MaxWaarde=10 Eenvoudig=on OpgaveMetKomma=off Gram=on Liter=off "
                           "Meter=on") +
                usual,
            QStringLiteral("MaxWaarde=10") + simple + all + usual,
            QStringLiteral("MaxWaarde=100") + simple + all + usual,
            QStringLiteral("MaxWaarde=10 Eenvoudig=off OpgaveMetKomma=off") + all + usual,
            QStringLiteral("MaxWaarde=100 Eenvoudig=off OpgaveMetKomma=off") + all + usual,
            QStringLiteral("MaxWaarde=100 Eenvoudig=off OpgaveMetKomma=on") + all + usual,
            QStringLiteral("MaxWaarde=1000 Eenvoudig=off OpgaveMetKomma=on") + all + usual,
        },
        10);
}

} // namespace omzetten
