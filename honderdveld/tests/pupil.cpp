/*
 * Fills in the suite's shared test pupil for Honderdveld: the program to open, how to answer a
 * task right by setting cell texts or choosing the mode 5 cell, how to work a task by keys, and
 * what to read back for colours, spoken verdicts, presets and help. make builds the record and
 * pupil hands out one static copy of it. Most callbacks cast the window to TForm1 and reach its
 * cells through Edit, numbered 1 to kCells, where the enabled cells are the ones a task opened.
 */
#include "pupil.h"

#include "keypupil.h"
#include "look.h"
#include "program.h"
#include "window.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSet>

using namespace Qt::StringLiterals;
using frame::test::OpenedWindow;
using frame::test::press;
using frame::test::type;

namespace honderdveld::test {

namespace {

// Precondition: the window is the TForm1 that program() makes; the cast is not checked.
TForm1& form(QWidget& window) {
    return static_cast<TForm1&>(window);
}

// Every open cell its number; in mode 5 the sum's cell chosen.
void answerRight(QWidget& window) {
    TForm1& w = form(window);
    // Mode 5 opens no cell to type in: the answer is the cell chosen, so the cell ExpectedAnswer
    // names is selected instead.
    if (w.mode() == 5) {
        w.SelectCell(w.ExpectedAnswer);
        return;
    }
    for (int k = 1; k <= kCells; ++k)
        if (w.Edit[k]->isEnabled()) w.Edit[k]->setText(QString::number(k));
}

int firstOpenCell(TForm1& w) {
    // Needs at least one enabled cell; returns the lowest-numbered one.
    int first = 1;
    while (!w.Edit[first]->isEnabled()) ++first;
    return first;
}

// The task by keys, then two cells of the next one.
void answerByKeys(OpenedWindow& w) {
    auto* h = w.as<TForm1>();
    int open = 0;
    for (int k = 1; k <= kCells; ++k) open += h->Edit[k]->isEnabled();
    // Focus follows Enter from cell to cell, so each typed number is the focused cell's; after the
    // last open cell F3 moves to the next task and two more cells are typed there.
    for (int i = 0; i < open + 2; ++i) {
        if (i == open) press(w, Qt::Key_F3);
        auto* cell = qobject_cast<Cell*>(QApplication::focusWidget());
        QVERIFY(cell);
        type(w, QString::number(cell->number));
        press(w, Qt::Key_Return);
    }
    QCOMPARE(w.series(), u"1 OP 1"_s);
}

frame::test::Pupil make() {
    frame::test::Pupil p;
    p.program = &program();
    p.answerRight = answerRight;
    // Each of the kTasksPerUnit tasks is answered right or left as it is, then the next task is
    // asked for by calling the click handler directly.
    p.unit = [](QWidget& window, bool right) {
        for (int task = 0; task < frame::kTasksPerUnit; ++task) {
            if (right) answerRight(window);
            form(window).VolgendeOpgaveClick();
        }
    };
    // The check is held once on the empty cells and once after the right answers, so each task is
    // first wrong, then corrected, before Next is clicked.
    p.correctedUnit = [](QWidget& window) {
        TForm1& w = form(window);
        for (int task = 0; task < frame::kTasksPerUnit; ++task) {
            frame::test::holdCheck(w.Controleer); // nothing filled in: all red
            answerRight(window);
            frame::test::holdCheck(w.Controleer);
            QTest::mouseClick(w.VolgendeOpgave, Qt::LeftButton);
        }
    };
    p.keyWork = {{QString(), answerByKeys}};
    // Types straight into each enabled cell, without moving focus by keys.
    p.answerTaskByKeys = [](OpenedWindow& w) {
        auto* h = w.as<TForm1>();
        for (int k = 1; k <= kCells; ++k)
            if (h->Edit[k]->isEnabled()) QTest::keyClicks(h->Edit[k], QString::number(k));
    };
    p.seriesAfterNext = u"1 OP 1"_s;
    // The first open cell is fixed when checkShown runs; the closure it returns reads that cell's
    // background on every call, e.g. lime while the check is held on a right answer.
    p.checkShown = [](OpenedWindow& w) -> std::function<QColor()> {
        auto* h = w.as<TForm1>();
        const int first = firstOpenCell(*h);
        return [h, first] { return h->cellBackground(first); };
    };
    p.checkRight = [] { return frame::colour::lime; };
    p.beforeHiddenKey = [](OpenedWindow& w) { type(w, u"7"_s); };
    p.nextHiddenAtStart = false;
    p.timer = frame::test::Pupil::Timer{u"ResetKnop"_s, u"TimerVenster"_s, u"00:00:00"_s};
    p.numberFields = {{u"Level"_s, u"0"_s, u"0 OP 0"_s, true, true, false, true}};
    p.newNumberTyped = u"2"_s;
    p.newNumberShown = u"2"_s;
    p.playOn = [](OpenedWindow& w) {
        QTest::mouseClick(w.as<TForm1>()->VolgendeOpgave, Qt::LeftButton);
    };
    p.leaveField = [](OpenedWindow& w) {
        auto* h = w.as<TForm1>();
        QTest::mouseClick(h->Edit[firstOpenCell(*h)], Qt::LeftButton);
    };
    // One entry per cell, its text followed by + when enabled or by a space, so two tasks that
    // open different cells give different strings.
    p.exerciseShown = [](OpenedWindow& w) {
        auto* h = w.as<TForm1>();
        QString s;
        for (int k = 1; k <= kCells; ++k)
            s += h->Edit[k]->text() + (h->Edit[k]->isEnabled() ? u'+' : u' ');
        return s;
    };
    p.helpRows = {
        {u"Level"_s,
         u"Elke mode vertegenwoordigd een andere aanpak van de oefening."_s,
         u"Instellingen"_s,
         {600, 70}},
        {u"StopKnop"_s, u"\rHet programma beëindigen."_s, u"Panel2"_s, {5, 364}},
    };
    // Holds the check so that the contrast is taken with lime and red cells, then lets go.
    p.lookStates = [](OpenedWindow& w, const frame::test::Pupil::Contrast& contrast) {
        auto* h = w.as<TForm1>();
        h->ControleerMouseDown(); // lime and red cells
        contrast("checked");
        h->ControleerMouseUp();
    };
    p.accessibleReach = [](OpenedWindow& w) {
        auto* h = w.as<TForm1>();
        QVERIFY(h->Level->focusPolicy() & Qt::TabFocus);
        QVERIFY(h->StopKnop->focusPolicy() & Qt::TabFocus);
    };
    // Widgets other than a Cell answer an invalid colour.
    p.ownBackground = [](const QWidget& c) {
        auto* cell = qobject_cast<const Cell*>(&c);
        return cell ? cell->background() : QColor();
    };
    p.presets = {u"Level=3"_s};
    // Empty for mode 3, the one preset, and otherwise the mode, e.g. mode 5 gives "mode 5".
    p.showsPresets = [](QWidget& window) -> QString {
        auto& w = form(window);
        return w.mode() == 3 ? QString() : u"mode %1"_s.arg(w.mode());
    };
    p.next = [](QWidget& w) { frame::test::clickButton(w, u"VolgendeOpgave"_s); };
    p.presetRanges = {{u"Level"_s, 0, 5}, {u"TimerMinuten"_s, 0, 999}};
    // Level 6 lies above the 0 to 5 range and turning Optellen off alone is refused; mode 5, and
    // Optellen off with Delen and Aftrekken on, are accepted.
    p.presetCases = {
        {u"a mode above 5"_s,
         {u"Level=6"_s},
         u"Level (Mode (0 -> 5)) is een getalveld en neemt een geheel getal van 0 tot en met 5, "
         u"niet '6'."_s},
        {u"mode 5"_s, {u"Level=5"_s}, {}},
        {u"the one operation off"_s,
         {u"Optellen=off"_s},
         u"Optellen (Optellen) kan niet uit: van Optellen / Aftrekken / Vermenigvuldigen / "
         u"Delen staat er altijd minstens één aan."_s},
        {u"other operations"_s,
         {u"Level=5"_s, u"Optellen=off"_s, u"Delen=on"_s, u"Aftrekken=on"_s},
         {}},
    };
    p.pictures = {u"Image1"_s, u"StopKnop"_s};
    p.valueLabels = {u"Label6"_s, u"Label8"_s};
    p.playHeard = [](OpenedWindow& w) {
        QTest::mouseClick(w.as<TForm1>()->VolgendeOpgave, Qt::LeftButton);
    };
    // In mode 5, the sum's cell chosen with Space.
    p.heardRows = {{u"chosen cell"_s,
                    [](OpenedWindow& w) -> QWidget* {
                        auto* h = w.as<TForm1>();
                        // Sets mode 5 through the Level field as a pupil would: focus, select all,
                        // type 5, Return; if the mode does not change, no cell is returned.
                        h->Level->setFocus(Qt::TabFocusReason);
                        h->Level->selectAll();
                        QTest::keyClicks(h->Level, u"5"_s);
                        QTest::keyClick(h->Level, Qt::Key_Return);
                        if (h->mode() != 5) return nullptr;
                        // Space on the answer cell chooses it, and this is the cell whose
                        // announcement is checked.
                        QWidget* cell = h->Edit[h->ExpectedAnswer];
                        cell->setFocus(Qt::TabFocusReason);
                        QTest::keyClick(cell, Qt::Key_Space);
                        return cell;
                    },
                    u"gekozen"_s}};
    p.heardChecks = {
        // Under the accessible look a checked cell also shows its verdict as a sign: a tick on a
        // right cell, a cross on a wrong one. The tick's left stroke starts low, the cross's both
        // strokes start at the top.
        {u"a cell shows its verdict sign"_s,
         [](OpenedWindow& w, const frame::test::Pupil::SentUpdates&) {
             // The look is taken on at the start; the window is made anew under it.
             frame::setAccessibleLook(true);
             QVERIFY(w.open(program()));
             auto* h = w.as<TForm1>();
             QList<int> open;
             for (int k = 1; k <= kCells; ++k)
                 if (h->Edit[k]->isEnabled()) open << k;
             QVERIFY(open.size() >= 2);
             // The first open cell gets its own number and the second gets 0, so while the check
             // is held one is right and one wrong.
             QTest::keyClicks(h->Edit[open[0]], QString::number(open[0]));
             QTest::keyClicks(h->Edit[open[1]], u"0"_s);
             QTest::mousePress(h->Controleer, Qt::LeftButton);
             // A cross looks the same in a mirror, a tick does not.
             const auto tick = [](QWidget* cell) {
                 const QImage image = cell->grab().toImage();
                 // The sign's dark pixels in the cell's top right corner, the border left out.
                 QSet<std::pair<int, int>> dark;
                 int left = image.width(), right = -1;
                 for (int x = image.width() * 2 / 3; x < image.width() - 2; ++x)
                     for (int y = 2; y < image.height() / 2; ++y)
                         if (qGray(image.pixel(x, y)) < 100) {
                             dark.insert({x, y});
                             left = std::min(left, x);
                             right = std::max(right, x);
                         }
                 // Each dark pixel is mirrored about the middle of the dark x span, at left +
                 // right − x; a tick needs at least four dark pixels with fewer than half of them
                 // mirrored, so a symmetric cross, which mirrors them all, fails.
                 int mirrored = 0;
                 for (const auto& [x, y] : std::as_const(dark))
                     mirrored += dark.contains({left + right - x, y});
                 return dark.size() >= 4 && mirrored * 2 < dark.size();
             };
             const bool rightTick = tick(h->Edit[open[0]]), wrongTick = tick(h->Edit[open[1]]);
             // Released before the verifies, since a failing QVERIFY returns from the lambda and
             // would leave the check held.
             QTest::mouseRelease(h->Controleer, Qt::LeftButton);
             QVERIFY(rightTick);
             QVERIFY(!wrongTick);
         }},
        // A cell held under check says its verdict in words, as long as its colour shows it.
        {u"a cell says its verdict"_s,
         [](OpenedWindow& w, const frame::test::Pupil::SentUpdates&) {
             auto* h = w.as<TForm1>();
             int open = 0;
             for (int k = 1; k <= kCells && !open; ++k)
                 if (h->Edit[k]->isEnabled()) open = k;
             QVERIFY(open);
             QTest::keyClicks(h->Edit[open], u"0"_s); // no cell holds 0
             QTest::mousePress(h->Controleer, Qt::LeftButton);
             const auto described = [h, open] {
                 return QAccessible::queryAccessibleInterface(h->Edit[open])
                     ->text(QAccessible::Description);
             };
             // While the check is held the cell's accessible description is "fout"; once released
             // it is empty again.
             QCOMPARE(described(), u"fout"_s);
             QTest::mouseRelease(h->Controleer, Qt::LeftButton);
             QCOMPARE(described(), QString());
         }},
    };
    // The first cell of the open board, and what it shows once the answer typed in it is checked;
    // its sign stands in its top right corner, clear of the number and the border.
    p.verdictControls = {
        {u"cell"_s,
         [](OpenedWindow& w, bool right) -> frame::test::VerdictShown {
             auto* h = w.as<TForm1>();
             int k = 1;
             while (!h->Edit[k]->isEnabled()) ++k;
             // A wrong answer is k % 50 + 1, which never equals k for k from 1 to 100: k = 7 gives
             // 8, k = 50 and k = 100 both give 1.
             h->Edit[k]->setText(QString::number(right ? k : k % 50 + 1));
             h->ControleerMouseDown();
             return {h->cellBackground(k),
                     frame::test::drawnIn(h->Edit[k], {29, 1, 9, 8}, h->cellBackground(k)),
                     {},
                     frame::test::heardDescription(h->Edit[k])};
         },
         QColor(0, 255, 0), QColor(255, 0, 0), true},
    };
    return p;
}

} // namespace

// Built on first use, and the same object is handed out on every call.
const frame::test::Pupil& pupil() {
    static const frame::test::Pupil p = make();
    return p;
}

} // namespace honderdveld::test
