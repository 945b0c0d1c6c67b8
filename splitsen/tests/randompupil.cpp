/*
 * Tells the random pupil runs how to judge and play Splitsen. It gives an invariant read from the
 * window, the right answer for the focused field, and a preset held under --lock. An empty string
 * from either function means all is well or there is nothing to type. invariantCases supplies a
 * broken state that the invariant must catch.
 */
#include "splitsen/tests/randompupil.h"

#include "monkey/monkey.h"
#include "splitsen/program.h"
#include "splitsen/window.h"

using namespace Qt::Literals::StringLiterals;

namespace splitsen {

using monkey::Fakes;
using monkey::Pupil;

namespace {

// The exercise shown is the one drawn, the two parts make the number, and the exercise number
// counts the exercises answered since the series began.
QString invariant(QWidget& window, const Fakes&) {
    auto& w = static_cast<splitsen::TForm1&>(window);
    const splitsen::Exercise& e = w.exercise;
    if (w.Splitsgetal->text() != QString::number(e.SplitNumber) ||
        w.LinkerSplitsgetal->text() != QString::number(e.LeftPart))
        return u"shows %1 = %2 + ? for the exercise %3 = %4 + %5"_s.arg(w.Splitsgetal->text())
            .arg(w.LinkerSplitsgetal->text())
            .arg(e.SplitNumber)
            .arg(e.LeftPart)
            .arg(e.ExpectedRightPart);
    // For example, 10 = 3 + 7 passes, while a negative left part or a sum that is off fails.
    if (e.LeftPart < 0 || e.LeftPart + e.ExpectedRightPart != e.SplitNumber)
        return u"the parts %1 and %2 do not make %3"_s.arg(e.LeftPart)
            .arg(e.ExpectedRightPart)
            .arg(e.SplitNumber);
    // After PointsMax exercises the counter shows the next one, so after 4 it must read 5.
    if (w.Reeksteller->text() != QString::number(w.PointsMax + 1))
        return u"exercise number %1 after %2 exercises"_s.arg(w.Reeksteller->text())
            .arg(w.PointsMax);
    return {};
}

QString answer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<splitsen::TForm1&>(window);
    // Only the right part field takes an answer; with any other focus the pupil types nothing.
    if (focus != w.RechterSplitsgetal) return {};
    return QString::number(w.exercise.ExpectedRightPart);
}

// A change to the window.
template <class F> auto on(F change) {
    // dynamic_cast on a reference throws std::bad_cast if the window is not a TForm1.
    return [change](QWidget& w, Pupil& pupil, Fakes& fakes) {
        change(dynamic_cast<TForm1&>(w), pupil, fakes);
    };
}

// States the invariant must tell apart.
QList<monkey::InvariantCase> invariantCases() {
    return {
        {u"exercise number out of step"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.Reeksteller->setText(u"5"_s); }),
         u"exercise number"_s},
    };
}

} // namespace

monkey::ProgramRow randomPupil() {
    return {
        .record = &program(),
        .invariant = invariant,
        .answer = answer,
        .lockedPresets = {u"MaxSplitsgetal=20"_s},
        .invariantCases = invariantCases(),
    };
}

} // namespace splitsen
