#include "window.h"

#include "checkboxes.h"
#include "look.h"
#include "numbers.h"
#include "pictures.h"
#include "texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kloklezen {

using namespace frame;

namespace {

const QColor kSkyBlue{166, 202, 240};
const QColor kPanelColour = colour::teal;
const QColor kEntryPanelColour = colour::navy;

// Where the entry fields and their labels stand in Panel5 for each notation style: x of the hour
// field, hour label, minute field, minute label, second field, second label (-1: hidden).
struct EntryLayout {
    std::array<int, 6> x;
    std::array<const char16_t*, 3> labels;
};
const std::array<EntryLayout, 5> kEntryLayouts = {{
    {{60, 92, -1, -1, -1, -1}, {u"uur", u"", u""}},
    {{34, 64, 91, 120, -1, -1}, {u"uur", u"min.", u""}},
    {{32, 64, 76, 108, 119, 145}, {u":", u":", u""}},
    {{4, 32, 58, 86, 117, 145}, {u"uur", u"min.", u"sec."}},
    {{34, 63, 70, 98, 105, 134}, {u".", u".", u"uur"}},
}};
constexpr int kFieldY = 22;
constexpr int kLabelY = 25;

} // namespace

// ---------------------------------------------------------------------------------------------
// The window

TForm1::TForm1(Services services, QWidget* parent)
    : QWidget(parent, kExerciseWindowFlags), services_(services) {
    setUpExerciseWindow(this, {kClientWidth, kClientHeight}, kCaption);
    setMouseTracking(true);

    buildSettings();
    Image4 = new ClickableImage(QStringLiteral("Image4"), stopPicture({57, 25}), {26, 104, 57, 25},
                                this);
    Image4->setAccessibleName(QStringLiteral("Stop"));
    timedRun = new TimedRun(
        this, services_.clock(), Instellingen, TimerMinuten,
        {{472, 105, 62, 25}, {473, 105, 62, 25}, {311, 103, 87, 26}, {24, 136, 761, 369}},
        {.start = [this] { startTimedTask(); },
         .timeUp = [this] { return checkAtTimeUp(); },
         .reset = [this] { resetTimedTask(); }});
    KlokVenster = timedRun->KlokVenster;
    KlokVenster->setAccessibleDescription(QStringLiteral("Aftelklok"));
    Startknop = timedRun->Startknop;
    Startknop->setFocusPolicy(Qt::NoFocus);
    OKKnop1 = timedRun->OKKnop1;
    OKKnop1->setFocusPolicy(Qt::NoFocus);
    Panel3 = timedRun->Panel3;
    countdown = timedRun->countdown;

    buildClock();
    buildChoicePanel();
    buildExercisePanel();
    Panel2 = new ScorePanel({608, 134, 177, 371}, this);
    Panel2->setAccessibleName(QStringLiteral("Score"));
    Help = new HelpBar({24, 525, 761, 84}, this);
    buildInfo();
    timedRun->setInfo(Info);
    applyTexts();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(15);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);

    connect(Image4, &ClickableImage::clicked, this, &QWidget::close);

    // FormCreate
    NewSeries();
    services_.random().Reseed();
    geometry = nominalGeometry();
    LiveClock = true;
    PreviousTaskHour = 0;
    DigitaalAnaloog->show();
    AnaloogDigitaal->show();
    // The time of day at once, then just after every whole second.
    ShowLiveTime(true);
    armLiveClock();
}

TForm1::~TForm1() {
    disconnectControls(this); // no task while the settings field is deleted
}

