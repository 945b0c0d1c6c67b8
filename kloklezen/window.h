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
#include "taskpanel.h"
#include "tasks.h"
#include "timedrun.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QTimer;

namespace kloklezen {

// Where the command line finds the settings: the settings group, and the choice panel, whose
// direction, time set and notation style can be preset and locked as well.
inline const QStringList kSettingsGroups = {QStringLiteral("Instellingen"),
                                            QStringLiteral("KeuzePaneel")};

// The direction of the exercise under way, numbered as the system numbers it.
enum class Direction { None = 0, DigitalToAnalog = 1, AnalogToDigital = 2 };

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Tests pass a manual clock and a fixed random source; the program uses the real ones.
    explicit TForm1(frame::Services services = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's fixed size (a start fits its zoom to the screen from it).
    static constexpr QSize kClientSize{kClientWidth, kClientHeight};

    // Controls, named as in the window layout. The task panel holds the choice panel and the
    // exercise panel; the dial holds the marks, the hands and the knobs; the timed run holds
    // START, RESET, the countdown and the result screen.
    QGroupBox* Instellingen = nullptr;
    frame::ClickableImage* Image1 = nullptr;
    QLabel* Label4 = nullptr;
    frame::SettingsField* TimerMinuten = nullptr;
    QCheckBox* SecondenAan = nullptr;
    QCheckBox* WijzerCorrectie = nullptr;
    QCheckBox* VraagtekenAan = nullptr;
    QRadioButton* TwaalfUren = nullptr;
    QRadioButton* VierentwintigUren = nullptr;
    QRadioButton* Cijfers = nullptr;
    QRadioButton* Punten = nullptr;
    QRadioButton* Romeins = nullptr;
    frame::ClickableImage* Image4 = nullptr;
    ClockDial* Dial = nullptr;
    frame::ClickableLabel* DigitaalAnaloog = nullptr;
    QLabel* DigiKlok = nullptr;
    frame::ClickableLabel* AnaloogDigitaal = nullptr;
    TaskPanel* Tasks = nullptr;
    frame::ScorePanel* Panel2 = nullptr;
    frame::HelpBar* Help = nullptr;
    frame::InfoPanel* Info = nullptr;
    QTimer* Timer2 = nullptr; // the live clock, re-armed for just after each whole second
    QTimer* Timer3 = nullptr; // the hands' run to a task, every 15 ms
    frame::TimedRun* timedRun = nullptr;

    // The exercise under way, for the random pupil's checks.
    Direction exerciseMode() const { return ExerciseMode; }
    const TaskTime& currentTask() const { return task; }
    const frame::TaskScore& currentScore() const { return score; }
    bool twelveHour() const;

    // Handlers of the timers; tests step the hands' run and the live clock with them.
    void Timer2Timer();
    void Timer3Timer();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void bindKeys();
    void buildSettings();
    void buildClock();
    void buildInfo();
    void applyTexts();
    void connectSettings();
    void connectTaskPanel();
    void armLiveClock();
    void showLiveTime(bool moveHands);
    void setHands(int hour, int minute, int second);
    void showKnobs(); // while the pupil sets the clock: digital to analog, the exercise shown
    void pickUp(std::optional<Hand> hand);
    void chooseDirection(Direction direction);
    void numeralStyleChosen();
    void aimPickedUpHand(int mark);
    void markPointedAt(int mark);
    void putDown();
    void NewTask();
    void CheckAnswer();
    void NewSeries();
    void ShowScore();
    void startExercise(); // the choice panel's OK
    void otherSettings(); // Andere instellingen
    void stopExercise();  // Stop, and Terug on the choice panel
    void checkPressed();  // "?" held
    void checkReleased();
    void okPressed(); // OK under the fields: scored, and the next task
    void hourClockChosen();
    void secondsHandSwitched();
    void minutesEntered();
    void startTimedTask();
    frame::ResultFigures checkAtTimeUp();
    void resetTimedTask();
    void resetKnobVerdicts();

    frame::OwnedServices services_;
    ClockGeometry geometry_; // in the window's coordinates
    Direction ExerciseMode = Direction::None;
    int NotationStyle = 1;
    TaskTime task;
    int PreviousTaskHour = 0;
    bool LastAnswerCorrect = false;
    bool LiveClock = true;
    Animation anim;
    frame::TaskScore score;
    frame::FirstCheck firstCheck; // the task at its first held check, for --adaptive
    int lastAimedMark_ = -1;
};

} // namespace kloklezen
