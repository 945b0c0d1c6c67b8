#pragma once
// The timed mode of a window, alike in every program that has one: START, the countdown label,
// RESET (also on Escape), the one-second countdown, the settings locked while it runs, and at
// time-out the result screen with its figures. The window gives only what differs: what START and
// RESET renew, what is checked and scored at time-out, and where the controls stand.

#include "countdown.h"
#include "score.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace frame {

class ResultPanel;
class SettingsField;

struct TimedRunLayout {
    TimedRunLayout(QRect start, QRect reset, QRect countdown, QRect result)
        : start(start), reset(reset), countdown(countdown), result(result) {}
    QRect start;
    QRect reset;
    QRect countdown;
    QRect result;
    int resetGlyph = 16;
    // Names in the window layout.
    QString startName = QStringLiteral("Startknop");
    QString resetName = QStringLiteral("OKKnop1");
    QString countdownName = QStringLiteral("KlokVenster");
    // What START writes in the countdown label; a null text leaves the label as it was (empty the
    // first time) until the first tick.
    QString countdownTextAtStart;
};

struct TimedRunSteps {
    // At START, once the settings are locked: the fresh sheet or task, the new series, the focus.
    std::function<void()> start;
    // At time-out: checks and scores the work on screen, and gives the result screen's figures.
    std::function<ResultFigures()> timeUp;
    // At RESET, once the countdown is gone and the settings respond again: what begins anew.
    std::function<void()> reset;
};

class TimedRun : public QObject {
    Q_OBJECT
public:
    // Makes START, RESET, the countdown label and the result screen on `window`. `settings` is
    // locked while the countdown runs; `minutes` holds the whole minutes to count down.
    TimedRun(QWidget* window, Clock& clock, QWidget* settings, SettingsField* minutes,
             const TimedRunLayout& layout, TimedRunSteps steps);

    QPushButton* Startknop = nullptr;
    QPushButton* OKKnop1 = nullptr; // RESET
    QLabel* KlokVenster = nullptr;
    ResultPanel* Panel3 = nullptr;
    Countdown* countdown = nullptr;

    // The info panel stays above the result screen.
    void setInfo(QWidget* info) { info_ = info; }

    void StartknopClick();
    // One tick of the countdown through the program's own path (tests call it instead of waiting).
    void Timer1Timer();
    void OKKnop1Click();
    // Ends the timed mode without a new series: the countdown stops, its label, RESET and the
    // result screen hide, the minutes go back to "0", and the settings respond again.
    void end();
    // START shows when the minutes are above 0, and never beside a running countdown.
    void showStartIfMinutes();
    // Leaving the minutes field: a wrong entry comes back and nothing else happens; any whole
    // number typed, changed or not, renews the window (`renew`) and shows START when it is above
    // 0. A field only passed through with the keyboard renews nothing.
    void minutesLeft(const std::function<void()>& renew);

Q_SIGNALS:
    // The run's course, for --adaptive: started, its result at time-out, and RESET.
    void runStarted();
    void runTimedOut(int pointsEarned, int exercisesMade);
    void runReset();

private:
    void ticked(qint64 msLeft);
    void timeUp();

    QWidget* settings_;
    SettingsField* minutes_;
    QWidget* info_ = nullptr;
    QString countdownTextAtStart_;
    TimedRunSteps steps_;
};

} // namespace frame
