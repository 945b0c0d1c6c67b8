#pragma once
// The whole of an exercise program's main(), from its record: its command line, the application
// object, its identity on the desktop, the window with the presets and the lock applied, and the
// event loop.

#include "programrecord.h"

namespace frame {

int runProgram(int argc, char** argv, const ProgramRecord& program);

} // namespace frame
