#pragma once
// A Breuken window with a hand-set clock and a repeatable random source, and the pupil's actions.

#include "fraction.h"
#include "sheetfixture.h"
#include "window.h"

namespace breuken::test {

class Fixture : public frame::test::SheetFixture<TForm1> {
public:
    // The whole sheet as text, to see whether a new one was made.
    QString sheet() const {
        QString s;
        for (const auto& r : w->rows)
            s += r.teller->text() + u'/' + r.noemer->text() + u' ' + r.getal->text() + u' ';
        return s;
    }
    QString rightAnswer(int row) const { return w->ExpectedAnswerText[row - 1]; }
};

} // namespace breuken::test
