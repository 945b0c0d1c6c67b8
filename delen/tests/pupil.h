#pragma once
// How a pupil plays Delen, for the shared window tests.

#include "frame/tests/pupil.h"

namespace delen::test {

const frame::test::Pupil& pupil();

} // namespace delen::test
