#include "timedrun.h"

#include "controls.h"
#include "keyboard.h"
#include "panels.h"

#include <QLabel>
#include <QPushButton>

namespace frame {

TimedRun::TimedRun(QWidget* window, Clock& clock, QWidget* settings, SettingsField* minutes,
                   const TimedRunLayout& layout, TimedRunSteps steps)
    : QObject(window), settings_(settings), minutes_(minutes),
      countdownTextAtStart_(layout.countdownTextAtStart), steps_(std::move(steps)) {
    OKKnop1 = addResetButton(window, layout.resetName, layout.reset, layout.resetGlyph);
    KlokVenster = addCountdownLabel(window, layout.countdownName, layout.countdown);
    Startknop = addStartButton(window, layout.startName, layout.start);
    Panel3 = new ResultPanel(layout.result, window);
    Panel3->hide();
    countdown = new Countdown(clock, this);
    // Any number of minutes the field holds; 0 is a sheet without the timer.
    SettingsField::Range minutesRange = minutes->presetRange();
    minutesRange.minimum = 0;
    minutesRange.meanings = {{0, QStringLiteral("zonder timer")}};
    minutes->setPresetRange(minutesRange);

    connect(Startknop, &QPushButton::clicked, this, &TimedRun::StartknopClick);
    connect(OKKnop1, &QPushButton::clicked, this, &TimedRun::OKKnop1Click);
    connect(countdown, &Countdown::ticked, this, &TimedRun::ticked);
    connect(countdown, &Countdown::timeUp, this, &TimedRun::timeUp);
    escapeClicks(window, OKKnop1); // RESET is the window's cancel button while it is shown
    keyboardOf(window)->bind(KeyAction::Start, Startknop);
    keyboardOf(window)->bind(KeyAction::Reset, OKKnop1);
}

void TimedRun::StartknopClick() {
    if (Startknop->isHidden()) return;
    settings_->setEnabled(false);
    Q_EMIT runStarted();
    steps_.start();
    if (!countdownTextAtStart_.isNull()) KlokVenster->setText(countdownTextAtStart_);
    countdown->start(60LL * minutes_->value());
    Startknop->hide();
    KlokVenster->show();
    OKKnop1->show();
}

void TimedRun::Timer1Timer() {
    countdown->tick();
}

void TimedRun::ticked(qint64 msLeft) {
    if (KlokVenster->isHidden()) { // RESET was pressed
        countdown->stop();
        return;
    }
    KlokVenster->setText(countdownText(msLeft));
}

void TimedRun::timeUp() {
    const ResultFigures figures = steps_.timeUp();
    Panel3->showFigures(figures);
    Q_EMIT runTimedOut(figures.points.toInt(), figures.made.toInt());
    Panel3->show();
    Panel3->raise();
    if (info_) info_->raise();
    // The checked sheet lies disabled under the result screen: the focus goes to RESET, where a
    // screen reader and the keyboard find it, instead of to a control nobody sees.
    OKKnop1->setFocus(Qt::OtherFocusReason);
}

void TimedRun::end() {
    countdown->stop(); // at once, not a tick later
    KlokVenster->hide();
    OKKnop1->hide();
    Panel3->hide();
    Startknop->hide();
    minutes_->setText(QStringLiteral("0"));
    minutes_->RememberedText = minutes_->text();
    settings_->setEnabled(true);
}

void TimedRun::OKKnop1Click() {
    if (OKKnop1->isHidden()) return;
    end();
    steps_.reset();
    Q_EMIT runReset();
}

void TimedRun::minutesLeft(const std::function<void()>& renew) {
    const SettingsField::Exit exit = minutes_->validate();
    if (exit == SettingsField::Exit::Restored || exit == SettingsField::Exit::Untouched) return;
    renew();
    showStartIfMinutes();
}

void TimedRun::showStartIfMinutes() {
    Startknop->setVisible(minutes_->value() > 0 && !countdown->TimerRunning);
}

} // namespace frame
