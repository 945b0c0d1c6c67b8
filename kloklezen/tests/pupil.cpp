#include "pupil.h"

#include "keypupil.h"
#include "look.h"
#include "program.h"
#include "tasks.h"
#include "window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;
using frame::test::OpenedWindow;
using frame::test::press;
using frame::test::type;

namespace kloklezen::test {

namespace {

TForm1& form(QWidget& window) {
    return static_cast<TForm1&>(window);
}

QPushButton* button(QWidget& window, const QString& name) {
    return window.findChild<QPushButton*>(name);
}

// The task's time typed in the entry fields.
void answerRight(QWidget& window) {
    TForm1& w = form(window);
    const TaskTime& task = w.currentTask();
    w.Tasks->setEntryText(0, QString::number(expectedTypedHour(task.TaskHour, w.twelveHour())));
    w.Tasks->setEntryText(1, QString::number(task.TaskMinute));
    w.Tasks->setEntryText(2, QString::number(task.TaskSecond));
}

void typeHour(OpenedWindow& w) {
    const int hour = w.as<TForm1>()->currentTask().TaskHour % 12;
    type(w, QString::number(hour == 0 ? 12 : hour));
}

// Analog to digital by keys: the hour typed, F3, the next hour typed.
void answerByKeys(OpenedWindow& w) {
    press(w, Qt::Key_Tab);
    press(w, Qt::Key_Return);
    press(w, Qt::Key_Return);
    QCOMPARE(frame::test::focusName(), u"UurInvoerVeld"_s);
    typeHour(w);
    press(w, Qt::Key_F3);
    typeHour(w);
    QCOMPARE(w.series(), u"1 OP 1"_s);
}

// A task answered, then back on the choice panel, where the settings and the minutes are.
void answerAndChoose(OpenedWindow& w) {
    answerByKeys(w);
    w.control(u"UurInvoerVeld"_s)->setFocus(Qt::TabFocusReason);
    press(w, Qt::Key_Tab);
    QCOMPARE(frame::test::focusName(), u"ADOkKnop"_s);
    press(w, Qt::Key_Down);
    press(w, Qt::Key_Space);
    QVERIFY(w.control(u"KeuzePaneel"_s)->isVisible());
}

frame::test::Pupil make() {
    frame::test::Pupil p;
    p.program = &program();
    // Through the controls a pupil uses: the start label (the minutes field shows once a
    // direction is chosen), the choice panel's OK, the fields.
    p.toSettings = [](QWidget& window) {
        QTest::mouseClick(window.findChild<QWidget*>(u"AnaloogDigitaal"_s), Qt::LeftButton);
    };
    p.begin = [](QWidget& window) {
        QTest::mouseClick(window.findChild<QWidget*>(u"AnaloogDigitaal"_s), Qt::LeftButton);
        QTest::mouseClick(button(window, u"KeuzePaneelOkKnop"_s), Qt::LeftButton);
    };
    p.answerRight = answerRight;
    p.unit = [](QWidget& window, bool right) {
        for (int task = 0; task < frame::kTasksPerUnit; ++task) {
            answerRight(window);
            if (!right) form(window).Tasks->setEntryText(0, u"13"_s);
            button(window, u"ADOkKnop"_s)->click();
        }
    };
    p.correctedUnit = [](QWidget& window) {
        TForm1& w = form(window);
        for (int task = 0; task < frame::kTasksPerUnit; ++task) {
            answerRight(window);
            w.Tasks->setEntryText(0, u"13"_s);
            frame::test::holdCheck(w.Tasks->checkButton());
            answerRight(window);
            frame::test::holdCheck(w.Tasks->checkButton());
            button(window, u"ADOkKnop"_s)->click();
        }
    };
    p.keyWork = {{QString(), answerByKeys}, {u"choice"_s, answerAndChoose}};
    p.answerTaskByKeys = [](OpenedWindow& w) {
        w.as<TForm1>()->VraagtekenAan->setChecked(true); // "?" shown, for F2
        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Return);
        press(w, Qt::Key_Return);
        typeHour(w);
    };
    p.seriesAfterNext = u"1 OP 1"_s;
    p.checkShown = [](OpenedWindow& w) -> std::function<QColor()> {
        QWidget* field = w.control(u"UurInvoerVeld"_s);
        return [field] { return field->palette().color(QPalette::Base); };
    };
    p.checkRight = [] { return frame::colour::lime; };
    p.beforeHiddenKey = [](OpenedWindow& w) { press(w, Qt::Key_Return); }; // the choice panel
    p.timer = frame::test::Pupil::Timer{};
    // The timer field shows once a direction is chosen, and is edited on the choice panel: the
    // settings are locked while an exercise runs. Enter there is the panel's OK.
    p.numberFields = {{u"TimerMinuten"_s, u"0"_s, u"0 OP 0"_s, false}};
    p.newNumberTyped = u" 3 "_s;
    p.newNumberShown = u"3"_s;
    // One task answered (wrongly, with nothing typed), then back to the choice panel.
    p.playOn = [](OpenedWindow& w) {
        const auto click = [&w](const QString& name) {
            QTest::mouseClick(w.control(name), Qt::LeftButton);
        };
        click(u"MinutenAan"_s);
        click(u"Notitie4"_s);
        click(u"KeuzePaneelOkKnop"_s);
        auto* run = w.window()->findChild<QTimer*>(u"Timer3"_s);
        for (int ticks = 0; run->isActive() && ticks < 100; ++ticks)
            QMetaObject::invokeMethod(run, "timeout", Qt::DirectConnection);
        click(u"ADOkKnop"_s);
        click(u"ADKnop1"_s);
    };
    p.leaveField = [](OpenedWindow& w) { w.control(u"UrenAan"_s)->setFocus(Qt::MouseFocusReason); };
    p.exerciseShown = [](OpenedWindow& w) {
        const TaskTime& t = w.as<TForm1>()->currentTask();
        return u"%1:%2:%3"_s.arg(t.TaskHour).arg(t.TaskMinute).arg(t.TaskSecond);
    };
    p.helpRows = {
        {u"Image4"_s, u"\rHet programma beëindigen."_s, u"Form1"_s, {600, 300}},
        {u"Label6"_s, u"Dit is het totaal aantal behaalde punten."_s, u"Panel2"_s, {5, 5}},
    };
    // The texts change with the direction of the exercise.
    p.helpStates = [](OpenedWindow& w, const std::function<void()>& look) {
        auto* k = w.as<TForm1>();
        for (frame::ClickableLabel* direction : {k->DigitaalAnaloog, k->AnaloogDigitaal}) {
            Q_EMIT direction->clicked();
            QTest::mouseClick(w.control(u"KeuzePaneelOkKnop"_s), Qt::LeftButton);
            look();
            QTest::mouseClick(w.control(u"ADStopKnop"_s), Qt::LeftButton);
        }
    };
    p.lookStates = [](OpenedWindow& w, const frame::test::Pupil::Contrast& contrast) {
        auto* k = w.as<TForm1>();
        Q_EMIT k->AnaloogDigitaal->clicked();
        contrast("choice panel");
        // A wrong hour checked with "?": red, with its sign under the field.
        k->VraagtekenAan->setChecked(true);
        QTest::mouseClick(w.control(u"KeuzePaneelOkKnop"_s), Qt::LeftButton);
        auto* hour = qobject_cast<QLineEdit*>(w.control(u"UurInvoerVeld"_s));
        const int wrong = k->currentTask().TaskHour % 12 + 1;
        hour->setText(QString::number(wrong));
        QWidget* check = w.control(u"ADControleKnop"_s);
        QTest::mousePress(check, Qt::LeftButton);
        const auto* sign = w.window()->findChild<QLabel*>(u"UurInvoerVeldOordeel"_s);
        QVERIFY(sign && sign->isVisible());
        QCOMPARE(sign->text(), u"\u2717"_s);
        contrast("checked");
        QTest::mouseRelease(check, Qt::LeftButton);
        QVERIFY(!sign->isVisible());
    };
    p.accessibleReach = [](OpenedWindow& w) {
        QVERIFY(w.as<TForm1>()->TwaalfUren->focusPolicy() & Qt::TabFocus);
    };
    // Straight into setting the clock, quarter hours, in the style "UU : MM : SS".
    p.presets = {u"Romeins=on"_s, u"VierentwintigUren=on"_s, u"DigitaalAnaloog=on"_s,
                 u"KwartierenAan=on"_s, u"Notitie3=on"_s};
    p.showsPresets = [](QWidget& window) -> QString {
        auto& w = form(window);
        if (w.Dial->marks()[0]->text() != u"XII"_s)
            return u"the twelve shows %1"_s.arg(w.Dial->marks()[0]->text());
        if (w.twelveHour()) return u"a twelve-hour clock"_s;
        const auto text = [&w](const QString& name) {
            if (auto* l = w.findChild<QLabel*>(name)) return l->text();
            if (auto* e = w.findChild<QLineEdit*>(name)) return e->text();
            return w.findChild<QPlainTextEdit*>(name)->toPlainText();
        };
        if (!w.findChild<QWidget*>(u"ADOefening"_s)->isVisible())
            return w.findChild<QWidget*>(u"KeuzePaneel"_s)->isVisible()
                       ? QString()
                       : u"neither the choice panel nor the exercise"_s;
        if (text(u"Memo1"_s) != u"Oefen: Digitaal -> analoog\nEnkel kwartieren"_s)
            return u"the exercise is %1"_s.arg(text(u"Memo1"_s));
        if (text(u"UurLabel"_s) != u":"_s) return u"not the style UU:MM:SS"_s;
        if (text(u"MinInvoerVeld"_s).toInt() % 15 != 0)
            return u"minute %1 is no quarter"_s.arg(text(u"MinInvoerVeld"_s));
        return {};
    };
    p.next = [](QWidget& w) { frame::test::clickButton(w, u"ADOkKnop"_s); };
    // The preset direction opens the window on the choice panel.
    p.beginPreset = [](QWidget& w) { frame::test::clickButton(w, u"KeuzePaneelOkKnop"_s); };
    p.presetsInWords = {u"VierentwintigUren=ja"_s, u"Romeins=JA"_s};
    p.checkedByWords = {{u"VierentwintigUren"_s, true}, {u"Romeins"_s, true}};
    p.presetRanges = {{u"TimerMinuten"_s, 0, 999}};
    p.lockLookTestedApart = true; // the choice panel
    p.pictures = {u"Image1"_s, u"Image4"_s, u"DigitaalAnaloog"_s, u"AnaloogDigitaal"_s};
    p.valueLabels = {u"Label6"_s, u"Label8"_s};
    // One task answered (wrongly, with nothing typed), then back to the choice panel.
    p.playHeard = [](OpenedWindow& w) {
        auto* k = w.as<TForm1>();
        const auto click = [](QWidget* c) { QTest::mouseClick(c, Qt::LeftButton); };
        click(k->AnaloogDigitaal);
        click(w.control(u"MinutenAan"_s));
        click(w.control(u"Notitie4"_s));
        click(w.control(u"KeuzePaneelOkKnop"_s));
        for (int ticks = 0; k->Timer3->isActive() && ticks < 100; ++ticks) k->Timer3Timer();
        click(w.control(u"ADOkKnop"_s));
    };
    // The clock showing a time, as the live clock and the tasks set it.
    const auto clockAt = [](int hour, int minute) {
        return [hour, minute](OpenedWindow& w) -> QWidget* {
            ClockDial* dial = w.as<TForm1>()->Dial;
            dial->setSecondsShown(false);
            dial->setHand(Hand::Hour, hour);
            dial->setHand(Hand::Minute, minute);
            return dial;
        };
    };
    p.heardRows = {
        // The clock by its hands as a pupil reads them: twelve, never 0.
        {u"clock at 12.00"_s, clockAt(12, 0), u"uurwijzer op 12, minutenwijzer op 0"_s},
        {u"clock at 0.30"_s, clockAt(0, 30), u"uurwijzer op 12, minutenwijzer op 30"_s},
        {u"clock at 23.59"_s, clockAt(23, 59), u"uurwijzer op 11, minutenwijzer op 59"_s},
        // Analog to digital: a wrong hour scored with OK, then the next task's hour field. The
        // verdict of the task before is gone with its colour: the field's hint alone, as its
        // tooltip shows it.
        {u"next task's hour"_s,
         [](OpenedWindow& w) -> QWidget* {
             auto* k = w.as<TForm1>();
             QTest::mouseClick(k->AnaloogDigitaal, Qt::LeftButton);
             QTest::mouseClick(w.control(u"KeuzePaneelOkKnop"_s), Qt::LeftButton);
             auto* hour = qobject_cast<QLineEdit*>(w.control(u"UurInvoerVeld"_s));
             const int wrong = k->currentTask().TaskHour % 12 + 1; // 1 to 12, never the task's
             QTest::keyClicks(hour, QString::number(wrong));
             QTest::keyClick(hour, Qt::Key_F3);
             if (w.series() != u"0 OP 1"_s || !hour->text().isEmpty()) return nullptr;
             return hour;
         },
         u"Vul hier het juiste uur in"_s},
    };
    // The clock tells where each hand stands; a knob is named by its hand and tells the verdict
    // its colour shows after a check; a mark is named by its place on the face.
    p.heardChecks = {
        {u"the clock tells its hands, knobs and marks"_s,
         [](OpenedWindow& w, const frame::test::Pupil::SentUpdates&) {
             ClockDial* dial = w.as<TForm1>()->Dial;
             const auto heard = [](QWidget* c) { return QAccessible::queryAccessibleInterface(c); };
             dial->setSecondsShown(true);
             dial->setHand(Hand::Hour, 15);
             dial->setHand(Hand::Minute, 20);
             dial->setHand(Hand::Second, 45);
             QAccessibleInterface* clock = heard(dial);
             QCOMPARE(clock->role(), QAccessible::Clock);
             QCOMPARE(clock->text(QAccessible::Description),
                      u"uurwijzer op 3, minutenwijzer op 20, secondewijzer op 45"_s);
             dial->setSecondsShown(false);
             QCOMPARE(clock->text(QAccessible::Description),
                      u"uurwijzer op 3, minutenwijzer op 20"_s);

             QCOMPARE(heard(dial->knob(Hand::Hour))->text(QAccessible::Name),
                      u"Knop van de uurwijzer"_s);
             QCOMPARE(heard(dial->knob(Hand::Minute))->text(QAccessible::Name),
                      u"Knop van de minutenwijzer"_s);
             QCOMPARE(heard(dial->knob(Hand::Second))->text(QAccessible::Name),
                      u"Knop van de secondewijzer"_s);
             dial->setKnobVerdict(Hand::Minute, frame::Verdict::Right);
             dial->setKnobVerdict(Hand::Hour, frame::Verdict::Wrong);
             QCOMPARE(heard(dial->knob(Hand::Minute))->text(QAccessible::Description), u"goed"_s);
             QCOMPARE(heard(dial->knob(Hand::Hour))->text(QAccessible::Description), u"fout"_s);

             QCOMPARE(heard(dial->marks()[15])->text(QAccessible::Name), u"3 uur, 15 minuten"_s);
             QCOMPARE(heard(dial->marks()[0])->text(QAccessible::Name), u"12 uur, 0 minuten"_s);
             QCOMPARE(heard(dial->marks()[7])->text(QAccessible::Name), u"7 minuten"_s);
             QCOMPARE(heard(dial->marks()[7])->role(), QAccessible::Button);
         }}};
    // A wrong hour and a right minute, checked with the question mark held; and the knobs, which
    // take the verdict of their hand.
    p.verdictControls = {
        {u"field"_s,
         [](OpenedWindow& w, bool right) -> frame::test::VerdictShown {
             auto* k = w.as<TForm1>();
             k->VraagtekenAan->setChecked(true);
             Q_EMIT k->AnaloogDigitaal->clicked();
             QTest::mouseClick(w.control(u"MinutenAan"_s), Qt::LeftButton);
             QTest::mouseClick(w.control(u"Notitie2"_s), Qt::LeftButton); // hours and minutes
             QTest::mouseClick(w.control(u"KeuzePaneelOkKnop"_s), Qt::LeftButton);
             const TaskTime task = k->currentTask();
             qobject_cast<QLineEdit*>(w.control(u"UurInvoerVeld"_s))
                 ->setText(QString::number(task.TaskHour % 12 + 1));
             qobject_cast<QLineEdit*>(w.control(u"MinInvoerVeld"_s))
                 ->setText(QString::number(task.TaskMinute));
             QTest::mousePress(w.control(u"ADControleKnop"_s), Qt::LeftButton);
             const QString name = right ? u"MinInvoerVeld"_s : u"UurInvoerVeld"_s;
             QWidget* field = w.control(name);
             return {field->palette().color(QPalette::Base), false,
                     frame::test::shownLabelText(w.window(), name + u"Oordeel"_s),
                     frame::test::heardDescription(field)};
         },
         QColor(0, 255, 0), QColor(255, 0, 0), false},
        {u"knob"_s,
         [](OpenedWindow& w, bool right) -> frame::test::VerdictShown {
             ClockDial* dial = w.as<TForm1>()->Dial;
             dial->setKnobsShown(true);
             dial->setKnobVerdict(Hand::Minute, frame::verdictOf(right));
             Knob* knob = dial->knob(Hand::Minute);
             return {knob->brush(),
                     frame::test::drawnIn(knob, {6, 6, 3, 3}, knob->brush()),
                     {},
                     frame::test::heardDescription(knob)};
         },
         QColor(0, 255, 0), QColor(255, 0, 0), true},
    };
    return p;
}

} // namespace

const frame::test::Pupil& pupil() {
    static const frame::test::Pupil p = make();
    return p;
}

} // namespace kloklezen::test
