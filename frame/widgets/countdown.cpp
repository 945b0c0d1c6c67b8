#include "countdown.h"

#include "score.h"

#include <QTimer>

namespace frame {

Countdown::Countdown(Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Countdown::tick);
}

void Countdown::start(qint64 seconds) {
    StartTime = clock_.now();
    EndTime = StartTime.addSecs(seconds);
    TimerRunning = true;
    Timer1->start();
}

void Countdown::stop() {
    Timer1->stop();
    TimerRunning = false;
}

qint64 Countdown::msLeft() const {
    return clock_.now().msecsTo(EndTime);
}

void Countdown::tick() {
    if (!TimerRunning) return;
    const QDateTime now = clock_.now();
    if (timeIsUp(now, EndTime)) {
        stop();
        Q_EMIT timeUp();
        return;
    }
    Q_EMIT ticked(now.msecsTo(EndTime));
}

} // namespace frame
