#include "pupil.h"

#include "program.h"

using namespace Qt::StringLiterals;

namespace omzetten::test {

// A worksheet of 10 rows.
const frame::test::Pupil& pupil() {
    static const frame::test::Pupil p = [] {
        frame::test::Pupil p = frame::test::sheetPupil(program(), 10);
        p.numberFields = {{u"MaxWaarde"_s, u"1"_s, u"1 | 0 OP 10"_s},
                          {u"TimerMinuten"_s, u"0"_s, u"1 | 0 OP 10"_s}};
        p.newNumberTyped = u" 7 "_s;
        p.newNumberShown = u"7"_s;
        p.helpRows = {
            {u"MaxWaarde"_s,
             u"Dit is de hoogste waarde voor de opgave.\r(standaard is dit 1)."_s,
             u"groep2"_s,
             {180, 102}},
            {u"Label3"_s, u"Alle opties in dit kader worden aangevinkt."_s, u"Panel2"_s, {10, 300}},
        };
        return p;
    }();
    return p;
}

} // namespace omzetten::test
