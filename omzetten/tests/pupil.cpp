/*
 * Builds once, and then keeps, the description of how the shared window tests play Omzetten: the
 * generic ten-row sheet pupil from program(), extended with Omzetten's number fields, help rows,
 * presets and their checks, the boxes disabled at start, and the comparison of printed sheets.
 */
#include "pupil.h"

#include "printedpupil.h"
#include "program.h"
#include "window.h"
#include "worksheet.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace omzetten::test {

// A worksheet of 10 rows.
const frame::test::Pupil& pupil() {
    // A function-local static filled by a lambda that runs immediately, so the description is made
    // on the first call and the same object is returned after that.
    static const frame::test::Pupil p = [] {
        frame::test::Pupil p = frame::test::sheetPupil(program(), 10);
        // Each entry names a field, a value to enter and the counter and score expected
        // afterwards, here those of a new series.
        p.numberFields = {{u"MaxWaarde"_s, u"1"_s, u"1 | 0 OP 10"_s},
                          {u"TimerMinuten"_s, u"0"_s, u"1 | 0 OP 10"_s}};
        // Spaces around a typed number are dropped in what the field shows.
        p.newNumberTyped = u" 7 "_s;
        p.newNumberShown = u"7"_s;
        p.helpRows = {
            {u"MaxWaarde"_s,
             u"Dit is de hoogste waarde voor de opgave.\r(standaard is dit 1)."_s,
             u"groep2"_s,
             {180, 102}},
            {u"Label3"_s, u"Alle opties in dit kader worden aangevinkt."_s, u"Panel2"_s, {10, 300}},
        };
        // Meter can go once gram is ticked, whichever comes first on the command line.
        p.presets = {u"Meter=off"_s, u"Gram=on"_s};
        p.showsPresets = [](QWidget& window) -> QString {
            auto& w = static_cast<TForm1&>(window);
            // Checks that Meter=off and Gram=on both took effect: meter unticked, gram ticked, and
            // every row's target a gram unit.
            if (w.Meter->isChecked() || !w.Gram->isChecked()) return u"meter or gram wrong"_s;
            for (const auto& row : w.rows)
                if (!row.doel->text().endsWith(u"gram"_s))
                    return u"target unit %1 is not of the gram"_s.arg(row.doel->text());
            return {};
        };
        p.presetRanges = {{u"MaxWaarde"_s, 1, 999999}, {u"TimerMinuten"_s, 0, 999999}};
        // Each case gives presets and the message they must produce; an empty message means the
        // presets are accepted, as when liter takes over from meter.
        p.presetCases = {
            {u"no value to convert"_s,
             {u"MaxWaarde=0"_s},
             u"MaxWaarde (Max. Waarde) is een getalveld en neemt een geheel getal van 1 tot en met "
             u"999999, niet '0'."_s},
            {u"the one measure off"_s,
             {u"Meter=off"_s},
             u"Meter (Meter) kan niet uit: van Meter / Gram / Liter staat er altijd minstens één "
             u"aan."_s},
            {u"another measure"_s, {u"Meter=off"_s, u"Liter=on"_s}, {}},
        };
        p.disabledAtStart = {u"Centi"_s, u"Deci"_s};
        p.printed = printedpupil::printedSheets<TForm1>(
            20, 2,
            [](const TForm1& w) { return w.rows[0].task->text() + u'>' + w.rows[0].doel->text(); },
            [](const WorksheetRow& r) { return r.TaskText + u'>' + r.TargetUnitText; });
        p.pictures = QStringList{u"AlleOptiesWissen"_s, u"Label3"_s} + p.pictures;
        p.valueLabels = QStringList{u"Oef1Teller"_s, u"Oef1doel"_s} + p.valueLabels;
        p.answerDescribedBy = {u"Teller"_s, u"doel"_s};
        return p;
    }();
    return p;
}

} // namespace omzetten::test
