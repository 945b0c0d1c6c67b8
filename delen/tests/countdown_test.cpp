// Timed practice in Delen: the result of a sheet answered in part at time-out, and the countdown
// over midnight and on the real timer.
#include "fixture.h"

#include <QGroupBox>

using namespace delen::test;

// Qt Test object whose test functions share one Fixture; cleanup closes it after each of them, so
// every test opens its own window with f.open().
class DelenCountdownTest : public QObject {
    Q_OBJECT
    Fixture f;

    // Types the minutes into the timer setting, then presses the start button, which must be
    // visible by then.
    void start(int minutes) {
        f.enterSetting(f.w->TimerMinuten, QString::number(minutes));
        QVERIFY(f.w->timedRun->Startknop->isVisible());
        f.click(f.w->timedRun->Startknop);
    }

private Q_SLOTS:
    // Qt Test calls this after every test function.
    void cleanup() { f.close(); }

    // Sheet 2, rows 1 to 3 answered (2 right), 8 points banked: 10 OP 13 and 76,9 %.
    void timeOutTakesUnansweredRowsAtTheEndOffTheMaximum() {
        QVERIFY(f.open());
        start(1);
        // Sheet 1 with eight rows right, checked and left for sheet 2, banks the 8 points of the
        // test's own comment.
        for (int k = 1; k <= 8; ++k) f.answerRow(k, f.rightAnswer(k));
        f.click(f.w->Kontroleer);
        f.click(f.w->VolgendeOefening);
        // Before the time-out the maximum counts all twenty rows of both sheets; the time-out then
        // takes the seven unanswered rows at the end of sheet 2 off it, so 20 - 7 = 13.
        QCOMPARE(f.score(), QStringLiteral("8 OP 20"));
        f.answerRow(1, f.rightAnswer(1));
        f.answerRow(2, QStringLiteral("99999"));
        // A full stop counts as a comma, so this row is still right and 8 + 2 = 10 right out of
        // 13, that is 76,9 %.
        f.answerRow(3, f.rightAnswer(3).replace(u',', u'.')); // still being typed, with a full stop
        // 61 seconds is past the one-minute limit chosen in start(1).
        f.tick(61 * 1000);
        QVERIFY(f.w->timedRun->Panel3->isVisible());
        QCOMPARE(f.w->timedRun->Panel3->Label48->text(), QStringLiteral("10"));
        QCOMPARE(f.w->timedRun->Panel3->Label49->text(), QStringLiteral("13"));
        QCOMPARE(f.w->timedRun->Panel3->Label51->text(), QStringLiteral("76,9"));
        // The check at time-out marks the row typed with a full stop as right.
        QCOMPARE(f.w->mark(3)->text(), QStringLiteral("GOED"));
    }

    // "4x" still being typed in row 10 at the tick: leaving the edit would empty it, but the
    // check sees it as typed, so row 10 is made and wrong.
    void aNonNumberBeingTypedAtTimeOutCountsAsMade() {
        QVERIFY(f.open());
        start(1);
        // Nine right and row 10 wrong give 9 OP 10 and 90 %.
        for (int k = 1; k <= 9; ++k) f.answerRow(k, f.rightAnswer(k));
        f.answerRow(10, QStringLiteral("4x"));
        // The focus stays in row 10, so the check sees "4x" as typed and not as leaving the edit
        // would leave it.
        QVERIFY(f.w->answer(10)->hasFocus());
        f.tick(61 * 1000);
        QCOMPARE(f.w->mark(10)->text(), QStringLiteral("FOUT"));
        QCOMPARE(f.w->timedRun->Panel3->Label48->text(), QStringLiteral("9"));
        QCOMPARE(f.w->timedRun->Panel3->Label49->text(), QStringLiteral("10"));
        QCOMPARE(f.w->timedRun->Panel3->Label51->text(), QStringLiteral("90"));
    }

    void aGapCountsAsMadeAndNoAnswersGiveZero() {
        QVERIFY(f.open());
        start(1);
        // Row 5 is a gap: rows up to the last answered one, row 7, count as made, so 6 right of 7.
        for (int k : {1, 2, 3, 4, 6, 7}) f.answerRow(k, f.rightAnswer(k));
        f.tick(61 * 1000);
        QCOMPARE(f.w->timedRun->Panel3->Label48->text(), QStringLiteral("6"));
        QCOMPARE(f.w->timedRun->Panel3->Label49->text(), QStringLiteral("7"));
        f.click(f.w->timedRun->OKKnop1);
        start(1); // five made, none right: 0 OP 5
        for (int k = 1; k <= 5; ++k) f.answerRow(k, QStringLiteral("99999"));
        f.tick(61 * 1000);
        QCOMPARE(f.w->timedRun->Panel3->Label48->text(), QStringLiteral("0"));
        QCOMPARE(f.w->timedRun->Panel3->Label49->text(), QStringLiteral("5"));
        QCOMPARE(f.w->timedRun->Panel3->Label51->text(), QStringLiteral("0"));
        f.click(f.w->timedRun->OKKnop1);
        // A sheet with nothing answered gives zero for right, made and percentage alike.
        start(1);
        f.tick(61 * 1000);
        for (QLabel* l : {f.w->timedRun->Panel3->Label48, f.w->timedRun->Panel3->Label49,
                          f.w->timedRun->Panel3->Label51})
            QCOMPARE(l->text(), QStringLiteral("0"));
    }

    void aCountdownRunsAcrossMidnight() {
        // The fixture's clock starts at 23:58, so a five-minute countdown ends at 00:03 the next
        // day.
        QVERIFY(f.open(QDateTime(QDate(2026, 3, 2), QTime(23, 58))));
        start(5);
        // Two and a half minutes in, two and a half are left, and the result panel is still
        // hidden.
        f.tick(2 * 60 * 1000 + 30 * 1000); // 00:00:30
        QCOMPARE(f.w->timedRun->KlokVenster->text(), QStringLiteral("0:02:30"));
        QVERIFY(f.w->timedRun->Panel3->isHidden());
        // Five minutes and two milliseconds in total, just past the end, so the result panel
        // shows.
        f.tick(2 * 60 * 1000 + 30 * 1000 + 2); // 00:03 and a little
        QVERIFY(f.w->timedRun->Panel3->isVisible());
    }

    void theRealTimerTicks() {
        QVERIFY(f.open());
        start(1);
        // Uses the real timer instead of f.tick, polling up to three seconds until the clock shows
        // any text.
        QTRY_VERIFY_WITH_TIMEOUT(!f.w->timedRun->KlokVenster->text().isEmpty(), 3000);
    }

    // Saves the running countdown after 62 seconds and the result after five more minutes, past
    // the end of the five-minute run.
    void screenshots() {
        const QByteArray dir = qgetenv("REKENEN_SCREENSHOTS");
        if (dir.isEmpty()) QSKIP("set REKENEN_SCREENSHOTS to a folder to save screenshots");
        QVERIFY(f.open());
        start(5);
        f.answerRow(1, f.rightAnswer(1));
        f.tick(62 * 1000);
        f.w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/delen-countdown.png"));
        f.tick(5 * 60 * 1000);
        f.w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/delen-result.png"));
    }
};

// Creates the test object on the heap for whatever runs it.
QObject* makeCountdownTest() {
    return new DelenCountdownTest;
}

#include "countdown_test.moc"
