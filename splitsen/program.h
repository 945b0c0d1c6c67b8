#pragma once
// Splitsen as the rest of the suite knows it: its name, caption, settings, ladder and window.

#include "programrecord.h"

namespace splitsen {

const frame::ProgramRecord& program();

} // namespace splitsen
