/*
 * Supplies the random-pupil run for Kloklezen. randomPupil bundles the program record, an
 * invariant, an answer function, locked presets and invariant cases into one row. The invariant
 * takes the window and the fakes and returns an empty string when every rule holds; otherwise it
 * returns a message naming the first broken rule. answer gives the right text for a focused entry
 * field. invariantCases each break a single rule on purpose and name the text the invariant's
 * message must contain, so each check is shown to catch its fault.
 */
#include "kloklezen/tests/randompupil.h"

#include "kloklezen/program.h"
#include "kloklezen/window.h"
#include "monkey/monkey.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace kloklezen {

using monkey::Fakes;
using monkey::Pupil;

namespace {

// Every hand line the dial draws stands where the window's value for it puts it (red only while
// picked up), the knobs show only while the pupil sets the clock, the score is the one kept, the
// digital clock shows the time of the clock, and nothing ticks on the start screen but the live
// clock.
QString invariant(QWidget& window, const Fakes& f) {
    using kloklezen::Direction;
    using kloklezen::Hand;
    // The hand lines are held by reference, so the tips and colours compared are the ones the dial
    // last stored for drawing.
    auto& w = static_cast<kloklezen::TForm1&>(window);
    const kloklezen::ClockGeometry& clock = w.Dial->clock();
    const struct {
        Hand hand;
        const kloklezen::ClockDial::HandLine& line;
        int value;
        const char16_t* name;
    } hands[] = {{Hand::Second, w.Dial->line(Hand::Second), w.Dial->hand(Hand::Second), u"second"},
                 {Hand::Minute, w.Dial->line(Hand::Minute), w.Dial->hand(Hand::Minute), u"minute"},
                 {Hand::Hour, w.Dial->line(Hand::Hour), w.Dial->hand(Hand::Hour), u"hour"}};
    for (const auto& h : hands) {
        // The hour hand holds 0 to 11 and the other hands 0 to 59, so a 24-hour time must already
        // be reduced modulo 12 in the dial.
        if (h.value < 0 || h.value > (h.hand == Hand::Hour ? 11 : 59))
            return u"the %1 hand holds %2"_s.arg(QString::fromUtf16(h.name)).arg(h.value);
        // Only the seconds hand may go undrawn, and only while SecondenAan is unchecked.
        if (!h.line.drawn) {
            if (h.hand != Hand::Second || w.SecondenAan->isChecked())
                return u"the %1 hand is not drawn"_s.arg(QString::fromUtf16(h.name));
            continue;
        }
        // The expected tip is recomputed from the value with the same geometry functions. The
        // minute shifts the hour hand only when WijzerCorrectie is checked.
        const double angle = kloklezen::handAngle(
            h.hand, h.value, h.hand == Hand::Hour && w.WijzerCorrectie->isChecked(),
            w.Dial->hand(Hand::Minute));
        const QPoint tip =
            kloklezen::pointAt(clock, angle, kloklezen::tipDistance(h.hand, clock.ClockRadius));
        if (h.line.tip != tip)
            return u"the %1 hand is drawn at (%2, %3) for the value %4"_s
                .arg(QString::fromUtf16(h.name))
                .arg(h.line.tip.x())
                .arg(h.line.tip.y())
                .arg(h.value);
        // Only the picked-up hand is red; every other drawn hand must be black.
        const bool red = w.Dial->pickedUp() == h.hand;
        if (h.line.colour != (red ? QColor(Qt::red) : QColor(Qt::black)))
            return u"the %1 hand is drawn in %2"_s.arg(QString::fromUtf16(h.name),
                                                       h.line.colour.name());
    }
    const Direction mode = w.exerciseMode();
    const auto shown = [&w](const QString& name) {
        const QWidget* c = w.findChild<QWidget*>(name);
        return c && c->isVisibleTo(&w);
    };
    // A knob may show only in the digital-to-analog direction, with the exercise panel shown and
    // the choice panel hidden.
    for (Hand h : {Hand::Hour, Hand::Minute, Hand::Second})
        if (QWidget* knob = w.Dial->knob(h);
            knob->isVisibleTo(&w) && (mode != Direction::DigitalToAnalog ||
                                      shown(u"KeuzePaneel"_s) || !shown(u"ADOefening"_s)))
            return u"%1 is shown outside the digital-to-analog exercise"_s.arg(knob->objectName());
    if (w.Dial->pickedUp() && mode == Direction::AnalogToDigital)
        return u"a hand is picked up in the analog-to-digital exercise"_s;
    const frame::TaskScore& score = w.currentScore();
    if (score.PointsEarned > score.PointsMax)
        return u"%1 points of at most %2"_s.arg(score.PointsEarned).arg(score.PointsMax);
    if (w.Panel2->Label6->text() != QString::number(score.PointsEarned) ||
        w.Panel2->Label8->text() != QString::number(score.PointsMax))
        return u"the score panel shows %1 OP %2"_s.arg(w.Panel2->Label6->text(),
                                                       w.Panel2->Label8->text());
    // The expected text comes from the fake clock's current time, so a live clock that missed a
    // fake tick shows a stale time and fails here.
    const QString digital = kloklezen::digitalClockText(f.clock.now().time(), w.twelveHour());
    if (w.DigiKlok->text() != digital)
        return u"the digital clock shows %1 at %2"_s.arg(w.DigiKlok->text(), digital);
    const frame::Countdown* countdown = w.timedRun->countdown;
    // Direction::None is the start screen, where no countdown, task animation or RESET may remain.
    if (mode == Direction::None) {
        if (countdown->TimerRunning || countdown->Timer1->isActive())
            return u"the countdown is left running on the start screen"_s;
        if (w.Timer3->isActive()) return u"the hands run toward a task on the start screen"_s;
        if (shown(u"KlokVenster"_s) || shown(u"OKKnop1"_s))
            return u"the countdown or RESET is left on the start screen"_s;
    }
    // This holds in every mode, not only on the start screen.
    if (shown(u"Startknop"_s) && countdown->TimerRunning)
        return u"START is shown while the countdown runs"_s;
    if (!w.Timer2->isActive()) return u"the live clock stopped"_s;
    return {};
}

// The time the clock shows, typed as the notation asks.
QString answer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<kloklezen::TForm1&>(window);
    // An empty string means there is nothing to type. That is the case outside the
    // analog-to-digital exercise, with no focus, or for any other field.
    if (w.exerciseMode() != kloklezen::Direction::AnalogToDigital || !focus) return {};
    const kloklezen::TaskTime& task = w.currentTask();
    const QString field = focus->objectName();
    // expectedTypedHour turns the task's hour into the notation the twelve-hour box asks for.
    if (field == u"UurInvoerVeld")
        return QString::number(kloklezen::expectedTypedHour(task.TaskHour, w.twelveHour()));
    if (field == u"MinInvoerVeld") return QString::number(task.TaskMinute);
    if (field == u"SecInvoerVeld") return QString::number(task.TaskSecond);
    return {};
}