void TForm1::buildSettings() {
    Instellingen = addSettingsGroup(this, {24, 9, 761, 89}, kGroupCaption);

    TimerMinuten = new SettingsField(QStringLiteral("TimerMinuten"), QStringLiteral("0"), 3,
                                     {150, 38, 34, 21}, Instellingen);
    TimerMinuten->RememberedText = TimerMinuten->text();
    TimerMinuten->setAccessibleName(kTimerCaption);
    TimerMinuten->hide();
    Label4 = addLabel(Instellingen, QStringLiteral("Label4"), kTimerCaption, 14, 40, sansFont(13),
                      colour::white, 132, 17);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setBuddy(TimerMinuten);
    Label4->hide();

    GroupBox2 = new QGroupBox(Instellingen);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(200, 12, 170, 70);
    SecondenAan =
        makeCheckBox(GroupBox2, QStringLiteral("SecondenAan"), kSecondsCaption, {8, 4, 155, 20});
    WijzerCorrectie = makeCheckBox(GroupBox2, QStringLiteral("WijzerCorrectie"), kCorrectionCaption,
                                   {8, 25, 155, 20});
    VraagtekenAan = makeCheckBox(GroupBox2, QStringLiteral("VraagtekenAan"), kQuestionMarkCaption,
                                 {8, 46, 155, 20});
    SecondenAan->setChecked(true);
    WijzerCorrectie->setChecked(true);

    TwaalfUren = addRadioButton(Instellingen, QStringLiteral("TwaalfUren"), kTwelveCaption,
                                {388, 26, 130, 20}, colour::white);
    VierentwintigUren = addRadioButton(Instellingen, QStringLiteral("VierentwintigUren"),
                                       kTwentyFourCaption, {388, 52, 130, 20}, colour::white);
    for (QRadioButton* r : {TwaalfUren, VierentwintigUren}) r->setFocusPolicy(Qt::NoFocus);
    TwaalfUren->setChecked(true);
    // One of each set stays chosen (a click on the chosen one does not take it away).
    auto* hours = new QButtonGroup(Instellingen);
    hours->addButton(TwaalfUren);
    hours->addButton(VierentwintigUren);

    Panel7 = addPanel(Instellingen, QStringLiteral("Panel7"), {535, 12, 150, 70}, colour::teal,
                      QFrame::Sunken);
    Panel7->setAccessibleName(QStringLiteral("Cijfers"));
    Cijfers = addRadioButton(Panel7, QStringLiteral("Cijfers"), kDigitsCaption, {10, 3, 130, 20},
                             colour::white);
    Punten = addRadioButton(Panel7, QStringLiteral("Punten"), kNoDigitsCaption, {10, 24, 130, 20},
                            colour::white);
    Romeins = addRadioButton(Panel7, QStringLiteral("Romeins"), kRomanCaption, {10, 45, 130, 20},
                             colour::white);
    for (QRadioButton* r : {Cijfers, Punten, Romeins}) r->setFocusPolicy(Qt::NoFocus);
    Cijfers->setChecked(true);
    auto* numerals = new QButtonGroup(Panel7);
    for (QRadioButton* r : {Cijfers, Punten, Romeins}) numerals->addButton(r);

    Image1 = new ClickableImage(QStringLiteral("Image1"), infoPicture({35, 33}), {708, 26, 35, 33},
                                Instellingen);
    Image1->setAccessibleName(QStringLiteral("Info"));

    connect(TimerMinuten, &SettingsField::clicked, this, &TForm1::TimerMinutenClick);
    connect(TimerMinuten, &SettingsField::exited, this, &TForm1::TimerMinutenExit);
    connect(TimerMinuten, &SettingsField::enterPressed, this, &TForm1::TimerMinutenKeyPress);
    // Ticked or unticked, by the pupil or in code: the same rule. Radio buttons act once, on
    // becoming chosen.
    connect(SecondenAan, &QCheckBox::toggled, this, &TForm1::SecondenAanClick);
    connect(WijzerCorrectie, &QCheckBox::toggled, this, &TForm1::WijzerCorrectieClick);
    connect(VraagtekenAan, &QCheckBox::toggled, this, &TForm1::VraagtekenAanClick);
    for (QRadioButton* r : {TwaalfUren, VierentwintigUren})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) TwaalfUrenClick();
        });
    for (QRadioButton* r : {Cijfers, Punten, Romeins})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) CijfersClick();
        });
}

void TForm1::buildClock() {
    Dial = new ClockDial(nominalGeometry(), this);
    Dial->lower(); // the hands lie under every other control, as drawn on the window itself
    MarkControls = Dial->marks();
    UurWijzerKnop = Dial->knob(Hand::Hour);
    MinutenWijzerKnop = Dial->knob(Hand::Minute);
    SecondenWijzerKnop = Dial->knob(Hand::Second);
    connect(Dial, &ClockDial::knobPressed, this, &TForm1::KnobMouseDown);
    connect(Dial, &ClockDial::pointedAt, this, &TForm1::MarkMouseMove);
    connect(Dial, &ClockDial::markClicked, this, &TForm1::M0Click);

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
        b->setCursor(Qt::ArrowCursor);
        return b;
    };
    DigitaalAnaloog = startButton(QStringLiteral("DigitaalAnaloog"), kDigitalToAnalogCaption, 24);
    AnaloogDigitaal = startButton(QStringLiteral("AnaloogDigitaal"), kAnalogToDigitalCaption, 245);
    connect(DigitaalAnaloog, &ClickableLabel::clicked, this, &TForm1::DigitaalAnaloogClick);
    connect(AnaloogDigitaal, &ClickableLabel::clicked, this, &TForm1::AnaloogDigitaalClick);

    DigiKlok = addLabel(this, QStringLiteral("DigiKlok"), kDigiKlokStart, 166, 481,
                        arialFont(16, Plain), colour::black, 72, 23);
    DigiKlok->setAlignment(Qt::AlignCenter);
    DigiKlok->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DigiKlok->setLineWidth(1);
    setBackground(DigiKlok, colour::white);
    DigiKlok->setAccessibleName(QStringLiteral("Digitale klok"));
}

