/*
 * The main window of a clock-reading exercise: it builds a settings group, an analog dial, a
 * digital clock, a task panel with a choice page and an exercise page, a score panel, a help bar,
 * an info panel and a countdown run, and wires them to one another. The pupil picks a direction
 * with a start button, which opens the choice page; the choice page's OK starts the exercise,
 * after which each OK checks and scores the answer and draws the next task. The window keeps a few
 * pieces of shared state: the current direction (ExerciseMode), the drawn task, the hand
 * animation, the score and whether the live clock drives the hands (LiveClock). Timer2 re-arms
 * itself each second to show the time of day. Timer3 animates the hands toward each new task in
 * the analog-to-digital direction.
 */
#include "window.h"

#include "checkboxes.h"
#include "clockaccessible.h"
#include "keyboard.h"
#include "lockedlook.h"
#include "look.h"
#include "numbers.h"
#include "pictures.h"
#include "scoredwork.h"
#include "texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kloklezen {

using namespace frame;

namespace {

// Background of the two start buttons.
const QColor kSkyBlue{166, 202, 240};

// Maps a field verdict to a displayed one: NotExamined shows nothing, and otherwise the verdict is
// right or wrong. Callers in this file skip NotExamined fields before calling, so a field that was
// not examined keeps its previous colour.
Verdict shownVerdict(FieldVerdict v) {
    return v == FieldVerdict::NotExamined ? Verdict::None : verdictOf(v == FieldVerdict::Right);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The window

TForm1::TForm1(Services services, QWidget* parent)
    : QWidget(parent, kExerciseWindowFlags), services_(services) {
    // The building order matters. The settings fields must exist before the countdown run that is
    // handed them, the dial and task panel before connectSettings connects to them, the info panel
    // before setInfo, and every named control before applyTexts looks them up by object name.
    setUpExerciseWindow(this, kClientSize, kCaption);
    setMouseTracking(true);
    onFirstShow(this); // centred, as every window of the suite

    buildSettings();
    Image4 = new ClickableImage(QStringLiteral("Image4"), stopPicture({57, 25}), {26, 104, 57, 25},
                                this);
    Image4->setAccessibleName(QStringLiteral("Stop"));
    // The countdown run gets the settings group and minutes field, four rectangles for its own
    // controls and three callbacks. These start a timed task, return the result figures when time
    // is up, and reset after the result.
    timedRun = new TimedRun(
        this, services_.clock(), Instellingen, TimerMinuten,
        {{472, 105, 62, 25}, {473, 105, 62, 25}, {311, 103, 87, 26}, {24, 136, 761, 369}},
        {.start = [this] { startTimedTask(); },
         .timeUp = [this] { return checkAtTimeUp(); },
         .reset = [this] { resetTimedTask(); }});
    // Neither countdown button takes focus by Tab; bindKeys puts both in the exercise's keyboard
    // order instead.
    timedRun->KlokVenster->setAccessibleDescription(QStringLiteral("Aftelklok"));
    timedRun->Startknop->setFocusPolicy(Qt::NoFocus);
    timedRun->OKKnop1->setFocusPolicy(Qt::NoFocus);

    buildClock();
    Tasks = new TaskPanel(this);
    connectTaskPanel();
    Panel2 = new ScorePanel({608, 134, 177, 371}, this);
    Panel2->setAccessibleName(QStringLiteral("Score"));
    Help = new HelpBar({24, 525, 761, 84}, this);
    buildInfo();
    timedRun->setInfo(Info);
    applyTexts();
    connectSettings();
    showLockOnRadioButtons(this);

    // A single-shot precise timer that armLiveClock restarts after every timeout, so each interval
    // is aimed at the next whole second.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    // Animation ticks of 15 ms; NewTask starts this timer only when the live clock is not driving
    // the hands.
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(15);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);

    // The stop picture closes the window.
    connect(Image4, &ClickableImage::clicked, this, &QWidget::close);
    // The choice panel is read when an exercise starts: a new rung (--adaptive) starts it anew.
    connect(frame::scoredWork(this), &frame::ScoredWork::rungSet, this, [this] {
        // Only a running exercise is restarted; on the choice page the new rung is read anyway
        // when OK is pressed.
        if (Tasks->page() != TaskPanel::Page::Exercise) return;
        Tasks->setPage(TaskPanel::Page::Choice);
        startExercise();
    });
    // Keys are bound only now, because their targets (the task panel buttons, the dial and the
    // countdown buttons) must already exist.
    bindKeys();

    // FormCreate
    NewSeries();
    services_.random().Reseed();
    // The time of day at once, then just after every whole second.
    showLiveTime(true);
    armLiveClock();
    // The keyboard starts where an exercise begins.
    DigitaalAnaloog->setFocus(Qt::OtherFocusReason);
}

// Maps key actions onto controls: Stop to the stop picture, Next to the task panel's OK, Check to
// the check button as a press-and-hold. It also supplies the exercise's keyboard order.
void TForm1::bindKeys() {
    KeyboardAccess* keys = keyboardOf(this);
    keys->bind(KeyAction::Stop, Image4);
    QPushButton* ok = Tasks->okButton();
    keys->bind(KeyAction::Next, ok, [this, ok] {
        ok->setFocus(Qt::MouseFocusReason); // as a click: the field being typed in is left
        ok->click();
        // Setting the clock, the keys stay on the clock for the next task.
        if (ExerciseMode == Direction::DigitalToAnalog && Dial->isVisible())
            Dial->setFocus(Qt::OtherFocusReason);
    });
    // Holding the key calls checkPressed and releasing it calls checkReleased, the same pair the
    // check button itself emits.
    keys->bindHold(
        KeyAction::Check, Tasks->checkButton(), [this] { checkPressed(); },
        [this] { checkReleased(); });
    // The order is recomputed on each call. The dial takes part only in the digital-to-analog
    // direction, where the hands are the answer.
    keys->setExercise([this] {
        QList<QWidget*> part{DigitaalAnaloog, AnaloogDigitaal};
        part << Tasks->keyboardOrder(ExerciseMode == Direction::DigitalToAnalog ? Dial : nullptr);
        part << timedRun->Startknop << timedRun->OKKnop1;
        return part;
    });
}

TForm1::~TForm1() {
    disconnectControls(this); // no task while the settings field is deleted
}

// Lays out the settings group. The timer field and its label start hidden; chooseDirection shows
// them and stopExercise hides them again.
void TForm1::buildSettings() {
    Instellingen = addSettingsGroup(this, {24, 9, 761, 89}, kGroupCaption);

    TimerMinuten = new SettingsField(QStringLiteral("TimerMinuten"), QStringLiteral("0"), 3,
                                     {150, 38, 34, 21}, Instellingen);
    TimerMinuten->setAccessibleName(kTimerCaption);
    TimerMinuten->hide();
    Label4 = addLabel(Instellingen, QStringLiteral("Label4"), kTimerCaption, 14, 40, sansFont(13),
                      colour::white, 132, 17);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setBuddy(TimerMinuten);
    Label4->hide();

    auto* boxes = new QGroupBox(Instellingen);
    boxes->setObjectName(QStringLiteral("GroupBox2"));
    boxes->setGeometry(200, 12, 170, 70);
    SecondenAan =
        makeCheckBox(boxes, QStringLiteral("SecondenAan"), kSecondsCaption, {8, 4, 155, 20});
    WijzerCorrectie = makeCheckBox(boxes, QStringLiteral("WijzerCorrectie"), kCorrectionCaption,
                                   {8, 25, 155, 20});
    VraagtekenAan = makeCheckBox(boxes, QStringLiteral("VraagtekenAan"), kQuestionMarkCaption,
                                 {8, 46, 155, 20});
    // The defaults are set before connectSettings connects the handlers, so these settings do not
    // trigger secondsHandSwitched or the other handlers during construction.
    SecondenAan->setChecked(true);
    WijzerCorrectie->setChecked(true);

    TwaalfUren = addRadioButton(Instellingen, QStringLiteral("TwaalfUren"), kTwelveCaption,
                                {388, 26, 130, 20}, colour::white);
    VierentwintigUren = addRadioButton(Instellingen, QStringLiteral("VierentwintigUren"),
                                       kTwentyFourCaption, {388, 52, 130, 20}, colour::white);
    // The radio buttons take no Tab focus; they are reached by mouse.
    for (QRadioButton* r : {TwaalfUren, VierentwintigUren}) r->setFocusPolicy(Qt::NoFocus);
    TwaalfUren->setChecked(true);
    // One of each set stays chosen (a click on the chosen one does not take it away).
    auto* hours = new QButtonGroup(Instellingen);
    hours->addButton(TwaalfUren);
    hours->addButton(VierentwintigUren);

    QFrame* numeralPanel = addPanel(Instellingen, QStringLiteral("Panel7"), {535, 12, 150, 70},
                                    colour::teal, QFrame::Sunken);
    numeralPanel->setAccessibleName(QStringLiteral("Cijfers"));
    Cijfers = addRadioButton(numeralPanel, QStringLiteral("Cijfers"), kDigitsCaption,
                             {10, 3, 130, 20}, colour::white);
    Punten = addRadioButton(numeralPanel, QStringLiteral("Punten"), kNoDigitsCaption,
                            {10, 24, 130, 20}, colour::white);
    Romeins = addRadioButton(numeralPanel, QStringLiteral("Romeins"), kRomanCaption,
                             {10, 45, 130, 20}, colour::white);
    for (QRadioButton* r : {Cijfers, Punten, Romeins}) r->setFocusPolicy(Qt::NoFocus);
    Cijfers->setChecked(true);
    // Groups Cijfers, Punten and Romeins so that exactly one numeral style stays chosen.
    auto* numerals = new QButtonGroup(numeralPanel);
    for (QRadioButton* r : {Cijfers, Punten, Romeins}) numerals->addButton(r);

    Image1 = new ClickableImage(QStringLiteral("Image1"), infoPicture({35, 33}), {708, 26, 35, 33},
                                Instellingen);
    Image1->setAccessibleName(QStringLiteral("Info"));
}

void TForm1::connectSettings() {
    // Enter checks the minutes; leaving the field draws a new task and shows START.
    wirePracticeField(
        this, TimerMinuten, [this] { minutesEntered(); },
        [this] {
            timedRun->minutesLeft([this] {
                NewTask();
                NewSeries();
            });
        },
        EnterLeaves::OnlyByMovingOn);
    // Ticked or unticked, by the pupil or in code: the same rule. Radio buttons act once, on
    // becoming chosen.
    connect(SecondenAan, &QCheckBox::toggled, this, &TForm1::secondsHandSwitched);
    // The correction box drives the dial directly, with no window-side state.
    connect(WijzerCorrectie, &QCheckBox::toggled, Dial, &ClockDial::setHourCorrection);
    connect(VraagtekenAan, &QCheckBox::toggled, Tasks, &TaskPanel::setCheckShown);
    // Within a button group a change toggles one button off and another on; the on guard makes
    // each handler run once per change.
    for (QRadioButton* r : {TwaalfUren, VierentwintigUren})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) hourClockChosen();
        });
    for (QRadioButton* r : {Cijfers, Punten, Romeins})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) numeralStyleChosen();
        });
}

