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
#include <deque>

using namespace kloklezen;

// A repeatable source whose next draws a test can give: a task of its choosing comes up next.
class ScriptedRandom : public frame::RandomSource {
public:
    // Hands out the scripted values first, front first and as given, without bounding them by n.
    // When the script is empty it falls back to a fixed-seed source, so later tasks still repeat
    // from run to run.
    int Random(int n) override {
        if (next.empty()) return fixed.Random(n);
        const int v = next.front();
        next.pop_front();
        return v;
    }
    // The script and the fixed seed both survive a reseed.
    void Reseed() override {}
    // A test fills this before the draw it wants to steer. Each draw takes one value.
    std::deque<int> next;

private:
    // The fixed seed keeps unscripted draws the same in every run.
    frame::FixedSeedRandom fixed{11};
};

// Fixture for the whole window. init gives each test a manual clock, a scripted random source and
// a new TForm1 that takes both through Services, so a test sets the time of day and the tasks
// drawn.
class KloklezenWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<frame::ManualClock> clock;
    // The random source must outlive the window, which draws from it. cleanup therefore resets the
    // window first.
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<TForm1> w;

    // The window's controls, found by their layout names.
    struct Controls {
        // Raw pointers into w, set by findControls in init. They are valid only until cleanup
        // destroys the window.
        QPushButton *Startknop{}, *OKKnop1{}, *ADOkKnop{}, *ADControleKnop{}, *KeuzePaneelOkKnop{},
            *KeuzePaneelTerugKnop{}, *ADStopKnop{}, *ADKnop1{};
        QLabel *KlokVenster{}, *DigiKlok{}, *VoorMiddagNaMiddag{}, *UurLabel{}, *MinLabel{},
            *Label4{}, *DigitaalAnaloog{}, *AnaloogDigitaal{};
        QLineEdit *UurInvoerVeld{}, *MinInvoerVeld{}, *SecInvoerVeld{}, *TimerMinuten{};
        QRadioButton *MinutenAan{}, *VierentwintigUren{}, *UrenAan{}, *KwartierenAan{},
            *TwaalfUren{}, *Romeins{}, *Cijfers{}, *Punten{}, *HalveUrenAan{};
        QCheckBox *VraagtekenAan{}, *SecondenAan{}, *WijzerCorrectie{};
        QWidget *ADOefening{}, *KeuzePaneel{}, *Image4{};
        QGroupBox* Instellingen = nullptr;
        Knob *UurWijzerKnop{}, *MinutenWijzerKnop{}, *SecondenWijzerKnop{};
        QPlainTextEdit* Memo1 = nullptr;
        std::array<QRadioButton*, 5> Notitie{};
        ClockDial* Dial = nullptr;
        frame::ResultPanel* Panel3 = nullptr;
        frame::ScorePanel* Panel2 = nullptr;
        frame::Countdown* countdown = nullptr;
        QTimer *Timer2{}, *Timer3{};
    } k;
    // Like the panel test's lookup but over the whole window. A missing name ends the run through
    // qFatal.
    template <class T> T* control(const QString& name) {
        T* c = w->findChild<T*>(name);
        if (!c) qFatal("no control %s", qPrintable(name));
        return c;
    }
    // Every control by its name in the window layout.
    void findControls() {
        k.Startknop = control<QPushButton>(u"Startknop"_qs);
        k.OKKnop1 = control<QPushButton>(u"OKKnop1"_qs);
        k.ADOkKnop = control<QPushButton>(u"ADOkKnop"_qs);
        k.ADControleKnop = control<QPushButton>(u"ADControleKnop"_qs);
        k.KeuzePaneelOkKnop = control<QPushButton>(u"KeuzePaneelOkKnop"_qs);
        k.KeuzePaneelTerugKnop = control<QPushButton>(u"KeuzePaneelTerugKnop"_qs);
        k.ADStopKnop = control<QPushButton>(u"ADStopKnop"_qs);
        k.ADKnop1 = control<QPushButton>(u"ADKnop1"_qs);
        k.KlokVenster = control<QLabel>(u"KlokVenster"_qs);
        k.DigiKlok = control<QLabel>(u"DigiKlok"_qs);
        k.VoorMiddagNaMiddag = control<QLabel>(u"VoorMiddagNaMiddag"_qs);
        k.UurLabel = control<QLabel>(u"UurLabel"_qs);
        k.MinLabel = control<QLabel>(u"MinLabel"_qs);
        k.Label4 = control<QLabel>(u"Label4"_qs);
        k.DigitaalAnaloog = control<QLabel>(u"DigitaalAnaloog"_qs);
        k.AnaloogDigitaal = control<QLabel>(u"AnaloogDigitaal"_qs);
        k.UurInvoerVeld = control<QLineEdit>(u"UurInvoerVeld"_qs);
        k.MinInvoerVeld = control<QLineEdit>(u"MinInvoerVeld"_qs);
        k.SecInvoerVeld = control<QLineEdit>(u"SecInvoerVeld"_qs);
        k.TimerMinuten = control<QLineEdit>(u"TimerMinuten"_qs);
        k.MinutenAan = control<QRadioButton>(u"MinutenAan"_qs);
        k.VierentwintigUren = control<QRadioButton>(u"VierentwintigUren"_qs);
        k.UrenAan = control<QRadioButton>(u"UrenAan"_qs);
        k.KwartierenAan = control<QRadioButton>(u"KwartierenAan"_qs);
        k.TwaalfUren = control<QRadioButton>(u"TwaalfUren"_qs);
        k.Romeins = control<QRadioButton>(u"Romeins"_qs);
        k.Cijfers = control<QRadioButton>(u"Cijfers"_qs);
        k.Punten = control<QRadioButton>(u"Punten"_qs);
        k.HalveUrenAan = control<QRadioButton>(u"HalveUrenAan"_qs);
        k.VraagtekenAan = control<QCheckBox>(u"VraagtekenAan"_qs);
        k.SecondenAan = control<QCheckBox>(u"SecondenAan"_qs);
        k.WijzerCorrectie = control<QCheckBox>(u"WijzerCorrectie"_qs);
        k.ADOefening = control<QWidget>(u"ADOefening"_qs);
        k.KeuzePaneel = control<QWidget>(u"KeuzePaneel"_qs);
        k.Instellingen = control<QGroupBox>(u"Instellingen"_qs);
        k.Image4 = control<QWidget>(u"Image4"_qs);
        k.UurWijzerKnop = control<Knob>(u"UurWijzerKnop"_qs);
        k.MinutenWijzerKnop = control<Knob>(u"MinutenWijzerKnop"_qs);
        k.SecondenWijzerKnop = control<Knob>(u"SecondenWijzerKnop"_qs);
        k.Memo1 = control<QPlainTextEdit>(u"Memo1"_qs);
        for (int s = 0; s < 5; ++s)
            k.Notitie[s] = control<QRadioButton>(u"Notitie%1"_qs.arg(s + 1));
        k.Dial = control<ClockDial>(u"Wijzerplaat"_qs);
        k.Panel3 = control<frame::ResultPanel>(u"Panel3"_qs);
        k.Panel2 = control<frame::ScorePanel>(u"Panel2"_qs);
        // The countdown is taken from the window's timedRun member rather than by object name.
        k.countdown = w->timedRun->countdown;
        k.Timer2 = control<QTimer>(u"Timer2"_qs);
        k.Timer3 = control<QTimer>(u"Timer3"_qs);
    }
    // Reads the value the dial holds for a hand: 0 to 11 for the hour, as the tests compare it.
    int hand(Hand h) { return k.Dial->hand(h); }
    // The platform's timers, fired as their time comes.
    static void fire(QTimer* t) { QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection); }
    // Timer2 drives the live clock: one call is one live-clock tick at the manual clock's current
    // time.
    void tickLiveClock() { fire(k.Timer2); }

    // Every time is set 200 ms past its whole second. The 805 ms interval checked at start-up
    // depends on that.
    static QDateTime at(int h, int m, int s) {
        return QDateTime(QDate(2026, 12, 16), QTime(h, m, s, 200));
    }
    // Gives earned and maximum points as the score panel shows them, for example "2 OP 4".
    QString score() { return k.Panel2->Label6->text() + u" OP "_qs + k.Panel2->Label8->text(); }
    QColor base(QWidget* f) { return f->palette().color(QPalette::Base); }
    QColor textColour(QWidget* f) { return f->palette().color(QPalette::Text); }
    // Hour, minute and second fields, in the order typeTask and the checks index them.
    std::array<QLineEdit*, 3> fields() {
        return {k.UurInvoerVeld, k.MinInvoerVeld, k.SecInvoerVeld};
    }

    void click(QWidget* c) { QTest::mouseClick(c, Qt::LeftButton); }
    // Places on the clock, in the window's coordinates.
    QPoint inWindow(QWidget* c, QPoint p) { return c->mapTo(w.get(), p); }
    QPoint centreOf(QWidget* c) { return inWindow(c, c->rect().center()); }
    // The end of the drawn line of the hand, in window coordinates.
    QPoint tip(Hand hand) { return inWindow(k.Dial, k.Dial->line(hand).tip); }
    // Runs the hands to the task tick by tick, as the 15 ms timer would.
    int runAnimation() {
        // Counts the animation ticks fired.
        int ticks = 0;
        // Timer3 runs the hands and stops itself when they arrive. The 100-tick limit ends the
        // loop if it never stops, well above the 59 ticks of the longest run in the task tests.
        while (k.Timer3->isActive()) {
            fire(k.Timer3);
            if (++ticks > 100) break;
        }
        // For example, 25 ticks from 10:50 to 2:15.
        return ticks;
    }
    // The task as the pupil sees it: in the fields while the hands are to be set, else on the
    // clock once the hands have run to it, in the afternoon when the label says so.
    TaskTime shownTask() {
        // Read-only fields mean the hands are to be set, so the task is read from the fields.
        if (k.UurInvoerVeld->isReadOnly())
            return {k.UurInvoerVeld->text().toInt(), k.MinInvoerVeld->text().toInt(),
                    k.SecInvoerVeld->text().toInt()};
        // Otherwise the hands show the task once they have run. The afternoon label adds 12: the
        // hour hand on 5 with "In de namiddag" gives 17.
        runAnimation();
        const bool afternoon = k.VoorMiddagNaMiddag->text() == u"In de namiddag"_qs;
        return {hand(Hand::Hour) + (afternoon ? 12 : 0), hand(Hand::Minute), hand(Hand::Second)};
    }
    // The maximum is the number of tasks scored so far, taken from Label8.
    int maximum() { return k.Panel2->Label8->text().toInt(); }
    // OK under the fields; whether it scored a point.
    bool okScores() {
        // The earned points are read before the click, so a point counts only if OK added exactly
        // one.
        const int before = k.Panel2->Label6->text().toInt();
        click(k.ADOkKnop);
        return k.Panel2->Label6->text().toInt() == before + 1;
    }
    // The live clock moves the hands: a second later they show the next second.
    bool liveClockMovesHands() {
        // Advances the manual clock one second and ticks once. The modulo lets 59 step to 0.
        const int second = hand(Hand::Second);
        clock->advanceMs(1000);
        tickLiveClock();
        return hand(Hand::Second) == (second + 1) % 60;
    }
    // Choose a direction, a time set and a notation style, and start with the choice panel's OK.
    void start(Direction direction, QRadioButton* timeSet = nullptr, int style = 1) {
        // The direction labels take clicks. A null time set keeps the time set already chosen. The
        // style radio is clicked before the choice panel's OK starts the exercise.
        click(direction == Direction::AnalogToDigital ? static_cast<QWidget*>(k.AnaloogDigitaal)
                                                      : static_cast<QWidget*>(k.DigitaalAnaloog));
        if (timeSet) click(timeSet);
        click(k.Notitie[style - 1]);
        click(k.KeuzePaneelOkKnop);
    }
    // What a pupil reads off the clock and types, as the notation asks.
    void typeTask(bool right) {
        // Reads the task and types it as a pupil would into every shown, enabled field. Hidden
        // fields and the locked "0" second are left alone.
        const TaskTime t = shownTask();
        int hour = t.TaskHour;
        // On the 12-hour clock, hour 0 is typed as 12 and any other hour as hour % 12.
        if (k.TwaalfUren->isChecked()) hour = hour % 12 == 0 ? 12 : hour % 12;
        // A wrong answer types the next hour instead. For example, 12 becomes 1 and 17 on the
        // 24-hour clock becomes 6, neither of which matches.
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
        // Moves to the mark and then to a second point inside it, so that at least one real move
        // with no button held reaches the mark.
        QTest::mouseMove(k.Dial->marks()[mark]);
        QTest::mouseMove(k.Dial->marks()[mark], QPoint(2, 2));
    }
    // Pick a hand up by its knob, aim it at `mark` and put it down with a click on the mark.
    void setHand(Knob* knob, int mark) {
        // A failed QVERIFY here returns only from this helper. The calling test goes on and fails
        // at its own checks.
        QVERIFY(knob->isVisible());
        // Pick up by a click on the knob, aim by hovering and put down by a click on the mark, in
        // that order.
        QTest::mouseClick(knob, Qt::LeftButton);
        hover(mark);
        click(k.Dial->marks()[mark]);
    }
    // Hands on the task, as the pupil sets them in the digital-to-analog direction.
    void setHandsToTask() {
        const TaskTime t = shownTask();
        // The hour hand goes to mark (hour % 12) * 5: for 17 that is mark 25. The second hand is
        // set only while SecondenAan is checked.
        setHand(k.UurWijzerKnop, (t.TaskHour % 12) * 5);
        setHand(k.MinutenWijzerKnop, t.TaskMinute);
        if (k.SecondenAan->isChecked()) setHand(k.SecondenWijzerKnop, t.TaskSecond);
    }

    // Where the window stands when the mouse moves over a control of the help table.
    enum Screen {
        // Nothing is clicked: the window as init leaves it.
        StartScreen,
        // The choice panel opened through the analog-to-digital label.
        ChoicePanel,
        TypedExercise,          // analog to digital, 12-hour clock, style 4, "?" shown
        TypedExerciseOn24Hours, // the same on the 24-hour clock
        HandsExercise,          // digital to analog, 24-hour clock, style 4
        StartShown,             // choice panel with minutes set
        // As StartShown, with START then pressed so the countdown runs.
        CountdownRunning,
    };
    // Drives the new window from start-up to the given screen. It relies on init having just built
    // the window with the default settings.
    void reach(int screen) {
        switch (screen) {
        case StartScreen:
            break;
        case ChoicePanel:
            click(k.AnaloogDigitaal);
            break;
        case TypedExercise:
            // Turns on the "?" before the start, since settings are locked during the exercise.
            click(k.VraagtekenAan);
            start(Direction::AnalogToDigital, k.MinutenAan, 4);
            break;
        case TypedExerciseOn24Hours:
            click(k.VierentwintigUren);
            start(Direction::AnalogToDigital, k.MinutenAan, 4);
            break;
        case HandsExercise:
            click(k.VierentwintigUren);
            start(Direction::DigitalToAnalog, k.MinutenAan, 4);
            break;
        case StartShown:
        case CountdownRunning:
            click(k.AnaloogDigitaal);
            // Clicking the timer field, typing 5 and moving focus to UrenAan leaves the field, and
            // leaving it shows START.
            QTest::mouseClick(k.TimerMinuten, Qt::LeftButton);
            QTest::keyClicks(k.TimerMinuten, u"5"_qs);
            k.UrenAan->setFocus(Qt::MouseFocusReason);
            QVERIFY(k.Startknop->isVisible());
            if (screen == CountdownRunning) click(k.Startknop);
            break;
        }
    }

