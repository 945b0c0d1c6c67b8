// Kloklezen driven as a pupil does: the live clock, the numeral styles, both exercises with typed
// answers and hands set by their knobs, the "?", OK scoring, the timer mode and the help bar.
#include "texts.h"
#include "window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace kloklezen;

class KloklezenWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<frame::ManualClock> clock;
    std::unique_ptr<frame::FixedSeedRandom> random;
    std::unique_ptr<TForm1> w;

    static QDateTime at(int h, int m, int s) {
        return QDateTime(QDate(2026, 12, 16), QTime(h, m, s, 200));
    }
    QString score() { return w->Panel2->Label6->text() + u" OP "_qs + w->Panel2->Label8->text(); }
    QColor base(QWidget* f) { return f->palette().color(QPalette::Base); }
    QColor textColour(QWidget* f) { return f->palette().color(QPalette::Text); }
    std::array<QLineEdit*, 3> fields() {
        return {w->UurInvoerVeld, w->MinInvoerVeld, w->SecInvoerVeld};
    }

    void click(QWidget* c) { QTest::mouseClick(c, Qt::LeftButton); }
    // Runs the hands to the task tick by tick, as the 15 ms timer would.
    int runAnimation() {
        int ticks = 0;
        while (w->Timer3->isActive()) {
            w->Timer3Timer();
            if (++ticks > 100) break;
        }
        return ticks;
    }
    // Choose a direction, a time set and a notation style, and start with the choice panel's OK.
    void start(int direction, QRadioButton* timeSet = nullptr, int style = 1) {
        click(direction == 2 ? static_cast<QWidget*>(w->AnaloogDigitaal)
                             : static_cast<QWidget*>(w->DigitaalAnaloog));
        if (timeSet) click(timeSet);
        click(w->Notitie[style - 1]);
        click(w->KeuzePaneelOkKnop);
    }
    // What a pupil reads off the clock and types, as the notation asks.
    void typeTask(bool right) {
        const TaskTime t = w->task;
        int hour = t.TaskHour;
        if (w->twelveHour()) hour = hour % 12 == 0 ? 12 : hour % 12;
        if (!right) hour = hour % 12 + 1;
        const std::array<int, 3> values{hour, t.TaskMinute, t.TaskSecond};
        for (int i = 0; i < 3; ++i) {
            QLineEdit* f = fields()[i];
            if (f->isHidden() || !f->isEnabled()) continue;
            f->clear();
            QTest::keyClicks(f, QString::number(values[i]));
        }
    }
    // Hover over mark i as a mouse move with no button held.
    void hover(int mark) {
        QTest::mouseMove(w->MarkControls[mark]);
        QTest::mouseMove(w->MarkControls[mark], QPoint(2, 2));
    }
    // Pick a hand up by its knob, aim it at `mark` and put it down with a click on the mark.
    void setHand(Knob* knob, int mark) {
        QVERIFY(knob->isVisible());
        QTest::mouseClick(knob, Qt::LeftButton);
        hover(mark);
        click(w->MarkControls[mark]);
    }
    // Hands on the task, as the pupil sets them in the digital-to-analog direction.
    void setHandsToTask() {
        setHand(w->UurWijzerKnop, (w->task.TaskHour % 12) * 5);
        setHand(w->MinutenWijzerKnop, w->task.TaskMinute);
        if (w->SecondenAan->isChecked()) setHand(w->SecondenWijzerKnop, w->task.TaskSecond);
    }

