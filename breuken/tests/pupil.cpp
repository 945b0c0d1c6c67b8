#include "pupil.h"

#include "program.h"

namespace breuken::test {

// A worksheet of 5 rows.
const frame::test::Pupil& pupil() {
    static const frame::test::Pupil p = frame::test::sheetPupil(program(), 5);
    return p;
}

} // namespace breuken::test
