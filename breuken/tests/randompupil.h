#pragma once
// What the random pupil knows of Breuken: its invariant, its right answers, its presets under
// --lock, and the cases that show its invariant and the faults the runs found.

#include "monkey/randompupil.h"

namespace breuken {

monkey::ProgramRow randomPupil();

} // namespace breuken
