/*
 * Describes Honderdveld to the monkey random-pupil harness and hands it over as one ProgramRow
 * from randomPupil. The invariant casts the window to TForm1 and checks, in order, the mode field,
 * every cell's colour and enabled state, the mode-5 sum, the operation boxes, the score panel and
 * the countdown widgets. It returns the first broken rule as text, or an empty string when all of
 * them hold. The answer function gives the text to type into a focused cell. Each invariant case
 * changes a live window so that one rule breaks, and its optional third field is a fragment of the
 * message the invariant returns for that breach.
 */
#include "honderdveld/tests/randompupil.h"

#include "honderdveld/program.h"
#include "honderdveld/window.h"
#include "monkey/monkey.h"
#include "numbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace honderdveld {

using monkey::Fakes;
using monkey::Pupil;

namespace {

// The mode field holds a mode whenever it is not being typed in, and the board is that mode's:
// modes 0..3 ten opened cells, one in each row, mode 4 one, each enabled and all others closed
// and disabled; mode 5 at most one chosen cell, disabled, all others enabled, with its sum shown.
// Colours of a check only while the check is held or on the result screen. The score never
// above its maximum; the settings locked exactly while the countdown shows.
QString invariant(QWidget& window, const Fakes&) {
    using namespace honderdveld;
    // The cast is unchecked, so it relies on only ever being handed a TForm1.
    auto& w = static_cast<TForm1&>(window);
    // While the pupil is typing into Level, its text may be a half-typed value that differs from
    // the mode, so the field is compared only when the focus is elsewhere.
    if (w.focusWidget() != w.Level) {
        // An empty or non-numeric text gives no value and counts as a breach, as does a number
        // outside the modes or one that differs from mode().
        const auto level = frame::ParseInteger(w.Level->text());
        if (!level || !isMode(*level) || *level != w.mode())
            return u"Level shows \"%1\" in mode %2"_s.arg(w.Level->text()).arg(w.mode());
    }
    const int mode = w.mode();
    // The mode is checked on its own as well, because the check above is skipped while Level has
    // the focus.
    if (!isMode(mode)) return u"mode %1"_s.arg(mode);
    const QColor navy(0, 0, 128), white(255, 255, 255), lime(0, 255, 0), red(255, 0, 0);
    // Lime and red are allowed only while the check is held or while the result panel Panel3 would
    // be visible if the window were shown.
    const bool checkShown = w.checkHeld() || w.timedRun->Panel3->isVisibleTo(&w);
    int open = 0;
    // Counts opened cells per row, indexed by rowOf from 0 to 9.
    std::array<int, 10> perRow{};
    for (int k = 1; k <= kCells; ++k) {
        const QColor c = w.cellBackground(k);
        const bool enabled = w.Edit[k]->isEnabled();
        // Any colour other than these four is a breach, and lime or red is a breach when no check
        // is shown.
        if (c != navy && c != white && !((c == lime || c == red) && checkShown))
            return u"cell %1 is %2 with no check shown"_s.arg(k).arg(c.name());
        // A closed navy cell must be enabled in mode 5, where the pupil chooses by clicking, and
        // disabled in every other mode.
        if (c == navy) {
            if (enabled != (mode == 5))
                return u"closed cell %1 %2 in mode %3"_s.arg(k)
                    .arg(enabled ? u"enabled"_s : u"disabled"_s)
                    .arg(mode);
            continue;
        }
        ++open;
        ++perRow[rowOf(k)];
        // Opened cells follow the opposite rule: enabled in modes 0 to 4 so they can be typed
        // into, and disabled in mode 5 once chosen.
        if (enabled == (mode == 5))
            return u"opened cell %1 %2 in mode %3"_s.arg(k)
                .arg(enabled ? u"enabled"_s : u"disabled"_s)
                .arg(mode);
    }
    // Ten opened cells whose smallest row count is 1 means one cell in each row. For example, two
    // cells in row 3 would leave some other row at 0, so the minimum would be 0.
    if (mode <= 3 && (open != 10 || *std::min_element(perRow.begin(), perRow.end()) != 1))
        return u"%1 cells opened in mode %2, not one in each row"_s.arg(open).arg(mode);
    if ((mode == 4 && open != 1) || (mode == 5 && open > 1))
        return u"%1 cells opened in mode %2"_s.arg(open).arg(mode);
    if (w.Opgave->isVisibleTo(&w) != (mode == 5))
        return u"the sum is %1 in mode %2"_s
            .arg(w.Opgave->isVisibleTo(&w) ? u"shown"_s : u"hidden"_s)
            .arg(mode);
    // Functies is only checked one way, because mode 5 may hide it.
    if (w.Functies->isVisibleTo(&w) && mode != 5)
        return u"the operations are shown in mode %1"_s.arg(mode);
    if (mode == 5) {
        // The sum reads "a op b" with single spaces. For example, "12 : 4" gives a = 12, op ":"
        // and b = 4, so the answer is 3.
        const QStringList parts = w.Opgave->text().split(u' ');
        const int a = parts.value(0).toInt(), b = parts.value(2).toInt();
        const QString op = parts.value(1);
        // Division counts only when it is exact, so "7 : 2" or a zero divisor gives -1, which
        // fails the range check below.
        const int answer = op == u"+"                           ? a + b
                           : op == u"-"                         ? a - b
                           : op == u"x"                         ? a * b
                           : op == u":" && b != 0 && a % b == 0 ? a / b
                                                                : -1;
        // The sum must have exactly three parts, and its answer must match ExpectedAnswer and lie
        // between 1 and kCells so that it names a cell.
        if (parts.size() != 3 || answer != w.ExpectedAnswer || answer < 1 || answer > kCells)
            return u"the sum \"%1\" with the answer %2"_s.arg(w.Opgave->text())
                .arg(w.ExpectedAnswer);
    }
    if (!w.Optellen->isChecked() && !w.Aftrekken->isChecked() && !w.Vermenigvuldigen->isChecked() &&
        !w.Delen->isChecked())
        return u"no operation checked"_s;
    if (w.score.PointsEarned > w.score.PointsMax || w.score.PointsEarned < 0)
        return u"%1 points of %2"_s.arg(w.score.PointsEarned).arg(w.score.PointsMax);
    // The score panel's labels must show the same two numbers as the score itself.
    if (w.Panel2->Label6->text() != QString::number(w.score.PointsEarned) ||
        w.Panel2->Label8->text() != QString::number(w.score.PointsMax))
        return u"the score panel shows %1 OP %2"_s.arg(w.Panel2->Label6->text(),
                                                       w.Panel2->Label8->text());
    // The settings must be enabled exactly when the countdown clock is hidden.
    if (w.Instellingen->isEnabledTo(&w) == w.timedRun->KlokVenster->isVisibleTo(&w))
        return u"the settings are %1 while the countdown is %2"_s.arg(
            w.Instellingen->isEnabledTo(&w) ? u"enabled"_s : u"disabled"_s,
            w.timedRun->KlokVenster->isVisibleTo(&w) ? u"shown"_s : u"hidden"_s);
    // A running countdown needs its clock shown and the result panel hidden.
    if (w.timedRun->countdown->TimerRunning &&
        (!w.timedRun->KlokVenster->isVisibleTo(&w) || w.timedRun->Panel3->isVisibleTo(&w)))
        return u"the countdown runs without its clock, or under the result"_s;
    if (w.timedRun->Panel3->isVisibleTo(&w) && !w.timedRun->OKKnop1->isVisibleTo(&w))
        return u"the result screen without RESET"_s;
    return {};
}

// The number of the focused cell, where typing it is the task.
QString answer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<honderdveld::TForm1&>(window);
    // Any focus other than a Cell, such as the Level field, gives a null pointer and so no answer.
    auto* cell = qobject_cast<honderdveld::Cell*>(focus);
    // In mode 5 the answer is chosen by clicking, not typed, so there is nothing to type.
    if (!cell || w.mode() == 5) return {};
    // In modes 0 to 4 the right entry for cell k is its own number k.
    return QString::number(cell->number);
}

