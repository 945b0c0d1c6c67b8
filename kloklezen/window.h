#pragma once
// Kloklezen's main window: an analog clock of 60 mark controls and three painted hands, used as a
// live clock, as the task of the analog-to-digital exercise and as the work clock of the
// digital-to-analog exercise; the older frame without series counter and printing (settings
// group, countdown, score panel, result screen, help bar and info panel).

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

// A knob on a hand: a small white circle the pupil picks the hand up by.
class Knob : public QWidget {
    Q_OBJECT
public:
    Knob(const QString& name, QWidget* parent);
    void setBrush(const QColor& c);
    QColor brush() const { return brush_; }
Q_SIGNALS:
    void pressed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QColor brush_;
};

// A mark of the face: an hour numeral, or a dot (caption "*") drawn on the circle point.
class Mark : public QLabel {
    Q_OBJECT
public:
    Mark(int index, QWidget* parent);
    const int index;
    QPoint dotCentre; // the circle point, in the mark's coordinates

protected:
    void paintEvent(QPaintEvent* e) override;
};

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
    ClockGeometry geometry;
    struct HandLine {
        QPoint tip;         // where the line last drawn ends
        QColor colour;      // black, or red while picked up
        bool drawn = false; // a hidden second hand has no line
    };
    HandLine SecondTip, MinuteTip, HourTip;
    int HandSecond = 0, HandMinute = 0, HandHour = 0;
    bool LiveClock = true;
    bool HandSelected = false;
    Hand SelectedHand = Hand::Hour;
    Animation anim;

    // Exercise state.
    int ExerciseMode = 0; // 0 none, 1 digital to analog, 2 analog to digital
    int NotationStyle = 1;
    TaskTime task;
    int PreviousTaskHour = 0;
    bool LastAnswerCorrect = false;
    QString ChoiceText;
    frame::TaskScore score;

    // Drawing and the clock.
    void DrawSecondHand(int second);
    void DrawMinuteHand(int minute);
    void DrawHourHand(int hour);
    void ShowLiveTime(bool moveHands);
    void AimSelectedHand(int mark);
    double drawnAngle(Hand hand) const; // angle of the line last drawn (test hook)
    HandLine& line(Hand hand);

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
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSettings();
    void buildClock();
    void buildChoicePanel();
    void buildExercisePanel();
    void buildInfo();
    void applyTexts();
    void drawHand(Hand hand, int value);
    Knob* knob(Hand hand) const;
    void redrawStored(bool hourFirst);
    void armLiveClock();
    void chooseDirection(int mode);
    void layoutEntries();
    void paintFields(const QColor& base, const QColor& text);
    void directionFieldLook();       // colours, editability and tab stops of the current direction
    void setFieldsTyped(bool typed); // editability, cursor and hints of the entry fields
    void writeTaskIntoFields();
    void resetKnobBrushes();
    void enterInField(QLineEdit* field);
    void showStartIfMinutes();
    int markUnder(const QPoint& globalPos) const;

    frame::OwnedServices services_;
    int lastAimedMark_ = -1;
};

} // namespace kloklezen
