#pragma once
// Kloklezen as the rest of the suite knows it: its name, caption, settings, ladder and window.

#include "programrecord.h"

namespace kloklezen {

const frame::ProgramRecord& program();

// Its own keys, as every program's help lists them (header-only: the help needs no window).
inline QList<frame::ProgramKey> keys() {
    return {{QStringLiteral("U, M, S"),
             QStringLiteral("klok zetten: neemt de uur-, minuten- of\n"
                            "secondewijzer op; de pijltjes zetten hem een streepje\n"
                            "verder, Page Up en Page Down vijf; Spatie of Enter legt\n"
                            "hem neer")}};
}

} // namespace kloklezen
