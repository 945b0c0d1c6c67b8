// The keyboard pupil: every program played with key events alone, from the focus the window gives
// at start-up. One full round (the task, the answers, the check, the score, the next task), the
// timed run from START to the result screen and RESET, the print dialog and the info panel opened
// and closed, the settings reached with F6; Honderdveld in mode 0 and mode 5, Kloklezen in both
// directions with the hands set by keys.
#include "breuken/window.h"
#include "delen/window.h"
#include "honderdveld/window.h"
#include "keyboard.h"
#include "kloklezen/window.h"
#include "look.h"
#include "omzetten/window.h"
#include "openedwindow.h"
#include "printdialog.h"
#include "splitsen/window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <functional>

using frame::test::OpenedWindow;
using namespace Qt::StringLiterals;

namespace {

QWidget* focused(OpenedWindow& w) {
    QWidget* f = QApplication::focusWidget();
    return f ? f : w.window();
}

void press(OpenedWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(w), key, modifiers);
}

void type(OpenedWindow& w, const QString& text) {
    QTest::keyClicks(focused(w), text);
}

QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : u"<none>"_s;
}

// F6 until the focus is in the settings group, then Tab until it is on `name`.
bool focusSetting(OpenedWindow& w, const QString& group, const QString& name) {
    QWidget* settings = w.control(group);
    for (int i = 0; i < 3 && !settings->isAncestorOf(QApplication::focusWidget()); ++i)
        press(w, Qt::Key_F6);
    for (int i = 0; i < 40 && focusName() != name; ++i) press(w, Qt::Key_Tab);
    return focusName() == name;
}

// The timed run by keys: one minute entered in the settings, F4, time up, the result, F5.
void timedRun(OpenedWindow& w, frame::ManualClock* clock, frame::TimedRun* run,
              const QString& group = u"Instellingen"_s) {
    QVERIFY2(focusSetting(w, group, u"TimerMinuten"_s), qPrintable(focusName()));
    type(w, u"1"_s);
    press(w, Qt::Key_Return);
    QTRY_VERIFY(run->Startknop->isVisible());
    press(w, Qt::Key_F4);
    QVERIFY(run->countdown->TimerRunning);
    QVERIFY(run->OKKnop1->isVisible());
    clock->advanceMs(61000);
    run->Timer1Timer();
    QVERIFY(run->Panel3->isVisible());
    press(w, Qt::Key_F5);
    QVERIFY(run->Panel3->isHidden());
    QVERIFY(!run->countdown->TimerRunning);
}

void infoPanel(OpenedWindow& w) {
    auto* info = w.window()->findChild<frame::InfoPanel*>(u"Info"_s);
    QVERIFY(info->isHidden());
    press(w, Qt::Key_F1);
    QVERIFY(info->isVisible());
    press(w, Qt::Key_Return);
    QVERIFY(info->isHidden());
}

template <class Window> QString rightAnswer(Window* w, int row) {
    if constexpr (std::is_same_v<Window, delen::TForm1>) {
        const long long q = w->rows[row - 1].term1->text().toLongLong() /
                            w->rows[row - 1].term2->text().toLongLong();
        return QString::number(q);
    } else {
        return w->ExpectedAnswerText[row - 1];
    }
}

// Everything a pupil's work shows: the text of every field and label in view (answers, marks,
// score, tasks, settings), and every check box. Keys that only move the focus leave it as it was.
// Radio buttons are left out: in a set of them the arrows choose, as everywhere on the desktop.
QStringList work(QWidget* window) {
    QStringList shown;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(c)) shown << c->objectName() + u'=' + e->text();
        if (auto* l = qobject_cast<QLabel*>(c)) shown << c->objectName() + u'=' + l->text();
        if (auto* b = qobject_cast<QCheckBox*>(c))
            shown << c->objectName() + (b->isChecked() ? u"=on"_s : u"=off"_s);
    }
    return shown;
}

