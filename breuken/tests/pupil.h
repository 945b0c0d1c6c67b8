#pragma once
// How a pupil plays Breuken, for the shared window tests.

#include "frame/tests/pupil.h"

namespace breuken::test {

const frame::test::Pupil& pupil();

} // namespace breuken::test
