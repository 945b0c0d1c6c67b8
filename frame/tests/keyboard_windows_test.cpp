// The keyboard pupil: every program played with key events alone, from the focus the window gives
// at start-up. Moving the focus keeps the work; the next and check keys, once or held; the keys of
// hidden controls refused; in the worksheet windows one full round (the task, the answers, the
// check, the score, the next task), the timed run from START to the result screen and RESET, the
// print dialog and the info panel opened and closed; F6 through the parts. Each program's own
// keys are tested in its folder.
#include "keyboard.h"
#include "keypupil.h"
#include "look.h"
#include "printdialog.h"
#include "pupil.h"
#include "sheetwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <functional>

using frame::test::OpenedWindow;
using namespace frame::test;
using namespace Qt::StringLiterals;

namespace {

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

enum class Manner { Once, Held };

} // namespace

Q_DECLARE_METATYPE(Manner)

class KeyboardWindowsTest : public QObject {
    Q_OBJECT
    OpenedWindow w;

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
        QTest::addColumn<int>("way"); // which of the pupil's ways of working by keys
        QTest::addColumn<bool>("accessible");
        for (const Pupil* p : pupils())
            for (int way = 0; way < p->keyWork.size(); ++way) {
                QString name = p->program->name;
                if (!p->keyWork[way].name.isEmpty()) name += u' ' + p->keyWork[way].name;
                for (const bool accessible : {false, true})
                    QTest::addRow("%s%s", qPrintable(name), accessible ? " accessible" : "")
                        << p->program->name << way << accessible;
            }
    }
    void movingTheFocusKeepsTheWork() {
        QFETCH(QString, program);
        QFETCH(int, way);
        QFETCH(bool, accessible);
        frame::setAccessibleLook(accessible); // with it, every settings control is in the Tab order
        const Pupil& p = pupil(program);
        QVERIFY(w.open(*p.program));
        p.keyWork[way].does(w);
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
        for (const Pupil* p : pupils()) {
            const QString& name = p->program->name;
            QTest::addRow("%s once", qPrintable(name)) << name << Manner::Once;
            QTest::addRow("%s held", qPrintable(name)) << name << Manner::Held;
        }
    }
    void nextKeyOnceOrHeld() {
        QFETCH(QString, program);
        QFETCH(Manner, manner);
        const Pupil& p = pupil(program);
        QVERIFY(w.open(*p.program));
        p.answerTaskByKeys(w);
        if (QTest::currentTestFailed()) return;
        const bool sheet = p.seriesAfterNext.isEmpty();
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
            QCOMPARE(w.series(), p.seriesAfterNext);
        }
    }

    // F2 held with auto-repeat holds the check for as long as the key is down, in every window
    // with a check to hold; a worksheet's CONTROLEER counts its point once.
    void checkKeyHeld_data() {
        QTest::addColumn<QString>("program");
        for (const Pupil* p : pupils())
            QTest::newRow(qPrintable(p->program->name)) << p->program->name;
    }
    void checkKeyHeld() {
        QFETCH(QString, program);
        const Pupil& p = pupil(program);
        QVERIFY(w.open(*p.program));
        if (!p.checkShown) { // a worksheet: the answers typed, the check held
            auto* s = w.as<frame::SheetWindow>();
            type(w, u"7"_s);
            hold(w, Qt::Key_F2, 5);
            QVERIFY(!s->mark(1)->text().isEmpty());
            QVERIFY(s->VolgendeOefening->isVisible());
            return;
        }
        p.answerTaskByKeys(w);
        // The colour the check shows on the window: a right answer's.
        const std::function<QColor()> shown = p.checkShown(w);
        const QColor right = p.checkRight();
        int held = 0;
        hold(w, Qt::Key_F2, 5, [&] { held += shown() == right; });
        QCOMPARE(held, 5);
        QCOMPARE(shown(), frame::colour::white);
    }

    // An action key whose control is hidden or disabled does nothing, and types nothing: F3
    // before CONTROLEER keeps the sheet, F3 on a panel of choices scores nothing, F4
    // without minutes starts no timer.
    void keyOfAHiddenControlIsRefused_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("key");
        for (const Pupil* p : pupils()) {
            const QString& name = p->program->name;
            QTest::addRow("%s F4", qPrintable(name)) << name << int(Qt::Key_F4);
            if (p->nextHiddenAtStart)
                QTest::addRow("%s F3", qPrintable(name)) << name << int(Qt::Key_F3);
        }
    }
    void keyOfAHiddenControlIsRefused() {
        QFETCH(QString, program);
        QFETCH(int, key);
        const Pupil& p = pupil(program);
        QVERIFY(w.open(*p.program));
        p.beforeHiddenKey(w);
        const QStringList before = work(w.window());
        for (auto* run : w.window()->findChildren<frame::TimedRun*>())
            QVERIFY(run->Startknop->isHidden());
        press(w, Qt::Key(key));
        hold(w, Qt::Key(key), 3);
        QCOMPARE(changes(before, work(w.window())).join(u"; "_s), QString());
        for (auto* run : w.window()->findChildren<frame::TimedRun*>())
            QVERIFY(!run->countdown->TimerRunning);
    }

    // A worksheet window round by keys: the focus starts in the first answer; Enter moves on row
    // by row.
    void sheetRound_data() {
        QTest::addColumn<QString>("program");
        for (const Pupil* p : pupils())
            if (p->sheetRows > 0) QTest::newRow(qPrintable(p->program->name)) << p->program->name;
    }
    void sheetRound() {
        QFETCH(QString, program);
        QVERIFY(w.open(*pupil(program).program));
        auto* s = w.as<frame::SheetWindow>();
        QCOMPARE(QApplication::focusWidget(), s->answer(1));
        type(w, s->expectedAnswer(1));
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

    // F6 visits the exercise, the settings and the pictures in turn; in the row of pictures the
    // arrows move and Space acts. In the first program's window, a worksheet window.
    void partsInTurn() {
        QVERIFY(w.open(*frame::programs().front()));
        auto* d = w.as<frame::SheetWindow>();
        QWidget* settings = w.control(u"Instellingen"_s);
        QWidget* info = w.control(u"Image1"_s);
        press(w, Qt::Key_F6);
        QVERIFY(settings->isAncestorOf(QApplication::focusWidget()));
        press(w, Qt::Key_F6);
        QVERIFY(qobject_cast<frame::ClickableImage*>(QApplication::focusWidget()));
        QWidget* firstPicture = QApplication::focusWidget();
        press(w, Qt::Key_Right);
        QVERIFY(QApplication::focusWidget() != firstPicture);
        for (int i = 0; i < 3 && QApplication::focusWidget() != info; ++i) press(w, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), info);
        press(w, Qt::Key_Space);
        QVERIFY(w.control(u"Info"_s)->isVisible());
        press(w, Qt::Key_Return);
        press(w, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), d->answer(1));
        press(w, Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(qobject_cast<frame::ClickableImage*>(QApplication::focusWidget()));
        // The window's own Tab order is left alone: Tab from an answer goes where it always went.
        d->answer(1)->setFocus();
        press(w, Qt::Key_Tab);
        QVERIFY(!settings->isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(KeyboardWindowsTest)
#include "keyboard_windows_test.moc"
