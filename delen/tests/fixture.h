#pragma once
// A Delen window with a hand-set clock and a repeatable random source, and the pupil's actions.

#include "division.h"
#include "sheetfixture.h"
#include "window.h"

namespace delen::test {

class Fixture : public frame::test::SheetFixture<TForm1> {
public:
    // The whole sheet as text, to see whether a new one was made.
    QString sheet() const {
        QString s;
        for (const auto& r : w->rows) s += r.term1->text() + u':' + r.term2->text() + u' ';
        return s;
    }
    QString rightAnswer(int row) const {
        const auto& r = w->rows[row - 1];
        return ExpectedQuotientText(r.term1->text(), r.term2->text());
    }
};

} // namespace delen::test
