#pragma once
// The countdown of the timed mode: a precise one-second timer whose ticks read the time left from
// the clock (never by counting ticks), and that reports once when the time has run out.

#include "clock.h"

#include <QDateTime>
#include <QObject>

class QLabel;
class QPushButton;
class QRect;
class QTimer;
class QWidget;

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

// The controls of the timed mode, alike in every program and each hidden at first: START in
// green 13 px bold; RESET with its glyph, in green 13 px bold italic; and the label of the time
// left, red 19 px bold, centred on black, with the no-entry mouse cursor.
QPushButton* addStartButton(QWidget* parent, const QString& name, const QRect& place);
QPushButton* addResetButton(QWidget* parent, const QString& name, const QRect& place,
                            int glyphSize = 16);
QLabel* addCountdownLabel(QWidget* parent, const QString& name, const QRect& place);

} // namespace frame
