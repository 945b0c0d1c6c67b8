#pragma once
// An Omzetten window with a hand-set clock and a repeatable random source, and the pupil's actions.

#include "conversion.h"
#include "sheetfixture.h"
#include "window.h"

namespace omzetten::test {

class Fixture : public frame::test::SheetFixture<TForm1> {
public:
    // The whole sheet as text, to see whether a new one was made.
    QString sheet() const {
        QString s;
        for (const auto& r : w->rows) s += r.task->text() + u'>' + r.doel->text() + u' ';
        return s;
    }
    // The right answer of a row, worked out from what the row shows.
    QString rightAnswer(int row) const {
        const auto& r = w->rows[row - 1];
        return ExpectedAnswerOfTask(r.task->text(), r.doel->text());
    }
    // Starts a series with something to lose: sheet 2 and some points.
    void playASheet() {
        for (int k = 1; k <= 3; ++k) answerRow(k, rightAnswer(k));
        click(w->Kontroleer);
        click(w->VolgendeOefening);
    }
};

} // namespace omzetten::test
