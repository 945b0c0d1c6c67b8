#include "breuken/tests/randompupil.h"

#include "breuken/program.h"
#include "breuken/window.h"
#include "monkey/monkey.h"

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace breuken {

using monkey::Fakes;
using monkey::Pupil;

namespace {

// Every row shows a fraction of a number, written as rows write numbers, with a denominator of
// at least 2 in size, and the answer it expects is the exact one of what it shows; so does every
// exercise of the last print run.
QString invariant(QWidget& window, const Fakes&) {
    auto& w = static_cast<breuken::TForm1&>(window);
    const auto exercise = [](const QString& t, const QString& n, const QString& g,
                             const QString& expected) -> QString {
        const auto f = breuken::ReadFraction(t, n, g);
        if (!f) return u"shows %1 / %2 van %3, which is not an exercise"_s.arg(t, n, g);
        if (std::llabs(f->denominator) < 2000 || std::llabs(f->numerator) < 1000 ||
            std::llabs(f->number) < 2000)
            return u"shows %1 / %2 van %3, below the smallest exercise"_s.arg(t, n, g);
        const QString exact = breuken::ExpectedAnswerText(*f);
        if (expected != exact)
            return u"%1 / %2 van %3 expects %4 instead of %5"_s.arg(t, n, g, expected, exact);
        return {};
    };
    for (int k = 1; k <= breuken::TForm1::kRows; ++k) {
        const auto& row = w.rows[k - 1];
        const QString wrong = exercise(row.teller->text(), row.noemer->text(), row.getal->text(),
                                       w.ExpectedAnswerText[k - 1]);
        if (!wrong.isEmpty()) return u"row %1 "_s.arg(k) + wrong;
    }
    if (w.WorksheetRows[0].NumeratorText.isEmpty()) return {}; // nothing printed yet
    for (const breuken::WorksheetRow& r : w.WorksheetRows) {
        const QString wrong =
            exercise(r.NumeratorText, r.DenominatorText, r.NumberText, r.SolutionText);
        if (!wrong.isEmpty()) return u"printed exercise "_s + wrong;
    }
    return {};
}

QString answer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<breuken::TForm1&>(window);
    for (int k = 1; k <= breuken::TForm1::kRows; ++k)
        if (w.rows[k - 1].result == focus) return w.ExpectedAnswerText[k - 1];
    return {};
}

// A change to the window.
template <class F> auto on(F change) {
    return [change](QWidget& w, Pupil& pupil, Fakes& fakes) {
        change(dynamic_cast<TForm1&>(w), pupil, fakes);
    };
}

// States the invariant must tell apart.
QList<monkey::InvariantCase> invariantCases() {
    return {
        {u"row expecting another answer"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.ExpectedAnswerText[2] = u"-1"_s; }),
         u"expects -1 instead"_s},
        {u"denominator 1"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.rows[3].noemer->setText(u"1"_s); }),
         u"below the smallest"_s},
    };
}

} // namespace

monkey::ProgramRow randomPupil() {
    return {
        .record = &program(),
        .invariant = invariant,
        .answer = answer,
        .lockedPresets = {u"MaxNoemer=8"_s, u"Negatief=on"_s, u"TimerMinuten=1"_s},
        .invariantCases = invariantCases(),
    };
}

} // namespace breuken
