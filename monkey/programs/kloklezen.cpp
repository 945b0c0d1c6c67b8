/*
 * Describes the Kloklezen clock-reading window to the random runs. make builds kloklezen::TForm1
 * with the run's clock and random source. The invariant works out where each hand should stand
 * from the window's hand values and the dial's geometry, and compares that with the lines the dial
 * drew. It then checks the knobs, the score panel, the digital clock and the timers against the
 * exercise mode. answer gives the task's time, but only in the analog-to-digital exercise.
 */
#include "entries.h"

#include "kloklezen/window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace monkey {

namespace {

// The window is made here without sheetWindow, so no printer port is set on it.
std::unique_ptr<QWidget> make(Fakes& f) {
    return std::make_unique<kloklezen::TForm1>(frame::Services{&f.clock, &f.random});
}

// Every hand line the dial draws stands where the window's value for it puts it (red only while
// picked up), the knobs show only while the pupil sets the clock, the score is the one kept, the
// digital clock shows the time of the clock, and nothing ticks on the start screen but the live
// clock.
QString invariant(QWidget& window, const Fakes& f) {
    using kloklezen::Direction;
    using kloklezen::Hand;
    auto& w = static_cast<kloklezen::TForm1&>(window);
    const kloklezen::ClockGeometry& clock = w.Dial->clock();
    // Each row holds one hand, so all three hands go through one loop; line is a reference to the
    // dial's own line.
    const struct {
        Hand hand;
        const kloklezen::ClockDial::HandLine& line;
        int value;
        const char16_t* name;
    } hands[] = {{Hand::Second, w.Dial->line(Hand::Second), w.HandSecond, u"second"},
                 {Hand::Minute, w.Dial->line(Hand::Minute), w.HandMinute, u"minute"},
                 {Hand::Hour, w.Dial->line(Hand::Hour), w.HandHour, u"hour"}};
    for (const auto& h : hands) {
        // Hour values run from 0 to 11, and minute and second values from 0 to 59. A value outside
        // that range is reported before any angle is worked out from it.
        if (h.value < 0 || h.value > (h.hand == Hand::Hour ? 11 : 59))
            return u"the %1 hand holds %2"_s.arg(QString::fromUtf16(h.name)).arg(h.value);
        // Only the second hand may be left undrawn, and only while SecondenAan is unchecked.
        if (!h.line.drawn) {
            if (h.hand != Hand::Second || w.SecondenAan->isChecked())
                return u"the %1 hand is not drawn"_s.arg(QString::fromUtf16(h.name));
            continue;
        }
        // The hour angle takes HandMinute into account only while WijzerCorrectie is checked. The
        // expected tip lies at the hand's tip distance from the centre, and it must equal the
        // drawn tip exactly.
        const double angle = kloklezen::handAngle(
            h.hand, h.value, h.hand == Hand::Hour && w.WijzerCorrectie->isChecked(), w.HandMinute);
        const QPoint tip =
            kloklezen::pointAt(clock, angle, kloklezen::tipDistance(h.hand, clock.ClockRadius));
        if (h.line.tip != tip)
            return u"the %1 hand is drawn at (%2, %3) for the value %4"_s
                .arg(QString::fromUtf16(h.name))
                .arg(h.line.tip.x())
                .arg(h.line.tip.y())
                .arg(h.value);
        // A hand must be red only while it is picked up and selected; every other hand must be
        // black.
        const bool red = w.HandSelected && w.SelectedHand == h.hand;
        if (h.line.colour != (red ? QColor(Qt::red) : QColor(Qt::black)))
            return u"the %1 hand is drawn in %2"_s.arg(QString::fromUtf16(h.name),
                                                       h.line.colour.name());
    }
    // A knob may be visible only in the digital-to-analog exercise, with KeuzePaneel hidden and
    // ADOefening shown.
    for (QWidget* knob :
         {static_cast<QWidget*>(w.UurWijzerKnop), static_cast<QWidget*>(w.MinutenWijzerKnop),
          static_cast<QWidget*>(w.SecondenWijzerKnop)})
        if (knob->isVisibleTo(&w) &&
            (w.ExerciseMode != Direction::DigitalToAnalog || w.KeuzePaneel->isVisibleTo(&w) ||
             !w.ADOefening->isVisibleTo(&w)))
            return u"%1 is shown outside the digital-to-analog exercise"_s.arg(knob->objectName());
    if (w.HandSelected && w.ExerciseMode == Direction::AnalogToDigital)
        return u"a hand is picked up in the analog-to-digital exercise"_s;
    if (w.score.PointsEarned > w.score.PointsMax)
        return u"%1 points of at most %2"_s.arg(w.score.PointsEarned).arg(w.score.PointsMax);
    if (w.Panel2->Label6->text() != QString::number(w.score.PointsEarned) ||
        w.Panel2->Label8->text() != QString::number(w.score.PointsMax))
        return u"the score panel shows %1 OP %2"_s.arg(w.Panel2->Label6->text(),
                                                       w.Panel2->Label8->text());
    // The text is compared with the fake clock's time, in the form twelveHour() selects.
    const QString digital = kloklezen::digitalClockText(f.clock.now().time(), w.twelveHour());
    if (w.DigiKlok->text() != digital)
        return u"the digital clock shows %1 at %2"_s.arg(w.DigiKlok->text(), digital);
    // With no exercise mode, which is the start screen, no countdown, hand timer, countdown window
    // or RESET may be active or shown.
    if (w.ExerciseMode == Direction::None) {
        if (w.countdown->TimerRunning || w.countdown->Timer1->isActive())
            return u"the countdown is left running on the start screen"_s;
        if (w.Timer3->isActive()) return u"the hands run toward a task on the start screen"_s;
        if (w.KlokVenster->isVisibleTo(&w) || w.OKKnop1->isVisibleTo(&w))
            return u"the countdown or RESET is left on the start screen"_s;
    }
    if (w.Startknop->isVisibleTo(&w) && w.countdown->TimerRunning)
        return u"START is shown while the countdown runs"_s;
    // Timer2 must keep running in every mode.
    if (!w.Timer2->isActive()) return u"the live clock stopped"_s;
    return {};
}

// The time the clock shows, typed as the notation asks.
QString answer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<kloklezen::TForm1&>(window);
    // No other mode has typed fields to check, so an empty answer tells the run that the program
    // cannot tell.
    if (w.ExerciseMode != kloklezen::Direction::AnalogToDigital) return {};
    // Only the hour passes through expectedTypedHour for the notation; the minute and second are
    // typed as the task holds them.
    if (focus == w.UurInvoerVeld)
        return QString::number(kloklezen::expectedTypedHour(w.task.TaskHour, w.twelveHour()));
    if (focus == w.MinInvoerVeld) return QString::number(w.task.TaskMinute);
    if (focus == w.SecInvoerVeld) return QString::number(w.task.TaskSecond);
    return {};
}

} // namespace

Program kloklezenProgram() {
    return {u"Kloklezen"_s, make, invariant, answer};
}

} // namespace monkey
