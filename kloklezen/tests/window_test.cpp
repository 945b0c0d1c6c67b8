// Kloklezen driven as a pupil does: the live clock, the numeral styles, both exercises with typed
// answers and hands set by their knobs, the "?", OK scoring, the timer mode and the help bar.
#include "texts.h"
#include "window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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
    // Places on the clock, in the window's coordinates.
    QPoint inWindow(QWidget* c, QPoint p) { return c->mapTo(w.get(), p); }
    QPoint centreOf(QWidget* c) { return inWindow(c, c->rect().center()); }
    QPoint tip(Hand hand) { return inWindow(w->Dial, w->Dial->line(hand).tip); }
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
    void start(Direction direction, QRadioButton* timeSet = nullptr, int style = 1) {
        click(direction == Direction::AnalogToDigital ? static_cast<QWidget*>(w->AnaloogDigitaal)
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

    // Where the window stands when the mouse moves over a control of the help table.
    enum Screen {
        StartScreen,
        ChoicePanel,
        TypedExercise,          // analog to digital, 12-hour clock, style 4, "?" shown
        TypedExerciseOn24Hours, // the same on the 24-hour clock
        HandsExercise,          // digital to analog, 24-hour clock, style 4
        StartShown,             // choice panel with minutes set
        CountdownRunning,
    };
    void reach(int screen) {
        switch (screen) {
        case StartScreen:
            break;
        case ChoicePanel:
            click(w->AnaloogDigitaal);
            break;
        case TypedExercise:
            click(w->VraagtekenAan);
            start(Direction::AnalogToDigital, w->MinutenAan, 4);
            break;
        case TypedExerciseOn24Hours:
            click(w->VierentwintigUren);
            start(Direction::AnalogToDigital, w->MinutenAan, 4);
            break;
        case HandsExercise:
            click(w->VierentwintigUren);
            start(Direction::DigitalToAnalog, w->MinutenAan, 4);
            break;
        case StartShown:
        case CountdownRunning:
            click(w->AnaloogDigitaal);
            QTest::mouseClick(w->TimerMinuten, Qt::LeftButton);
            QTest::keyClicks(w->TimerMinuten, u"5"_qs);
            w->UrenAan->setFocus(Qt::MouseFocusReason);
            QVERIFY(w->Startknop->isVisible());
            if (screen == CountdownRunning) click(w->Startknop);
            break;
        }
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
        QCOMPARE(w->Dial->drawnAngle(Hand::Hour), 325.0); // corrected by the 50 minutes
        QCOMPARE(tip(Hand::Hour), pointAt(w->geometry, 325.0, 100));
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
        QCOMPARE(inWindow(w->MarkControls[0], {}), QPoint(179, 107));
        QCOMPARE(inWindow(w->MarkControls[1], {}), QPoint(215, 114));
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
        QVERIFY(!w->Dial->line(Hand::Second).drawn);
        QCOMPARE(w->HandSecond, 7);
        // Hour-hand correction off: the hour hand stands on the hour at once.
        QCOMPARE(w->Dial->drawnAngle(Hand::Hour), 15.0);
        click(w->WijzerCorrectie);
        QCOMPARE(tip(Hand::Hour), pointAt(w->geometry, 0.0, 100));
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
        start(Direction::AnalogToDigital, w->MinutenAan, style);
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
        start(Direction::AnalogToDigital, w->KwartierenAan, 1);
        QVERIFY(w->Notitie[1]->isChecked());
        QCOMPARE(w->NotationStyle, 2);
        QCOMPARE(w->MinLabel->text(), u"min."_qs);
        QCOMPARE(w->Memo1->toPlainText(), u"Oefen: Analoog -> digitaal\nEnkel kwartieren"_qs);
    }

    void animationRunsForwardFromTheHandsToTheTask() {
        start(Direction::AnalogToDigital, w->KwartierenAan, 2);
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
        QCOMPARE(w->Dial->drawnAngle(Hand::Hour), 67.5);
        QVERIFY(!w->Timer3->isActive());
    }

    void questionMarkColoursOnlyWhileHeldAndScoresNothing() {
        click(w->VraagtekenAan);
        start(Direction::AnalogToDigital);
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
        start(Direction::AnalogToDigital);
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
        QVERIFY(w->ExerciseMode == Direction::AnalogToDigital);
        QCOMPARE(score(), u"1 OP 1"_qs);
        click(w->KeuzePaneelOkKnop); // a new start resets the points
        QCOMPARE(score(), u"0 OP 0"_qs);
        click(w->ADStopKnop);
        QVERIFY(w->ExerciseMode == Direction::None);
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
        start(Direction::AnalogToDigital, w->HalveUrenAan, 2);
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

    // --- Setting the clock (digital to analog) ---

    void digitalToAnalogShowsTheTaskInBlueFieldsAndTheKnobsOnTheHands() {
        start(Direction::DigitalToAnalog, w->KwartierenAan, 2);
        QCOMPARE(w->Memo1->toPlainText(), u"Oefen: Digitaal -> analoog\nEnkel kwartieren"_qs);
        QCOMPARE(w->UurInvoerVeld->text(), QString::number(w->task.TaskHour));
        QCOMPARE(w->MinInvoerVeld->text(), QString::number(w->task.TaskMinute));
        QCOMPARE(base(w->UurInvoerVeld), QColor(Qt::blue));
        QCOMPARE(textColour(w->UurInvoerVeld), QColor(Qt::yellow));
        QVERIFY(w->UurInvoerVeld->isReadOnly());
        QVERIFY(w->UurInvoerVeld->toolTip().isEmpty());
        QCOMPARE(w->VoorMiddagNaMiddag->text(), QString());
        QVERIFY(!w->Timer3->isActive());
        // The hands stay where the live clock left them (10:50:00), with the knobs on them.
        QCOMPARE(w->HandMinute, 50);
        for (Knob* k : {w->UurWijzerKnop, w->MinutenWijzerKnop, w->SecondenWijzerKnop})
            QVERIFY(k->isVisible());
        QCOMPARE(centreOf(w->MinutenWijzerKnop), pointAt(w->geometry, 300.0, 115));
        clock->advanceMs(3000);
        w->Timer2Timer(); // the live clock no longer moves them
        QCOMPARE(w->HandSecond, 0);
        QCOMPARE(w->DigiKlok->text(), u"10:50:03"_qs);
    }

    void everyMarkCanBePointedAtWhereItIsSeen() {
        for (Mark* m : w->MarkControls) {
            const QPoint seen = isHourMark(m->index) ? centreOf(m) : inWindow(m, m->dotCentre);
            QCOMPARE(w->childAt(seen), static_cast<QWidget*>(m));
        }
    }

    void aHandIsPickedUpByItsKnobAimedByHoverAndPutDownByAClick() {
        start(Direction::DigitalToAnalog, w->MinutenAan, 4);
        QTest::mouseClick(w->MinutenWijzerKnop, Qt::LeftButton);
        QVERIFY(w->HandSelected);
        QCOMPARE(w->Dial->line(Hand::Minute).colour, QColor(Qt::red));
        QCOMPARE(w->Dial->line(Hand::Hour).colour, QColor(Qt::black));
        hover(20);
        QCOMPARE(w->HandMinute, 20);
        QCOMPARE(w->Dial->drawnAngle(Hand::Minute), 120.0);
        QCOMPARE(centreOf(w->MinutenWijzerKnop), pointAt(w->geometry, 120.0, 115));
        hover(33);
        QCOMPARE(w->HandMinute, 33);
        click(w->MarkControls[33]);
        QVERIFY(!w->HandSelected);
        QCOMPARE(w->Dial->line(Hand::Minute).colour, QColor(Qt::black));
        hover(40); // put down: moving on changes nothing
        QCOMPARE(w->HandMinute, 33);

        // The hour hand follows only the numerals.
        QTest::mouseClick(w->UurWijzerKnop, Qt::LeftButton);
        hover(35);
        QCOMPARE(w->HandHour, 7);
        hover(7);
        QCOMPARE(w->HandHour, 7);
        hover(0);
        QCOMPARE(w->HandHour, 0);
        click(w->MarkControls[0]);
        QVERIFY(!w->HandSelected);
    }

    void aHandIsAimedWhileTheButtonIsHeldAfterThePressOnItsKnob() {
        start(Direction::DigitalToAnalog, w->MinutenAan, 4);
        QTest::mousePress(w->SecondenWijzerKnop, Qt::LeftButton);
        QVERIFY(w->HandSelected);
        // The knob has the mouse while the button is held: the mark under the pointer counts.
        for (int mark : {44, 45, 46}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(4, 8),
                             w->MarkControls[mark]->mapToGlobal(QPointF(4, 8)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w->SecondenWijzerKnop, &move);
        }
        QCOMPARE(w->HandSecond, 46);
        QTest::mouseRelease(w->SecondenWijzerKnop, Qt::LeftButton);
        QVERIFY(w->HandSelected); // releasing does nothing
        click(w->MarkControls[46]);
        QVERIFY(!w->HandSelected);
        QCOMPARE(w->HandSecond, 46);
    }

    void theHandsAreCheckedInEveryStyleOnTheTwelveAndTwentyFourHourClock_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("twentyFour");
        for (int s = 1; s <= 5; ++s) {
            QTest::addRow("style %d, 12 h", s) << s << false;
            QTest::addRow("style %d, 24 h", s) << s << true;
        }
    }
    void theHandsAreCheckedInEveryStyleOnTheTwelveAndTwentyFourHourClock() {
        QFETCH(int, style);
        QFETCH(bool, twentyFour);
        if (twentyFour) click(w->VierentwintigUren);
        start(Direction::DigitalToAnalog, w->MinutenAan, style);
        for (int n = 0; n < 3; ++n) {
            const TaskTime t = w->task;
            QCOMPARE(w->UurInvoerVeld->text(), QString::number(t.TaskHour));
            if (twentyFour)
                QVERIFY(w->task.TaskHour < 24);
            else
                QVERIFY(w->task.TaskHour < 12);
            if (n != 1) setHandsToTask();
            click(w->ADOkKnop);
            QCOMPARE(w->LastAnswerCorrect,
                     n != 1 || (w->HandHour == t.TaskHour % 12 && w->HandMinute == t.TaskMinute &&
                                w->HandSecond == t.TaskSecond));
            QCOMPARE(w->UurWijzerKnop->brush(), QColor(Qt::white));
            QCOMPARE(base(w->UurInvoerVeld), QColor(Qt::blue));
        }
        QCOMPARE(w->score.PointsMax, 3);
    }

    void theHourCheckAddsTwelveOnlyForAnAfternoonTask() {
        click(w->VierentwintigUren);
        click(w->VraagtekenAan);
        start(Direction::DigitalToAnalog, w->KwartierenAan, 2);
        QColor released;
        const auto check = [this, &released](TaskTime t, int hourMark) {
            w->task = t;
            setHand(w->UurWijzerKnop, hourMark);
            setHand(w->MinutenWijzerKnop, t.TaskMinute);
            QTest::mousePress(w->ADControleKnop, Qt::LeftButton);
            const QColor hour = w->UurWijzerKnop->brush();
            QTest::mouseRelease(w->ADControleKnop, Qt::LeftButton);
            released = w->UurWijzerKnop->brush();
            return hour;
        };
        QCOMPARE(check({17, 45, 0}, 25), QColor(0, 255, 0));
        QCOMPARE(check({5, 45, 0}, 25), QColor(0, 255, 0));
        QCOMPARE(check({12, 0, 0}, 0), QColor(0, 255, 0));
        QCOMPARE(check({17, 45, 0}, 20), QColor(Qt::red));
        QCOMPARE(released, QColor(Qt::white));
        click(w->TwaalfUren); // the settings are locked during the exercise
        QVERIFY(w->VierentwintigUren->isChecked());
        QCOMPARE(score(), u"0 OP 0"_qs);
    }

    // Typed answers: arrow cursor, editable, hints. The hands answer: no-drop cursor, read-only,
    // no hints. The exercise start and OK keep what the direction chose; Stop brings back the
    // typed look.
    void theEntryFieldsFollowTheDirection() {
        const QStringList hints = {u"Vul hier het juiste uur in"_qs,
                                   u"Vul hier de juiste minuten in."_qs,
                                   u"Vul hier de juiste Seconden in."_qs};
        const auto expectTyped = [&](bool typed, const char* when) {
            for (int i = 0; i < 3; ++i) {
                QLineEdit* f = fields()[i];
                const QByteArray where = QByteArray(when) + ' ' + f->objectName().toLatin1();
                QVERIFY2(f->cursor().shape() == (typed ? Qt::ArrowCursor : Qt::ForbiddenCursor),
                         where.constData());
                QVERIFY2(f->isReadOnly() == !typed, where.constData());
                QVERIFY2(f->toolTip() == (typed ? hints[i] : QString()), where.constData());
            }
        };
        click(w->DigitaalAnaloog);
        expectTyped(false, "digital to analog chosen");
        click(w->Notitie[3]);
        click(w->KeuzePaneelOkKnop);
        expectTyped(false, "digital to analog started");
        click(w->ADOkKnop);
        expectTyped(false, "after OK");
        click(w->ADStopKnop);
        expectTyped(true, "after Stop");
        click(w->AnaloogDigitaal);
        expectTyped(true, "analog to digital chosen");
        click(w->KeuzePaneelOkKnop);
        expectTyped(true, "analog to digital started");
        click(w->ADKnop1);
        click(w->KeuzePaneelTerugKnop);
        click(w->DigitaalAnaloog);
        expectTyped(false, "digital to analog chosen again");
    }

    void withTheSecondsHandOffItsKnobIsHiddenAndItIsNotExamined() {
        click(w->SecondenAan);
        start(Direction::DigitalToAnalog, w->MinutenAan, 4);
        QVERIFY(w->SecondenWijzerKnop->isHidden());
        QVERIFY(!w->SecInvoerVeld->isEnabled());
        QCOMPARE(w->SecInvoerVeld->text(), u"0"_qs);
        QCOMPARE(w->task.TaskSecond, 0);
        setHand(w->UurWijzerKnop, (w->task.TaskHour % 12) * 5);
        setHand(w->MinutenWijzerKnop, w->task.TaskMinute);
        click(w->ADOkKnop);
        QVERIFY(w->LastAnswerCorrect);
    }

    void leavingTheExercisePutsHandsBackOnTheTimeOfDay() {
        start(Direction::DigitalToAnalog);
        QTest::mouseClick(w->MinutenWijzerKnop, Qt::LeftButton);
        hover(10);
        click(w->ADKnop1); // Andere instellingen puts the hand down
        QVERIFY(!w->HandSelected);
        QVERIFY(w->UurWijzerKnop->isHidden());
        QCOMPARE(w->HandMinute, 50);
        click(w->KeuzePaneelOkKnop);
        QTest::mouseClick(w->MinutenWijzerKnop, Qt::LeftButton);
        click(w->ADStopKnop); // Stop does not: the live clock draws it red
        QVERIFY(w->HandSelected);
        QCOMPARE(w->Dial->line(Hand::Minute).colour, QColor(Qt::red));
        QVERIFY(w->MinutenWijzerKnop->isHidden());
        QCOMPARE(w->HandMinute, 50);
    }

    // --- Timer mode ---

    void setTimer(const QString& minutes) {
        QTest::mouseClick(w->TimerMinuten, Qt::LeftButton);
        QTest::keyClicks(w->TimerMinuten, minutes);
        QTest::keyClick(w->TimerMinuten, Qt::Key_Return);
    }

    void timeOutScoresNothingForTheTaskOnScreen_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("percentage");
        QTest::newRow("5 tasks, 3 right") << 2 << 5 << 3 << u"60"_qs;
        QTest::newRow("3 tasks, 2 right (cut)") << 1 << 3 << 2 << u"66,6"_qs;
        QTest::newRow("nothing scored") << 1 << 0 << 0 << u"0"_qs;
    }
    void timeOutScoresNothingForTheTaskOnScreen() {
        QFETCH(int, minutes);
        QFETCH(int, tasks);
        QFETCH(int, right);
        QFETCH(QString, percentage);
        // The minutes are typed on the choice panel; Enter there starts the exercise.
        click(w->AnaloogDigitaal);
        click(w->MinutenAan);
        click(w->Notitie[4]);
        setTimer(QString::number(minutes));
        QVERIFY(w->ADOefening->isVisible());
        QVERIFY(w->Startknop->isVisible());
        click(w->Startknop);
        QVERIFY(w->Startknop->isHidden());
        QVERIFY(w->KlokVenster->isVisible());
        QCOMPARE(w->KlokVenster->text(), QString()); // written by the first tick only
        QVERIFY(w->OKKnop1->isVisible());
        QVERIFY(w->ADKnop1->isHidden());
        QVERIFY(w->ADStopKnop->isHidden());
        QVERIFY(!w->Instellingen->isEnabled());
        QCOMPARE(score(), u"0 OP 0"_qs);
        for (int n = 0; n < tasks; ++n) {
            runAnimation();
            typeTask(n < right);
            click(w->ADOkKnop);
        }
        runAnimation();
        typeTask(true); // the task on screen at time-out is right, but counts nowhere
        clock->advanceMs(30'000);
        w->countdown->tick();
        QCOMPARE(w->KlokVenster->text(), minutes == 2 ? u"0:01:30"_qs : u"0:00:30"_qs);
        clock->advanceMs(60'000 * minutes);
        w->countdown->tick();
        QVERIFY(w->Panel3->isVisible());
        QVERIFY(!w->countdown->TimerRunning);
        QCOMPARE(w->Panel3->Label48->text(), QString::number(right));
        QCOMPARE(w->Panel3->Label49->text(), QString::number(tasks));
        QCOMPARE(w->Panel3->Label51->text(), percentage);
        QCOMPARE(base(w->UurInvoerVeld), QColor(0, 255, 0)); // checked and coloured
        QVERIFY(!w->ADOefening->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(w.get(), Qt::Key_Return); // no task is scored unseen
        QCOMPARE(w->score.PointsMax, tasks);

        // RESET: the settings come back and the exercise stays open; Escape does the same.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(w->Panel3->isHidden());
        QVERIFY(w->OKKnop1->isHidden());
        QVERIFY(w->KlokVenster->isHidden());
        QVERIFY(w->Startknop->isHidden());
        QCOMPARE(w->TimerMinuten->text(), u"0"_qs);
        QVERIFY(w->Instellingen->isEnabled());
        QVERIFY(w->ADKnop1->isVisible());
        QVERIFY(w->ADOefening->isVisible());
        QCOMPARE(base(w->UurInvoerVeld), QColor(Qt::white));
        QVERIFY(w->UurInvoerVeld->text().isEmpty());
        QVERIFY(w->UurInvoerVeld->hasFocus());
        QCOMPARE(score(), u"0 OP 0"_qs);
    }

    void afterResetSettingsChangeDuringTheExerciseWithoutResettingTheScore() {
        click(w->DigitaalAnaloog);
        click(w->MinutenAan);
        click(w->Notitie[3]);
        setTimer(u"1"_qs);
        click(w->Startknop);
        click(w->OKKnop1);
        // RESET paints the fields white here too; the next task stands in yellow on white, still
        // read-only, until OK paints them blue again.
        for (QLineEdit* f : fields()) {
            QCOMPARE(base(f), QColor(Qt::white));
            QCOMPARE(textColour(f), QColor(Qt::yellow));
            QVERIFY(f->isReadOnly());
        }
        QCOMPARE(w->UurInvoerVeld->text(), QString::number(w->task.TaskHour));
        setHandsToTask();
        click(w->ADOkKnop);
        QCOMPARE(score(), u"1 OP 1"_qs);
        for (QLineEdit* f : fields()) QCOMPARE(base(f), QColor(Qt::blue));
        // The 12/24 switch draws a new task in blue fields (not yellow on white).
        click(w->VierentwintigUren);
        QCOMPARE(base(w->UurInvoerVeld), QColor(Qt::blue));
        QCOMPARE(w->UurInvoerVeld->text(), QString::number(w->task.TaskHour));
        click(w->VraagtekenAan);
        QVERIFY(w->ADControleKnop->isVisible());
        // Seconds hand off: the second field shows 0 and is locked; the pupil's hand stays.
        const int second = w->HandSecond;
        click(w->SecondenAan);
        QCOMPARE(w->SecInvoerVeld->text(), u"0"_qs);
        QVERIFY(!w->SecInvoerVeld->isEnabled());
        QCOMPARE(w->task.TaskSecond, 0);
        QVERIFY(!w->Dial->line(Hand::Second).drawn);
        click(w->SecondenAan);
        QCOMPARE(w->HandSecond, second);
        click(w->Romeins);
        click(w->WijzerCorrectie);
        QCOMPARE(score(), u"1 OP 1"_qs);
    }

    void leavingTheTimerFieldDrawsATaskAndResetsTheScore() {
        start(Direction::AnalogToDigital, w->MinutenAan, 4);
        runAnimation();
        typeTask(true);
        click(w->ADOkKnop);
        QCOMPARE(score(), u"1 OP 1"_qs);
        click(w->ADKnop1);
        const auto leaveWith = [this](const QString& typed) {
            QTest::mouseClick(w->TimerMinuten, Qt::LeftButton);
            QTest::keyClicks(w->TimerMinuten, typed);
            w->UrenAan->setFocus(Qt::MouseFocusReason);
        };
        leaveWith(u"x"_qs); // not a number: back to "0", nothing else
        QCOMPARE(w->TimerMinuten->text(), u"0"_qs);
        QCOMPARE(score(), u"1 OP 1"_qs);
        leaveWith(u"3"_qs);
        QCOMPARE(score(), u"0 OP 0"_qs);
        QVERIFY(w->Startknop->isVisible());
        leaveWith(u"0"_qs);
        QVERIFY(w->Startknop->isHidden());
    }

    void terugEndsARunningCountdownAndStartNeverShowsBesideIt() {
        for (bool terug : {false, true}) {
            click(w->AnaloogDigitaal);
            QTest::mouseClick(w->TimerMinuten, Qt::LeftButton);
            QTest::keyClicks(w->TimerMinuten, u"5"_qs);
            w->UrenAan->setFocus(Qt::MouseFocusReason); // leaving the field shows START
            click(w->Startknop); // pressed while the choice panel is still open
            QVERIFY(w->countdown->TimerRunning);
            QVERIFY(w->KeuzePaneel->isVisible());
            if (terug) {
                click(w->KeuzePaneelTerugKnop);
            } else {
                click(w->KeuzePaneelOkKnop);
                QVERIFY(w->Startknop->isHidden()); // never beside a running countdown
                QVERIFY(w->ADStopKnop->isHidden());
                w->ADStopKnopClick();
            }
            QVERIFY(!w->countdown->TimerRunning);
            QVERIFY(!w->countdown->Timer1->isActive());
            QVERIFY(w->KlokVenster->isHidden());
            QVERIFY(w->OKKnop1->isHidden());
            QVERIFY(w->Instellingen->isEnabled());
            QCOMPARE(w->TimerMinuten->text(), u"0"_qs);
            QVERIFY(w->ExerciseMode == Direction::None);
        }
    }

    // START shows the countdown label with the text it had; the first tick writes the time left.
    void startLeavesTheCountdownTextToTheFirstTick() {
        click(w->AnaloogDigitaal);
        setTimer(u"5"_qs); // Enter on the choice panel starts the exercise
        QVERIFY(w->Startknop->isVisible());
        click(w->Startknop);
        QVERIFY(w->KlokVenster->isVisible());
        QCOMPARE(w->KlokVenster->text(), QString());
        clock->advanceMs(1000);
        w->countdown->tick();
        QCOMPARE(w->KlokVenster->text(), u"0:04:59"_qs);
        click(w->OKKnop1);
        setTimer(u"1"_qs);
        QVERIFY(w->Startknop->isVisible());
        click(w->Startknop);
        QCOMPARE(w->KlokVenster->text(), u"0:04:59"_qs);
        clock->advanceMs(1000);
        w->countdown->tick();
        QCOMPARE(w->KlokVenster->text(), u"0:00:59"_qs);
    }

    // START green 13 px bold, RESET with its glyph in green 13 px bold italic, the time left in
    // red 19 px bold on black with the no-entry cursor, each at its place.
    void theCountdownControlsLook() {
        const QColor green(0, 128, 0);
        QCOMPARE(w->Startknop->geometry(), QRect(472, 105, 62, 25));
        QCOMPARE(w->OKKnop1->geometry(), QRect(473, 105, 62, 25));
        QCOMPARE(w->KlokVenster->geometry(), QRect(311, 103, 87, 26));
        const QFont startFont = w->Startknop->font();
        QCOMPARE(startFont.pixelSize(), 13);
        QVERIFY(startFont.bold() && !startFont.italic());
        QCOMPARE(w->Startknop->palette().color(QPalette::ButtonText), green);
        QVERIFY(w->Startknop->icon().isNull());
        const QFont reset = w->OKKnop1->font();
        QCOMPARE(reset.pixelSize(), 13);
        QVERIFY(reset.bold() && reset.italic());
        QCOMPARE(w->OKKnop1->palette().color(QPalette::ButtonText), green);
        QVERIFY(!w->OKKnop1->icon().isNull());
        const QFont left = w->KlokVenster->font();
        QCOMPARE(left.pixelSize(), 19);
        QVERIFY(left.bold());
        QCOMPARE(w->KlokVenster->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(w->KlokVenster->alignment(), Qt::AlignCenter);
        QCOMPARE(w->KlokVenster->cursor().shape(), Qt::ForbiddenCursor);

        click(w->AnaloogDigitaal);
        setTimer(u"5"_qs);
        click(w->Startknop);
        clock->advanceMs(1000);
        w->countdown->tick();
        const QImage label = w->KlokVenster->grab().toImage();
        QCOMPARE(label.pixelColor(2, 2), QColor(Qt::black)); // the background is painted
        int red = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x) red += label.pixelColor(x, y) == Qt::red;
        QVERIFY(red > 20); // the digits
    }

    // --- Help bar and texts ---

    void helpTextsFollowTheDirection() {
        const auto helpOver = [this](QWidget* c) {
            QTest::mouseMove(c, QPoint(1, 1));
            QTest::mouseMove(c, QPoint(2, 2));
            return w->Help->shownText();
        };
        QCOMPARE(helpOver(w->DigiKlok), u"Digitale klok."_qs);
        QCOMPARE(helpOver(w->AnaloogDigitaal), u"Omzetten van analoog naar digitaal."_qs);
        helpOver(w->MarkControls[12]); // the marks leave the text as it is
        QCOMPARE(w->Help->shownText(), u"Omzetten van analoog naar digitaal."_qs);
        click(w->VierentwintigUren);
        start(Direction::AnalogToDigital);
        QCOMPARE(helpOver(w->UurInvoerVeld),
                 u"Hier moet het juiste uur van de opdracht worden ingevuld."_qs);
        QCOMPARE(w->UurInvoerVeld->toolTip(), u"Vul hier het juiste uur in"_qs);
        QCOMPARE(helpOver(w->VoorMiddagNaMiddag),
                 u"Dit is een indicatie die enkel te zien is tijdens het werken met een 24u- "
                 u"klok.\rVoormiddag = 00:00:00 tot 11:59:59.\rNamiddag = 12:00:00 tot "
                 u"23:59:59."_qs);
        QCOMPARE(helpOver(w->ADOefening), QString());
        click(w->ADStopKnop);
        start(Direction::DigitalToAnalog, nullptr, 4);
        QCOMPARE(helpOver(w->UurInvoerVeld), u"De uurwijzer moet op dit uur geplaatst worden."_qs);
        QCOMPARE(helpOver(w->MinInvoerVeld),
                 u"De minutenwijzer moet op dit aantal minuten geplaatst worden."_qs);
        QCOMPARE(helpOver(w->VoorMiddagNaMiddag), u" "_qs);
        QVERIFY(
            helpOver(w->MinutenWijzerKnop).startsWith(u"Om de wijzers te verplaatsen :\r1)"_qs));
        QCOMPARE(w->MinutenWijzerKnop->toolTip(),
                 u"Klik hierop om de uurwijzer te verplaatsen."_qs);
    }

    void everyHelpTextAsWritten_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("help");
        const QString stopHelp = u"\rHet programma beëindigen."_qs;
        const QString knobsOnHands =
            u"Om de wijzers te verplaatsen :\r1) Een muisklik op het cirkeltje selecteert de "
            u"betreffende wijzer (de wijzer wordt rood).\r2) Wijs met de muiscursor het gewenste "
            u"punt (op de klokverdeling) aan (de wijzer richt zich hierop)\r3) Klik op dit punt "
            u"om de wijzer vast te zetten."_qs;
        const QString knobsOnTask = u"De Klok is de opdracht\rVul de stand van uurwijzer/"
                                    u"minutenwijzer/secondenwijzer in, in de daarvoor voorziene "
                                    u"velden."_qs;
        const struct {
            int screen;
            const char* name;
            QString help;
        } rows[] = {
            {StartScreen, "Form1", QString()},
            {StartScreen, "Instellingen", QString()},
            {StartScreen, "Panel2", QString()},
            {StartScreen, "Panel7", QString()},
            {StartScreen, "Wijzerplaat", QString()},
            {ChoicePanel, "KeuzePaneel", QString()},
            {ChoicePanel, "Panel6", QString()},
            {TypedExercise, "ADOefening", QString()},
            {TypedExercise, "Panel5", QString()},
            {StartScreen, "Label6", u"Dit is het totaal aantal behaalde punten."_qs},
            {StartScreen, "Label8", u"Het maximum aantal punten."_qs},
            {StartScreen, "Image4", stopHelp},
            {StartScreen, "Image1", u"Info."_qs},
            {ChoicePanel, "Label4",
             u"Al de timer gebruikt word, hier het aantal minuten invullen, waarna een "
             u"\"startknop\" verschijnt."_qs},
            {ChoicePanel, "TimerMinuten",
             u"Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld "
             u"worden.\rAls deze waarde groter is dan \"0\", verschijnt boven de oefening een "
             u"startknop om de timer starten.\rAls de timer afgelopen is, verschijnt een venster "
             u"met de uitslag van de oefening.\rGebruik de resetknop om het programma te "
             u"herstellen."_qs},
            {StartScreen, "SecondenAan", u"Secondenwijzer in/uit schakelen."_qs},
            {StartScreen, "WijzerCorrectie",
             u"Uitgevinkt blijft de uurwijzer op het exacte uur staan.\rAangevinkt wordt de "
             u"stand van de uurwijzer gecorrigeerd volgens het aantal minuten."_qs},
            {StartScreen, "VraagtekenAan",
             u"Aangevinkt, verschijnt tijdens de oefening een knop met een vraagteken. Als je "
             u"hierop duwt, dan krijg je te zien of de opdracht goed is ingevuld.\rGroen = goed "
             u"ingevuld.\rRood = fout ingevuld."_qs},
            {StartScreen, "TwaalfUren", u"Aangevinkt wordt gewerkt met een 12-uren klok."_qs},
            {StartScreen, "VierentwintigUren",
             u"Aangevinkt wordt gewerkt met een 24-uren klok."_qs},
            {StartScreen, "Cijfers",
             u"Aangevinkt worden de uren aangegeven met gewone cijfers."_qs},
            {StartScreen, "Punten", u"Aangevinkt worden de uren aangegeven zonder cijfers."_qs},
            {StartScreen, "Romeins",
             u"Aangevinkt worden de uren aangegeven met Romeinse cijfers."_qs},
            {StartShown, "Startknop", u"De timer-oefening starten."_qs},
            {CountdownRunning, "OKKnop1", u"Het programma terug herstellen."_qs},
            {CountdownRunning, "KlokVenster", u"De aftelklok van de timer-oefening."_qs},
            {StartScreen, "DigitaalAnaloog", u"Omzetten van digitaal naar analoog."_qs},
            {StartScreen, "AnaloogDigitaal", u"Omzetten van analoog naar digitaal."_qs},
            {StartScreen, "DigiKlok", u"Digitale klok."_qs},
            {ChoicePanel, "UrenAan", u"Deze keuze nemen voor het oefenen met gehele uren."_qs},
            {ChoicePanel, "HalveUrenAan", u"Deze keuze nemen voor het oefenen met halve uren."_qs},
            {ChoicePanel, "KwartierenAan", u"Deze keuze nemen voor het oefenen met kwartieren."_qs},
            {ChoicePanel, "MinutenAan",
             u"Deze keuze nemen voor het oefenen met alle tijden (uren,minuten,seconden)."_qs},
            {ChoicePanel, "Notitie1",
             u"De notitiestijl is de wijze waarop de invoer moet gebeuren."_qs},
            {ChoicePanel, "Notitie2",
             u"De notitiestijl is de wijze waarop de invoer moet gebeuren."_qs},
            {ChoicePanel, "Notitie3",
             u"De notitiestijl is de wijze waarop de invoer moet gebeuren."_qs},
            {ChoicePanel, "Notitie4",
             u"De notitiestijl is de wijze waarop de invoer moet gebeuren."_qs},
            {ChoicePanel, "Notitie5",
             u"De notitiestijl is de wijze waarop de invoer moet gebeuren."_qs},
            {ChoicePanel, "KeuzePaneelTerugKnop", u"Terug naar het startmenu."_qs},
            {ChoicePanel, "KeuzePaneelOkKnop",
             u"Start de oefening met de ingestelde parameters."_qs},
            {TypedExercise, "Memo1", u"Info in verband met de instellingen."_qs},
            {TypedExercise, "ADKnop1",
             u"Terugkeren naar het menu om de instellingen voor de oefening aan te passen."_qs},
            {TypedExercise, "ADControleKnop",
             u"Deze knop ingedrukt houden om te zien of je de opgave juist hebt ingevuld.\r"
             u"Achtergrond \"groen\" = goed.\rAchtergrond  \"rood\" = fout."_qs},
            {TypedExercise, "ADOkKnop",
             u"Via deze knop ga je naar de volgende opgave en de punten worden aangepast."_qs},
            {TypedExercise, "ADStopKnop",
             u"Deze knop stopt de huidige oefening, maar... de behaalde punten blijven "
             u"zichtbaar."_qs},
            {TypedExerciseOn24Hours, "VoorMiddagNaMiddag",
             u"Dit is een indicatie die enkel te zien is tijdens het werken met een 24u- klok.\r"
             u"Voormiddag = 00:00:00 tot 11:59:59.\rNamiddag = 12:00:00 tot 23:59:59."_qs},
            {TypedExercise, "VoorMiddagNaMiddag", u" "_qs},
            {HandsExercise, "VoorMiddagNaMiddag", u" "_qs},
            {TypedExercise, "UurInvoerVeld",
             u"Hier moet het juiste uur van de opdracht worden ingevuld."_qs},
            {HandsExercise, "UurInvoerVeld", u"De uurwijzer moet op dit uur geplaatst worden."_qs},
            {TypedExercise, "MinInvoerVeld",
             u"Hier moet het juist aantal minuten van de opdracht worden ingevuld."_qs},
            {HandsExercise, "MinInvoerVeld",
             u"De minutenwijzer moet op dit aantal minuten geplaatst worden."_qs},
            {TypedExercise, "SecInvoerVeld",
             u"Hier moet het juist aantal seconden van de opdracht worden ingevuld."_qs},
            {HandsExercise, "SecInvoerVeld",
             u"De secondenwijzer moet op dit aantal seconden geplaatst worden."_qs},
            {HandsExercise, "UurWijzerKnop", knobsOnHands},
            {HandsExercise, "MinutenWijzerKnop", knobsOnHands},
            {HandsExercise, "SecondenWijzerKnop", knobsOnHands},
            // The knobs are hidden in this direction; a move over one would show the task text.
            {TypedExercise, "UurWijzerKnop", knobsOnTask},
            {TypedExercise, "MinutenWijzerKnop", knobsOnTask},
            {TypedExercise, "SecondenWijzerKnop", knobsOnTask},
            // With no direction chosen, the entry fields and knobs keep the text.
            {StartScreen, "UurInvoerVeld", stopHelp},
            {StartScreen, "UurWijzerKnop", stopHelp},
        };
        for (const auto& r : rows)
            QTest::addRow("%s %d", r.name, r.screen)
                << r.screen << QString::fromLatin1(r.name) << r.help;
    }
    void everyHelpTextAsWritten() {
        QFETCH(int, screen);
        QFETCH(QString, name);
        QFETCH(QString, help);
        reach(screen);
        QWidget* c = name == u"Form1"_qs ? w.get() : w->findChild<QWidget*>(name);
        QVERIFY(c);
        // First a control with another text, so that the move must write (or clear) the bar.
        QWidget* before = name == u"Image4"_qs ? static_cast<QWidget*>(w->Panel2->Label6)
                                               : static_cast<QWidget*>(w->Image4);
        QTest::mouseMove(before, QPoint(5, 5));
        QTest::mouseMove(before, QPoint(6, 6));
        QVERIFY(!w->Help->shownText().isEmpty());
        QPoint at(c->width() / 2, c->height() / 2);
        if (help.isEmpty()) { // an area: a point where none of its controls lies
            at = QPoint(-1, -1);
            for (int y = c->height() - 3; y > 0 && at.x() < 0; y -= 2)
                for (int x = 3; x < c->width() && at.x() < 0; x += 2)
                    if (!c->childAt(x, y)) at = QPoint(x, y);
            QVERIFY(at.x() >= 0);
        }
        if (qobject_cast<Knob*>(c) && c->isHidden()) {
            c->show(); // hidden in this direction: shown, it would write this text
            c->raise();
        }
        if (c->isVisible()) {
            QTest::mouseMove(c, at);
        } else {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(c->mapToGlobal(at)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(c, &move);
        }
        QCOMPARE(w->Help->shownText(), help);
    }

    void everyCaptionAndHintAsWritten() {
        const struct {
            const char16_t* name;
            const char16_t* caption;
            const char16_t* hint;
        } rows[] = {
            {u"SecondenAan", u"SecondenWijzer", u"Secondenwijzer in/uit schakelen"},
            {u"WijzerCorrectie", u"Uurwijzercorrectie",
             u"Uurwijzerstand corrigeren volgens aantal  minuten , of op exacte  uurpositie "
             u"houden"},
            {u"VraagtekenAan", u"Vraagteken ",
             u"De mogelijkheid in/uit schakelen om  via het vraagteken te weten of de oplossing "
             u"juist is"},
            {u"TwaalfUren", u"12-uren klok ", u"Hier kies je voor een 12-uren klok"},
            {u"VierentwintigUren", u"24-uren klok", u"Hier kies je voor een 24-uren klok"},
            {u"Cijfers", u"Cijfers", u"Uurwerk met gewone  cijfers"},
            {u"Punten", u"Geen cijfers", u"Uurwerk zonder cijfers"},
            {u"Romeins", u"Romeins", u"Uurwerk met romeinse cijfers"},
            {u"Label4", u"Timer (minuten) :", nullptr},
            {u"TimerMinuten", u"0",
             u"Indien de timer moet gebruikt worden, hier het aantal minuten invullen."},
            {u"Startknop", u"START", u"Starten van de timer-oefening"},
            {u"OKKnop1", u"RESET", u"Programma herstellen"},
            {u"KlokVenster", nullptr, u"Aftelklok"},
            {u"DigiKlok", nullptr, u"Digitale klok"},
            {u"DigitaalAnaloog", u"Start Oefening Digitaal -> analoog",
             u"Start Oefening Digitaal -> Analoog omzetten."},
            {u"AnaloogDigitaal", u"Start Oefening Analoog -> digitaal",
             u"Start Oefening Analoog -> Digitaal omzetten."},
            {u"Panel6", u"Kies Instellingen", nullptr},
            {u"UrenAan", u"Enkel uren", u"Enkel oefenen met gehele uren."},
            {u"HalveUrenAan", u"Enkel halve uren", u"Enkel oefenen met halve uren."},
            {u"KwartierenAan", u"Enkel kwartieren", u"Enkel oefenen met kwartieren."},
            {u"MinutenAan", u"Uren+Minuten+Seconden", u"Oefenen met alle tijden."},
            {u"Notitie3", u"UU", u"Kies de notitiestijl"},
            {u"KeuzePaneelTerugKnop", u"Terug", u"Terug naar het start-menu"},
            {u"KeuzePaneelOkKnop", u"OK", u"Start de oefening"},
            {u"ADKnop1", u"Andere instellingen", u"Terugkeren naar het instellingen- menu"},
            {u"ADControleKnop", u"?",
             u"Druk hier om te zien of je de opgave correct hebt ingevuld"},
            {u"ADOkKnop", u"OK", u"Ga naar de volgende opgave"},
            {u"ADStopKnop", u"Stop Oefening", u"Stoppen met de huidige oefening"},
            {u"VoorMiddagNaMiddag", nullptr,
             u"Voormiddag is 00:00:00 tot 11:59:59 en namiddag = 12:00:00 tot 23:59:59"},
            {u"Image4", nullptr, u"Stop het programma."},
            {u"Image1", nullptr, u"Info over het Programma."},
            {u"Label6", nullptr, u"Aantal behaalde punten"},
            {u"Label8", nullptr, u"Maximum aantal punten"},
            {u"M7", u"*", u"Verdeelschaal van de  klok"},
            {u"M0", u"12", u"Verdeelschaal van de  klok"},
            {u"Help", nullptr, u"Context-gevoelig help-menu."},
            {u"UurWijzerKnop", nullptr, u"Klik hierop om de uurwijzer te verplaatsen."},
            {u"MinutenWijzerKnop", nullptr, u"Klik hierop om de uurwijzer te verplaatsen."},
            {u"SecondenWijzerKnop", nullptr, u"Klik hierop om de uurwijzer te verplaatsen."},
            {u"Notitie1", u"UU", u"Kies de notitiestijl"},
            {u"Notitie2", u"UU", u"Kies de notitiestijl"},
            {u"Notitie4", u"UU", u"Kies de notitiestijl"},
            {u"Notitie5", u"UU", u"Kies de notitiestijl"},
        };
        for (const auto& r : rows) {
            const QString name = QString::fromUtf16(r.name);
            QWidget* c = w->findChild<QWidget*>(name);
            QVERIFY2(c, qPrintable(name));
            if (r.caption) {
                QString caption;
                if (auto* l = qobject_cast<QLabel*>(c))
                    caption = l->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(c))
                    caption = b->text();
                else if (auto* e = qobject_cast<QLineEdit*>(c))
                    caption = e->text();
                QCOMPARE(caption, QString::fromUtf16(r.caption));
            }
            if (r.hint) {
                QCOMPARE(c->toolTip(), QString::fromUtf16(r.hint));
                QCOMPARE(c->toolTipDuration(), 5000);
            }
        }
        for (Mark* m : w->MarkControls) QCOMPARE(m->toolTip(), u"Verdeelschaal van de  klok"_qs);
        QCOMPARE(w->Instellingen->title(), u"Instellingen"_qs);
        const QStringList infoTexts = {u"Een product van :"_qs, u"Kloklezen v.2.1"_qs,
                                       u"Een programma om de klok te leren lezen , zowel analoog "
                                       u"als digitaal. Er kan geoefend worden met het omzetten "
                                       u"van digitaal naar analoog, en analoog naar digitaal."_qs};
        QStringList shown;
        for (QLabel* l : w->Info->findChildren<QLabel*>()) shown << l->text();
        for (const QString& t : infoTexts) QVERIFY2(shown.contains(t), qPrintable(t));
        QStringList notation;
        for (QLabel* l :
             w->KeuzePaneel->findChildren<QLabel*>(QRegularExpression(u"^Notitie4Stuk"_qs)))
            notation << l->text();
        QCOMPARE(notation.join(u' '), u"uur MM min. SS sec."_qs);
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
