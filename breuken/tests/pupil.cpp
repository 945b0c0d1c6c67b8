#include "pupil.h"

#include "program.h"

using namespace Qt::StringLiterals;

namespace breuken::test {

// A worksheet of 5 rows.
const frame::test::Pupil& pupil() {
    static const frame::test::Pupil p = [] {
        frame::test::Pupil p = frame::test::sheetPupil(program(), 5);
        p.numberFields = {{u"TimerMinuten"_s, u"0"_s, u"1 | 0 OP 5"_s}};
        p.newNumberTyped = u" 3 "_s;
        p.newNumberShown = u"3"_s;
        return p;
    }();
    return p;
}

} // namespace breuken::test
