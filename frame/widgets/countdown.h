#pragma once
// The countdown of the timed mode: a precise one-second timer whose ticks read the time left from
// the clock (never by counting ticks), and that reports once when the time has run out.

#include "clock.h"

#include <QDateTime>
#include <QObject>

class QTimer;

namespace frame {

class Countdown : public QObject {
    Q_OBJECT
public:
    Countdown(Clock& clock, QObject* parent);

    QTimer* Timer1 = nullptr;
    bool TimerRunning = false;
    QDateTime StartTime;
    QDateTime EndTime;

    // Starts counting down `seconds` from now; a running countdown starts again.
    void start(qint64 seconds);
    // Stops without reporting anything.
    void stop();
    qint64 msLeft() const;
    // One tick of Timer1 (tests call it instead of waiting a second).
    void tick();

Q_SIGNALS:
    // Each tick while time is left.
    void ticked(qint64 msLeft);
    // Once, when a tick finds the time run out; the countdown has stopped itself before.
    void timeUp();

private:
    Clock& clock_;
};

} // namespace frame
