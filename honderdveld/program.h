#pragma once
// Honderdveld as the rest of the suite knows it: its name, caption, settings, ladder and window.

#include "programrecord.h"

namespace honderdveld {

const frame::ProgramRecord& program();

} // namespace honderdveld
