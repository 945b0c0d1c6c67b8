#pragma once
// Kloklezen as the rest of the suite knows it: its name, caption, settings, ladder and window.

#include "programrecord.h"

namespace kloklezen {

const frame::ProgramRecord& program();

} // namespace kloklezen
