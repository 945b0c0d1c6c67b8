#pragma once
// How a pupil plays Honderdveld, for the shared window tests.

#include "frame/tests/pupil.h"

namespace honderdveld::test {

const frame::test::Pupil& pupil();

} // namespace honderdveld::test
