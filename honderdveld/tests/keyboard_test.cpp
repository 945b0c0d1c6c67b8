// The keyboard pupil in Honderdveld: mode 0 cell by cell with Enter, the check held with F2, the
// timed run; mode 5 with the sum's cell chosen by Tab and Space.
#include "keypupil.h"
#include "look.h"
#include "window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>

using frame::test::OpenedWindow;
using namespace frame::test;
using namespace Qt::StringLiterals;
using namespace honderdveld;

class HonderdveldKeyboardTest : public QObject {
    Q_OBJECT
    OpenedWindow w;

    // Honderdveld in mode 5: the sum's cell chosen with Tab and Space (Enter keeps walking the
    // white cells).
    void chooseAnswerCell(TForm1* h, Qt::Key key) {
        const int answer = h->ExpectedAnswer;
        for (int i = 0; i < 100 && QApplication::focusWidget() != h->Edit[answer]; ++i)
            press(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h->Edit[answer]);
        press(w, key);
        QCOMPARE(h->cellBackground(answer), frame::colour::white);
    }

private Q_SLOTS:
    void cleanup() { w.close(); }

    void honderdveldModeZero() {
        QVERIFY(w.open<TForm1>());
        auto* h = w.as<TForm1>();
        QVERIFY(qobject_cast<Cell*>(QApplication::focusWidget()));
        // Every open cell gets its number; Enter moves to the next open cell.
        int open = 0;
        for (int k = 1; k <= kCells; ++k) open += h->Edit[k]->isEnabled();
        for (int i = 0; i < open; ++i) {
            auto* cell = qobject_cast<Cell*>(QApplication::focusWidget());
            QVERIFY(cell);
            type(w, QString::number(cell->number));
            press(w, Qt::Key_Return);
        }
        // Holding F2 holds the check; letting go ends it.
        const int first = [h] {
            for (int k = 1; k <= kCells; ++k)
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
        QVERIFY(qobject_cast<Cell*>(QApplication::focusWidget()));

        infoPanel(w);
        timedRun(w, w.clock(), h->timedRun);
    }

    void honderdveldModeFive() {
        QVERIFY(w.open<TForm1>());
        auto* h = w.as<TForm1>();
        QVERIFY(focusSetting(w, u"Instellingen"_s, u"Level"_s));
        type(w, u"5"_s);
        press(w, Qt::Key_Return);
        QCOMPARE(h->mode(), 5);
        QVERIFY(h->Opgave->isVisible());
        chooseAnswerCell(h, Qt::Key_Space);
        press(w, Qt::Key_F3);
        QCOMPARE(w.series(), u"1 OP 1"_s);
    }
};

QTEST_MAIN(HonderdveldKeyboardTest)
#include "keyboard_test.moc"