void TForm1::buildChoicePanel() {
    KeuzePaneel = addPanel(this, QStringLiteral("KeuzePaneel"), {409, 135, 185, 370}, kPanelColour);
    KeuzePaneel->setAccessibleName(kChoiceTitle);
    Panel6 = addLabel(KeuzePaneel, QStringLiteral("Panel6"), kChoiceTitle, 4, 4, sansFont(15),
                      colour::yellow, 177, 26);
    Panel6->setAlignment(Qt::AlignCenter);
    Panel6->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(Panel6, colour::navy);

    const auto timeSet = [this](const QString& name, const QString& caption, int y) {
        QRadioButton* r =
            addRadioButton(KeuzePaneel, name, caption, {4, y, 175, 20}, colour::white, true);
        r->setFont(sansFont(12));
        r->setGeometry(179 - r->sizeHint().width(), y, r->sizeHint().width(), 20);
        return r;
    };
    UrenAan = timeSet(QStringLiteral("UrenAan"), kHoursCaption, 40);
    HalveUrenAan = timeSet(QStringLiteral("HalveUrenAan"), kHalfHoursCaption, 64);
    KwartierenAan = timeSet(QStringLiteral("KwartierenAan"), kQuartersCaption, 88);
    MinutenAan = timeSet(QStringLiteral("MinutenAan"), kAllTimesCaption, 112);
    UrenAan->setChecked(true);
    auto* sets = new QButtonGroup(KeuzePaneel); // the two sets of choices share the panel
    for (QRadioButton* r : {UrenAan, HalveUrenAan, KwartierenAan, MinutenAan}) sets->addButton(r);

    const QFont letters = arialFont(13, Bold | Italic);
    for (int s = 0; s < 5; ++s) {
        const int y = 150 + 32 * s;
        auto* r = addRadioButton(KeuzePaneel, QStringLiteral("Notitie%1").arg(s + 1),
                                 QStringLiteral("UU"), {6, y, 44, 20}, colour::yellow);
        r->setFont(letters);
        r->resize(r->sizeHint().width(), 20);
        r->setAccessibleName(QStringLiteral("Notitiestijl %1").arg(s + 1));
        Notitie[s] = r;
        int x = r->x() + r->width() + 2;
        int piece = 0;
        for (const char16_t* text : kNotationRows[s]) {
            const QString t = QString::fromUtf16(text);
            const bool isLetters = t == u"MM" || t == u"SS";
            QLabel* l = addLabel(
                KeuzePaneel, QStringLiteral("Notitie%1Stuk%2").arg(s + 1).arg(++piece), t, x, y + 2,
                isLetters ? letters : sansFont(12), isLetters ? colour::yellow : colour::black);
            x += l->width() + 3;
        }
    }
    Notitie[0]->setChecked(true);
    auto* styles = new QButtonGroup(KeuzePaneel);
    for (QRadioButton* r : Notitie) styles->addButton(r);

    KeuzePaneelTerugKnop = addButton(KeuzePaneel, QStringLiteral("KeuzePaneelTerugKnop"),
                                     kBackCaption, {10, 328, 75, 30}, sansFont(13));
    KeuzePaneelOkKnop = addButton(KeuzePaneel, QStringLiteral("KeuzePaneelOkKnop"), kOkCaption,
                                  {100, 328, 75, 30}, sansFont(13));
    KeuzePaneelOkKnop->setIcon(okGlyph(18));
    KeuzePaneelOkKnop->setIconSize({18, 18});
    connect(KeuzePaneelTerugKnop, &QPushButton::clicked, this, &TForm1::ADStopKnopClick);
    connect(KeuzePaneelOkKnop, &QPushButton::clicked, this, &TForm1::Notitie1Click);
    KeuzePaneel->hide();
}

