// The keyboard pupil in Kloklezen: both directions, the hands set by keys on the dial, and the
// focus on RESET at time-out.
#include "keypupil.h"
#include "look.h"
#include "window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>

using frame::test::OpenedWindow;
using namespace frame::test;
using namespace Qt::StringLiterals;
using namespace kloklezen;

class KloklezenKeyboardTest : public QObject {
    Q_OBJECT
    OpenedWindow w;

private Q_SLOTS:
    void cleanup() { w.close(); }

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
        QVERIFY(w.open<TForm1>());
        auto* k = w.as<TForm1>();
        press(w, Qt::Key_Space);
        press(w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), k->Dial);
        const Hand hand = pick == Qt::Key_U ? Hand::Hour : Hand::Minute;
        const int dialSize = hand == Hand::Hour ? 12 : 60;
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

    void kloklezenDigitalToAnalog() {
        QVERIFY(w.open<TForm1>());
        auto* k = w.as<TForm1>();
        QCOMPARE(QApplication::focusWidget(), k->DigitaalAnaloog);
        infoPanel(w); // the settings, with the info picture, are out of reach in an exercise
        press(w, Qt::Key_Space);
        QVERIFY(w.control(u"KeuzePaneel"_s)->isVisible());
        press(w, Qt::Key_Return);
        QVERIFY(w.control(u"ADOefening"_s)->isVisible());
        QCOMPARE(QApplication::focusWidget(), k->Dial);
        // Each hand picked up by its key, moved by the arrows and Page Up/Down, put down by Space.
        const auto at = [k](Hand hand) {
            return hand == Hand::Hour ? 5 * k->Dial->hand(hand) : k->Dial->hand(hand);
        };
        const auto setHand = [&](Qt::Key pick, Hand hand, int mark) {
            press(w, pick);
            QCOMPARE(k->Dial->pickedUp(), hand);
            const int unit = hand == Hand::Hour ? 5 : 1;
            for (int guard = 0; guard < 30 && at(hand) != mark; ++guard) {
                const int ahead = ((mark - at(hand)) % 60 + 60) % 60;
                press(w, ahead >= 5 * unit ? Qt::Key_PageUp : Qt::Key_Right);
            }
            QCOMPARE(at(hand), mark);
            press(w, Qt::Key_Space);
            QVERIFY(!k->Dial->pickedUp());
        };
        const TaskTime task = k->currentTask();
        setHand(Qt::Key_U, Hand::Hour, 5 * (task.TaskHour % 12));
        setHand(Qt::Key_M, Hand::Minute, task.TaskMinute);
        setHand(Qt::Key_S, Hand::Second, task.TaskSecond);
        press(w, Qt::Key_F3);
        QCOMPARE(w.series(), u"1 OP 1"_s);
        QCOMPARE(k->currentScore().PointsEarned, 1);
        QCOMPARE(QApplication::focusWidget(), k->Dial);
        // Back against the clock: the arrow left moves the picked hand one mark back.
        press(w, Qt::Key_M);
        const int minute = k->Dial->hand(Hand::Minute);
        press(w, Qt::Key_Left);
        QCOMPARE(k->Dial->hand(Hand::Minute), (minute + 59) % 60);
        press(w, Qt::Key_PageDown);
        QCOMPARE(k->Dial->hand(Hand::Minute), (minute + 54) % 60);
        press(w, Qt::Key_Return);
        QVERIFY(!k->Dial->pickedUp());
    }

    void kloklezenAnalogToDigital() {
        QVERIFY(w.open<TForm1>());
        auto* k = w.as<TForm1>();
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
        QVERIFY(w.open<TForm1>());
        auto* k = w.as<TForm1>();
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
};

QTEST_MAIN(KloklezenKeyboardTest)
#include "keyboard_test.moc"
