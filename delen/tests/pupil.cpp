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
        p.helpRows = {
            {u"Term1"_s,
             u"Dit is de hoogste waarde voor het deeltal in de huidige oefening.\r"
             "(standaard is dit 10)."_s,
             u"Form1"_s,
             {120, 140}},
            {u"Oef7Result"_s,
             u"Hier moet u de oplossing invullen.\rNiet numerieke invoer zal als "
             "\"FOUT\" worden aanzien.\rIndien nodig, tot 3 cijfers na de komma "
             "doorrekenen."_s,
             u"Panel1"_s,
             {620, 290}},
        };
        return p;
    }();
    return p;
}

} // namespace delen::test
