#pragma once
// What the random pupil knows of Honderdveld: its invariant, its right answers, its presets under
// --lock, and the cases that show its invariant and the faults the runs found.

#include "monkey/randompupil.h"

namespace honderdveld {

monkey::ProgramRow randomPupil();

} // namespace honderdveld
