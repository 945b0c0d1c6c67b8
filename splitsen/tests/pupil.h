#pragma once
// How a pupil plays Splitsen, for the shared window tests.

#include "frame/tests/pupil.h"

namespace splitsen::test {

const frame::test::Pupil& pupil();

} // namespace splitsen::test