void TForm1::buildExercisePanel() {
    ADOefening = addPanel(this, QStringLiteral("ADOefening"), {409, 135, 185, 370}, kPanelColour);
    ADOefening->setAccessibleName(QStringLiteral("Oefening"));

    Memo1 = new QPlainTextEdit(ADOefening);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Oefening"));
    Memo1->setGeometry(6, 6, 173, 46);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFont(sansFont(12));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setCursor(Qt::ArrowCursor);

    ADKnop1 = addButton(ADOefening, QStringLiteral("ADKnop1"), kOtherSettingsCaption,
                        {6, 58, 173, 28}, sansFont(13));
    ADKnop1->setFocusPolicy(Qt::NoFocus);
    ADControleKnop = addButton(ADOefening, QStringLiteral("ADControleKnop"), kQuestionCaption,
                               {76, 94, 33, 30}, arialFont(19, Bold), colour::green);
    ADControleKnop->setFocusPolicy(Qt::NoFocus);
    ADControleKnop->setAccessibleName(QStringLiteral("Controleren"));
    ADControleKnop->hide();

    Panel5 = addPanel(ADOefening, QStringLiteral("Panel5"), {4, 132, 177, 54}, kEntryPanelColour,
                      QFrame::Sunken);
    VoorMiddagNaMiddag = addLabel(Panel5, QStringLiteral("VoorMiddagNaMiddag"), QString(), 2, 2,
                                  arialFont(13, Bold), colour::yellow, 173, 18);
    VoorMiddagNaMiddag->setAlignment(Qt::AlignCenter);
    VoorMiddagNaMiddag->setAccessibleName(QStringLiteral("Voormiddag of namiddag"));
    const auto field = [this](const QString& name) {
        auto* f = new EventEdit(Panel5);
        f->setObjectName(name);
        f->resize(25, 21);
        f->setMaxLength(2);
        f->setFont(arialFont(13, Bold));
        f->setAlignment(Qt::AlignCenter);
        f->setTextMargins(0, 0, 0, 0);
        return f;
    };
    UurInvoerVeld = field(QStringLiteral("UurInvoerVeld"));
    MinInvoerVeld = field(QStringLiteral("MinInvoerVeld"));
    SecInvoerVeld = field(QStringLiteral("SecInvoerVeld"));
    UurInvoerVeld->setAccessibleName(QStringLiteral("Uur"));
    MinInvoerVeld->setAccessibleName(QStringLiteral("Minuten"));
    SecInvoerVeld->setAccessibleName(QStringLiteral("Seconden"));
    const auto label = [this](const QString& name) {
        return addLabel(Panel5, name, QString(), 0, kLabelY, sansFont(13), colour::white, 30, 17);
    };
    UurLabel = label(QStringLiteral("UurLabel"));
    MinLabel = label(QStringLiteral("MinLabel"));
    SecLabel = label(QStringLiteral("SecLabel"));

    ADOkKnop = addButton(ADOefening, QStringLiteral("ADOkKnop"), kOkCaption, {50, 200, 85, 32},
                         sansFont(13));
    ADOkKnop->setIcon(okGlyph(18));
    ADOkKnop->setIconSize({18, 18});
    ADOkKnop->setAutoDefault(true); // Enter on the focused button presses it
    ADStopKnop = addButton(ADOefening, QStringLiteral("ADStopKnop"), kStopCaption,
                           {20, 328, 145, 30}, sansFont(13));
    ADStopKnop->setFocusPolicy(Qt::NoFocus);

    connect(ADKnop1, &QPushButton::clicked, this, &TForm1::ADKnop1Click);
    connect(ADControleKnop, &QPushButton::pressed, this, &TForm1::ADControleKnopMouseDown);
    connect(ADControleKnop, &QPushButton::released, this, &TForm1::ADControleKnopMouseUp);
    connect(ADOkKnop, &QPushButton::clicked, this, &TForm1::ADOkKnopClick);
    connect(ADStopKnop, &QPushButton::clicked, this, &TForm1::ADStopKnopClick);
    for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld})
        connect(f, &EventEdit::enterPressed, this, [this, f] { enterInField(f); });
    ADOefening->hide();
}

void TForm1::buildInfo() {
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
    Info->openWith(Image1);
}

void TForm1::applyTexts() {
    applyControlTexts(this, Help, kControlTexts, 5);
    // The memo's text area takes the mouse moves over it, not the memo itself.
    Help->setHelp(Memo1->viewport(), QString::fromUtf16(kMemoHelp));
    Help->setClears(this);
    for (const char16_t* name : kClearingAreas)
        if (auto* w = findChild<QWidget*>(QString::fromUtf16(name))) Help->setClears(w);
    for (Mark* m : MarkControls) setHint(m, kMarkHint);

    // Texts that change with the direction; with no direction chosen the bar keeps its text.
    const auto byDirection = [this](const DirectionHelp& texts) {
        return [this, texts]() -> QString {
            if (ExerciseMode == Direction::AnalogToDigital) return texts.analogToDigital;
            if (ExerciseMode == Direction::DigitalToAnalog) return texts.digitalToAnalog;
            return Help->shownText();
        };
    };
    Help->setHelp(UurInvoerVeld, byDirection(kHourFieldHelp));
    Help->setHelp(MinInvoerVeld, byDirection(kMinuteFieldHelp));
    Help->setHelp(SecInvoerVeld, byDirection(kSecondFieldHelp));
    for (Knob* k : {UurWijzerKnop, MinutenWijzerKnop, SecondenWijzerKnop})
        Help->setHelp(k, byDirection(kKnobHelp));
    Help->setHelp(VoorMiddagNaMiddag, std::function<QString()>([this] {
                      return ExerciseMode == Direction::AnalogToDigital && !twelveHour()
                                 ? kMorningAfternoonHelp
                                 : kBlankHelp;
                  }));
}