// What differs between two views of the work, line by line.
QStringList changes(const QStringList& before, const QStringList& after) {
    QStringList changed;
    for (const QString& line : before)
        if (!after.contains(line)) changed << u"was "_s + line;
    for (const QString& line : after)
        if (!before.contains(line)) changed << u"now "_s + line;
    return changed;
}

// Some answers typed and checked, by keys: something a pupil would lose.
template <class Window> void answerSheet(OpenedWindow& w) {
    auto* s = w.as<Window>();
    type(w, rightAnswer(s, 1));
    press(w, Qt::Key_Return);
    type(w, u"123456"_s);
    press(w, Qt::Key_Return);
    type(w, u"7"_s);
    press(w, Qt::Key_F2);
    QCOMPARE(s->mark(1)->text(), u"GOED"_s);
    QCOMPARE(w.text(u"Label6"_s), u"1"_s);
}

void answerHonderdveld(OpenedWindow& w) {
    auto* h = w.as<honderdveld::TForm1>();
    int open = 0;
    for (int k = 1; k <= honderdveld::kCells; ++k) open += h->Edit[k]->isEnabled();
    for (int i = 0; i < open + 2; ++i) { // the task, then two cells of the next one
        if (i == open) press(w, Qt::Key_F3);
        auto* cell = qobject_cast<honderdveld::Cell*>(QApplication::focusWidget());
        QVERIFY(cell);
        type(w, QString::number(cell->number));
        press(w, Qt::Key_Return);
    }
    QCOMPARE(w.series(), u"1 OP 1"_s);
}

void answerKloklezen(OpenedWindow& w) {
    auto* k = w.as<kloklezen::TForm1>();
    press(w, Qt::Key_Tab);
    press(w, Qt::Key_Return);
    press(w, Qt::Key_Return);
    QCOMPARE(focusName(), u"UurInvoerVeld"_s);
    const auto typeHour = [&] {
        const int hour = k->currentTask().TaskHour % 12;
        type(w, QString::number(hour == 0 ? 12 : hour));
    };
    typeHour();
    press(w, Qt::Key_F3);
    typeHour();
    QCOMPARE(w.series(), u"1 OP 1"_s);
}

// A task answered, then back on the choice panel, where the settings and the minutes are.
void answerKloklezenAndChoose(OpenedWindow& w) {
    answerKloklezen(w);
    w.control(u"UurInvoerVeld"_s)->setFocus(Qt::TabFocusReason);
    press(w, Qt::Key_Tab);
    QCOMPARE(focusName(), u"ADOkKnop"_s);
    press(w, Qt::Key_Down);
    press(w, Qt::Key_Space);
    QVERIFY(w.control(u"KeuzePaneel"_s)->isVisible());
}

void answerSplitsen(OpenedWindow& w) {
    auto* s = w.as<splitsen::TForm1>();
    type(w, QString::number(s->exercise.ExpectedRightPart));
    press(w, Qt::Key_F3);
    type(w, u"3"_s);
    QCOMPARE(w.series(), u"2 | 1 OP 1"_s);
}

struct FocusProgram {
    std::function<bool(OpenedWindow&)> open;
    std::function<void(OpenedWindow&)> answer;
};

template <class Window> FocusProgram focusProgram(std::function<void(OpenedWindow&)> answer) {
    return {[](OpenedWindow& w) { return w.open<Window>(); }, std::move(answer)};
}

const QHash<QString, FocusProgram>& focusPrograms() {
    static const QHash<QString, FocusProgram> table{
        {u"Delen"_s, focusProgram<delen::TForm1>(answerSheet<delen::TForm1>)},
        {u"Breuken"_s, focusProgram<breuken::TForm1>(answerSheet<breuken::TForm1>)},
        {u"Omzetten"_s, focusProgram<omzetten::TForm1>(answerSheet<omzetten::TForm1>)},
        {u"Honderdveld"_s, focusProgram<honderdveld::TForm1>(answerHonderdveld)},
        {u"Kloklezen"_s, focusProgram<kloklezen::TForm1>(answerKloklezen)},
        {u"Kloklezen choice"_s, focusProgram<kloklezen::TForm1>(answerKloklezenAndChoose)},
        {u"Splitsen"_s, focusProgram<splitsen::TForm1>(answerSplitsen)},
    };
    return table;
}

