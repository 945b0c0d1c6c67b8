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
        p.helpRows = {
            {u"MaxNoemer"_s,
             u"Dit is de hoogste waarde voor de Noemer in de huidige oefening.\r"
             "(standaard is dit 10)."_s,
             u"Instellingen"_s,
             {20, 60}},
            {u"Oef2Getal"_s,
             u"Dit is het \"Getal\" waarop de breuk word toegepast."_s,
             u"groep2"_s,
             {30, 95}},
        };
        return p;
    }();
    return p;
}

} // namespace breuken::test
