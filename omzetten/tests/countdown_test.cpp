// Timed practice in Omzetten: a six-character minutes field, the countdown in total hours, and
// the result of a sheet answered in part at time-out.
#include "fixture.h"

#include <QGroupBox>

using namespace omzetten::test;

class OmzettenCountdownTest : public QObject {
    Q_OBJECT
    Fixture f;

    void start(int minutes) {
        f.enterSetting(f.w->TimerMinuten, QString::number(minutes));
        QVERIFY(f.w->timedRun->Startknop->isVisible());
        f.click(f.w->timedRun->Startknop);
    }

private Q_SLOTS:
    void cleanup() { f.close(); }

    // 1500 minutes: the first tick shows 24:59:59, hours counted on past a day.
    void aLongCountdownShowsTotalHours() {
        QVERIFY(f.open());
        QCOMPARE(f.w->TimerMinuten->maxLength(), 6);
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("999999"));
        QCOMPARE(f.w->TimerMinuten->text(), QStringLiteral("999999"));
        start(1500);
        QVERIFY(!f.w->Instellingen->isEnabled());
        QVERIFY(f.w->timedRun->KlokVenster->isVisible());
        f.tick(1000);
        QCOMPARE(f.w->timedRun->KlokVenster->text(), QStringLiteral("24:59:59"));
        f.tick(25LL * 3600 * 1000 - 1000);
        QCOMPARE(f.w->timedRun->KlokVenster->text(), QStringLiteral("0:00:00"));
        QVERIFY(f.w->timedRun->Panel3->isHidden());
        f.tick(2);
        QVERIFY(f.w->timedRun->Panel3->isVisible());
    }

    // Sheet 2 with rows 1 to 3 answered (2 right, the third still being typed with a full stop)
    // and 8 points banked: 10 OP 13 and 76,9 %.
    void timeOutChecksTheSheetAndShowsTheResult() {
        QVERIFY(f.open());
        QTest::mouseClick(f.w->Label3, Qt::LeftButton); // answers with decimals and exponents
        QTest::mouseClick(f.w->Eenvoudig, Qt::LeftButton);
        start(1);
        for (int k = 1; k <= 8; ++k) f.answerRow(k, f.rightAnswer(k));
        f.click(f.w->Kontroleer);
        f.click(f.w->VolgendeOefening);
        QCOMPARE(f.score(), QStringLiteral("8 OP 20"));
        f.answerRow(1, f.rightAnswer(1));
        f.answerRow(2, f.rightAnswer(2) + QStringLiteral("1"));
        QString typing = f.rightAnswer(3);
        typing.replace(u',', u'.');
        f.answerRow(3, typing);
        QVERIFY(f.w->answer(3)->hasFocus());
        f.tick(61 * 1000);
        QVERIFY(f.w->timedRun->Panel3->isVisible());
        QCOMPARE(f.w->mark(3)->text(), QStringLiteral("GOED"));
        QCOMPARE(f.w->timedRun->Panel3->Label48->text(), QStringLiteral("10"));
        QCOMPARE(f.w->timedRun->Panel3->Label49->text(), QStringLiteral("13"));
        QCOMPARE(f.w->timedRun->Panel3->Label51->text(), QStringLiteral("76,9"));
    }
};

QObject* makeCountdownTest() {
    return new OmzettenCountdownTest;
}

#include "countdown_test.moc"
