#pragma once
// Honderdveld as the rest of the suite knows it: its name, caption, settings, ladder and window.

#include "programrecord.h"

namespace honderdveld {

const frame::ProgramRecord& program();

// Its own keys, as every program's help lists them (header-only: the help needs no window).
inline QList<frame::ProgramKey> keys() {
    return {{QStringLiteral("Spatie"), QStringLiteral("mode 5: kiest het vakje met de focus")}};
}

} // namespace honderdveld