// A change to the window.
template <class F> auto on(F change) {
    // Lets each case take a TForm1 directly. The dynamic_cast to a reference throws std::bad_cast
    // for any other window.
    return [change](QWidget& w, Pupil& pupil, Fakes& fakes) {
        change(dynamic_cast<TForm1&>(w), pupil, fakes);
    };
}

// States the invariant must tell apart.
QList<monkey::InvariantCase> invariantCases() {
    return {
        {u"mode field left holding no mode"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.Level->setText(u"7"_s); }), u"Level"_s},
        {u"check held shows its colours"_s,
         on([](TForm1& w, Pupil& pupil, Fakes&) { pupil.press(w.Controleer, QPoint(5, 5)); })},
        {u"points above the task count"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.score.PointsEarned = 5; }), u"points of"_s},
        {u"a closed cell enabled in mode 4"_s, on([](TForm1& w, Pupil& pupil, Fakes& fakes) {
             // Mode 4, which is sound, and then a closed cell made typable.
             pupil.click(w.Level);
             pupil.type(u"4"_s);
             pupil.key(Qt::Key_Return, u"\r"_s);
             const QString sound =
                 monkey::checkInvariants(w, *monkey::findProgram(program().name), fakes);
             QVERIFY2(sound.isEmpty(), qPrintable(sound));
             // Picks cell 2 if cell 1 is the opened, enabled one, and cell 1 otherwise, so a
             // closed cell is always the one made enabled.
             w.Edit[w.Edit[1]->isEnabled() ? 2 : 1]->setEnabled(true);
         }),
         u"mode 4"_s},
    };
}

} // namespace

monkey::ProgramRow randomPupil() {
    return {
        .record = &program(),
        .invariant = invariant,
        .answer = answer,
        .lockedPresets = {u"Level=5"_s, u"Delen=on"_s, u"TimerMinuten=1"_s},
        .invariantCases = invariantCases(),
    };
}

} // namespace honderdveld