void TForm1::buildClock() {
    // What a screen reader hears of the dial, before the dial is made: naming it already makes
    // the interface it is heard through.
    installClockAccessibility();
    // The dial is given its fixed nominal geometry.
    Dial = new ClockDial(nominalGeometry(), this);
    Dial->lower(); // the hands lie under every other control, as drawn on the window itself
    // Clearing lastAimedMark_ lets the first mark pointed at after picking up a hand aim it, even
    // if it is the same mark aimed at last time.
    connect(Dial, &ClockDial::knobPressed, this, [this](Hand hand) {
        lastAimedMark_ = -1;
        pickUp(hand);
    });
    connect(Dial, &ClockDial::pointedAt, this, &TForm1::markPointedAt);
    connect(Dial, &ClockDial::markClicked, this, &TForm1::putDown);

    // Makes one start button as a raised, framed, clickable label at the given x on the bottom
    // row.
    const auto startButton = [this](const QString& name, const QString& caption, int x) {
        auto* b = new ClickableLabel(caption, this);
        b->setObjectName(name);
        b->setAccessibleName(caption);
        b->setGeometry(x, 481, 137, 41);
        b->setFont(sansFont(13));
        b->setWordWrap(true);
        b->setAlignment(Qt::AlignCenter);
        b->setFrameStyle(QFrame::Panel | QFrame::Raised);
        b->setLineWidth(2);
        setBackground(b, kSkyBlue);
        setTextColour(b, colour::black);
        QPalette p = b->palette(); // held back by a locked direction: greyed
        p.setColor(QPalette::Disabled, QPalette::WindowText, colour::grayText);
        b->setPalette(p);
        b->setCursor(Qt::ArrowCursor);
        return b;
    };
    DigitaalAnaloog = startButton(QStringLiteral("DigitaalAnaloog"), kDigitalToAnalogCaption, 24);
    AnaloogDigitaal = startButton(QStringLiteral("AnaloogDigitaal"), kAnalogToDigitalCaption, 245);
    connect(DigitaalAnaloog, &ClickableLabel::clicked, this,
            [this] { chooseDirection(Direction::DigitalToAnalog); });
    connect(AnaloogDigitaal, &ClickableLabel::clicked, this,
            [this] { chooseDirection(Direction::AnalogToDigital); });

    // Shows the kDigiKlokStart text only until the constructor's first showLiveTime writes the
    // time.
    DigiKlok = addLabel(this, QStringLiteral("DigiKlok"), kDigiKlokStart, 166, 481,
                        arialFont(16, Plain), colour::black, 72, 23);
    DigiKlok->setAlignment(Qt::AlignCenter);
    DigiKlok->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DigiKlok->setLineWidth(1);
    setBackground(DigiKlok, colour::white);
    DigiKlok->setAccessibleName(QStringLiteral("Digitale klok"));
}

