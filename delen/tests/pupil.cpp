#include "pupil.h"

#include "program.h"

namespace delen::test {

// A worksheet of 10 rows.
const frame::test::Pupil& pupil() {
    static const frame::test::Pupil p = frame::test::sheetPupil(program(), 10);
    return p;
}

} // namespace delen::test
