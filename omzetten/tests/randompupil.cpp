/*
 * Gives the random-play runner what it needs for Omzetten: an invariant that reads the window and
 * reports, as text, the first rule a state breaks; an answer callback that returns the stored
 * right answer for a focused result field; and hand-made broken states the invariant must catch.
 * randomPupil() gathers these with the program record and a list of locked presets.
 */
#include "omzetten/tests/randompupil.h"

#include "monkey/monkey.h"
#include "omzetten/program.h"
#include "omzetten/window.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace omzetten {

using monkey::Fakes;
using monkey::Pupil;

namespace {

// Every row's stored answer belongs to the task it shows, and the tasks follow the settings: ticked
// measures and allowed prefixes only, a smaller target in simple mode, values up to the maximum;
// a measure is always ticked and centi and deci always ticked and out of reach.
QString invariant(QWidget& window, const Fakes&) {
    auto& w = static_cast<omzetten::TForm1&>(window);
    if (!w.Meter->isChecked() && !w.Gram->isChecked() && !w.Liter->isChecked())
        return u"no measure is ticked"_s;
    for (int k : {omzetten::kCenti, omzetten::kDeci}) {
        const QCheckBox* box = w.prefixBoxes[k - 1];
        if (!box->isChecked() || box->isEnabled())
            return u"%1 is %2 and %3"_s.arg(box->objectName(),
                                            box->isChecked() ? u"ticked"_s : u"unticked"_s,
                                            box->isEnabled() ? u"enabled"_s : u"disabled"_s);
    }
    const omzetten::ConversionSettings s = w.settings();
    for (int k = 1; k <= omzetten::TForm1::kRows; ++k) {
        const auto& row = w.rows[k - 1];
        const QString task = row.task->text(), target = row.doel->text();
        const QString expected = omzetten::ExpectedAnswerOfTask(task, target);
        // The stored answer must equal the one worked out again from the row's task and target; an
        // empty worked-out answer also fails.
        if (expected.isEmpty() || expected != w.ExpectedAnswerText[k - 1])
            return u"row %1 shows %2 to %3 and expects \"%4\""_s.arg(k).arg(
                task, target, w.ExpectedAnswerText[k - 1]);
        int from = 0, to = 0, measure = 0, same = 0;
        // The task text is the value, two spaces, then the unit, so section 1 is the unit;
        // readUnit gives its prefix index and measure.
        omzetten::readUnit(task.section(u"  "_s, 1), from, measure);
        omzetten::readUnit(target, to, same);
        // In simple mode the target's index may not exceed the source's, so conversions go only
        // toward a smaller unit.
        if (!s.allows(from) || !s.allows(to) || from == to || !s.usesMeasure(measure) ||
            (s.simple && to > from))
            return u"row %1 shows %2 to %3, which the settings do not allow"_s.arg(k).arg(task,
                                                                                          target);
        // A maximum below one still draws values of 1, so the limit never drops under 1; for -5
        // the limit is 1.
        const int largest = std::max(s.maxValue, 1);
        // While the maximum field has focus its text may be empty or half typed, and sheets drawn
        // then use the earlier value, so this check is skipped. Only the part before the comma
        // counts: 7,25 against a maximum of 7 passes.
        if (!w.MaxWaarde->hasFocus() &&
            task.section(u"  "_s, 0, 0).section(u',', 0, 0).toLongLong() > largest)
            return u"row %1 shows %2 with a maximum of %3"_s.arg(k).arg(task).arg(largest);
    }
    return {};
}

QString answer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<omzetten::TForm1&>(window);
    for (int k = 1; k <= omzetten::TForm1::kRows; ++k)
        if (w.rows[k - 1].result == focus) return w.ExpectedAnswerText[k - 1];
    return {};
}

// A change to the window.
template <class F> auto on(F change) {
    return [change](QWidget& w, Pupil& pupil, Fakes& fakes) {
        // A dynamic_cast to a reference throws std::bad_cast if the window is not a TForm1.
        change(dynamic_cast<TForm1&>(w), pupil, fakes);
    };
}

// States the invariant must tell apart.
QList<monkey::InvariantCase> invariantCases() {
    return {
        {u"answer of another task"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.rows[2].doel->setText(u"femtometer"_s); }),
         u"row 3"_s},
        {u"prefix not ticked"_s, on([](TForm1& w, Pupil&, Fakes&) {
             // A kilometer task that no ticked box allows, with its right answer.
             w.rows[4].task->setText(u"1  kilometer"_s);
             w.rows[4].doel->setText(u"meter"_s);
             // 1 kilometer is 1000 meter, so the stored answer agrees with the task and only the
             // settings check can fail.
             w.ExpectedAnswerText[4] = u"1000"_s;
         }),
         u"do not allow"_s},
        {u"centi unticked"_s, on([](TForm1& w, Pupil&, Fakes&) {
             QCheckBox* centi = w.prefixBoxes[5];
             // Blocking signals keeps the window from reacting to the untick, so the broken state
             // stays in place.
             QSignalBlocker quiet(centi);
             centi->setChecked(false);
         }),
         u"Centi"_s},
        {u"every prefix ticked"_s,
         on([](TForm1& w, Pupil& pupil, Fakes&) { pupil.click(w.Label3); })},
    };
}

} // namespace

monkey::ProgramRow randomPupil() {
    return {
        .record = &program(),
        .invariant = invariant,
        .answer = answer,
        .lockedPresets = {u"Gram=on"_s, u"Kilo=on"_s, u"TimerMinuten=1"_s},
        .invariantCases = invariantCases(),
    };
}

} // namespace omzetten