void TForm1::connectTaskPanel() {
    // Both Back and Stop lead to stopExercise, which forgets the direction.
    connect(Tasks, &TaskPanel::chosen, this, &TForm1::startExercise);
    connect(Tasks, &TaskPanel::back, this, &TForm1::stopExercise);
    connect(Tasks, &TaskPanel::stop, this, &TForm1::stopExercise);
    connect(Tasks, &TaskPanel::otherSettings, this, &TForm1::otherSettings);
    connect(Tasks, &TaskPanel::checkPressed, this, &TForm1::checkPressed);
    connect(Tasks, &TaskPanel::checkReleased, this, &TForm1::checkReleased);
    connect(Tasks, &TaskPanel::ok, this, &TForm1::okPressed);
    // A direction set on the command line opens the window with it chosen; held by the lock, the
    // other start button no longer responds.
    for (bool digitalToAnalog : {true, false})
        connect(Tasks->directionChoice(digitalToAnalog), &QRadioButton::toggled, this,
                [this, digitalToAnalog](bool on) {
                    // Reacts only while no direction is chosen, so toggling the choice during an
                    // exercise does not restart it.
                    if (on && ExerciseMode == Direction::None)
                        chooseDirection(digitalToAnalog ? Direction::DigitalToAnalog
                                                        : Direction::AnalogToDigital);
                });
    // Each start button follows whether its direction is still allowed; a disabled button's text
    // turns grey through the palette set in startButton.
    connect(Tasks, &TaskPanel::directionHoldChanged, this, [this] {
        DigitaalAnaloog->setEnabled(Tasks->directionAllowed(true));
        AnaloogDigitaal->setEnabled(Tasks->directionAllowed(false));
    });
}

