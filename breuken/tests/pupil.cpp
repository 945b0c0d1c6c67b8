/*
 * Describes, for the shared window tests, how a pupil plays a five-row Breuken worksheet. It
 * starts from the common sheet pupil made from the program record. It then adds Breuken's timer
 * field, help texts, preset limits and messages, and access to the sign boxes and the sign
 * setting. It also sets how a shown row and a printed row are written as text.
 */
#include "pupil.h"

#include "printedpupil.h"
#include "program.h"
#include "window.h"
#include "worksheet.h"

using namespace Qt::StringLiterals;

namespace breuken::test {

// A worksheet of 5 rows.
const frame::test::Pupil& pupil() {
    // An immediately called lambda fills the description once, and every caller then gets the same
    // object.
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
        p.presets = {u"MaxNoemer=4"_s};
        // Returns nothing when every row's denominator lies within 1 to 4 after the MaxNoemer=4
        // preset; otherwise returns a message for the first one outside that range.
        p.showsPresets = [](QWidget& window) -> QString {
            for (const auto& row : static_cast<TForm1&>(window).rows) {
                const int denominator = row.noemer->text().toInt();
                if (denominator < 1 || denominator > 4)
                    return u"denominator %1 is not within 1 to 4"_s.arg(denominator);
            }
            return {};
        };
        p.presetRanges = {
            {u"MaxTeller"_s, 1, 999999},    {u"MaxNoemer"_s, 2, 999999},
            {u"MaxGetal"_s, 4, 2147483647}, {u"CijfersNaDeKomma"_s, 0, 3},
            {u"TimerMinuten"_s, 0, 999},
        };
        // The last case turns Positief off and PositiefNegatief on together, so one sign box stays
        // ticked and no message is expected.
        p.presetCases = {
            {u"a denominator below 2"_s,
             {u"MaxNoemer=1"_s},
             u"MaxNoemer (Max. Noemer) is een getalveld en neemt een geheel getal van 2 tot en met "
             u"999999, niet '1'."_s},
            {u"the one sign off"_s,
             {u"Positief=off"_s},
             u"Positief (Enkel positief) kan niet uit: van Positief / Negatief / PositiefNegatief "
             u"staat er altijd één aan."_s},
            {u"another sign"_s, {u"Positief=off"_s, u"PositiefNegatief=on"_s}, {}},
        };
        p.signBoxes = [](QWidget& w) -> const frame::SignBoxes& {
            return static_cast<TForm1&>(w).signBoxes;
        };
        p.signs = [](QWidget& w) { return static_cast<TForm1&>(w).settings().signs; };
        // Both lambdas write teller/noemer getal in the same way, so the first row on screen and a
        // printed row can be compared as text.
        p.printed = printedpupil::printedSheets<TForm1>(
            12, 2,
            [](const TForm1& w) {
                const auto& r = w.rows[0];
                return r.teller->text() + u'/' + r.noemer->text() + u' ' + r.getal->text();
            },
            [](const WorksheetRow& r) {
                return r.NumeratorText + u'/' + r.DenominatorText + u' ' + r.NumberText;
            });
        // Breuken's three first-row labels come before the shared value labels.
        p.valueLabels =
            QStringList{u"Oef1Teller"_s, u"Oef1Noemer"_s, u"Oef1Getal"_s} + p.valueLabels;
        p.answerDescribedBy = {u"Teller"_s, u"Noemer"_s, u"Getal"_s};
        return p;
    }();
    return p;
}

} // namespace breuken::test