private Q_SLOTS:
    void init() {
        // The day starts at 10:50:00.200, which the start-up tests read back.
        clock = std::make_unique<frame::ManualClock>(at(10, 50, 0));
        random = std::make_unique<ScriptedRandom>();
        // The window draws its time and tasks only from these two services, so tests control both.
        w = std::make_unique<TForm1>(frame::Services{clock.get(), random.get()});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        findControls();
    }
    // The window goes first because it holds raw pointers to the random source and the clock.
    void cleanup() {
        w.reset();
        random.reset();
        clock.reset();
    }

    // At start-up the live clock already shows 10:50:00 on the display and the hands before any
    // tick. Only Timer2 runs, the score is zero, and only the direction labels invite a start.
    void startsAsALiveClockShowingTheTimeOfDayAtOnce() {
        QCOMPARE(w->windowTitle(), u"Kloklezen v.2.1 (QVK)"_qs);
        QCOMPARE(k.DigiKlok->text(), u"10:50:00"_qs);
        QCOMPARE(hand(Hand::Hour), 10);
        QCOMPARE(hand(Hand::Minute), 50);
        QCOMPARE(hand(Hand::Second), 0);
        // 10 hours × 30 plus 50 minutes × 0.5 gives 325 degrees.
        QCOMPARE(k.Dial->drawnAngle(Hand::Hour), 325.0); // corrected by the 50 minutes
        QCOMPARE(tip(Hand::Hour), pointAt(nominalGeometry(), 325.0, 100));
        QVERIFY(k.Timer2->isActive());
        QVERIFY(!k.Timer3->isActive());
        QVERIFY(!k.countdown->Timer1->isActive());
        QCOMPARE(score(), u"0 OP 0"_qs);
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 k.KeuzePaneel, k.ADOefening, k.Startknop, k.OKKnop1, k.KlokVenster, k.Panel3,
                 k.Label4, k.TimerMinuten, k.UurWijzerKnop})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(k.DigitaalAnaloog->isVisible());
        QCOMPARE(k.DigitaalAnaloog->text(), u"Start Oefening Digitaal -> analoog"_qs);
        QCOMPARE(k.AnaloogDigitaal->text(), u"Start Oefening Analoog -> digitaal"_qs);
        QCOMPARE(inWindow(k.Dial->marks()[0], {}), QPoint(179, 107));
        QCOMPARE(inWindow(k.Dial->marks()[1], {}), QPoint(215, 114));
        // Mark 1 is not an hour mark, so it shows "*".
        QCOMPARE(k.Dial->marks()[1]->text(), u"*"_qs);
        // Re-armed for just after the next whole second (the clock stands at .200).
        QCOMPARE(k.Timer2->interval(), 805);
    }

    // On the 12-hour clock 13:05:09 reads "1:05:09" and noon stays 12. Switching to 24 hours
    // redraws the display at once, without a tick, and midnight reads "0:30:00".
    void liveClockFollowsTheTimeEachSecondOnTheTwelveAndTwentyFourHourClock() {
        clock->set(at(13, 5, 9));
        tickLiveClock();
        QCOMPARE(k.DigiKlok->text(), u"1:05:09"_qs);
        QCOMPARE(hand(Hand::Hour), 1);
        QCOMPARE(hand(Hand::Second), 9);
        click(k.VierentwintigUren);
        QCOMPARE(k.DigiKlok->text(), u"13:05:09"_qs);
        clock->set(at(0, 30, 0));
        tickLiveClock();
        QCOMPARE(k.DigiKlok->text(), u"0:30:00"_qs);
        click(k.TwaalfUren);
        clock->set(at(12, 30, 0));
        tickLiveClock();
        QCOMPARE(k.DigiKlok->text(), u"12:30:00"_qs);
        // Seconds hand off: no line, no knob, the value still follows.
        click(k.SecondenAan);
        clock->set(at(12, 30, 7));
        tickLiveClock();
        QVERIFY(!k.Dial->line(Hand::Second).drawn);
        QCOMPARE(hand(Hand::Second), 7);
        // Hour-hand correction off: the hour hand stands on the hour at once.
        QCOMPARE(k.Dial->drawnAngle(Hand::Hour), 15.0);
        // Turning the correction off moves the hand to the whole hour at once, with no tick
        // needed.
        click(k.WijzerCorrectie);
        QCOMPARE(tip(Hand::Hour), pointAt(nominalGeometry(), 0.0, 100));
    }

    // A click on a radio button that is already checked must leave it checked, in the settings
    // group and on the choice panel alike.
    void aClickOnTheChosenRadioButtonKeepsItChosen() {
        for (QRadioButton* r : {k.TwaalfUren, k.Cijfers}) {
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(3, 10));
            QVERIFY(r->isChecked());
        }
        click(k.AnaloogDigitaal);
        for (QRadioButton* r : {k.UrenAan, k.Notitie[0]}) {
            click(r);
            QVERIFY(r->isChecked());
        }
    }

    // Every fifth mark is an hour: mark 20 is hour 4, shown as IV, and mark 45 is IX. Other marks
    // keep "*", "Geen cijfers" turns every hour into "O", and a style change leaves mark positions
    // as they were.
    void numeralStylesChangeCaptionsNotPlaces() {
        const QPoint m20 = k.Dial->marks()[20]->pos();
        click(k.Romeins);
        QCOMPARE(k.Dial->marks()[0]->text(), u"XII"_qs);
        QCOMPARE(k.Dial->marks()[20]->text(), u"IV"_qs);
        QCOMPARE(k.Dial->marks()[45]->text(), u"IX"_qs);
        QCOMPARE(k.Dial->marks()[7]->text(), u"*"_qs);
        click(k.Punten);
        for (int h = 0; h < 12; ++h) QCOMPARE(k.Dial->marks()[5 * h]->text(), u"O"_qs);
        click(k.Cijfers);
        QCOMPARE(k.Dial->marks()[55]->text(), u"11"_qs);
        QCOMPARE(k.Dial->marks()[20]->pos(), m20);
    }

    void analogToDigitalInEveryStyleScoresRightAndWrongAnswers_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("twentyFour");
        // Each of the five styles runs once on each clock, ten rows in all.
        for (int s = 1; s <= 5; ++s) {
            QTest::addRow("style %d, 12 h", s) << s << false;
            QTest::addRow("style %d, 24 h", s) << s << true;
        }
    }
    // Starts the analog-to-digital exercise in the row's style and clock, then answers four tasks,
    // alternating right and wrong, through Enter only. The result must be 2 of 4, with the fields
    // cleared, white and holding the focus after each OK.
    void analogToDigitalInEveryStyleScoresRightAndWrongAnswers() {
        QFETCH(int, style);
        QFETCH(bool, twentyFour);
        if (twentyFour) click(k.VierentwintigUren);
        start(Direction::AnalogToDigital, k.MinutenAan, style);
        QVERIFY(k.ADOefening->isVisible());
        QVERIFY(k.KeuzePaneel->isHidden());
        // The settings group is disabled for the whole exercise.
        QVERIFY(!k.Instellingen->isEnabled());
        QCOMPARE(k.Memo1->toPlainText(), u"Oefen: Analoog -> digitaal\nUren+Minuten+Seconden"_qs);
        QVERIFY(k.UurInvoerVeld->hasFocus());
        // The hour label for styles 1 to 5, in order.
        const std::array<const char16_t*, 5> hourLabels{u"uur", u"uur", u":", u"uur", u"."};
        QCOMPARE(k.UurLabel->text(), QString::fromUtf16(hourLabels[style - 1]));
        QCOMPARE(k.MinInvoerVeld->isHidden(), style == 1);
        QCOMPARE(k.SecInvoerVeld->isHidden(), style <= 2);
        const QStringList halves = {u"In de voormiddag"_qs, u"In de namiddag"_qs};
        // Only the 24-hour clock shows a morning or afternoon text. On the 12-hour clock the label
        // is empty.
        QCOMPARE(halves.contains(k.VoorMiddagNaMiddag->text()), twentyFour);
        if (!twentyFour) QCOMPARE(k.VoorMiddagNaMiddag->text(), QString());
        QVERIFY(!liveClockMovesHands()); // the clock is the task now
        for (int n = 0; n < 4; ++n) {
            // The hands run to the task; what they show, typed, scores.
            const TaskTime shown = shownTask();
            if (style == 1) QCOMPARE(shown.TaskMinute, 0);
            if (style <= 2) QCOMPARE(shown.TaskSecond, 0);
            // Even tasks are answered right and odd ones wrong, which gives 2 of 4.
            const bool right = n % 2 == 0;
            const int earned = k.Panel2->Label6->text().toInt();
            typeTask(right);
            // Enter walks through the fields to OK; Enter on OK presses it.
            QWidget* focus = k.UurInvoerVeld;
            // With three fields shown, three Returns reach OK. The fourth step is a limit, so a
            // walk that stalls fails the next check.
            for (int step = 0; step < 4 && focus != k.ADOkKnop; ++step) {
                QTest::keyClick(focus, Qt::Key_Return);
                focus = QApplication::focusWidget();
            }
            QCOMPARE(focus, static_cast<QWidget*>(k.ADOkKnop));
            // Return on the focused OK presses it, scoring the answer and drawing the next task.
            QTest::keyClick(focus, Qt::Key_Return);
            QCOMPARE(maximum(), n + 1);
            QCOMPARE(k.Panel2->Label6->text().toInt(), earned + (right ? 1 : 0));
            QVERIFY(shownTask().TaskHour != shown.TaskHour); // never the same hour twice
            for (QLineEdit* f : fields()) {
                // A locked second field keeps its "0", so only enabled fields must be empty.
                if (f->isEnabled()) QCOMPARE(f->text(), QString());
                QCOMPARE(base(f), QColor(Qt::white));
            }
            QVERIFY(k.UurInvoerVeld->hasFocus());
        }
        QCOMPARE(score(), u"2 OP 4"_qs);
    }

    // Choosing style 1 with quarters checks Notitie2 and lays out the minute label, so the
    // exercise runs as style 2.
    void styleOneWithQuartersRunsInStyleTwo() {
        start(Direction::AnalogToDigital, k.KwartierenAan, 1);
        QVERIFY(k.Notitie[1]->isChecked());
        QCOMPARE(k.MinLabel->text(), u"min."_qs);
        QCOMPARE(k.Memo1->toPlainText(), u"Oefen: Analoog -> digitaal\nEnkel kwartieren"_qs);
    }

    // The two scripted draws make the first task 2:15. The hands start where the live clock left
    // them.
    void animationRunsForwardFromTheHandsToTheTask() {
        random->next = {2, 1}; // 2:15
        start(Direction::AnalogToDigital, k.KwartierenAan, 2);
        // From where the live clock left the hands (10:50:00), a step a tick.
        QCOMPARE(runAnimation(), 25);
        QCOMPARE(hand(Hand::Hour), 2);
        QCOMPARE(hand(Hand::Minute), 15);
        QCOMPARE(k.Dial->drawnAngle(Hand::Hour), 67.5);
        QVERIFY(!k.Timer3->isActive());
    }

    // While "?" is held, a wrong hour turns the hour field red and a right one pure green.
    // Releasing brings back white, and no press adds to the score.
    void questionMarkColoursOnlyWhileHeldAndScoresNothing() {
        click(k.VraagtekenAan);
        start(Direction::AnalogToDigital);
        QVERIFY(k.ADControleKnop->isVisible());
        runAnimation();
        typeTask(false);
        QTest::mousePress(k.ADControleKnop, Qt::LeftButton);
        QCOMPARE(base(k.UurInvoerVeld), QColor(Qt::red));
        QTest::mouseRelease(k.ADControleKnop, Qt::LeftButton);
        QCOMPARE(base(k.UurInvoerVeld), QColor(Qt::white));
        typeTask(true);
        QTest::mousePress(k.ADControleKnop, Qt::LeftButton);
        // The task is the same, so typeTask(true) now types the right hour.
        QCOMPARE(base(k.UurInvoerVeld), QColor(0, 255, 0));
        QTest::mouseRelease(k.ADControleKnop, Qt::LeftButton);
        QCOMPARE(score(), u"0 OP 0"_qs);
        click(k.VraagtekenAan); // the settings are disabled during the exercise
        QVERIFY(k.VraagtekenAan->isChecked());
    }

    // Andere instellingen reopens the choice panel, enables the settings, puts the hands back on
    // the time of day and resumes the live clock. It keeps the score.
    void andereInstellingenAndStopGoBackToTheLiveClock() {
        start(Direction::AnalogToDigital);
        runAnimation();
        typeTask(true);
        click(k.ADOkKnop);
        QCOMPARE(score(), u"1 OP 1"_qs);
        click(k.ADKnop1);
        QVERIFY(k.KeuzePaneel->isVisible());
        QVERIFY(k.ADOefening->isHidden());
        QVERIFY(k.Instellingen->isEnabled());
        QCOMPARE(hand(Hand::Minute), 50);
        QVERIFY(liveClockMovesHands());
        QCOMPARE(score(), u"1 OP 1"_qs);
        click(k.KeuzePaneelOkKnop); // a new start, in the same direction, resets the points
        QCOMPARE(score(), u"0 OP 0"_qs);
        QVERIFY(k.Memo1->toPlainText().startsWith(u"Oefen: Analoog -> digitaal"_qs));
        // Stop closes the exercise, brings back both direction labels, stops the animation and
        // leaves the hands on the time of day.
        click(k.ADStopKnop);
        QVERIFY(k.DigitaalAnaloog->isVisible());
        QVERIFY(k.AnaloogDigitaal->isVisible());
        QVERIFY(k.TimerMinuten->isHidden());
        QVERIFY(liveClockMovesHands());
        QVERIFY(!k.Timer3->isActive());
        QCOMPARE(hand(Hand::Hour), 10);
        // Terug on the choice panel does the same.
        click(k.AnaloogDigitaal);
        // Terug on the choice panel closes it just as Stop closes the exercise.
        click(k.KeuzePaneelTerugKnop);
        QVERIFY(k.KeuzePaneel->isHidden());
        QVERIFY(k.AnaloogDigitaal->isVisible());
    }

    // With the choice panel still open, leaving the timer field draws a task but does not start
    // Timer3. The hands stay on the time of day, 10:50.
    void aTaskNeverRunsTheHandsWhileTheLiveClockMovesThem() {
        click(k.AnaloogDigitaal);
        QTest::mouseClick(k.TimerMinuten, Qt::LeftButton);
        QTest::keyClicks(k.TimerMinuten, u"3"_qs);
        k.UrenAan->setFocus(Qt::MouseFocusReason); // leaving it draws a task; the panel is open
        QVERIFY(!k.Timer3->isActive());
        QVERIFY(k.Startknop->isVisible());
        QCOMPARE(hand(Hand::Minute), 50);
    }

    // Return in the timer field starts the exercise. Because 2 minutes were typed, START shows
    // with it.
    void enterOnTheChoicePanelStartsTheExercise() {
        click(k.AnaloogDigitaal);
        QTest::mouseClick(k.TimerMinuten, Qt::LeftButton);
        QTest::keyClicks(k.TimerMinuten, u"2"_qs);
        QTest::keyClick(k.TimerMinuten, Qt::Key_Return);
        QVERIFY(k.ADOefening->isVisible());
        QVERIFY(k.Startknop->isVisible());
    }

    // The scripted tasks come on the 12-hour clock. An empty answer to 5:00 scores nothing, 0:30
    // typed as 12 scores, a skipped 3:00 scores nothing and 0:30 typed as 0 is wrong, which gives
    // 1 of 4.
    void twelveHourAnswerIsTwelveAndTwentyFourHourSwitchDrawsANewTask() {
        random->next = {5, 0, 0, 1, 3, 0, 0, 1}; // 5:00, 0:30, 3:00, 0:30
        start(Direction::AnalogToDigital, k.HalveUrenAan, 2);
        // The first task is answered without typing anything.
        click(k.ADOkKnop); // nothing typed: wrong
        typeTask(true);
        QCOMPARE(k.UurInvoerVeld->text(), u"12"_qs);
        click(k.ADOkKnop);
        QCOMPARE(score(), u"1 OP 2"_qs);
        click(k.ADOkKnop);
        runAnimation();
        // Types the hour as 0 instead of 12, which the 12-hour check rejects.
        QTest::keyClicks(k.UurInvoerVeld, u"0"_qs);
        QTest::keyClicks(k.MinInvoerVeld, u"30"_qs);
        click(k.ADOkKnop);
        QCOMPARE(score(), u"1 OP 4"_qs);
    }

    // --- Setting the clock (digital to analog) ---

    void digitalToAnalogShowsTheTaskInBlueFieldsAndTheKnobsOnTheHands() {
        // In the digital-to-analog direction the task stands in blue read-only fields with yellow
        // text and no hints. Timer3 stays off, so the hands stay on the time of day with the three
        // knobs on them.
        start(Direction::DigitalToAnalog, k.KwartierenAan, 2);
        QCOMPARE(k.Memo1->toPlainText(), u"Oefen: Digitaal -> analoog\nEnkel kwartieren"_qs);
        QVERIFY(!k.UurInvoerVeld->text().isEmpty());
        QVERIFY(
            QStringList({u"0"_qs, u"15"_qs, u"30"_qs, u"45"_qs}).contains(k.MinInvoerVeld->text()));
        QCOMPARE(base(k.UurInvoerVeld), QColor(Qt::blue));
        QCOMPARE(textColour(k.UurInvoerVeld), QColor(Qt::yellow));
        QVERIFY(k.UurInvoerVeld->isReadOnly());
        QVERIFY(k.UurInvoerVeld->toolTip().isEmpty());
        QCOMPARE(k.VoorMiddagNaMiddag->text(), QString());
        QVERIFY(!k.Timer3->isActive());
        // The hands stay where the live clock left them (10:50:00), with the knobs on them.
        QCOMPARE(hand(Hand::Minute), 50);
        for (Knob* knob : {k.UurWijzerKnop, k.MinutenWijzerKnop, k.SecondenWijzerKnop})
            QVERIFY(knob->isVisible());
        // 50 minutes × 6 gives 300 degrees. The knob sits at radius 115, beyond the hand's tip at
        // 100.
        QCOMPARE(centreOf(k.MinutenWijzerKnop), pointAt(nominalGeometry(), 300.0, 115));
        // The live clock still updates the digital display to 10:50:03, but the second hand stays
        // at 0.
        clock->advanceMs(3000);
        tickLiveClock(); // the live clock no longer moves them
        QCOMPARE(hand(Hand::Second), 0);
        QCOMPARE(k.DigiKlok->text(), u"10:50:03"_qs);
    }

    // Hour marks are aimed at their centre and the others at their dot. childAt must return the
    // mark itself, so no other widget may cover the point where a mark is seen.
    void everyMarkCanBePointedAtWhereItIsSeen() {
        for (Mark* m : k.Dial->marks()) {
            const QPoint seen = isHourMark(m->index) ? centreOf(m) : inWindow(m, m->dotCentre);
            QCOMPARE(w->childAt(seen), static_cast<QWidget*>(m));
        }
    }

    // Clicking a knob picks its hand up and draws it red while the other hands stay black. A hover
    // aims the hand and a click on a mark puts it down, after which hovering changes nothing.
    void aHandIsPickedUpByItsKnobAimedByHoverAndPutDownByAClick() {
        start(Direction::DigitalToAnalog, k.MinutenAan, 4);
        QTest::mouseClick(k.MinutenWijzerKnop, Qt::LeftButton);
        QVERIFY(k.Dial->pickedUp().has_value());
        QCOMPARE(k.Dial->line(Hand::Minute).colour, QColor(Qt::red));
        QCOMPARE(k.Dial->line(Hand::Hour).colour, QColor(Qt::black));
        hover(20);
        QCOMPARE(hand(Hand::Minute), 20);
        // Mark 20 × 6 degrees gives 120 for the minute hand.
        QCOMPARE(k.Dial->drawnAngle(Hand::Minute), 120.0);
        QCOMPARE(centreOf(k.MinutenWijzerKnop), pointAt(nominalGeometry(), 120.0, 115));
        hover(33);
        QCOMPARE(hand(Hand::Minute), 33);
        click(k.Dial->marks()[33]);
        QVERIFY(!k.Dial->pickedUp().has_value());
        QCOMPARE(k.Dial->line(Hand::Minute).colour, QColor(Qt::black));
        hover(40); // put down: moving on changes nothing
        QCOMPARE(hand(Hand::Minute), 33);

        // The hour hand follows only the numerals.
        QTest::mouseClick(k.UurWijzerKnop, Qt::LeftButton);
        // The hour hand takes mark / 5 on hour marks: mark 35 gives 7. The non-hour mark 7 leaves
        // it at 7.
        hover(35);
        QCOMPARE(hand(Hand::Hour), 7);
        hover(7);
        QCOMPARE(hand(Hand::Hour), 7);
        hover(0);
        QCOMPARE(hand(Hand::Hour), 0);
        click(k.Dial->marks()[0]);
        QVERIFY(!k.Dial->pickedUp().has_value());
    }

    // With the button still held after the press on the knob, the knob receives the moves. A move
    // is sent to it with the global position of each mark, and the mark under that position aims
    // the hand.
    void aHandIsAimedWhileTheButtonIsHeldAfterThePressOnItsKnob() {
        start(Direction::DigitalToAnalog, k.MinutenAan, 4);
        QTest::mousePress(k.SecondenWijzerKnop, Qt::LeftButton);
        QVERIFY(k.Dial->pickedUp().has_value());
        // The knob has the mouse while the button is held: the mark under the pointer counts.
        for (int mark : {44, 45, 46}) {
            // Holds the local point (4, 8) inside the mark and the matching global position. The
            // knob has to map the global position to find the mark.
            QMouseEvent move(QEvent::MouseMove, QPointF(4, 8),
                             k.Dial->marks()[mark]->mapToGlobal(QPointF(4, 8)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(k.SecondenWijzerKnop, &move);
        }
        QCOMPARE(hand(Hand::Second), 46);
        QTest::mouseRelease(k.SecondenWijzerKnop, Qt::LeftButton);
        // Releasing the button leaves the hand picked up. Only the click on a mark puts it down.
        QVERIFY(k.Dial->pickedUp().has_value()); // releasing does nothing
        click(k.Dial->marks()[46]);
        QVERIFY(!k.Dial->pickedUp().has_value());
        QCOMPARE(hand(Hand::Second), 46);
    }

    void theHandsAreCheckedInEveryStyleOnTheTwelveAndTwentyFourHourClock_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("twentyFour");
        // Five styles on each clock, ten rows.
        for (int s = 1; s <= 5; ++s) {
            QTest::addRow("style %d, 12 h", s) << s << false;
            QTest::addRow("style %d, 24 h", s) << s << true;
        }
    }
    // Three tasks per row. The first and third have the hands set to the task, and the second
    // leaves them wherever they are. OK must score exactly when the hands match, and afterwards
    // the hour knob is white and the fields blue.
    void theHandsAreCheckedInEveryStyleOnTheTwelveAndTwentyFourHourClock() {
        QFETCH(int, style);
        QFETCH(bool, twentyFour);
        if (twentyFour) click(k.VierentwintigUren);
        start(Direction::DigitalToAnalog, k.MinutenAan, style);
        for (int n = 0; n < 3; ++n) {
            const TaskTime t = shownTask();
            QVERIFY(t.TaskHour < (twentyFour ? 24 : 12));
            if (n != 1) setHandsToTask();
            // The hour hand is compared with the task hour mod 12, since it has only 12 positions.
            const bool onTask = hand(Hand::Hour) == t.TaskHour % 12 &&
                                hand(Hand::Minute) == t.TaskMinute &&
                                hand(Hand::Second) == t.TaskSecond;
            // When the hands were not set, onTask may still be true by chance, so only the other
            // passes require it.
            QVERIFY(n == 1 || onTask);
            QCOMPARE(okScores(), onTask);
            QCOMPARE(k.UurWijzerKnop->brush(), QColor(Qt::white));
            QCOMPARE(base(k.UurInvoerVeld), QColor(Qt::blue));
        }
        QCOMPARE(maximum(), 3);
    }

    // On the 24-hour clock, the hour hand on 5 with minute 45 is right for 17:45 and for 5:45, and
    // the hand on 0 is right for 12:00. The hand on 4 is red. Each check restarts the exercise
    // through Andere instellingen and OK, and no "?" press scores.
    void theHourCheckAddsTwelveOnlyForAnAfternoonTask() {
        click(k.VierentwintigUren);
        click(k.VraagtekenAan);
        // A first task, then each task checked comes up with the next start.
        random->next = {1, 0, 17, 3, 5, 3, 12, 0, 17, 3};
        start(Direction::DigitalToAnalog, k.KwartierenAan, 2);
        QColor released;
        // Restarts so the next scripted task comes up, sets the hour hand to hourMark and the
        // minute to the task, holds "?" and returns the hour knob's colour while held. It also
        // records the colour after release.
        const auto check = [this, &released](TaskTime t, int hourMark) {
            click(k.ADKnop1);
            click(k.KeuzePaneelOkKnop);
            // If the script does not give the expected task, the run stops, because the colours
            // would then prove nothing.
            if (shownTask() != t) qFatal("not the scripted task");
            setHand(k.UurWijzerKnop, hourMark);
            setHand(k.MinutenWijzerKnop, t.TaskMinute);
            QTest::mousePress(k.ADControleKnop, Qt::LeftButton);
            const QColor hour = k.UurWijzerKnop->brush();
            QTest::mouseRelease(k.ADControleKnop, Qt::LeftButton);
            released = k.UurWijzerKnop->brush();
            return hour;
        };
        QCOMPARE(check({17, 45, 0}, 25), QColor(0, 255, 0));
        QCOMPARE(check({5, 45, 0}, 25), QColor(0, 255, 0));
        QCOMPARE(check({12, 0, 0}, 0), QColor(0, 255, 0));
        QCOMPARE(check({17, 45, 0}, 20), QColor(Qt::red));
        QCOMPARE(released, QColor(Qt::white));
        // The settings are disabled, so the click leaves the 24-hour clock chosen.
        click(k.TwaalfUren); // the settings are locked during the exercise
        QVERIFY(k.VierentwintigUren->isChecked());
        QCOMPARE(score(), u"0 OP 0"_qs);
    }

    // Typed answers: arrow cursor, editable, hints. The hands answer: no-drop cursor, read-only,
    // no hints. The exercise start and OK keep what the direction chose; Stop brings back the
    // typed look.
    void theEntryFieldsFollowTheDirection() {
        const QStringList hints = {u"Vul hier het juiste uur in"_qs,
                                   u"Vul hier de juiste minuten in."_qs,
                                   u"Vul hier de juiste Seconden in."_qs};
        // Checks the cursor, the read-only state and the hint of all three fields against the
        // typed or hands look. Failure messages name the step and the field.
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
        click(k.DigitaalAnaloog);
        expectTyped(false, "digital to analog chosen");
        click(k.Notitie[3]);
        click(k.KeuzePaneelOkKnop);
        expectTyped(false, "digital to analog started");
        // OK in the hands direction draws the next task without the fields switching back to the
        // typed look.
        click(k.ADOkKnop);
        expectTyped(false, "after OK");
        click(k.ADStopKnop);
        expectTyped(true, "after Stop");
        click(k.AnaloogDigitaal);
        expectTyped(true, "analog to digital chosen");
        click(k.KeuzePaneelOkKnop);
        expectTyped(true, "analog to digital started");
        click(k.ADKnop1);
        click(k.KeuzePaneelTerugKnop);
        click(k.DigitaalAnaloog);
        expectTyped(false, "digital to analog chosen again");
    }

    // With the seconds hand off, its knob is hidden and the second field is locked at "0". Setting
    // only the hour and minute hands then scores.
    void withTheSecondsHandOffItsKnobIsHiddenAndItIsNotExamined() {
        click(k.SecondenAan);
        start(Direction::DigitalToAnalog, k.MinutenAan, 4);
        QVERIFY(k.SecondenWijzerKnop->isHidden());
        QVERIFY(!k.SecInvoerVeld->isEnabled());
        QCOMPARE(k.SecInvoerVeld->text(), u"0"_qs);
        const TaskTime t = shownTask();
        QCOMPARE(t.TaskSecond, 0);
        setHand(k.UurWijzerKnop, (t.TaskHour % 12) * 5);
        setHand(k.MinutenWijzerKnop, t.TaskMinute);
        QVERIFY(okScores());
    }

    // Andere instellingen puts a picked-up hand down and hides the knobs, leaving the hands on the
    // time of day. Stop keeps the hand picked up, so the live clock draws it red, and hides the
    // knobs.
    void leavingTheExercisePutsHandsBackOnTheTimeOfDay() {
        start(Direction::DigitalToAnalog);
        QTest::mouseClick(k.MinutenWijzerKnop, Qt::LeftButton);
        hover(10);
        click(k.ADKnop1); // Andere instellingen puts the hand down
        QVERIFY(!k.Dial->pickedUp().has_value());
        QVERIFY(k.UurWijzerKnop->isHidden());
        QCOMPARE(hand(Hand::Minute), 50);
        click(k.KeuzePaneelOkKnop);
        QTest::mouseClick(k.MinutenWijzerKnop, Qt::LeftButton);
        click(k.ADStopKnop); // Stop does not: the live clock draws it red
        QVERIFY(k.Dial->pickedUp().has_value());
        QCOMPARE(k.Dial->line(Hand::Minute).colour, QColor(Qt::red));
        QVERIFY(k.MinutenWijzerKnop->isHidden());
        QCOMPARE(hand(Hand::Minute), 50);
    }

    // --- Timer mode ---

    void setTimer(const QString& minutes) {
        // Clicks the timer field, types the minutes and presses Return, which starts the exercise
        // when the choice panel is open.
        QTest::mouseClick(k.TimerMinuten, Qt::LeftButton);
        QTest::keyClicks(k.TimerMinuten, minutes);
        QTest::keyClick(k.TimerMinuten, Qt::Key_Return);
    }

    // Each row gives the timer minutes, the tasks answered, how many were right and the percentage
    // shown. 2 of 3 shows "66,6": 66.66… is cut to one decimal, not rounded, and written with a
    // comma.
    void timeOutScoresNothingForTheTaskOnScreen_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("percentage");
        QTest::newRow("5 tasks, 3 right") << 2 << 5 << 3 << u"60"_qs;
        QTest::newRow("3 tasks, 2 right (cut)") << 1 << 3 << 2 << u"66,6"_qs;
        QTest::newRow("nothing scored") << 1 << 0 << 0 << u"0"_qs;
    }
    // Runs a timed exercise and answers the given number of tasks. The task still on screen at
    // time-out is typed right but counted nowhere. The result then shows right, tasks and
    // percentage, and RESET, here through Escape, restores the settings with a new score of 0.
    void timeOutScoresNothingForTheTaskOnScreen() {
        QFETCH(int, minutes);
        QFETCH(int, tasks);
        QFETCH(int, right);
        QFETCH(QString, percentage);
        // The minutes are typed on the choice panel; Enter there starts the exercise.
        click(k.AnaloogDigitaal);
        click(k.MinutenAan);
        click(k.Notitie[4]);
        setTimer(QString::number(minutes));
        QVERIFY(k.ADOefening->isVisible());
        QVERIFY(k.Startknop->isVisible());
        // START hides itself and shows the countdown label and RESET, while Andere instellingen
        // and Stop are hidden for the run.
        click(k.Startknop);
        QVERIFY(k.Startknop->isHidden());
        QVERIFY(k.KlokVenster->isVisible());
        QCOMPARE(k.KlokVenster->text(), QString()); // written by the first tick only
        QVERIFY(k.OKKnop1->isVisible());
        QVERIFY(k.ADKnop1->isHidden());
        QVERIFY(k.ADStopKnop->isHidden());
        QVERIFY(!k.Instellingen->isEnabled());
        QCOMPARE(score(), u"0 OP 0"_qs);
        for (int n = 0; n < tasks; ++n) {
            runAnimation();
            typeTask(n < right);
            click(k.ADOkKnop);
        }
        runAnimation();
        typeTask(true); // the task on screen at time-out is right, but counts nowhere
        // After 30 seconds, a 2-minute timer has 1:30 left and a 1-minute timer 0:30.
        clock->advanceMs(30'000);
        k.countdown->tick();
        QCOMPARE(k.KlokVenster->text(), minutes == 2 ? u"0:01:30"_qs : u"0:00:30"_qs);
        // Advancing the full minutes on top ends the run at the next tick.
        clock->advanceMs(60'000 * minutes);
        k.countdown->tick();
        QVERIFY(k.Panel3->isVisible());
        QVERIFY(!k.countdown->TimerRunning);
        QCOMPARE(k.Panel3->Label48->text(), QString::number(right));
        QCOMPARE(k.Panel3->Label49->text(), QString::number(tasks));
        QCOMPARE(k.Panel3->Label51->text(), percentage);
        QCOMPARE(base(k.UurInvoerVeld), QColor(0, 255, 0)); // checked and coloured
        QVERIFY(!k.ADOefening->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(w.get(), Qt::Key_Return); // no task is scored unseen
        QCOMPARE(maximum(), tasks);

        // RESET: the settings come back and the exercise stays open; Escape does the same.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(k.Panel3->isHidden());
        QVERIFY(k.OKKnop1->isHidden());
        QVERIFY(k.KlokVenster->isHidden());
        QVERIFY(k.Startknop->isHidden());
        QCOMPARE(k.TimerMinuten->text(), u"0"_qs);
        QVERIFY(k.Instellingen->isEnabled());
        QVERIFY(k.ADKnop1->isVisible());
        QVERIFY(k.ADOefening->isVisible());
        QCOMPARE(base(k.UurInvoerVeld), QColor(Qt::white));
        QVERIFY(k.UurInvoerVeld->text().isEmpty());
        QVERIFY(k.UurInvoerVeld->hasFocus());
        QCOMPARE(score(), u"0 OP 0"_qs);
    }

    // After a timed hands exercise is reset, the settings can be changed while the exercise stays
    // open, and none of those changes resets the score of 1 of 1.
    void afterResetSettingsChangeDuringTheExerciseWithoutResettingTheScore() {
        click(k.DigitaalAnaloog);
        click(k.MinutenAan);
        click(k.Notitie[3]);
        setTimer(u"1"_qs);
        click(k.Startknop);
        // RESET right after START.
        click(k.OKKnop1);
        // RESET paints the fields white here too; the next task stands in yellow on white, still
        // read-only, until OK paints them blue again.
        for (QLineEdit* f : fields()) {
            QCOMPARE(base(f), QColor(Qt::white));
            QCOMPARE(textColour(f), QColor(Qt::yellow));
            QVERIFY(f->isReadOnly());
        }
        QVERIFY(!k.UurInvoerVeld->text().isEmpty());
        setHandsToTask();
        click(k.ADOkKnop);
        QCOMPARE(score(), u"1 OP 1"_qs);
        // OK paints the fields blue again.
        for (QLineEdit* f : fields()) QCOMPARE(base(f), QColor(Qt::blue));
        // The 12/24 switch draws a new task in blue fields (not yellow on white).
        click(k.VierentwintigUren);
        QCOMPARE(base(k.UurInvoerVeld), QColor(Qt::blue));
        QVERIFY(!k.UurInvoerVeld->text().isEmpty());
        click(k.VraagtekenAan);
        QVERIFY(k.ADControleKnop->isVisible());
        // Seconds hand off: the second field shows 0 and is locked; the pupil's hand stays.
        const int second = hand(Hand::Second);
        click(k.SecondenAan);
        QCOMPARE(k.SecInvoerVeld->text(), u"0"_qs);
        QVERIFY(!k.SecInvoerVeld->isEnabled());
        QVERIFY(!k.Dial->line(Hand::Second).drawn);
        click(k.SecondenAan);
        QCOMPARE(hand(Hand::Second), second);
        click(k.Romeins);
        click(k.WijzerCorrectie);
        QCOMPARE(score(), u"1 OP 1"_qs);
    }

    // Leaving the timer field with "x" only puts "0" back. With "3" the score resets and START
    // shows. With "0", START is hidden again.
    void leavingTheTimerFieldDrawsATaskAndResetsTheScore() {
        start(Direction::AnalogToDigital, k.MinutenAan, 4);
        runAnimation();
        typeTask(true);
        click(k.ADOkKnop);
        QCOMPARE(score(), u"1 OP 1"_qs);
        click(k.ADKnop1);
        // Clicks into the timer field, types the text and moves focus away, which is what makes
        // the field act on its value.
        const auto leaveWith = [this](const QString& typed) {
            QTest::mouseClick(k.TimerMinuten, Qt::LeftButton);
            QTest::keyClicks(k.TimerMinuten, typed);
            k.UrenAan->setFocus(Qt::MouseFocusReason);
        };
        leaveWith(u"x"_qs); // not a number: back to "0", nothing else
        QCOMPARE(k.TimerMinuten->text(), u"0"_qs);
        QCOMPARE(score(), u"1 OP 1"_qs);
        leaveWith(u"3"_qs);
        QCOMPARE(score(), u"0 OP 0"_qs);
        QVERIFY(k.Startknop->isVisible());
        leaveWith(u"0"_qs);
        QVERIFY(k.Startknop->isHidden());
    }

    // Runs twice: once with START pressed and then OK and Stop, once with Terug instead. Both must
    // stop the countdown, hide its controls, enable the settings, set the timer back to "0" and
    // show both direction labels.
    void terugEndsARunningCountdownAndStartNeverShowsBesideIt() {
        for (bool terug : {false, true}) {
            click(k.AnaloogDigitaal);
            QTest::mouseClick(k.TimerMinuten, Qt::LeftButton);
            QTest::keyClicks(k.TimerMinuten, u"5"_qs);
            k.UrenAan->setFocus(Qt::MouseFocusReason); // leaving the field shows START
            click(k.Startknop); // pressed while the choice panel is still open
            QVERIFY(k.countdown->TimerRunning);
            QVERIFY(k.KeuzePaneel->isVisible());
            if (terug) {
                click(k.KeuzePaneelTerugKnop);
            } else {
                // OK opens the exercise while the countdown runs.
                click(k.KeuzePaneelOkKnop);
                QVERIFY(k.Startknop->isHidden()); // never beside a running countdown
                QVERIFY(k.ADStopKnop->isHidden());
                k.ADStopKnop->click(); // from code: no pupil reaches it now
            }
            QVERIFY(!k.countdown->TimerRunning);
            QVERIFY(!k.countdown->Timer1->isActive());
            QVERIFY(k.KlokVenster->isHidden());
            QVERIFY(k.OKKnop1->isHidden());
            QVERIFY(k.Instellingen->isEnabled());
            QCOMPARE(k.TimerMinuten->text(), u"0"_qs);
            QVERIFY(k.DigitaalAnaloog->isVisible() && k.AnaloogDigitaal->isVisible());
        }
    }

    // START shows the countdown label with the text it had; the first tick writes the time left.
    void startLeavesTheCountdownTextToTheFirstTick() {
        // After RESET and a new 1-minute START, the label keeps the last text written, "0:04:59",
        // until the next tick writes "0:00:59".
        click(k.AnaloogDigitaal);
        setTimer(u"5"_qs); // Enter on the choice panel starts the exercise
        QVERIFY(k.Startknop->isVisible());
        click(k.Startknop);
        QVERIFY(k.KlokVenster->isVisible());
        QCOMPARE(k.KlokVenster->text(), QString());
        clock->advanceMs(1000);
        k.countdown->tick();
        QCOMPARE(k.KlokVenster->text(), u"0:04:59"_qs);
        click(k.OKKnop1);
        setTimer(u"1"_qs);
        QVERIFY(k.Startknop->isVisible());
        click(k.Startknop);
        // START writes nothing, so the label still holds what the first run's tick wrote.
        QCOMPARE(k.KlokVenster->text(), u"0:04:59"_qs);
        clock->advanceMs(1000);
        k.countdown->tick();
        QCOMPARE(k.KlokVenster->text(), u"0:00:59"_qs);
    }

    // START green 13 px bold, RESET with its glyph in green 13 px bold italic, the time left in
    // red 19 px bold on black with the no-entry cursor, each at its place.
    void theCountdownControlsLook() {
        // The green of START and RESET is (0, 128, 0), not Qt::green.
        const QColor green(0, 128, 0);
        QCOMPARE(k.Startknop->geometry(), QRect(472, 105, 62, 25));
        QCOMPARE(k.OKKnop1->geometry(), QRect(473, 105, 62, 25));
        QCOMPARE(k.KlokVenster->geometry(), QRect(311, 103, 87, 26));
        const QFont startFont = k.Startknop->font();
        QCOMPARE(startFont.pixelSize(), 13);
        QVERIFY(startFont.bold() && !startFont.italic());
        QCOMPARE(k.Startknop->palette().color(QPalette::ButtonText), green);
        QVERIFY(k.Startknop->icon().isNull());
        const QFont reset = k.OKKnop1->font();
        QCOMPARE(reset.pixelSize(), 13);
        QVERIFY(reset.bold() && reset.italic());
        QCOMPARE(k.OKKnop1->palette().color(QPalette::ButtonText), green);
        // RESET carries an icon and START does not.
        QVERIFY(!k.OKKnop1->icon().isNull());
        const QFont left = k.KlokVenster->font();
        QCOMPARE(left.pixelSize(), 19);
        QVERIFY(left.bold());
        QCOMPARE(k.KlokVenster->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(k.KlokVenster->alignment(), Qt::AlignCenter);
        QCOMPARE(k.KlokVenster->cursor().shape(), Qt::ForbiddenCursor);

        click(k.AnaloogDigitaal);
        setTimer(u"5"_qs);
        click(k.Startknop);
        clock->advanceMs(1000);
        k.countdown->tick();
        // The label is grabbed after the first tick, so it holds digits on its painted black
        // background.
        const QImage label = k.KlokVenster->grab().toImage();
        QCOMPARE(label.pixelColor(2, 2), QColor(Qt::black)); // the background is painted
        int red = 0;
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x) red += label.pixelColor(x, y) == Qt::red;
        // More than 20 pure red pixels is taken as proof that digits were drawn.
        QVERIFY(red > 20); // the digits
    }

    // --- Help bar and texts ---

    void helpTextsFollowTheDirection() {
        // Moves twice inside the control so a move event reaches it, and returns the text the help
        // bar then shows.
        const auto helpOver = [this](QWidget* c) {
            QTest::mouseMove(c, QPoint(1, 1));
            QTest::mouseMove(c, QPoint(2, 2));
            return w->Help->shownText();
        };
        QCOMPARE(helpOver(k.DigiKlok), u"Digitale klok."_qs);
        QCOMPARE(helpOver(k.AnaloogDigitaal), u"Omzetten van analoog naar digitaal."_qs);
        helpOver(k.Dial->marks()[12]); // the marks leave the text as it is
        QCOMPARE(w->Help->shownText(), u"Omzetten van analoog naar digitaal."_qs);
        click(k.VierentwintigUren);
        start(Direction::AnalogToDigital);
        // In the analog-to-digital direction the hour field's help asks for the hour to be typed,
        // and its hint is the typed one.
        QCOMPARE(helpOver(k.UurInvoerVeld),
                 u"Hier moet het juiste uur van de opdracht worden ingevuld."_qs);
        QCOMPARE(k.UurInvoerVeld->toolTip(), u"Vul hier het juiste uur in"_qs);
        QCOMPARE(helpOver(k.VoorMiddagNaMiddag),
                 u"Dit is een indicatie die enkel te zien is tijdens het werken met een 24u- "
                 u"klok.\rVoormiddag = 00:00:00 tot 11:59:59.\rNamiddag = 12:00:00 tot "
                 u"23:59:59."_qs);
        QCOMPARE(helpOver(k.ADOefening), QString());
        click(k.ADStopKnop);
        start(Direction::DigitalToAnalog, nullptr, 4);
        QCOMPARE(helpOver(k.UurInvoerVeld), u"De uurwijzer moet op dit uur geplaatst worden."_qs);
        QCOMPARE(helpOver(k.MinInvoerVeld),
                 u"De minutenwijzer moet op dit aantal minuten geplaatst worden."_qs);
        // In the digital-to-analog direction the morning and afternoon label's help is a single
        // blank.
        QCOMPARE(helpOver(k.VoorMiddagNaMiddag), u" "_qs);
        QVERIFY(helpOver(k.MinutenWijzerKnop).startsWith(u"Om de wijzers te verplaatsen :\r1)"_qs));
        // Each knob's hint names the hour hand, which everyCaptionAndHintAsWritten checks for all
        // three knobs.
        QCOMPARE(k.MinutenWijzerKnop->toolTip(), u"Klik hierop om de uurwijzer te verplaatsen."_qs);
    }

    void everyHelpTextAsWritten_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("help");
        // Image4's help text, which the entry fields and knobs keep on the start screen, before
        // any direction is chosen.
        const QString stopHelp = u"\rHet programma beëindigen."_qs;
        const QString knobsOnHands =
            u"Om de wijzers te verplaatsen :\r1) Een muisklik op het cirkeltje selecteert de "
            u"betreffende wijzer (de wijzer wordt rood).\r2) Wijs met de muiscursor het gewenste "
            u"punt (op de klokverdeling) aan (de wijzer richt zich hierop)\r3) Klik op dit punt "
            u"om de wijzer vast te zetten."_qs;
        const QString knobsOnTask = u"De Klok is de opdracht\rVul de stand van uurwijzer/"
                                    u"minutenwijzer/secondenwijzer in, in de daarvoor voorziene "
                                    u"velden."_qs;
        // Each row gives the screen to reach, the control's object name and the help text a move
        // over it must show. An empty text means an area, and the move must clear the bar.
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
        // Rows are named after the control and the screen number, for example "Label6 0".
        for (const auto& r : rows)
            QTest::addRow("%s %d", r.name, r.screen)
                << r.screen << QString::fromLatin1(r.name) << r.help;
    }
    // Reaches the row's screen in the new window and moves over the control. The help bar must
    // then show the row's text exactly. "Form1" is the window itself.
    void everyHelpTextAsWritten() {
        QFETCH(int, screen);
        QFETCH(QString, name);
        QFETCH(QString, help);
        reach(screen);
        QWidget* c = name == u"Form1"_qs ? w.get() : w->findChild<QWidget*>(name);
        QVERIFY(c);
        // First a control with another text, so that the move must write (or clear) the bar.
        QWidget* before = name == u"Image4"_qs ? static_cast<QWidget*>(k.Panel2->Label6)
                                               : static_cast<QWidget*>(k.Image4);
        QTest::mouseMove(before, QPoint(5, 5));
        QTest::mouseMove(before, QPoint(6, 6));
        // The bar must hold text before the move, so that an area row proves the move cleared it.
        QVERIFY(!w->Help->shownText().isEmpty());
        QPoint at(c->width() / 2, c->height() / 2);
        if (help.isEmpty()) { // an area: a point where none of its controls lies
            at = QPoint(-1, -1);
            // Scans from the bottom up in steps of two pixels for a point with no child control,
            // and stops at the first one found.
            for (int y = c->height() - 3; y > 0 && at.x() < 0; y -= 2)
                for (int x = 3; x < c->width() && at.x() < 0; x += 2)
                    if (!c->childAt(x, y)) at = QPoint(x, y);
            QVERIFY(at.x() >= 0);
        }
        if (qobject_cast<Knob*>(c) && c->isHidden()) {
            c->show(); // hidden in this direction: shown, it would write this text
            c->raise();
        }
        // A hidden control gets no real mouse move, so the event is sent to it directly at the
        // same point.
        if (c->isVisible()) {
            QTest::mouseMove(c, at);
        } else {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(c->mapToGlobal(at)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(c, &move);
        }
        QCOMPARE(w->Help->shownText(), help);
    }

    // Checks each control's caption against its label, button or line edit text where a caption is
    // given, and its hint where one is given. Every hinted control must keep its tool tip for 5000
    // ms.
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
                // The caption is read from whichever of the three kinds the control is. Any other
                // kind leaves it empty.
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
        // All marks, hour and non-hour, carry the same hint.
        for (Mark* m : k.Dial->marks()) QCOMPARE(m->toolTip(), u"Verdeelschaal van de  klok"_qs);
        QCOMPARE(k.Instellingen->title(), u"Instellingen"_qs);
        const QStringList infoTexts = {u"Een product van :"_qs, u"Kloklezen v.2.1"_qs,
                                       u"Een programma om de klok te leren lezen , zowel analoog "
                                       u"als digitaal. Er kan geoefend worden met het omzetten "
                                       u"van digitaal naar analoog, en analoog naar digitaal."_qs};
        QStringList shown;
        // Collects every label text in the Info window and requires each expected text among them,
        // in any order.
        for (QLabel* l : w->Info->findChildren<QLabel*>()) shown << l->text();
        for (const QString& t : infoTexts) QVERIFY2(shown.contains(t), qPrintable(t));
        QStringList notation;
        // Labels whose names start with Notitie4Stuk are joined in findChildren order.
        for (QLabel* l :
             k.KeuzePaneel->findChildren<QLabel*>(QRegularExpression(u"^Notitie4Stuk"_qs)))
            notation << l->text();
        QCOMPARE(notation.join(u' '), u"uur MM min. SS sec."_qs);
    }

    // Renders the window at the start-up time of 10:50. Points on the minute and hour hands must
    // be black and a point toward 3 o'clock must not be. Points are scaled by the device pixel
    // ratio to find them in the grabbed image.
    void smokeRenderShowsTheHands() {
        QImage img = w->grab().toImage();
        const QPoint centre(nominalGeometry().ClockCentreX, nominalGeometry().ClockCentreY);
        // 10:50: the minute hand points at 300 degrees, the hour hand at 325.
        const QPoint onMinute = pointAt(nominalGeometry(), 300.0, 100);
        const QPoint onHour = pointAt(nominalGeometry(), 325.0, 70);
        QCOMPARE(img.pixelColor(onMinute * img.devicePixelRatio()), QColor(Qt::black));
        QCOMPARE(img.pixelColor(onHour * img.devicePixelRatio()), QColor(Qt::black));
        QVERIFY(img.pixelColor(pointAt(nominalGeometry(), 90.0, 100) * img.devicePixelRatio()) !=
                QColor(Qt::black));
        QVERIFY(img.pixelColor(centre) == QColor(Qt::black));
    }
};

// QTEST_MAIN builds the QApplication and runs the slots. The moc include is needed for the
// Q_OBJECT class declared in this file.
QTEST_MAIN(KloklezenWindowTest)
#include "window_test.moc"
