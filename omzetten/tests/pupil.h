#pragma once
// How a pupil plays Omzetten, for the shared window tests.

#include "frame/tests/pupil.h"

namespace omzetten::test {

const frame::test::Pupil& pupil();

} // namespace omzetten::test