void TForm1::buildInfo() {
    // The maker items come first; the program title and the description are appended below them.
    QVector<InfoItem> items = makerItems(kInfoIntro, {{20, 18}, {180, 14}, {180, 42}, 16});
    items += {
        {QStringLiteral("Label44"),
         kInfoTitle,
         {180, 72, 0, 0},
         24,
         Bold | Underline,
         colour::yellow,
         {}},
        {QStringLiteral("Label45"),
         kInfoDescription,
         {20, 112, 545, 60},
         15,
         Bold,
         colour::white,
         {}},
    };
    Info = new InfoPanel(
        {196, 25, 585, 224}, items,
        [] { return programIcon(QStringLiteral("\u25F7"), colour::teal); }, {515, 10, 56, 56},
        {272, 184, 40, 30}, this);
    Info->setAccessibleName(QStringLiteral("Info over het programma"));
    Info->hide();
    // Clicking the info picture in the settings group opens the panel.
    Info->openWith(Image1);
}

void TForm1::applyTexts() {
    // Tooltips and fixed help texts are applied by control name from kControlTexts.
    applyControlTexts(this, Help, kControlTexts, 5);
    // The memo's text area takes the mouse moves over it, not the memo itself.
    Help->setHelp(Tasks->memoArea(), QString::fromUtf16(kMemoHelp));
    // Moving over the window's own surface clears the help bar, as do the named areas that follow.
    // A name that matches no child is skipped.
    Help->setClears(this);
    for (const char16_t* name : kClearingAreas)
        if (auto* w = findChild<QWidget*>(QString::fromUtf16(name))) Help->setClears(w);
    // Every scale mark of the dial gets the same tooltip.
    for (Mark* m : Dial->marks()) setHint(m, kMarkHint);

    // Texts that change with the direction; with no direction chosen the bar keeps its text.
    const auto byDirection = [this](const DirectionHelp& texts) {
        return [this, texts]() -> QString {
            if (ExerciseMode == Direction::AnalogToDigital) return texts.analogToDigital;
            if (ExerciseMode == Direction::DigitalToAnalog) return texts.digitalToAnalog;
            // Returning what the bar already shows leaves it unchanged.
            return Help->shownText();
        };
    };
    Help->setHelp(Tasks->entry(0), byDirection(kHourFieldHelp));
    Help->setHelp(Tasks->entry(1), byDirection(kMinuteFieldHelp));
    Help->setHelp(Tasks->entry(2), byDirection(kSecondFieldHelp));
    for (Hand h : {Hand::Hour, Hand::Minute, Hand::Second})
        Help->setHelp(Dial->knob(h), byDirection(kKnobHelp));
    Help->setHelp(Tasks->morningAfternoonLabel(), std::function<QString()>([this] {
                      // The morning/afternoon explanation applies only to the 24-hour clock when
                      // the time is typed; otherwise a single blank is shown.
                      return ExerciseMode == Direction::AnalogToDigital && !twelveHour()
                                 ? kMorningAfternoonHelp
                                 : kBlankHelp;
                  }));
}

