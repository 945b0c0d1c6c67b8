#pragma once
// Omzetten as the rest of the suite knows it: its name, caption, settings, ladder and window.

#include "programrecord.h"

namespace omzetten {

const frame::ProgramRecord& program();

} // namespace omzetten
