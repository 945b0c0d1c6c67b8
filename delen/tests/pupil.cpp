/*
 * Describes Delen to the shared window tests as one frame::test::Pupil value. The value records
 * which number fields Delen has and what they start with, its help texts, which presets it accepts
 * or rejects and with what message, and how its sign boxes, printed sheets, spoken descriptions
 * and row 1's mark can be read. An immediately invoked lambda builds it the first time pupil() is
 * called. The lambda starts from the generic sheet pupil for the program with 10 rows and fills in
 * Delen's own fields. The shared tests read these fields and call the stored lambdas with the
 * opened window, which they cast to TForm1.
 */
#include "pupil.h"

#include "printedpupil.h"
#include "program.h"
#include "window.h"
#include "worksheet.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <cmath>

using namespace Qt::StringLiterals;

namespace delen::test {

// A worksheet of 10 rows.
const frame::test::Pupil& pupil() {
    // As a function-local static it is initialised once, the first time control passes here, and
    // every later call returns the same object.
    static const frame::test::Pupil p = [] {
        frame::test::Pupil p = frame::test::sheetPupil(program(), 10);
        p.numberFields = {{u"Term1"_s, u"10"_s, u"1 | 0 OP 10"_s},
                          {u"TimerMinuten"_s, u"0"_s, u"1 | 0 OP 10"_s}};
        // The typed value has spaces around it, and the field is expected to show it trimmed.
        p.newNumberTyped = u" 12 "_s;
        p.newNumberShown = u"12"_s;
        // Each help row gives a control, its help text with \r where the help bar breaks lines,
        // and then a widget and a point in it; texts_test.cpp moves the mouse to these same points
        // to reach bare background.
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
        // The digits after the comma are a field that the box shows.
        p.presets = {u"Term2=3"_s, u"CijfersNaDeKomma=2"_s, u"GeheleGetallen=off"_s};
        // Returns an empty string when every preset took effect, otherwise the reason for the
        // first check that failed.
        p.showsPresets = [](QWidget& window) -> QString {
            auto& w = static_cast<TForm1&>(window);
            if (w.CijfersNaDeKomma->text() != u"2"_s) return u"digits not preset"_s;
            if (w.GeheleGetallen->isChecked()) return u"whole numbers still ticked"_s;
            for (const auto& row : w.rows) {
                const double divisor =
                    std::abs(QString(row.term2->text()).replace(u',', u'.').toDouble());
                // With Term2=3 every divisor must lie above 0 and at most 3 in size: -2,5 passes,
                // while 0 or 4 fails.
                if (divisor <= 0 || divisor > 3) return u"divisor %1"_s.arg(row.term2->text());
            }
            return {};
        };
        // These presets use the Dutch words for off and on. Positief must end up unticked because
        // it shares one sign group with Negatief.
        p.presetsInWords = {u"GeheleGetallen=uit"_s, u"Negatief=aan"_s};
        p.checkedByWords = {
            {u"GeheleGetallen"_s, false}, {u"Negatief"_s, true}, {u"Positief"_s, false}};
        // Each range gives a field name with its lowest and highest accepted value.
        p.presetRanges = {
            {u"Term1"_s, 1, 999999},       {u"Term2"_s, 1, 999999},
            {u"MaxQuotient"_s, 0, 999999}, // 0: no limit
            {u"CijfersNaDeKomma"_s, 0, 3}, {u"TimerMinuten"_s, 0, 999},
        };
        // Each case gives a name, the presets tried and the exact Dutch message expected. The
        // second case switches on two boxes of one sign group.
        p.presetCases = {
            {u"digits above 3"_s,
             {u"CijfersNaDeKomma=7"_s},
             u"CijfersNaDeKomma (Cijfers na de komma  (max.3)) is een getalveld en neemt een "
             u"geheel getal van 0 tot en met 3, niet '7'."_s},
            {u"two signs"_s,
             {u"Positief=on"_s, u"Negatief=on"_s},
             u"Positief (Enkel positief) en Negatief (Enkel negatief) zijn keuzes uit dezelfde "
             u"groep"_s},
        };
        p.signBoxes = [](QWidget& w) -> const frame::SignBoxes& {
            return static_cast<TForm1&>(w).signBoxes;
        };
        p.signs = [](QWidget& w) { return static_cast<TForm1&>(w).settings().signs; };
        // The two lambdas give the first task as "dividend:divisor", once from the window and once
        // from a printed worksheet row, so both can be compared.
        p.printed = printedpupil::printedSheets<TForm1>(
            40, 1,
            [](const TForm1& w) {
                return w.rows[0].term1->text() + u':' + w.rows[0].term2->text();
            },
            [](const WorksheetRow& r) { return r.DividendText + u':' + r.DivisorText; });
        // Row 1's dividend and divisor labels are put before the generic value labels.
        p.valueLabels = QStringList{u"Oef1Term1"_s, u"Oef1Term2"_s} + p.valueLabels;
        // The example of the task: the field is named by its place, its description is the sum
        // and, once checked, the verdict.
        p.heardChecks = {
            {u"an answer field is named by its place and described by its task and verdict"_s,
             [](frame::test::OpenedWindow& w, const frame::test::Pupil::SentUpdates& updates) {
                 auto* d = w.as<TForm1>();
                 const auto heard = [](QWidget* c) {
                     return QAccessible::queryAccessibleInterface(c);
                 };
                 // Each answer field, 1 to kRows, is named after its own row number.
                 for (int k = 1; k <= TForm1::kRows; ++k)
                     QCOMPARE(heard(d->answer(k))->text(QAccessible::Name),
                              u"Antwoord %1"_s.arg(k));
                 // Rows 3 and 4 hold 56 : 7; one is answered wrongly, one right.
                 for (int k : {3, 4}) {
                     // Both rows get the same task, 56 : 7 = 8, so typing "9" in row 3 is wrong
                     // and "8" in row 4 is right.
                     d->rows[k - 1].term1->setText(u"56"_s);
                     d->rows[k - 1].term2->setText(u"7"_s);
                 }
                 QTest::keyClicks(d->answer(3), u"9"_s);
                 QTest::keyClicks(d->answer(4), u"8"_s);
                 // The record is emptied here so that the check below sees only updates sent by
                 // the Kontroleer click.
                 updates.clear();
                 QTest::mouseClick(d->Kontroleer, Qt::LeftButton);
                 QCOMPARE(heard(d->answer(3))->text(QAccessible::Description),
                          u"56 gedeeld door 7, fout"_s);
                 QCOMPARE(heard(d->answer(4))->text(QAccessible::Description),
                          u"56 gedeeld door 7, goed"_s);
                 QVERIFY(updates.sent(d->answer(3), QAccessible::DescriptionChanged));
                 // A new sheet takes the verdict away again.
                 QTest::mouseClick(d->VolgendeOefening, Qt::LeftButton);
                 // After a new sheet the description is the new task alone, built from row 3's new
                 // terms, with no verdict word.
                 const QString task = heard(d->answer(3))->text(QAccessible::Description);
                 QCOMPARE(task, d->rows[2].term1->text() + u" gedeeld door "_s +
                                    d->rows[2].term2->text());
             }}};
        // Row 1's mark is itself a word, GOED or FOUT, and no sign is added to it.
        p.verdictControls = {
            {u"mark"_s,
             [](frame::test::OpenedWindow& w, bool right) -> frame::test::VerdictShown {
                 auto* d = w.as<TForm1>();
                 const TForm1::Row& row = d->rows[0];
                 // Appending "1" makes the answer wrong; for example "8" becomes "81".
                 d->answer(1)->setText(right ? d->expectedAnswer(1)
                                             : d->expectedAnswer(1) + u"1"_s);
                 // CheckSheet is called directly instead of clicking Kontroleer.
                 d->CheckSheet();
                 // Reads the mark's text colour, its text, and the last word spoken in answer 1's
                 // description; the false says no sign is added to the mark.
                 return {row.kontrol->palette().color(QPalette::WindowText), false,
                         row.kontrol->text(),
                         frame::test::lastHeardWord(frame::test::heardDescription(d->answer(1)))};
             },
             QColor(0, 128, 0), QColor(255, 0, 0), false, u"GOED"_s, u"FOUT"_s, true},
        };
        return p;
    }();
    return p;
}

} // namespace delen::test