// A key held down as the keyboard sends it: the press, then a release and a press marked as
// auto-repeat for every repeat, then the release. `during` looks at the window at each repeat.
void hold(OpenedWindow& w, Qt::Key key, int repeats, const std::function<void()>& during = {}) {
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(focused(w), &e);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
        if (during) during();
    }
    send(QEvent::KeyRelease, false);
}

enum class Manner { Once, Held };

// F3 pressed once or held: the next task, one only, whatever the repeats. Every program answers
// its task first, by keys, and shows the task's score.
struct NextRow {
    std::function<bool(OpenedWindow&)> open;
    std::function<void(OpenedWindow&)> answer;
    QString series; // after one task (or sheet) and F3
};

const QHash<QString, NextRow>& nextRows() {
    static const QHash<QString, NextRow> table{
        {u"Delen"_s, {focusPrograms()[u"Delen"_s].open, answerSheet<delen::TForm1>, {}}},
        {u"Breuken"_s, {focusPrograms()[u"Breuken"_s].open, answerSheet<breuken::TForm1>, {}}},
        {u"Omzetten"_s, {focusPrograms()[u"Omzetten"_s].open, answerSheet<omzetten::TForm1>, {}}},
        {u"Honderdveld"_s,
         {focusPrograms()[u"Honderdveld"_s].open,
          [](OpenedWindow& w) {
              auto* h = w.as<honderdveld::TForm1>();
              for (int k = 1; k <= honderdveld::kCells; ++k)
                  if (h->Edit[k]->isEnabled()) QTest::keyClicks(h->Edit[k], QString::number(k));
          },
          u"1 OP 1"_s}},
        {u"Kloklezen"_s,
         {focusPrograms()[u"Kloklezen"_s].open,
          [](OpenedWindow& w) {
              auto* k = w.as<kloklezen::TForm1>();
              k->VraagtekenAan->setChecked(true); // "?" shown, for F2
              press(w, Qt::Key_Tab);
              press(w, Qt::Key_Return);
              press(w, Qt::Key_Return);
              const int hour = k->currentTask().TaskHour % 12;
              type(w, QString::number(hour == 0 ? 12 : hour));
          },
          u"1 OP 1"_s}},
        {u"Splitsen"_s,
         {focusPrograms()[u"Splitsen"_s].open,
          [](OpenedWindow& w) {
              type(w, QString::number(w.as<splitsen::TForm1>()->exercise.ExpectedRightPart));
          },
          u"2 | 1 OP 1"_s}},
    };
    return table;
}

} // namespace

Q_DECLARE_METATYPE(Manner)

class KeyboardWindowsTest : public QObject {
    Q_OBJECT
    OpenedWindow w;

    template <class Window> void sheetRound() {
        QVERIFY(w.open<Window>());
        auto* s = w.as<Window>();
        // The focus starts in the first answer; Enter moves on row by row.
        QCOMPARE(QApplication::focusWidget(), s->answer(1));
        type(w, rightAnswer(s, 1));
        press(w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->answer(2));
        type(w, u"123456"_s);
        press(w, Qt::Key_F2);
        QCOMPARE(s->mark(1)->text(), u"GOED"_s);
        QCOMPARE(s->mark(2)->text(), u"FOUT"_s);
        QCOMPARE(w.text(u"Label6"_s), u"1"_s);
        QVERIFY(s->VolgendeOefening->isVisible());
        press(w, Qt::Key_F3);
        QCOMPARE(w.text(u"Reeksteller"_s), u"2"_s);
        QCOMPARE(s->mark(1)->text(), QString());

        infoPanel(w);
        press(w, Qt::Key_F7);
        QTRY_VERIFY(s->printing.dialog() && s->printing.dialog()->isVisible());
        QTest::keyClick(s->printing.dialog(), Qt::Key_Escape);
        QTRY_VERIFY(!s->printing.dialog());

        timedRun(w, w.clock(), s->timedRun);
    }

