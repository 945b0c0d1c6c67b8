#pragma once
// How a pupil plays Kloklezen, for the shared window tests.

#include "frame/tests/pupil.h"

namespace kloklezen::test {

const frame::test::Pupil& pupil();

} // namespace kloklezen::test