// ---------------------------------------------------------------------------------------------
// Hands

void TForm1::drawHand(Hand hand, int value) {
    // The dial is given what it draws from as it stands at each draw: the second hand shows while
    // ticked, the hour hand is corrected while ticked, a picked-up hand is red, and the knobs show
    // while the pupil sets the clock (digital to analog, the choice panel closed).
    Dial->setSecondsShown(SecondenAan->isChecked());
    Dial->setHourCorrection(WijzerCorrectie->isChecked());
    Dial->setPickedUp(HandSelected ? std::optional(SelectedHand) : std::nullopt);
    Dial->setKnobsShown(ExerciseMode == Direction::DigitalToAnalog && KeuzePaneel->isHidden());
    Dial->setHand(hand, value);
    const int held = Dial->hand(hand);
    switch (hand) {
    case Hand::Hour:
        HandHour = held;
        break;
    case Hand::Minute:
        HandMinute = held;
        break;
    case Hand::Second:
        HandSecond = held;
        break;
    }
}

void TForm1::DrawSecondHand(int second) {
    drawHand(Hand::Second, second);
}
void TForm1::DrawMinuteHand(int minute) {
    drawHand(Hand::Minute, minute);
}
void TForm1::DrawHourHand(int hour) {
    drawHand(Hand::Hour, hour);
}

void TForm1::redrawStored(bool hourFirst) {
    if (hourFirst) {
        DrawHourHand(HandHour);
        DrawMinuteHand(HandMinute);
        DrawSecondHand(HandSecond);
    } else {
        DrawSecondHand(HandSecond);
        DrawMinuteHand(HandMinute);
        DrawHourHand(HandHour);
    }
}

void TForm1::armLiveClock() {
    // Just after the next whole second, so that no second is skipped or shown twice.
    const int ms = services_.clock().now().time().msec();
    Timer2->start(1000 - ms + 5);
}

void TForm1::Timer2Timer() {
    ShowLiveTime(LiveClock);
    armLiveClock();
}

void TForm1::ShowLiveTime(bool moveHands) {
    const QTime now = services_.clock().now().time();
    DigiKlok->setText(digitalClockText(now, twelveHour()));
    if (!moveHands) return;
    DrawSecondHand(now.second());
    DrawMinuteHand(now.minute());
    DrawHourHand(now.hour());
}

void TForm1::Timer3Timer() {
    const bool done = animationStep(anim, task);
    DrawSecondHand(anim.AnimSecond);
    DrawMinuteHand(anim.AnimMinute);
    DrawHourHand(anim.AnimHour);
    if (done) {
        Timer3->stop();
        DrawSecondHand(task.TaskSecond);
        DrawMinuteHand(task.TaskMinute);
        DrawHourHand(task.TaskHour);
    }
}

void TForm1::CijfersClick() {
    const NumeralStyle style = Romeins->isChecked()  ? NumeralStyle::Romeins
                               : Punten->isChecked() ? NumeralStyle::Punten
                                                     : NumeralStyle::Cijfers;
    Dial->setNumeralStyle(style);
}

void TForm1::WijzerCorrectieClick() {
    redrawStored(false);
}

void TForm1::KnobMouseDown(Hand hand) {
    HandSelected = true;
    SelectedHand = hand;
    lastAimedMark_ = -1;
    redrawStored(true);
}

void TForm1::AimSelectedHand(int mark) {
    switch (SelectedHand) {
    case Hand::Second:
        DrawSecondHand(mark);
        DrawMinuteHand(HandMinute);
        DrawHourHand(HandHour);
        break;
    case Hand::Minute:
        DrawSecondHand(HandSecond);
        DrawMinuteHand(mark);
        DrawHourHand(HandHour);
        break;
    case Hand::Hour:
        if (!isHourMark(mark)) return; // the hour hand only jumps to the numerals
        DrawSecondHand(HandSecond);
        DrawMinuteHand(HandMinute);
        DrawHourHand(mark / 5);
        break;
    }
}

void TForm1::MarkMouseMove(int mark) {
    if (!HandSelected || mark == lastAimedMark_) return;
    lastAimedMark_ = mark;
    AimSelectedHand(mark);
}

void TForm1::M0Click() {
    HandSelected = false;
    lastAimedMark_ = -1;
    redrawStored(false);
}

// ---------------------------------------------------------------------------------------------
// Exercises

bool TForm1::twelveHour() const {
    return !VierentwintigUren->isChecked();
}

TimeSet TForm1::chosenTimeSet() const {
    if (HalveUrenAan->isChecked()) return TimeSet::HalveUren;
    if (KwartierenAan->isChecked()) return TimeSet::Kwartieren;
    if (MinutenAan->isChecked()) return TimeSet::Minuten;
    return TimeSet::Uren;
}