    // Honderdveld in mode 5: the sum's cell chosen with Tab and Space (Enter keeps walking the
    // white cells).
    void chooseAnswerCell(honderdveld::TForm1* h, Qt::Key key) {
        const int answer = h->ExpectedAnswer;
        for (int i = 0; i < 100 && QApplication::focusWidget() != h->Edit[answer]; ++i)
            press(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h->Edit[answer]);
        press(w, key);
        QCOMPARE(h->cellBackground(answer), frame::colour::white);
    }

private Q_SLOTS:
    void cleanup() {
        w.close();
        frame::setAccessibleLook(false);
    }

    // A pupil who only moves through the window, part by part and control by control, in both
    // directions and several times over, keeps every answer, mark and point: leaving a settings
    // field without typing in it changes nothing, also the minutes of the timed run.
    void movingTheFocusKeepsTheWork_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("accessible");
        for (const QString& name : focusPrograms().keys())
            for (const bool accessible : {false, true})
                QTest::addRow("%s%s", qPrintable(name), accessible ? " accessible" : "")
                    << name << accessible;
    }
    void movingTheFocusKeepsTheWork() {
        QFETCH(QString, program);
        QFETCH(bool, accessible);
        frame::setAccessibleLook(accessible); // with it, every settings control is in the Tab order
        const FocusProgram& p = focusPrograms()[program];
        QVERIFY(p.open(w));
        p.answer(w);
        if (QTest::currentTestFailed()) return;
        const QStringList before = work(w.window());
        bool fieldInReach = false;
        for (auto* f : w.window()->findChildren<frame::SettingsField*>())
            fieldInReach = fieldInReach || frame::KeyboardAccess::reachable(f);
        QSet<QWidget*> visited;
        const auto moves = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, int times) {
            for (int i = 0; i < times; ++i) {
                press(w, key, modifiers);
                visited << QApplication::focusWidget();
            }
        };
        for (int round = 0; round < 3; ++round) {
            for (int part = 0; part < 3; ++part) {
                moves(Qt::Key_F6, Qt::NoModifier, 1);
                moves(Qt::Key_Tab, Qt::NoModifier, 12);
                moves(Qt::Key_Tab, Qt::ShiftModifier, 5);
                moves(Qt::Key_Down, Qt::NoModifier, 6);
                moves(Qt::Key_Up, Qt::NoModifier, 3);
                moves(Qt::Key_Right, Qt::NoModifier, 2);
                moves(Qt::Key_Left, Qt::NoModifier, 2);
            }
            moves(Qt::Key_F6, Qt::ShiftModifier, 4);
        }
        // The walk went through the settings fields in reach, whose leave rules start anew.
        bool field = false;
        for (QWidget* v : visited) field = field || qobject_cast<frame::SettingsField*>(v);
        QCOMPARE(field, fieldInReach);
        QCOMPARE(changes(before, work(w.window())).join(u"; "_s), QString());
    }

    // F3 once or held with auto-repeat: one next task (a sheet: the next sheet), never more.
    void nextKeyOnceOrHeld_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Manner>("manner");
        for (const QString& name : nextRows().keys()) {
            QTest::addRow("%s once", qPrintable(name)) << name << Manner::Once;
            QTest::addRow("%s held", qPrintable(name)) << name << Manner::Held;
        }
    }
    void nextKeyOnceOrHeld() {
        QFETCH(QString, program);
        QFETCH(Manner, manner);
        const NextRow& row = nextRows()[program];
        QVERIFY(row.open(w));
        row.answer(w);
        if (QTest::currentTestFailed()) return;
        const bool sheet = row.series.isEmpty();
        if (manner == Manner::Once)
            press(w, Qt::Key_F3);
        else
            hold(w, Qt::Key_F3, 5);
        if (sheet) { // the point kept, the second sheet's tasks added once
            auto* s = w.as<frame::SheetWindow>();
            QCOMPARE(w.text(u"Reeksteller"_s), u"2"_s);
            QCOMPARE(w.score(), u"1 OP %1"_s.arg(2 * s->rowCount()));
            QCOMPARE(w.as<frame::SheetWindow>()->mark(1)->text(), QString());
        } else {
            QCOMPARE(w.series(), row.series);
        }
    }

    // F2 held with auto-repeat holds the check for as long as the key is down, in every window
    // with a check to hold; a worksheet's CONTROLEER counts its point once.
    void checkKeyHeld_data() {
        QTest::addColumn<QString>("program");
        for (const QString& name : nextRows().keys()) QTest::newRow(qPrintable(name)) << name;
    }
    void checkKeyHeld() {
        QFETCH(QString, program);
        const NextRow& row = nextRows()[program];
        QVERIFY(row.open(w));
        if (row.series.isEmpty()) { // a worksheet: the answers typed, the check held
            auto* s = w.as<frame::SheetWindow>();
            type(w, u"7"_s);
            hold(w, Qt::Key_F2, 5);
            QVERIFY(!s->mark(1)->text().isEmpty());
            QVERIFY(s->VolgendeOefening->isVisible());
            return;
        }
        row.answer(w);
        // The colour the check shows on the window: a right answer's.
        std::function<QColor()> shown;
        QColor right = frame::colour::lime;
        if (program == u"Honderdveld") {
            auto* h = w.as<honderdveld::TForm1>();
            int first = 1;
            while (!h->Edit[first]->isEnabled()) ++first;
            shown = [h, first] { return h->cellBackground(first); };
        } else if (program == u"Splitsen") {
            QWidget* field = w.as<splitsen::TForm1>()->RechterSplitsgetal;
            shown = [field] { return field->palette().color(QPalette::Base); };
            right = frame::goodColour();
        } else {
            QWidget* field = w.control(u"UurInvoerVeld"_s);
            shown = [field] { return field->palette().color(QPalette::Base); };
        }
        int held = 0;
        hold(w, Qt::Key_F2, 5, [&] { held += shown() == right; });
        QCOMPARE(held, 5);
        QCOMPARE(shown(), frame::colour::white);
    }

    // An action key whose control is hidden or disabled does nothing, and types nothing: F3
    // before CONTROLEER keeps the sheet, F3 on Kloklezen's choice panel scores nothing, F4
    // without minutes starts no timer.
    void keyOfAHiddenControlIsRefused_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("key");
        for (const QString& name : nextRows().keys()) {
            QTest::addRow("%s F4", qPrintable(name)) << name << int(Qt::Key_F4);
            if (name != u"Honderdveld" && name != u"Splitsen")
                QTest::addRow("%s F3", qPrintable(name)) << name << int(Qt::Key_F3);
        }
    }
    void keyOfAHiddenControlIsRefused() {
        QFETCH(QString, program);
        QFETCH(int, key);
        QVERIFY(nextRows()[program].open(w));
        if (program == u"Kloklezen")
            press(w, Qt::Key_Return); // to the choice panel
        else
            type(w, u"7"_s);
        const QStringList before = work(w.window());
        for (auto* run : w.window()->findChildren<frame::TimedRun*>())
            QVERIFY(run->Startknop->isHidden());
        press(w, Qt::Key(key));
        hold(w, Qt::Key(key), 3);
        QCOMPARE(changes(before, work(w.window())).join(u"; "_s), QString());
        for (auto* run : w.window()->findChildren<frame::TimedRun*>())
            QVERIFY(!run->countdown->TimerRunning);
    }

    // On the clock U, M and S pick up a hand (S only while the seconds hand shows); the arrows
    // move it one mark on or back (the hour hand one hour), Page Up and Page Down five.
    void dialKeys_data() {
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("marks");
        const int keys[] = {Qt::Key_Up,   Qt::Key_Right,  Qt::Key_Down,
                            Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageDown};
        const int steps[] = {1, 1, -1, -1, 5, -5};
        const char* names[] = {"Up", "Right", "Down", "Left", "Page Up", "Page Down"};
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("minute %s", names[i]) << int(Qt::Key_M) << keys[i] << steps[i];
            QTest::addRow("hour %s", names[i]) << int(Qt::Key_U) << keys[i] << steps[i];
        }
    }
    void dialKeys() {
        QFETCH(int, pick);
        QFETCH(int, key);
        QFETCH(int, marks);
        QVERIFY(w.open<kloklezen::TForm1>());
        auto* k = w.as<kloklezen::TForm1>();
        press(w, Qt::Key_Space);
        press(w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), k->Dial);
        const kloklezen::Hand hand =
            pick == Qt::Key_U ? kloklezen::Hand::Hour : kloklezen::Hand::Minute;
        const int dialSize = hand == kloklezen::Hand::Hour ? 12 : 60;
        if (!k->SecondenAan->isChecked()) { // S finds no hand to pick up
            press(w, Qt::Key_S);
            QVERIFY(!k->Dial->pickedUp());
        }
        press(w, Qt::Key(pick));
        QCOMPARE(k->Dial->pickedUp(), hand);
        const int from = k->Dial->hand(hand);
        press(w, Qt::Key(key));
        QCOMPARE(k->Dial->hand(hand), ((from + marks) % dialSize + dialSize) % dialSize);
        QCOMPARE(k->Dial->pickedUp(), hand);
    }

    void delenRound() { sheetRound<delen::TForm1>(); }
    void breukenRound() { sheetRound<breuken::TForm1>(); }
    void omzettenRound() { sheetRound<omzetten::TForm1>(); }

    void honderdveldModeZero() {
        QVERIFY(w.open<honderdveld::TForm1>());
        auto* h = w.as<honderdveld::TForm1>();
        QVERIFY(qobject_cast<honderdveld::Cell*>(QApplication::focusWidget()));
        // Every open cell gets its number; Enter moves to the next open cell.
        int open = 0;
        for (int k = 1; k <= honderdveld::kCells; ++k) open += h->Edit[k]->isEnabled();
        for (int i = 0; i < open; ++i) {
            auto* cell = qobject_cast<honderdveld::Cell*>(QApplication::focusWidget());
            QVERIFY(cell);
            type(w, QString::number(cell->number));
            press(w, Qt::Key_Return);
        }
        // Holding F2 holds the check; letting go ends it.
        const int first = [h] {
            for (int k = 1; k <= honderdveld::kCells; ++k)
                if (h->Edit[k]->isEnabled()) return k;
            return 0;
        }();
        QTest::keyPress(focused(w), Qt::Key_F2);
        QVERIFY(h->checkHeld());
        QCOMPARE(h->cellBackground(first), frame::colour::lime);
        QTest::keyRelease(focused(w), Qt::Key_F2);
        QVERIFY(!h->checkHeld());
        QCOMPARE(h->cellBackground(first), frame::colour::white);
        press(w, Qt::Key_F3);
        QCOMPARE(w.series(), u"1 OP 1"_s);
        QVERIFY(qobject_cast<honderdveld::Cell*>(QApplication::focusWidget()));

        infoPanel(w);
        timedRun(w, w.clock(), h->timedRun);
    }

    void honderdveldModeFive() {
        QVERIFY(w.open<honderdveld::TForm1>());
        auto* h = w.as<honderdveld::TForm1>();
        QVERIFY(focusSetting(w, u"Instellingen"_s, u"Level"_s));
        type(w, u"5"_s);
        press(w, Qt::Key_Return);
        QCOMPARE(h->mode(), 5);
        QVERIFY(h->Opgave->isVisible());
        chooseAnswerCell(h, Qt::Key_Space);
        press(w, Qt::Key_F3);
        QCOMPARE(w.series(), u"1 OP 1"_s);
    }

    void kloklezenDigitalToAnalog() {
        QVERIFY(w.open<kloklezen::TForm1>());
        auto* k = w.as<kloklezen::TForm1>();
        QCOMPARE(QApplication::focusWidget(), k->DigitaalAnaloog);
        infoPanel(w); // the settings, with the info picture, are out of reach in an exercise
        press(w, Qt::Key_Space);
        QVERIFY(w.control(u"KeuzePaneel"_s)->isVisible());
        press(w, Qt::Key_Return);
        QVERIFY(w.control(u"ADOefening"_s)->isVisible());
        QCOMPARE(QApplication::focusWidget(), k->Dial);
        // Each hand picked up by its key, moved by the arrows and Page Up/Down, put down by Space.
        const auto at = [k](kloklezen::Hand hand) {
            return hand == kloklezen::Hand::Hour ? 5 * k->Dial->hand(hand) : k->Dial->hand(hand);
        };
        const auto setHand = [&](Qt::Key pick, kloklezen::Hand hand, int mark) {
            press(w, pick);
            QCOMPARE(k->Dial->pickedUp(), hand);
            const int unit = hand == kloklezen::Hand::Hour ? 5 : 1;
            for (int guard = 0; guard < 30 && at(hand) != mark; ++guard) {
                const int ahead = ((mark - at(hand)) % 60 + 60) % 60;
                press(w, ahead >= 5 * unit ? Qt::Key_PageUp : Qt::Key_Right);
            }
            QCOMPARE(at(hand), mark);
            press(w, Qt::Key_Space);
            QVERIFY(!k->Dial->pickedUp());
        };
        const kloklezen::TaskTime task = k->currentTask();
        setHand(Qt::Key_U, kloklezen::Hand::Hour, 5 * (task.TaskHour % 12));
        setHand(Qt::Key_M, kloklezen::Hand::Minute, task.TaskMinute);
        setHand(Qt::Key_S, kloklezen::Hand::Second, task.TaskSecond);
        press(w, Qt::Key_F3);
        QCOMPARE(w.series(), u"1 OP 1"_s);
        QCOMPARE(k->currentScore().PointsEarned, 1);
        QCOMPARE(QApplication::focusWidget(), k->Dial);
        // Back against the clock: the arrow left moves the picked hand one mark back.
        press(w, Qt::Key_M);
        const int minute = k->Dial->hand(kloklezen::Hand::Minute);
        press(w, Qt::Key_Left);
        QCOMPARE(k->Dial->hand(kloklezen::Hand::Minute), (minute + 59) % 60);
        press(w, Qt::Key_PageDown);
        QCOMPARE(k->Dial->hand(kloklezen::Hand::Minute), (minute + 54) % 60);
        press(w, Qt::Key_Return);
        QVERIFY(!k->Dial->pickedUp());
    }

    void kloklezenAnalogToDigital() {
        QVERIFY(w.open<kloklezen::TForm1>());
        auto* k = w.as<kloklezen::TForm1>();
        press(w, Qt::Key_Tab); // from the first start label to the second
        QCOMPARE(QApplication::focusWidget(), k->AnaloogDigitaal);
        press(w, Qt::Key_Return);
        QVERIFY(w.control(u"KeuzePaneel"_s)->isVisible());
        press(w, Qt::Key_Return);
        QVERIFY(w.control(u"ADOefening"_s)->isVisible());
        QWidget* hourField = w.control(u"UurInvoerVeld"_s);
        QCOMPARE(QApplication::focusWidget(), hourField);
        const int hour = k->currentTask().TaskHour % 12;
        type(w, QString::number(hour == 0 ? 12 : hour));
        // Holding F2 on "?" shows the verdict; F3 is OK.
        if (w.control(u"ADControleKnop"_s)->isVisible()) {
            QTest::keyPress(focused(w), Qt::Key_F2);
            QCOMPARE(hourField->palette().color(QPalette::Base), frame::colour::lime);
            QTest::keyRelease(focused(w), Qt::Key_F2);
        }
        press(w, Qt::Key_F3);
        QCOMPARE(w.series(), u"1 OP 1"_s);
        // Tab (the window's own order) to OK, the arrow on to "Andere instellingen", Space.
        press(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.control(u"ADOkKnop"_s));
        press(w, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w.control(u"ADKnop1"_s));
        press(w, Qt::Key_Space);
        QVERIFY(w.control(u"KeuzePaneel"_s)->isVisible());
        timedRun(w, w.clock(), k->timedRun);
    }

    // At time-out the focus is on RESET, in both directions: F5, Enter or Space there ends the
    // result screen, and F3 cannot score a task unseen under it.
    void kloklezenTimeOutFocusesReset_data() {
        QTest::addColumn<bool>("digitalToAnalog");
        QTest::newRow("digital to analog") << true;
        QTest::newRow("analog to digital") << false;
    }
    void kloklezenTimeOutFocusesReset() {
        QFETCH(bool, digitalToAnalog);
        QVERIFY(w.open<kloklezen::TForm1>());
        auto* k = w.as<kloklezen::TForm1>();
        if (!digitalToAnalog) press(w, Qt::Key_Tab);
        press(w, Qt::Key_Return);
        QVERIFY(focusSetting(w, u"Instellingen"_s, u"TimerMinuten"_s));
        type(w, u"1"_s);
        press(w, Qt::Key_Return);
        QVERIFY(k->timedRun->Startknop->isVisible());
        press(w, Qt::Key_F4);
        QVERIFY(k->timedRun->countdown->TimerRunning);
        w.clock()->advanceMs(61000);
        k->timedRun->Timer1Timer();
        QVERIFY(k->timedRun->Panel3->isVisible());
        QCOMPARE(QApplication::focusWidget(), k->timedRun->OKKnop1);
        // Assistive technology finds the focus there too.
        QVERIFY(QAccessible::queryAccessibleInterface(k->timedRun->OKKnop1)->state().focused);
        const QString series = w.series();
        press(w, Qt::Key_F3);
        QCOMPARE(w.series(), series);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QVERIFY(k->timedRun->Panel3->isHidden());
    }

    void splitsenRound() {
        QVERIFY(w.open<splitsen::TForm1>());
        auto* s = w.as<splitsen::TForm1>();
        QCOMPARE(QApplication::focusWidget(), s->RechterSplitsgetal);
        type(w, QString::number(s->exercise.ExpectedRightPart));
        QTest::keyPress(focused(w), Qt::Key_F2);
        QCOMPARE(s->RechterSplitsgetal->palette().color(QPalette::Base), frame::goodColour());
        QTest::keyRelease(focused(w), Qt::Key_F2);
        QCOMPARE(s->RechterSplitsgetal->palette().color(QPalette::Base), frame::colour::white);
        press(w, Qt::Key_F3);
        QCOMPARE(w.series(), u"2 | 1 OP 1"_s);
        infoPanel(w);
        // The settings by F6: the box toggled with Space, the field typed into.
        QVERIFY(focusSetting(w, u"GroupBox1"_s, u"OnderliggendeGetallen"_s));
        const bool before = s->OnderliggendeGetallen->isChecked();
        press(w, Qt::Key_Space);
        QCOMPARE(s->OnderliggendeGetallen->isChecked(), !before);
    }

    // F6 visits the exercise, the settings and the pictures in turn; in the row of pictures the
    // arrows move and Space acts.
    void partsInTurn() {
        QVERIFY(w.open<delen::TForm1>());
        auto* d = w.as<delen::TForm1>();
        press(w, Qt::Key_F6);
        QVERIFY(d->Instellingen->isAncestorOf(QApplication::focusWidget()));
        press(w, Qt::Key_F6);
        QVERIFY(qobject_cast<frame::ClickableImage*>(QApplication::focusWidget()));
        QWidget* firstPicture = QApplication::focusWidget();
        press(w, Qt::Key_Right);
        QVERIFY(QApplication::focusWidget() != firstPicture);
        for (int i = 0; i < 3 && QApplication::focusWidget() != d->Image1; ++i)
            press(w, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), d->Image1);
        press(w, Qt::Key_Space);
        QVERIFY(d->Info->isVisible());
        press(w, Qt::Key_Return);
        press(w, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), d->answer(1));
        press(w, Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(qobject_cast<frame::ClickableImage*>(QApplication::focusWidget()));
        // The window's own Tab order is left alone: Tab from an answer goes where it always went.
        d->answer(1)->setFocus();
        press(w, Qt::Key_Tab);
        QVERIFY(!d->Instellingen->isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(KeyboardWindowsTest)
#include "keyboard_windows_test.moc"
