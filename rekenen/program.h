#pragma once
// The start menu as its start knows it: its name, its options (the menu's own), its frameless
// window and how that is made, with what it passes on to the programs it starts.

#include "programrecord.h"

namespace rekenen {

const frame::ProgramRecord& program();

} // namespace rekenen