void TForm1::NewSeries() {
    score.NewSeries();
    ShowScore();
}

void TForm1::ShowScore() {
    Panel2->ShowScore(score.PointsEarned, score.PointsMax);
}

void TForm1::chooseDirection(Direction direction) {
    ExerciseMode = direction;
    DigitaalAnaloog->hide();
    AnaloogDigitaal->hide();
    Label4->show();
    TimerMinuten->show();
    KeuzePaneel->show();
    if (direction == Direction::AnalogToDigital) ADOefening->hide();
    Timer3->stop();
    LiveClock = true;
    ShowLiveTime(true);
    TwaalfUren->show();
    VierentwintigUren->show();
    SecondenAan->show();
    setFieldsTyped(direction == Direction::AnalogToDigital);
}

void TForm1::setFieldsTyped(bool typed) {
    for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld}) {
        // Read-only first: switching it sets the line edit's own cursor.
        f->setReadOnly(!typed);
        f->setCursor(typed ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    }
    setHint(UurInvoerVeld, typed ? kHourFieldHint : QString());
    setHint(MinInvoerVeld, typed ? kMinuteFieldHint : QString());
    setHint(SecInvoerVeld, typed ? kSecondFieldHint : QString());
}

void TForm1::AnaloogDigitaalClick() {
    chooseDirection(Direction::AnalogToDigital);
}

void TForm1::DigitaalAnaloogClick() {
    chooseDirection(Direction::DigitalToAnalog);
}

void TForm1::layoutEntries() {
    const EntryLayout& l = kEntryLayouts[NotationStyle - 1];
    const std::array<QWidget*, 6> controls{UurInvoerVeld, UurLabel,      MinInvoerVeld,
                                           MinLabel,      SecInvoerVeld, SecLabel};
    const std::array<QLabel*, 3> labels{UurLabel, MinLabel, SecLabel};
    for (int i = 0; i < 6; ++i) {
        QWidget* w = controls[i];
        if (l.x[i] < 0) {
            w->hide();
            continue;
        }
        w->move(l.x[i], i % 2 == 0 ? kFieldY : kLabelY);
        w->show();
    }
    for (int i = 0; i < 3; ++i) labels[i]->setText(QString::fromUtf16(l.labels[i]));
    for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld})
        if (!f->isHidden()) f->clear();
}

void TForm1::paintFields(const QColor& base, const QColor& text) {
    for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld}) {
        QPalette p = f->palette();
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Disabled, QPalette::Base, base);
        f->setPalette(p);
        f->setAccessibleDescription(QString()); // a verdict goes with its colour
    }
}

void TForm1::directionFieldLook() {
    const bool typed = ExerciseMode != Direction::DigitalToAnalog;
    if (typed)
        paintFields(colour::white, colour::black);
    else
        paintFields(colour::blue, colour::yellow);
    for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld}) {
        const QCursor cursor = f->cursor(); // chosen with the direction; setReadOnly resets it
        f->setReadOnly(!typed);
        f->setCursor(cursor);
        f->setFocusPolicy(typed ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TForm1::writeTaskIntoFields() {
    UurInvoerVeld->setText(QString::number(task.TaskHour));
    MinInvoerVeld->setText(QString::number(task.TaskMinute));
    SecInvoerVeld->setText(QString::number(task.TaskSecond));
}

void TForm1::resetKnobBrushes() {
    for (Hand h : {Hand::Hour, Hand::Minute, Hand::Second}) Dial->setKnobBrush(h, colour::white);
}

void TForm1::Notitie1Click() {
    // A button of a hidden panel can keep the keyboard focus: it does nothing then.
    if (KeuzePaneel->isHidden() || ExerciseMode == Direction::None) return;
    Instellingen->setEnabled(false);
    timedRun->showStartIfMinutes();
    KeuzePaneel->hide();
    ADOefening->show();
    if (Notitie[0]->isChecked() && (HalveUrenAan->isChecked() || KwartierenAan->isChecked()))
        Notitie[1]->setChecked(true);
    for (int s = 0; s < 5; ++s)
        if (Notitie[s]->isChecked()) NotationStyle = s + 1;
    const std::array<QRadioButton*, 4> sets{UrenAan, HalveUrenAan, KwartierenAan, MinutenAan};
    for (QRadioButton* r : sets)
        if (r->isChecked()) ChoiceText = r->text();
    Memo1->setPlainText(
        (ExerciseMode == Direction::AnalogToDigital ? kMemoAnalogToDigital : kMemoDigitalToAnalog) +
        u'\n' + ChoiceText);
    layoutEntries();
    if (SecondenAan->isChecked()) {
        SecInvoerVeld->clear();
        SecInvoerVeld->setEnabled(true);
    } else {
        SecInvoerVeld->setText(QStringLiteral("0"));
        SecInvoerVeld->setEnabled(false);
    }
    directionFieldLook();
    if (ExerciseMode == Direction::AnalogToDigital) {
        for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld}) f->clear();
        if (!SecondenAan->isChecked()) SecInvoerVeld->setText(QStringLiteral("0"));
        UurInvoerVeld->setFocus(Qt::OtherFocusReason);
    } else {
        writeTaskIntoFields();
        redrawStored(true); // knobs on the hands where the live clock left them
    }
    LiveClock = false;
    ADControleKnop->setVisible(VraagtekenAan->isChecked());
    NewSeries();
    NewTask();
}

