// Timed practice with five rows a sheet: the result of a sheet answered in part at time-out.
#include "fixture.h"

#include <QGroupBox>

using namespace breuken::test;

// Each test opens its own window through the shared fixture, and cleanup closes it after every
// test.
class BreukenCountdownTest : public QObject {
    Q_OBJECT
    Fixture f;

    // A failed QVERIFY here only returns from start; the calling test is marked failed but goes
    // on.
    void start(int minutes) {
        f.enterSetting(f.w->TimerMinuten, QString::number(minutes));
        QVERIFY(f.w->timedRun->Startknop->isVisible());
        f.click(f.w->timedRun->Startknop);
    }

private Q_SLOTS:
    void cleanup() { f.close(); }

    // Sheet 2, rows 1 and 2 answered (one right, the other still being typed with a full stop),
    // rows 3 to 5 empty, 4 points banked: 5 OP 7, 71,4 %.
    void timeOutTakesUnansweredRowsAtTheEndOffTheMaximum() {
        QVERIFY(f.open());
        start(1);
        for (int k = 1; k <= 4; ++k) f.answerRow(k, f.rightAnswer(k));
        f.click(f.w->Kontroleer);
        f.click(f.w->VolgendeOefening);
        // After moving on, the maximum of 10 already includes sheet 2's five rows.
        QCOMPARE(f.score(), QStringLiteral("4 OP 10"));
        // Every row now expects 2,500, so the 2.5 typed in row 2 counts as right and the 99 in row
        // 1 as wrong.
        for (QString& e : f.w->ExpectedAnswerText) e = QStringLiteral("2,500");
        f.answerRow(1, QStringLiteral("99"));
        f.answerRow(2, QStringLiteral("2.5"));
        QVERIFY(f.w->answer(2)->hasFocus());
        // 61 seconds is one second past the limit that start(1) set.
        f.tick(61 * 1000);
        QVERIFY(f.w->timedRun->Panel3->isVisible());
        QCOMPARE(f.w->mark(1)->text(), QStringLiteral("FOUT"));
        QCOMPARE(f.w->mark(2)->text(), QStringLiteral("GOED"));
        // 4 banked plus row 2 makes 5; the maximum counts sheet 1's five rows and sheet 2's rows 1
        // and 2, so 7, and 5 / 7 is 71,4 %.
        QCOMPARE(f.w->timedRun->Panel3->Label48->text(), QStringLiteral("5"));
        QCOMPARE(f.w->timedRun->Panel3->Label49->text(), QStringLiteral("7"));
        QCOMPARE(f.w->timedRun->Panel3->Label51->text(), QStringLiteral("71,4"));
    }

    void aGapCountsAsMadeAndNoAnswersGiveZero() {
        QVERIFY(f.open());
        start(1);
        // Row 3, left empty before the answered row 4, still counts, but row 5 after the last
        // answer does not: 3 of 4, 75 %.
        for (int k : {1, 2, 4}) f.answerRow(k, f.rightAnswer(k));
        f.tick(61 * 1000);
        QCOMPARE(f.w->timedRun->Panel3->Label48->text(), QStringLiteral("3"));
        QCOMPARE(f.w->timedRun->Panel3->Label49->text(), QStringLiteral("4"));
        QCOMPARE(f.w->timedRun->Panel3->Label51->text(), QStringLiteral("75"));
        // OK clears the result for a second run, which ends with no answer given.
        f.click(f.w->timedRun->OKKnop1);
        start(1);
        f.tick(61 * 1000);
        for (QLabel* l : {f.w->timedRun->Panel3->Label48, f.w->timedRun->Panel3->Label49,
                          f.w->timedRun->Panel3->Label51})
            QCOMPARE(l->text(), QStringLiteral("0"));
    }

    // Skipped unless REKENEN_SCREENSHOTS is set; saves the window just after one minute of a
    // five-minute run, and again after the run has ended.
    void screenshots() {
        const QByteArray dir = qgetenv("REKENEN_SCREENSHOTS");
        if (dir.isEmpty()) QSKIP("set REKENEN_SCREENSHOTS to a folder to save screenshots");
        QVERIFY(f.open());
        start(5);
        f.answerRow(1, f.rightAnswer(1));
        f.answerRow(2, f.rightAnswer(2));
        f.tick(62 * 1000);
        f.w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/breuken-countdown.png"));
        f.tick(5 * 60 * 1000);
        f.w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/breuken-result.png"));
    }
};

QObject* makeCountdownTest() {
    return new BreukenCountdownTest;
}

#include "countdown_test.moc"
