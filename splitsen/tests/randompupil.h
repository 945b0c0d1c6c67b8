#pragma once
// What the random pupil knows of Splitsen: its invariant, its right answers, its presets under
// --lock, and the cases that show its invariant and the faults the runs found.

#include "monkey/randompupil.h"

namespace splitsen {

monkey::ProgramRow randomPupil();

} // namespace splitsen