void TForm1::NewTask() {
    const TaskSettings settings{chosenTimeSet(), NotationStyle, SecondenAan->isChecked(),
                                !twelveHour()};
    task = drawTask(settings, PreviousTaskHour, services_.random());
    anim = {HandHour, HandMinute, HandSecond, task.TaskHour};
    PreviousTaskHour = task.TaskHour;
    VoorMiddagNaMiddag->setText(morningAfternoonText(task.TaskHour, !twelveHour()));
    if (ExerciseMode == Direction::DigitalToAnalog) {
        VoorMiddagNaMiddag->clear();
        Timer3->stop();
        writeTaskIntoFields();
        if (!SecondenAan->isChecked()) SecInvoerVeld->setText(QStringLiteral("0"));
    } else if (!LiveClock) {
        // While the live clock moves the hands, a run toward the task would fight it.
        Timer3->start();
    }
}

void TForm1::CheckAnswer() {
    AnswerCheck check;
    const std::array<EventEdit*, 3> fields{UurInvoerVeld, MinInvoerVeld, SecInvoerVeld};
    if (ExerciseMode == Direction::DigitalToAnalog) {
        check = checkHands(HandHour, HandMinute, HandSecond, task, !twelveHour(),
                           SecondenAan->isChecked());
        const std::array<Hand, 3> hands{Hand::Hour, Hand::Minute, Hand::Second};
        for (int i = 0; i < 3; ++i)
            if (check.verdicts[i] != FieldVerdict::NotExamined)
                Dial->setKnobBrush(hands[i], check.verdicts[i] == FieldVerdict::Right
                                                 ? colour::lime
                                                 : colour::red);
    } else {
        check = checkTypedAnswer({fields[0]->text(), fields[1]->text(), fields[2]->text()}, task,
                                 NotationStyle, twelveHour());
        for (int i = 0; i < 3; ++i) {
            if (fields[i]->text() != check.texts[i]) fields[i]->setText(check.texts[i]);
            if (check.verdicts[i] == FieldVerdict::NotExamined) continue;
            QPalette p = fields[i]->palette();
            p.setColor(QPalette::Base,
                       check.verdicts[i] == FieldVerdict::Right ? colour::lime : colour::red);
            p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Base));
            fields[i]->setPalette(p);
            fields[i]->setAccessibleDescription(check.verdicts[i] == FieldVerdict::Right
                                                    ? QStringLiteral("goed")
                                                    : QStringLiteral("fout"));
        }
    }
    LastAnswerCorrect = check.correct;
}

void TForm1::ADControleKnopMouseDown() {
    if (ADOefening->isHidden()) return;
    CheckAnswer();
}

void TForm1::ADControleKnopMouseUp() {
    if (ExerciseMode == Direction::DigitalToAnalog)
        paintFields(colour::blue, colour::yellow);
    else
        paintFields(colour::white, colour::black);
    resetKnobBrushes();
}

void TForm1::ADOkKnopClick() {
    // Nothing to score while the panel is hidden, nor under the result screen.
    if (ADOefening->isHidden() || !Panel3->isHidden()) return;
    CheckAnswer();
    score.scored(LastAnswerCorrect);
    ShowScore();
    directionFieldLook();
    if (ExerciseMode == Direction::AnalogToDigital) {
        for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld})
            if (f->isEnabled()) f->clear();
        UurInvoerVeld->setFocus(Qt::OtherFocusReason);
    } else {
        resetKnobBrushes();
        writeTaskIntoFields();
    }
    NewTask();
}

void TForm1::enterInField(QLineEdit* field) {
    QWidget* next = ADOkKnop;
    if (field == UurInvoerVeld && !MinInvoerVeld->isHidden())
        next = MinInvoerVeld;
    else if (field == MinInvoerVeld && !SecInvoerVeld->isHidden() && SecInvoerVeld->isEnabled())
        next = SecInvoerVeld;
    next->setFocus(Qt::TabFocusReason);
}