// ---------------------------------------------------------------------------------------------
// Hands

void TForm1::setHands(int hour, int minute, int second) {
    // All three hands are set from plain numbers: seconds and minutes on the 60-mark scale, hours
    // as an hour count.
    Dial->setHand(Hand::Second, second);
    Dial->setHand(Hand::Minute, minute);
    Dial->setHand(Hand::Hour, hour);
}

void TForm1::showKnobs() {
    // Knobs appear only when the pupil sets the hands, that is digital to analog on the exercise
    // page.
    Dial->setKnobsShown(ExerciseMode == Direction::DigitalToAnalog &&
                        Tasks->page() == TaskPanel::Page::Exercise);
}

void TForm1::pickUp(std::optional<Hand> hand) {
    Dial->setPickedUp(hand);
}

void TForm1::armLiveClock() {
    // Just after the next whole second, so that no second is skipped or shown twice.
    const int ms = services_.clock().now().time().msec();
    Timer2->start(1000 - ms + 5);
}

void TForm1::Timer2Timer() {
    // The digital clock updates every second, but the hands follow it only while LiveClock is
    // true.
    showLiveTime(LiveClock);
    armLiveClock();
}

void TForm1::showLiveTime(bool moveHands) {
    const QTime now = services_.clock().now().time();
    // The digital clock follows the 12-hour or 24-hour choice as it is at this moment.
    DigiKlok->setText(digitalClockText(now, twelveHour()));
    if (moveHands) setHands(now.hour(), now.minute(), now.second());
}

void TForm1::Timer3Timer() {
    // Each tick moves the hands one animation step from anim. When the run is done, the hands are
    // put exactly on the task and the timer stops.
    const bool done = animationStep(anim, task);
    setHands(anim.AnimHour, anim.AnimMinute, anim.AnimSecond);
    if (done) {
        Timer3->stop();
        setHands(task.TaskHour, task.TaskMinute, task.TaskSecond);
    }
}

void TForm1::numeralStyleChosen() {
    // Cijfers is the fallback when neither Romeins nor Punten is checked.
    const NumeralStyle style = Romeins->isChecked()  ? NumeralStyle::Romeins
                               : Punten->isChecked() ? NumeralStyle::Punten
                                                     : NumeralStyle::Cijfers;
    Dial->setNumeralStyle(style);
}

void TForm1::aimPickedUpHand(int mark) {
    // This dereferences the picked-up hand without a check; markPointedAt, the only caller,
    // returns first when no hand is picked up.
    switch (*Dial->pickedUp()) {
    case Hand::Second:
        Dial->setHand(Hand::Second, mark);
        break;
    case Hand::Minute:
        Dial->setHand(Hand::Minute, mark);
        break;
    case Hand::Hour:
        // The hour hand moves only to marks accepted by isHourMark and takes the mark divided by
        // five, so mark 15 gives hour 3. Other marks leave it in place.
        if (isHourMark(mark)) Dial->setHand(Hand::Hour, mark / 5); // only to the numerals
        break;
    }
}

