#include "pupil.h"

#include "program.h"

using namespace Qt::StringLiterals;

namespace delen::test {

// A worksheet of 10 rows.
const frame::test::Pupil& pupil() {
    static const frame::test::Pupil p = [] {
        frame::test::Pupil p = frame::test::sheetPupil(program(), 10);
        p.numberFields = {{u"Term1"_s, u"10"_s, u"1 | 0 OP 10"_s},
                          {u"TimerMinuten"_s, u"0"_s, u"1 | 0 OP 10"_s}};
        p.newNumberTyped = u" 12 "_s;
        p.newNumberShown = u"12"_s;
        return p;
    }();
    return p;
}

} // namespace delen::test
