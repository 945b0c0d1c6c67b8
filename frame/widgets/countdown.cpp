/*
 * Runs a countdown of the timed mode and builds its three controls. start fixes EndTime from the
 * injected clock and starts Timer1. Each tick reads the clock again: it either stops and emits
 * timeUp, or emits ticked with the milliseconds left. The helper functions make the START and
 * RESET buttons and the label through addButton and addLabel, and hide each one.
 */
#include "countdown.h"

#include "look.h"
#include "pictures.h"
#include "score.h"

#include <QLabel>
#include <QPushButton>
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
    // EndTime is fixed once, so a late or missed tick does not move it. For example, start(60) at
    // 10:00:00 ends at 10:01:00 whatever the timer does.
    EndTime = StartTime.addSecs(seconds);
    TimerRunning = true;
    Timer1->start();
}

void Countdown::stop() {
    Timer1->stop();
    TimerRunning = false;
}

qint64 Countdown::msLeft() const {
    // Read from the clock, so it is valid without the timer running; it turns negative once
    // EndTime has passed.
    return clock_.now().msecsTo(EndTime);
}

void Countdown::tick() {
    // A tick that arrives after stop(), or a direct call before start(), does nothing.
    if (!TimerRunning) return;
    const QDateTime now = clock_.now();
    if (timeIsUp(now, EndTime)) {
        // Stopping comes before the signal, so a handler that calls start() again is not undone
        // afterwards.
        stop();
        Q_EMIT timeUp();
        return;
    }
    Q_EMIT ticked(now.msecsTo(EndTime));
}

QPushButton* addStartButton(QWidget* parent, const QString& name, const QRect& place) {
    QPushButton* b =
        addButton(parent, name, QStringLiteral("START"), place, sansFont(13), colour::green);
    b->hide();
    return b;
}

QPushButton* addResetButton(QWidget* parent, const QString& name, const QRect& place,
                            int glyphSize) {
    QPushButton* b = addButton(parent, name, QStringLiteral("RESET"), place,
                               sansFont(13, Bold | Italic), colour::green);
    b->setIcon(resetGlyph(glyphSize));
    b->hide();
    return b;
}

QLabel* addCountdownLabel(QWidget* parent, const QString& name, const QRect& place) {
    QLabel* l = addLabel(parent, name, QString(), place.x(), place.y(), sansFont(19), colour::red,
                         place.width(), place.height());
    l->setAlignment(Qt::AlignCenter);
    setBackground(l, colour::black);
    l->setCursor(Qt::ForbiddenCursor);
    l->setAccessibleDescription(QStringLiteral("Resterende tijd"));
    l->hide();
    return l;
}

} // namespace frame
