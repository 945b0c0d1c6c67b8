#pragma once
// Kloklezen's main window: the analog clock (the dial, which draws what the window gives it) used
// as a live clock, as the task of the analog-to-digital exercise and as the work clock of the
// digital-to-analog exercise; the older frame without series counter and printing (settings
// group, countdown, score panel, result screen, help bar and info panel).

#include "clockdial.h"
#include "clockface.h"
#include "controls.h"
#include "countdown.h"
#include "helpbar.h"
#include "panels.h"
#include "score.h"
#include "services.h"
#include "tasks.h"
#include "timedrun.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kloklezen {

// The direction of the exercise under way, numbered as the system numbers it.
enum class Direction { None = 0, DigitalToAnalog = 1, AnalogToDigital = 2 };

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Tests pass a manual clock and a fixed random source; the program uses the real ones.
    explicit TForm1(frame::Services services = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, named as in the window layout.
    QGroupBox* Instellingen = nullptr;
    frame::ClickableImage* Image1 = nullptr;
    QLabel* Label4 = nullptr;
    frame::SettingsField* TimerMinuten = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* SecondenAan = nullptr;
    QCheckBox* WijzerCorrectie = nullptr;
    QCheckBox* VraagtekenAan = nullptr;
    QRadioButton* TwaalfUren = nullptr;
    QRadioButton* VierentwintigUren = nullptr;
    QFrame* Panel7 = nullptr;
    QRadioButton* Cijfers = nullptr;
    QRadioButton* Punten = nullptr;
    QRadioButton* Romeins = nullptr;
    frame::ClickableImage* Image4 = nullptr;
    QLabel* KlokVenster = nullptr;
    QPushButton* Startknop = nullptr;
    QPushButton* OKKnop1 = nullptr;
    ClockDial* Dial = nullptr; // the analog clock: marks, hands and knobs
    std::array<Mark*, kMarkCount> MarkControls{};
    Knob* UurWijzerKnop = nullptr;
    Knob* MinutenWijzerKnop = nullptr;
    Knob* SecondenWijzerKnop = nullptr;
    frame::ClickableLabel* DigitaalAnaloog = nullptr;
    QLabel* DigiKlok = nullptr;
    frame::ClickableLabel* AnaloogDigitaal = nullptr;
    QFrame* KeuzePaneel = nullptr;
    QLabel* Panel6 = nullptr;
    QRadioButton* UrenAan = nullptr;
    QRadioButton* HalveUrenAan = nullptr;
    QRadioButton* KwartierenAan = nullptr;
    QRadioButton* MinutenAan = nullptr;
    std::array<QRadioButton*, 5> Notitie{};
    QPushButton* KeuzePaneelTerugKnop = nullptr;
    QPushButton* KeuzePaneelOkKnop = nullptr;
    QFrame* ADOefening = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* ADKnop1 = nullptr;
    QPushButton* ADControleKnop = nullptr;
    QFrame* Panel5 = nullptr;
    QLabel* VoorMiddagNaMiddag = nullptr;
    frame::EventEdit* UurInvoerVeld = nullptr;
    frame::EventEdit* MinInvoerVeld = nullptr;
    frame::EventEdit* SecInvoerVeld = nullptr;
    QLabel* UurLabel = nullptr;
    QLabel* MinLabel = nullptr;
    QLabel* SecLabel = nullptr;
    QPushButton* ADOkKnop = nullptr;
    QPushButton* ADStopKnop = nullptr;
    frame::ScorePanel* Panel2 = nullptr;
    frame::ResultPanel* Panel3 = nullptr;
    frame::HelpBar* Help = nullptr;
    frame::InfoPanel* Info = nullptr;
    QTimer* Timer2 = nullptr; // the live clock, re-armed for just after each whole second
    QTimer* Timer3 = nullptr; // the hands' run to a task, every 15 ms
    // The timed mode, which owns Startknop, OKKnop1, KlokVenster, Panel3 and the countdown.
    frame::TimedRun* timedRun = nullptr;
    frame::Countdown* countdown = nullptr; // Timer1

    // Clock state.
    ClockGeometry geometry; // in the window's coordinates
    int HandSecond = 0, HandMinute = 0, HandHour = 0;
    bool LiveClock = true;
    bool HandSelected = false;
    Hand SelectedHand = Hand::Hour;
    Animation anim;

    // Exercise state.
    Direction ExerciseMode = Direction::None;
    int NotationStyle = 1;
    TaskTime task;
    int PreviousTaskHour = 0;
    bool LastAnswerCorrect = false;
    QString ChoiceText;
    frame::TaskScore score;

    // The clock.
    void DrawSecondHand(int second);
    void DrawMinuteHand(int minute);
    void DrawHourHand(int hour);
    void ShowLiveTime(bool moveHands);
    void AimSelectedHand(int mark);

    // Exercise operations.
    void NewTask();
    void CheckAnswer();
    void NewSeries();
    void ShowScore();

    // Handlers.
    void Timer2Timer();
    void Timer3Timer(); // one animation tick; tests step the run with it
    void CijfersClick();
    void WijzerCorrectieClick();
    void KnobMouseDown(Hand hand);
    void MarkMouseMove(int mark);
    void M0Click();
    void AnaloogDigitaalClick();
    void DigitaalAnaloogClick();
    void Notitie1Click();
    void ADOkKnopClick();
    void ADControleKnopMouseDown();
    void ADControleKnopMouseUp();
    void ADKnop1Click();
    void ADStopKnopClick();
    void TwaalfUrenClick();
    void SecondenAanClick();
    void VraagtekenAanClick();
    void TimerMinutenClick();
    void TimerMinutenKeyPress();
    void TimerMinutenExit();
    void startTimedTask();
    frame::ResultFigures checkAtTimeUp();
    void resetTimedTask();

    bool twelveHour() const;
    TimeSet chosenTimeSet() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void bindKeys();
    void buildSettings();
    void buildClock();
    void buildChoicePanel();
    void buildExercisePanel();
    void buildInfo();
    void applyTexts();
    void drawHand(Hand hand, int value);
    void redrawStored(bool hourFirst);
    void armLiveClock();
    void chooseDirection(Direction direction);
    void layoutEntries();
    void paintFields(const QColor& base, const QColor& text);
    void directionFieldLook();       // colours, editability and tab stops of the current direction
    void setFieldsTyped(bool typed); // editability, cursor and hints of the entry fields
    void writeTaskIntoFields();
    void resetKnobBrushes();
    void enterInField(QLineEdit* field);

    frame::OwnedServices services_;
    int lastAimedMark_ = -1;
};

} // namespace kloklezen