void TForm1::markPointedAt(int mark) {
    // The same mark reported again is ignored, so a hand is set once per new mark. -1 means no
    // mark has been aimed at yet.
    if (!Dial->pickedUp() || mark == lastAimedMark_) return;
    lastAimedMark_ = mark;
    aimPickedUpHand(mark);
}

void TForm1::putDown() {
    // Clicking a mark drops the hand where it was last aimed; the reset lets the next pick-up aim
    // at any mark.
    lastAimedMark_ = -1;
    pickUp(std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Exercises

bool TForm1::twelveHour() const {
    // Twelve-hour unless the 24-hour button is checked.
    return !VierentwintigUren->isChecked();
}

// Starts a new score series and shows it at once in the score panel.
void TForm1::NewSeries() {
    score.NewSeries();
    ShowScore();
}

void TForm1::ShowScore() {
    Panel2->ShowScore(score.PointsEarned, score.PointsMax);
}

void TForm1::chooseDirection(Direction direction) {
    // Started from the keyboard, the keyboard goes on to the choice panel's OK.
    const bool byKeyboard = DigitaalAnaloog->hasFocus() || AnaloogDigitaal->hasFocus();
    ExerciseMode = direction;
    DigitaalAnaloog->hide();
    AnaloogDigitaal->hide();
    Label4->show();
    TimerMinuten->show();
    Tasks->setPage(TaskPanel::Page::Choice);
    // The page is now Choice, so this hides the knobs.
    showKnobs();
    // Any running animation stops and the live clock takes the hands over again.
    Timer3->stop();
    LiveClock = true;
    showLiveTime(true);
    // The entries are typed into only in the analog-to-digital direction; otherwise they display
    // the task.
    Tasks->setEntriesTyped(direction == Direction::AnalogToDigital);
    if (byKeyboard) Tasks->focusChoiceOk();
}

void TForm1::resetKnobVerdicts() {
    for (Hand h : {Hand::Hour, Hand::Minute, Hand::Second}) Dial->setKnobVerdict(h, Verdict::None);
}

void TForm1::startExercise() {
    // A button of a hidden panel can keep the keyboard focus: it does nothing then.
    if (Tasks->page() != TaskPanel::Page::Choice || ExerciseMode == Direction::None) return;
    const bool typed = ExerciseMode == Direction::AnalogToDigital;
    // The settings stay locked during the exercise until otherSettings or stopExercise unlocks
    // them.
    Instellingen->setEnabled(false);
    timedRun->showStartIfMinutes();
    Tasks->setPage(TaskPanel::Page::Exercise);
    // The chosen notation style is adjusted to the chosen time set, and the window keeps the
    // adjusted style for drawing and checking tasks.
    Tasks->setNotationStyle(effectiveNotationStyle(Tasks->notationStyle(), Tasks->timeSet()));
    NotationStyle = Tasks->notationStyle();
    Tasks->setMemo((typed ? kMemoAnalogToDigital : kMemoDigitalToAnalog) + u'\n' +
                   Tasks->timeSetCaption());
    Tasks->layoutEntries(NotationStyle);
    Tasks->setSecondsEntry(SecondenAan->isChecked(), true);
    Tasks->setEntryLook(typed);
    if (typed) {
        Tasks->clearEntries(false);
        // With the second hand off, the seconds field is filled with 0.
        if (!SecondenAan->isChecked()) Tasks->setEntryText(2, QStringLiteral("0"));
        Tasks->focusFirstEntry();
    } else {
        Tasks->setEntryTexts({task.TaskHour, task.TaskMinute, task.TaskSecond});
        // The hands are set from the keyboard here; Enter in the minutes field stays there.
        if (!TimerMinuten->hasFocus()) Dial->setFocus(Qt::OtherFocusReason);
    }
    showKnobs(); // in the digital-to-analog direction on the hands where the live clock left them
    // LiveClock must be false before NewTask below; otherwise NewTask would not start the hand
    // animation in the analog-to-digital direction.
    LiveClock = false;
    Tasks->setCheckShown(VraagtekenAan->isChecked());
    NewSeries();
    NewTask();
}

void TForm1::NewTask() {
    // A new task resets what firstCheck recorded, so only checks of this task count for it.
    firstCheck.newWork();
    const TaskSettings settings{Tasks->timeSet(), NotationStyle, SecondenAan->isChecked(),
                                !twelveHour()};
    // The previous task's hour is passed in along with the settings and the random source.
    task = drawTask(settings, PreviousTaskHour, services_.random());
    // The animation starts from wherever the hands are now and runs toward the task's hour.
    anim = {Dial->hand(Hand::Hour), Dial->hand(Hand::Minute), Dial->hand(Hand::Second),
            task.TaskHour};
    PreviousTaskHour = task.TaskHour;
    Tasks->setMorningAfternoon(morningAfternoonText(task.TaskHour, !twelveHour()));
    // In the digital-to-analog direction no morning/afternoon label is shown and no animation
    // runs: the hands are the pupil's answer. The fields show the task to be set.
    if (ExerciseMode == Direction::DigitalToAnalog) {
        Tasks->setMorningAfternoon(QString());
        Timer3->stop();
        Tasks->setEntryTexts({task.TaskHour, task.TaskMinute, task.TaskSecond});
        if (!SecondenAan->isChecked()) Tasks->setEntryText(2, QStringLiteral("0"));
    } else if (!LiveClock) {
        // While the live clock moves the hands, a run toward the task would fight it.
        Timer3->start();
    }
}

void TForm1::CheckAnswer() {
    // In the digital-to-analog direction the dial's hands are checked and each examined knob is
    // coloured. Otherwise the typed texts are checked, each field's text is replaced by the text
    // the check returns, and each examined field is coloured.
    AnswerCheck check;
    if (ExerciseMode == Direction::DigitalToAnalog) {
        check = checkHands(Dial->hand(Hand::Hour), Dial->hand(Hand::Minute),
                           Dial->hand(Hand::Second), task, !twelveHour(), SecondenAan->isChecked());
        const std::array<Hand, 3> hands{Hand::Hour, Hand::Minute, Hand::Second};
        for (int i = 0; i < 3; ++i)
            if (check.verdicts[i] != FieldVerdict::NotExamined)
                Dial->setKnobVerdict(hands[i], shownVerdict(check.verdicts[i]));
    } else {
        check = checkTypedAnswer(Tasks->entryTexts(), task, NotationStyle, twelveHour());
        for (int i = 0; i < 3; ++i) {
            Tasks->setEntryText(i, check.texts[i]);
            if (check.verdicts[i] != FieldVerdict::NotExamined)
                Tasks->setEntryVerdict(i, shownVerdict(check.verdicts[i]));
        }
    }
    LastAnswerCorrect = check.correct;
}

void TForm1::checkPressed() {
    if (Tasks->page() != TaskPanel::Page::Exercise) return;
    CheckAnswer();
    // The check result is recorded for the current task, which okPressed later reads through
    // counted.
    firstCheck.checked(LastAnswerCorrect);
}

void TForm1::checkReleased() {
    // The colours go back to the exercise look: blue fields with yellow text when the fields show
    // the task, white with black when they are typed into.
    if (ExerciseMode == Direction::DigitalToAnalog)
        Tasks->paintEntries(colour::blue, colour::yellow);
    else
        Tasks->paintEntries(colour::white, colour::black);
    resetKnobVerdicts();
}

void TForm1::okPressed() {
    // Nothing to score while the panel is hidden, nor under the result screen.
    if (Tasks->page() != TaskPanel::Page::Exercise || !timedRun->Panel3->isHidden()) return;
    CheckAnswer();
    // The score counts the answer as checked at OK. The reported score instead comes from
    // firstCheck, which also knows what earlier presses of the check button showed for this task.
    score.scored(LastAnswerCorrect);
    frame::reportScored(this, firstCheck.counted(LastAnswerCorrect), 1);
    ShowScore();
    Tasks->setEntryLook(ExerciseMode != Direction::DigitalToAnalog);
    if (ExerciseMode == Direction::AnalogToDigital) {
        // The typed answer is cleared and the keyboard returns to the first field. In the other
        // direction the knob colours are cleared and the task texts shown again.
        Tasks->clearEntries(true);
        Tasks->focusFirstEntry();
    } else {
        resetKnobVerdicts();
        Tasks->setEntryTexts({task.TaskHour, task.TaskMinute, task.TaskSecond});
    }
    NewTask();
}

void TForm1::otherSettings() {
    // Returns to the choice page but keeps the direction, so the choice page's OK starts the same
    // direction with new settings.
    if (Tasks->page() != TaskPanel::Page::Exercise) return;
    Instellingen->setEnabled(true);
    Tasks->setPage(TaskPanel::Page::Choice);
    showKnobs();
    // Any picked-up hand is dropped, and the countdown's start button is hidden while the settings
    // are open.
    pickUp(std::nullopt);
    timedRun->Startknop->hide();
    Timer3->stop();
    LiveClock = true;
    showLiveTime(true);
    Label4->show();
    TimerMinuten->show();
}

void TForm1::stopExercise() {
    // A picked-up hand stays picked up: the live clock draws it red.
    Instellingen->setEnabled(true);
    // With no direction chosen, showKnobs hides the knobs and the direction-dependent help keeps
    // the bar's text.
    ExerciseMode = Direction::None;
    showKnobs();
    timedRun->end(); // a running countdown ends with the exercise
    TimerMinuten->hide();
    Label4->hide();
    Tasks->setPage(TaskPanel::Page::None);
    Tasks->setRunButtonsShown(true);
    Timer3->stop();
    LiveClock = true;
    DigitaalAnaloog->show();
    AnaloogDigitaal->show();
    showLiveTime(true);
    Tasks->setEntriesTyped(true);
}

void TForm1::hourClockChosen() {
    // Switching between 12 and 24 hours clears the entries. During an exercise it also draws a
    // task fitting the new clock.
    Tasks->setEntryLook(ExerciseMode != Direction::DigitalToAnalog); // white on white would hide
    Tasks->clearEntries(true);
    showLiveTime(false); // the digital clock changes over at once
    if (Tasks->page() == TaskPanel::Page::Exercise) {
        NewTask();
        Tasks->focusFirstEntry();
    }
}

void TForm1::secondsHandSwitched() {
    const bool on = SecondenAan->isChecked();
    if (Tasks->page() == TaskPanel::Page::Exercise) {
        // With seconds off, the current task's second is zeroed so that checks do not ask for a
        // hidden hand.
        if (!on) task.TaskSecond = 0;
        Tasks->setSecondsEntry(on, ExerciseMode == Direction::AnalogToDigital);
    }
    Dial->setSecondsShown(on);
    // In the digital-to-analog direction the second hand is the pupil's answer: it stays where
    // the pupil put it instead of jumping to the task.
    if (ExerciseMode != Direction::DigitalToAnalog) Dial->setHand(Hand::Second, task.TaskSecond);
}

void TForm1::minutesEntered() {
    // On the choice page, Enter in the minutes field acts as the choice page's OK and starts the
    // exercise.
    if (Tasks->page() == TaskPanel::Page::Choice) {
        Tasks->pressChoiceOk();
        return;
    }
    TimerMinuten->trimOrRestore();
    if (Tasks->page() == TaskPanel::Page::Exercise && ExerciseMode == Direction::AnalogToDigital)
        Tasks->focusFirstEntry();
}

void TForm1::startTimedTask() {
    // The countdown starts with empty fields, a fresh task and a fresh series. The run buttons are
    // hidden until resetTimedTask shows them again.
    Tasks->clearEntries(false);
    if (!SecondenAan->isChecked()) Tasks->setEntryText(2, QStringLiteral("0"));
    NewTask();
    if (ExerciseMode == Direction::AnalogToDigital && Tasks->page() == TaskPanel::Page::Exercise)
        Tasks->focusFirstEntry();
    NewSeries();
    Tasks->setRunButtonsShown(false);
}

frame::ResultFigures TForm1::checkAtTimeUp() {
    // The task on screen is checked and coloured but counts nowhere.
    CheckAnswer();
    // Enter must not score tasks unseen under the result screen.
    if (Tasks->holdsFocus()) setFocus();
    // The figures come from the score as it stands; the check above does not change it.
    return resultFigures(score.PointsEarned, score.PointsMax);
}

void TForm1::resetTimedTask() {
    Tasks->setRunButtonsShown(true);
    // White in both directions: in the digital-to-analog one the next task stands in yellow on
    // white until the next OK paints the fields blue again.
    Tasks->paintEntries(colour::white, ExerciseMode == Direction::DigitalToAnalog ? colour::yellow
                                                                                  : colour::black);
    // After the result screen the entries are cleared, the knob colours reset, and a new task and
    // series begin.
    Tasks->clearEntries(true);
    resetKnobVerdicts();
    if (ExerciseMode == Direction::AnalogToDigital && Tasks->firstEntryUsable())
        Tasks->focusFirstEntry();
    NewTask();
    NewSeries();
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    // The choice panel's OK is the default button while the panel is shown.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        Tasks->page() == TaskPanel::Page::Choice && Info->isHidden()) {
        Tasks->pressChoiceOk();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kloklezen