void TForm1::ADKnop1Click() {
    if (ADOefening->isHidden() || ADKnop1->isHidden()) return;
    Instellingen->setEnabled(true);
    KeuzePaneel->show();
    ADOefening->hide();
    Dial->setKnobsShown(false);
    HandSelected = false;
    Startknop->hide();
    Timer3->stop();
    LiveClock = true;
    ShowLiveTime(true);
    for (QWidget* w : std::initializer_list<QWidget*>{TwaalfUren, VierentwintigUren, SecondenAan,
                                                      Label4, TimerMinuten})
        w->show();
}

void TForm1::ADStopKnopClick() {
    Instellingen->setEnabled(true);
    ExerciseMode = Direction::None;
    Dial->setKnobsShown(false);
    timedRun->end(); // a running countdown ends with the exercise
    TimerMinuten->hide();
    Label4->hide();
    ADOefening->hide();
    KeuzePaneel->hide();
    ADKnop1->show();
    ADStopKnop->show();
    TwaalfUren->show();
    VierentwintigUren->show();
    SecondenAan->show();
    Timer3->stop();
    LiveClock = true;
    DigitaalAnaloog->show();
    AnaloogDigitaal->show();
    ShowLiveTime(true);
    setFieldsTyped(true);
}

void TForm1::TwaalfUrenClick() {
    directionFieldLook(); // the colours of the current direction (white on white would hide)
    for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld})
        if (f->isEnabled()) f->clear();
    ShowLiveTime(false); // the digital clock changes over at once
    if (!ADOefening->isHidden()) {
        NewTask();
        UurInvoerVeld->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::SecondenAanClick() {
    const bool on = SecondenAan->isChecked();
    if (!ADOefening->isHidden()) {
        if (on) {
            SecInvoerVeld->setEnabled(true);
            if (ExerciseMode == Direction::AnalogToDigital) SecInvoerVeld->clear();
        } else {
            task.TaskSecond = 0;
            SecInvoerVeld->setText(QStringLiteral("0"));
            SecInvoerVeld->setEnabled(false);
        }
    }
    // In the digital-to-analog direction the second hand is the pupil's answer: it stays where
    // the pupil put it instead of jumping to the task.
    DrawSecondHand(ExerciseMode == Direction::DigitalToAnalog ? HandSecond : task.TaskSecond);
    DrawMinuteHand(HandMinute);
    DrawHourHand(HandHour);
}

void TForm1::VraagtekenAanClick() {
    ADControleKnop->setVisible(VraagtekenAan->isChecked());
}

void TForm1::TimerMinutenClick() {
    TimerMinuten->rememberAndEmpty();
}

void TForm1::TimerMinutenKeyPress() {
    if (!KeuzePaneel->isHidden()) {
        KeuzePaneelOkKnop->click();
        return;
    }
    TimerMinuten->trimOrRestore();
    if (!ADOefening->isHidden() && ExerciseMode == Direction::AnalogToDigital)
        UurInvoerVeld->setFocus(Qt::OtherFocusReason);
}

void TForm1::TimerMinutenExit() {
    timedRun->minutesLeft([this] {
        NewTask();
        NewSeries();
    });
}

void TForm1::startTimedTask() {
    for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld}) f->clear();
    if (!SecondenAan->isChecked()) SecInvoerVeld->setText(QStringLiteral("0"));
    NewTask();
    if (ExerciseMode == Direction::AnalogToDigital && !ADOefening->isHidden())
        UurInvoerVeld->setFocus(Qt::OtherFocusReason);
    NewSeries();
    ADKnop1->hide();
    ADStopKnop->hide();
}

frame::ResultFigures TForm1::checkAtTimeUp() {
    // The task on screen is checked and coloured but counts nowhere.
    CheckAnswer();
    // Enter must not score tasks unseen under the result screen.
    if (QWidget* f = focusWidget(); f && ADOefening->isAncestorOf(f)) setFocus();
    return resultFigures(score.PointsEarned, score.PointsMax);
}

void TForm1::resetTimedTask() {
    ADKnop1->show();
    ADStopKnop->show();
    // White in both directions: in the digital-to-analog one the next task stands in yellow on
    // white until the next OK paints the fields blue again.
    paintFields(colour::white,
                ExerciseMode == Direction::DigitalToAnalog ? colour::yellow : colour::black);
    for (EventEdit* f : {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld})
        if (f->isEnabled()) f->clear();
    resetKnobBrushes();
    if (ExerciseMode == Direction::AnalogToDigital && UurInvoerVeld->isVisible() &&
        UurInvoerVeld->isEnabled())
        UurInvoerVeld->setFocus(Qt::OtherFocusReason);
    NewTask();
    NewSeries();
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    // The choice panel's OK is the default button while the panel is shown.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !KeuzePaneel->isHidden() &&
        Info->isHidden()) {
        KeuzePaneelOkKnop->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kloklezen