// A change to the window.
template <class F> auto on(F change) {
    // The dynamic_cast on a reference throws std::bad_cast if the window is not a TForm1.
    return [change](QWidget& w, Pupil& pupil, Fakes& fakes) {
        change(dynamic_cast<TForm1&>(w), pupil, fakes);
    };
}

// States the invariant must tell apart.
QList<monkey::InvariantCase> invariantCases() {
    // Each case gives a name, a change that breaks exactly one rule, and a fragment the
    // invariant's message must contain.
    return {
        {u"clock: score panel not the score kept"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.Panel2->ShowScore(1, 1); }), u"score panel shows"_s},
        {u"clock: hand not where its value puts it"_s, on([](TForm1& w, Pupil&, Fakes&) {
             // The dial corrects the hour hand by the half hour; the box says it must not.
             w.Dial->setHand(Hand::Minute, 30);
             // Blocking the box's signals keeps the window from reacting, so the dial keeps the
             // corrected drawing while the box says uncorrected.
             QSignalBlocker quiet(w.WijzerCorrectie);
             w.WijzerCorrectie->setChecked(false);
         }),
         u"hour hand is drawn"_s},
        {u"clock: countdown left running on the start screen"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.timedRun->countdown->start(60); }),
         u"countdown is left running"_s},
    };
}

} // namespace

// The presets use the same name=value form as the settings, with TimerMinuten given a number.
monkey::ProgramRow randomPupil() {
    return {
        .record = &program(),
        .invariant = invariant,
        .answer = answer,
        .lockedPresets = {u"VierentwintigUren=on"_s, u"Romeins=on"_s, u"AnaloogDigitaal=on"_s,
                          u"MinutenAan=on"_s, u"Notitie4=on"_s, u"TimerMinuten=1"_s},
        .settingsShownBy = u"AnaloogDigitaal"_s,
        .invariantCases = invariantCases(),
    };
}

} // namespace kloklezen