private Q_SLOTS:
    void init() {
        clock = std::make_unique<frame::ManualClock>(at(10, 50, 0));
        random = std::make_unique<frame::FixedSeedRandom>(11);
        w = std::make_unique<TForm1>(frame::Services{clock.get(), random.get()});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
    }
    void cleanup() {
        w.reset();
        random.reset();
        clock.reset();
    }

    void startsAsALiveClockShowingTheTimeOfDayAtOnce() {
        QCOMPARE(w->windowTitle(), u"Kloklezen v.2.1 (QVK)"_qs);
        QCOMPARE(w->DigiKlok->text(), u"10:50:00"_qs);
        QCOMPARE(w->HandHour, 10);
        QCOMPARE(w->HandMinute, 50);
        QCOMPARE(w->HandSecond, 0);
        QCOMPARE(w->drawnAngle(Hand::Hour), 325.0); // corrected by the 50 minutes
        QCOMPARE(w->HourTip.tip, pointAt(w->geometry, 325.0, 100));
        QVERIFY(w->Timer2->isActive());
        QVERIFY(!w->Timer3->isActive());
        QVERIFY(!w->countdown->Timer1->isActive());
        QCOMPARE(score(), u"0 OP 0"_qs);
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 w->KeuzePaneel, w->ADOefening, w->Startknop, w->OKKnop1, w->KlokVenster, w->Panel3,
                 w->Label4, w->TimerMinuten, w->UurWijzerKnop})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(w->DigitaalAnaloog->isVisible());
        QCOMPARE(w->DigitaalAnaloog->text(), u"Start Oefening Digitaal -> analoog"_qs);
        QCOMPARE(w->AnaloogDigitaal->text(), u"Start Oefening Analoog -> digitaal"_qs);
        QCOMPARE(w->MarkControls[0]->pos(), QPoint(179, 107));
        QCOMPARE(w->MarkControls[1]->pos(), QPoint(215, 114));
        QCOMPARE(w->MarkControls[1]->text(), u"*"_qs);
        // Re-armed for just after the next whole second (the clock stands at .200).
        QCOMPARE(w->Timer2->interval(), 805);
    }

    void liveClockFollowsTheTimeEachSecondOnTheTwelveAndTwentyFourHourClock() {
        clock->set(at(13, 5, 9));
        w->Timer2Timer();
        QCOMPARE(w->DigiKlok->text(), u"1:05:09"_qs);
        QCOMPARE(w->HandHour, 1);
        QCOMPARE(w->HandSecond, 9);
        click(w->VierentwintigUren);
        QCOMPARE(w->DigiKlok->text(), u"13:05:09"_qs);
        clock->set(at(0, 30, 0));
        w->Timer2Timer();
        QCOMPARE(w->DigiKlok->text(), u"0:30:00"_qs);
        click(w->TwaalfUren);
        clock->set(at(12, 30, 0));
        w->Timer2Timer();
        QCOMPARE(w->DigiKlok->text(), u"12:30:00"_qs);
        // Seconds hand off: no line, no knob, the value still follows.
        click(w->SecondenAan);
        clock->set(at(12, 30, 7));
        w->Timer2Timer();
        QVERIFY(!w->SecondTip.drawn);
        QCOMPARE(w->HandSecond, 7);
        // Hour-hand correction off: the hour hand stands on the hour at once.
        QCOMPARE(w->drawnAngle(Hand::Hour), 15.0);
        click(w->WijzerCorrectie);
        QCOMPARE(w->HourTip.tip, pointAt(w->geometry, 0.0, 100));
    }

    void aClickOnTheChosenRadioButtonKeepsItChosen() {
        for (QRadioButton* r : {w->TwaalfUren, w->Cijfers}) {
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(3, 10));
            QVERIFY(r->isChecked());
        }
        click(w->AnaloogDigitaal);
        for (QRadioButton* r : {w->UrenAan, w->Notitie[0]}) {
            click(r);
            QVERIFY(r->isChecked());
        }
    }

    void numeralStylesChangeCaptionsNotPlaces() {
        const QPoint m20 = w->MarkControls[20]->pos();
        click(w->Romeins);
        QCOMPARE(w->MarkControls[0]->text(), u"XII"_qs);
        QCOMPARE(w->MarkControls[20]->text(), u"IV"_qs);
        QCOMPARE(w->MarkControls[45]->text(), u"IX"_qs);
        QCOMPARE(w->MarkControls[7]->text(), u"*"_qs);
        click(w->Punten);
        for (int h = 0; h < 12; ++h) QCOMPARE(w->MarkControls[5 * h]->text(), u"O"_qs);
        click(w->Cijfers);
        QCOMPARE(w->MarkControls[55]->text(), u"11"_qs);
        QCOMPARE(w->MarkControls[20]->pos(), m20);
    }

    void analogToDigitalInEveryStyleScoresRightAndWrongAnswers_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("twentyFour");
        for (int s = 1; s <= 5; ++s) {
            QTest::addRow("style %d, 12 h", s) << s << false;
            QTest::addRow("style %d, 24 h", s) << s << true;
        }
    }
    void analogToDigitalInEveryStyleScoresRightAndWrongAnswers() {
        QFETCH(int, style);
        QFETCH(bool, twentyFour);
        if (twentyFour) click(w->VierentwintigUren);
        start(2, w->MinutenAan, style);
        QVERIFY(w->ADOefening->isVisible());
        QVERIFY(w->KeuzePaneel->isHidden());
        QVERIFY(!w->Instellingen->isEnabled());
        QCOMPARE(w->Memo1->toPlainText(), u"Oefen: Analoog -> digitaal\nUren+Minuten+Seconden"_qs);
        QCOMPARE(w->NotationStyle, style);
        QVERIFY(!w->LiveClock);
        QVERIFY(w->UurInvoerVeld->hasFocus());
        const std::array<const char16_t*, 5> hourLabels{u"uur", u"uur", u":", u"uur", u"."};
        QCOMPARE(w->UurLabel->text(), QString::fromUtf16(hourLabels[style - 1]));
        QCOMPARE(w->MinInvoerVeld->isHidden(), style == 1);
        QCOMPARE(w->SecInvoerVeld->isHidden(), style <= 2);
        QCOMPARE(w->VoorMiddagNaMiddag->text(),
                 twentyFour
                     ? (w->task.TaskHour < 12 ? u"In de voormiddag"_qs : u"In de namiddag"_qs)
                     : QString());
        for (int n = 0; n < 4; ++n) {
            runAnimation();
            QCOMPARE(w->HandHour, w->task.TaskHour % 12);
            QCOMPARE(w->HandMinute, w->task.TaskMinute);
            QCOMPARE(w->HandSecond, w->task.TaskSecond);
            if (style == 1) QCOMPARE(w->task.TaskMinute, 0);
            if (style <= 2) QCOMPARE(w->task.TaskSecond, 0);
            const bool right = n % 2 == 0;
            const int before = w->PreviousTaskHour;
            typeTask(right);
            // Enter walks through the fields to OK; Enter on OK presses it.
            QWidget* focus = w->UurInvoerVeld;
            for (int k = 0; k < 4 && focus != w->ADOkKnop; ++k) {
                QTest::keyClick(focus, Qt::Key_Return);
                focus = QApplication::focusWidget();
            }
            QCOMPARE(focus, static_cast<QWidget*>(w->ADOkKnop));
            QTest::keyClick(focus, Qt::Key_Return);
            QCOMPARE(w->score.PointsMax, n + 1);
            QCOMPARE(w->LastAnswerCorrect, right);
            QVERIFY(w->task.TaskHour != before);
            for (QLineEdit* f : fields()) {
                if (f->isEnabled()) QCOMPARE(f->text(), QString());
                QCOMPARE(base(f), QColor(Qt::white));
            }
            QVERIFY(w->UurInvoerVeld->hasFocus());
        }
        QCOMPARE(score(), u"2 OP 4"_qs);
    }

    void styleOneWithQuartersRunsInStyleTwo() {
        start(2, w->KwartierenAan, 1);
        QVERIFY(w->Notitie[1]->isChecked());
        QCOMPARE(w->NotationStyle, 2);
        QCOMPARE(w->MinLabel->text(), u"min."_qs);
        QCOMPARE(w->Memo1->toPlainText(), u"Oefen: Analoog -> digitaal\nEnkel kwartieren"_qs);
    }

    void animationRunsForwardFromTheHandsToTheTask() {
        start(2, w->KwartierenAan, 2);
        runAnimation();
        // The next task starts from where the hands stand.
        w->HandHour = 10; // as drawn at 10:50 below
        w->DrawSecondHand(0);
        w->DrawMinuteHand(50);
        w->DrawHourHand(10);
        w->task = {2, 15, 0};
        w->anim = {10, 50, 0, 2};
        w->Timer3->start();
        QCOMPARE(runAnimation(), 25);
        QCOMPARE(w->HandHour, 2);
        QCOMPARE(w->HandMinute, 15);
        QCOMPARE(w->drawnAngle(Hand::Hour), 67.5);
        QVERIFY(!w->Timer3->isActive());
    }

    void questionMarkColoursOnlyWhileHeldAndScoresNothing() {
        click(w->VraagtekenAan);
        start(2);
        QVERIFY(w->ADControleKnop->isVisible());
        runAnimation();
        typeTask(false);
        QTest::mousePress(w->ADControleKnop, Qt::LeftButton);
        QCOMPARE(base(w->UurInvoerVeld), QColor(Qt::red));
        QTest::mouseRelease(w->ADControleKnop, Qt::LeftButton);
        QCOMPARE(base(w->UurInvoerVeld), QColor(Qt::white));
        typeTask(true);
        QTest::mousePress(w->ADControleKnop, Qt::LeftButton);
        QCOMPARE(base(w->UurInvoerVeld), QColor(0, 255, 0));
        QTest::mouseRelease(w->ADControleKnop, Qt::LeftButton);
        QCOMPARE(score(), u"0 OP 0"_qs);
        click(w->VraagtekenAan); // the settings are disabled during the exercise
        QVERIFY(w->VraagtekenAan->isChecked());
    }

    void andereInstellingenAndStopGoBackToTheLiveClock() {
        start(2);
        runAnimation();
        typeTask(true);
        click(w->ADOkKnop);
        QCOMPARE(score(), u"1 OP 1"_qs);
        click(w->ADKnop1);
        QVERIFY(w->KeuzePaneel->isVisible());
        QVERIFY(w->ADOefening->isHidden());
        QVERIFY(w->Instellingen->isEnabled());
        QVERIFY(w->LiveClock);
        QCOMPARE(w->HandMinute, 50);
        QCOMPARE(w->ExerciseMode, 2);
        QCOMPARE(score(), u"1 OP 1"_qs);
        click(w->KeuzePaneelOkKnop); // a new start resets the points
        QCOMPARE(score(), u"0 OP 0"_qs);
        click(w->ADStopKnop);
        QCOMPARE(w->ExerciseMode, 0);
        QVERIFY(w->DigitaalAnaloog->isVisible());
        QVERIFY(w->TimerMinuten->isHidden());
        QVERIFY(w->LiveClock);
        QVERIFY(!w->Timer3->isActive());
        QCOMPARE(w->HandHour, 10);
        // Terug on the choice panel does the same.
        click(w->AnaloogDigitaal);
        click(w->KeuzePaneelTerugKnop);
        QVERIFY(w->KeuzePaneel->isHidden());
        QVERIFY(w->AnaloogDigitaal->isVisible());
    }

    void aTaskNeverRunsTheHandsWhileTheLiveClockMovesThem() {
        click(w->AnaloogDigitaal);
        QTest::mouseClick(w->TimerMinuten, Qt::LeftButton);
        QTest::keyClicks(w->TimerMinuten, u"3"_qs);
        w->TimerMinutenExit(); // leaving the field draws a task while the choice panel is open
        QVERIFY(!w->Timer3->isActive());
        QVERIFY(w->Startknop->isVisible());
        QCOMPARE(w->HandMinute, 50);
    }

    void enterOnTheChoicePanelStartsTheExercise() {
        click(w->AnaloogDigitaal);
        QTest::mouseClick(w->TimerMinuten, Qt::LeftButton);
        QTest::keyClicks(w->TimerMinuten, u"2"_qs);
        QTest::keyClick(w->TimerMinuten, Qt::Key_Return);
        QVERIFY(w->ADOefening->isVisible());
        QVERIFY(w->Startknop->isVisible());
    }

    void twelveHourAnswerIsTwelveAndTwentyFourHourSwitchDrawsANewTask() {
        start(2, w->HalveUrenAan, 2);
        w->task = {0, 30, 0};
        typeTask(true);
        QCOMPARE(w->UurInvoerVeld->text(), u"12"_qs);
        click(w->ADOkKnop);
        QCOMPARE(score(), u"1 OP 1"_qs);
        w->task = {0, 30, 0};
        w->UurInvoerVeld->setText(u"0"_qs);
        w->MinInvoerVeld->setText(u"30"_qs);
        click(w->ADOkKnop);
        QCOMPARE(score(), u"1 OP 2"_qs);
    }

    void smokeRenderShowsTheHands() {
        QImage img = w->grab().toImage();
        const QPoint centre(w->geometry.ClockCentreX, w->geometry.ClockCentreY);
        // 10:50: the minute hand points at 300 degrees, the hour hand at 325.
        const QPoint onMinute = pointAt(w->geometry, 300.0, 100);
        const QPoint onHour = pointAt(w->geometry, 325.0, 70);
        QCOMPARE(img.pixelColor(onMinute * img.devicePixelRatio()), QColor(Qt::black));
        QCOMPARE(img.pixelColor(onHour * img.devicePixelRatio()), QColor(Qt::black));
        QVERIFY(img.pixelColor(pointAt(w->geometry, 90.0, 100) * img.devicePixelRatio()) !=
                QColor(Qt::black));
        QVERIFY(img.pixelColor(centre) == QColor(Qt::black));
    }
};

QTEST_MAIN(KloklezenWindowTest)
#include "window_test.moc"
