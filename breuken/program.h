#pragma once
// Breuken as the rest of the suite knows it: its name, caption, settings, ladder and window.

#include "programrecord.h"

namespace breuken {

const frame::ProgramRecord& program();

} // namespace breuken
