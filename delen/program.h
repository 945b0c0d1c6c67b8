#pragma once
// Delen as the rest of the suite knows it: its name, caption, settings, ladder and window.

#include "programrecord.h"

namespace delen {

const frame::ProgramRecord& program();

} // namespace delen
