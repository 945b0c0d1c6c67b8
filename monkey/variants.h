#pragma once
// The rows of the random runs, made from the programs' records and their rows of the random pupil:
// each program's own row, and its variants that start it with options, each a row of its own.

#include "monkey/programs.h"
#include "monkey/randompupil.h"

namespace monkey {

// The program's window as its record makes it, with the run's clock, random source and printer.
Program exerciseProgram(const ProgramRow& row);
// The program started with its row's presets and --lock.
Program locked(const Program& base, const ProgramRow& row);
// The program started with --adaptive.
Program adaptive(const Program& base, const ProgramRow& row);
// The program started with --adaptive --remember: its levels file is real, in a data folder of the
// run's own.
Program remembering(const Program& base, const ProgramRow& row);
// Any program's window, the menu's too, started with --accessible.
Program accessible(const Program& base);
// The start menu, with the run's installation and desktop folders and a starter that starts
// nothing.
Program menuProgram();

} // namespace monkey
