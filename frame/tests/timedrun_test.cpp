// The timed mode, once against each window that has it: START with the settings locked, the
// countdown label and its ticks, the result screen at time-out, RESET and Escape, and the one look
// of the three controls.
#include "openedwindow.h"
#include "panels.h"
#include "pupil.h"
#include "sheetwindow.h"
#include "timedrun.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using frame::test::OpenedWindow;

class TimedRunTest : public QObject {
    Q_OBJECT
    OpenedWindow w;
    frame::TimedRun* run = nullptr;
    frame::SheetWindow* sheet = nullptr; // the worksheet windows only

    void addColumns() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("resetName");
        QTest::addColumn<QString>("countdownName");
        QTest::addColumn<QString>("shownAtStart");
        QTest::addColumn<int>("sheetRows");
    }
    // The programs with the timed mode: the names of their controls, what the countdown label
    // shows right after START, and the rows of a sheet in the worksheet windows (0 in the others).
    static QList<const frame::test::Pupil*> timed() {
        QList<const frame::test::Pupil*> list;
        for (const frame::test::Pupil* p : frame::test::pupils())
            if (p->timer) list << p;
        return list;
    }
    QTestData& addRow(const frame::test::Pupil& p, const QByteArray& name) {
        return QTest::newRow(name.constData())
               << p.program->name << p.timer->reset << p.timer->countdown << p.timer->shownAtStart
               << p.sheetRows;
    }
    void addPrograms() {
        addColumns();
        for (const frame::test::Pupil* p : timed()) addRow(*p, p->program->name.toLatin1());
    }
    bool open() {
        QFETCH(QString, program);
        const frame::test::Pupil& pupil = frame::test::pupil(program);
        if (!w.open(*pupil.program)) return false;
        pupil.toSettings(*w.window());
        run = w.window()->findChild<frame::TimedRun*>();
        sheet = qobject_cast<frame::SheetWindow*>(w.window());
        return run && settings() && minutes();
    }
    QWidget* settings() const { return w.control(u"Instellingen"_s); }
    frame::SettingsField* minutes() const {
        return qobject_cast<frame::SettingsField*>(w.control(u"TimerMinuten"_s));
    }
    // The score of a worksheet window, e.g. "0 OP 10", once the pupil has scored nothing.
    QString noScore() const {
        QFETCH(int, sheetRows);
        return u"0 OP %1"_s.arg(sheetRows);
    }
    // The pupil enters the minutes and leaves the field with Enter, or with Tab where Enter keeps
    // the focus there (a clock whose hands still move to the task).
    void enterMinutes(const QString& typed) {
        QTest::mouseClick(minutes(), Qt::LeftButton);
        QTest::keyClicks(minutes(), typed);
        QTest::keyClick(minutes(), Qt::Key_Return);
        if (minutes()->hasFocus()) QTest::keyClick(minutes(), Qt::Key_Tab);
    }
    void startOneMinute() {
        enterMinutes(u"1"_s);
        QVERIFY(run->Startknop->isVisible());
        QTest::mouseClick(run->Startknop, Qt::LeftButton);
    }
    void tick(qint64 ms) {
        w.clock()->advanceMs(ms);
        run->Timer1Timer();
    }
    void verifyIdle() {
        QVERIFY(!run->countdown->TimerRunning);
        QVERIFY(!run->countdown->Timer1->isActive());
        QVERIFY(run->Startknop->isHidden());
        QVERIFY(run->OKKnop1->isHidden());
        QVERIFY(run->KlokVenster->isHidden());
        QVERIFY(run->Panel3->isHidden());
        QVERIFY(settings()->isEnabled());
        QCOMPARE(minutes()->text(), u"0"_s);
        if (sheet) {
            QVERIFY(sheet->Kontroleer->isVisible());
            QVERIFY(sheet->Panel1->isEnabled());
        }
    }

private Q_SLOTS:
    void init() { QApplication::setActiveWindow(nullptr); }
    void cleanup() {
        run = nullptr;
        sheet = nullptr;
        w.close();
    }

    void theControlsCarryTheirNamesAndOneLook_data() { addPrograms(); }
    void theControlsCarryTheirNamesAndOneLook() {
        QFETCH(QString, resetName);
        QFETCH(QString, countdownName);
        QVERIFY(open());
        QCOMPARE(w.control(u"Startknop"_s), run->Startknop);
        QCOMPARE(w.control(resetName), run->OKKnop1);
        QCOMPARE(w.control(countdownName), run->KlokVenster);
        QCOMPARE(w.control(u"Panel3"_s), run->Panel3);
        verifyIdle();

        const QColor green(0, 128, 0), red(255, 0, 0), black(0, 0, 0);
        QCOMPARE(run->Startknop->text(), u"START"_s);
        QCOMPARE(run->Startknop->font().pixelSize(), 13);
        QVERIFY(run->Startknop->font().bold());
        QVERIFY(!run->Startknop->font().italic());
        QCOMPARE(run->Startknop->palette().color(QPalette::ButtonText), green);
        QCOMPARE(run->OKKnop1->text(), u"RESET"_s);
        QCOMPARE(run->OKKnop1->font().pixelSize(), 13);
        QVERIFY(run->OKKnop1->font().bold());
        QVERIFY(run->OKKnop1->font().italic());
        QVERIFY(!run->OKKnop1->icon().isNull());
        QCOMPARE(run->OKKnop1->palette().color(QPalette::ButtonText), green);
        QCOMPARE(run->KlokVenster->text(), QString()); // empty at first
        QCOMPARE(run->KlokVenster->font().pixelSize(), 19);
        QVERIFY(run->KlokVenster->font().bold());
        QCOMPARE(run->KlokVenster->alignment(), Qt::AlignCenter);
        QCOMPARE(run->KlokVenster->palette().color(QPalette::WindowText), red);
        QCOMPARE(run->KlokVenster->palette().color(QPalette::Window), black);
        QCOMPARE(run->KlokVenster->cursor().shape(), Qt::ForbiddenCursor);
    }

    void startLocksTheSettingsAndTheTicksCountDown_data() { addPrograms(); }
    void startLocksTheSettingsAndTheTicksCountDown() {
        QFETCH(QString, shownAtStart);
        QVERIFY(open());
        QVERIFY(run->Startknop->isHidden()); // no minutes, no START
        startOneMinute();
        QVERIFY(run->countdown->TimerRunning);
        QVERIFY(run->countdown->Timer1->isActive());
        QCOMPARE(run->countdown->EndTime, run->countdown->StartTime.addSecs(60));
        QVERIFY(run->Startknop->isHidden());
        QVERIFY(run->OKKnop1->isVisible());
        QVERIFY(run->KlokVenster->isVisible());
        QCOMPARE(run->KlokVenster->text(), shownAtStart); // the first tick writes the time
        QVERIFY(!settings()->isEnabled());
        if (sheet) { // the sheet starts anew, the pupil at its first row
            QCOMPARE(w.score(), noScore());
            QVERIFY(sheet->answer(1)->hasFocus());
        }

        tick(1000);
        QCOMPARE(run->KlokVenster->text(), u"0:00:59"_s);
        tick(2); // parts of a second left are not shown
        QCOMPARE(run->KlokVenster->text(), u"0:00:58"_s);
        tick(58'498);
        QCOMPARE(run->KlokVenster->text(), u"0:00:00"_s); // the last tick before time-out
        QVERIFY(run->Panel3->isHidden());
    }

    // Nothing answered: the result screen shows 0 OP 0 and 0 %, over the exercise and the score.
    void timeOutShowsTheResultScreen_data() { addPrograms(); }
    void timeOutShowsTheResultScreen() {
        QVERIFY(open());
        startOneMinute();
        tick(60'000);
        QVERIFY(run->countdown->TimerRunning); // not yet more than a millisecond past the end
        QCOMPARE(run->KlokVenster->text(), u"0:00:00"_s);
        QVERIFY(run->Panel3->isHidden());
        tick(2);
        QVERIFY(!run->countdown->TimerRunning);
        QVERIFY(!run->countdown->Timer1->isActive());
        QVERIFY(run->Panel3->isVisible());
        QCOMPARE(run->Panel3->Label48->text(), u"0"_s);
        QCOMPARE(run->Panel3->Label49->text(), u"0"_s);
        QCOMPARE(run->Panel3->Label51->text(), u"0"_s);
        const QPoint middle = run->Panel3->geometry().center();
        QWidget* onTop = w.window()->childAt(middle);
        QVERIFY(onTop == run->Panel3 || run->Panel3->isAncestorOf(onTop));
        QVERIFY(run->OKKnop1->isVisible()); // the way out
        QVERIFY(!settings()->isEnabled());
        if (sheet) { // the sheet is closed until RESET
            QVERIFY(!sheet->Panel1->isEnabled());
            QVERIFY(sheet->Kontroleer->isHidden());
            QVERIFY(sheet->VolgendeOefening->isHidden());
        }
    }

    // RESET, clicked or by Escape, while the countdown runs or after the
    // time-out. A worksheet window also drops the points scored in the run.
    void resetReturnsToIdleByClickOrEscape_data() {
        addColumns();
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("afterTimeOut");
        for (const frame::test::Pupil* p : timed())
            for (bool escape : {false, true})
                for (bool afterTimeOut : {false, true}) {
                    const QByteArray name = p->program->name.toLatin1() +
                                            (escape ? " Escape" : " click") +
                                            (afterTimeOut ? " after time-out" : " while running");
                    addRow(*p, name) << escape << afterTimeOut;
                }
    }
    void resetReturnsToIdleByClickOrEscape() {
        QFETCH(bool, escape);
        QFETCH(bool, afterTimeOut);
        QVERIFY(open());
        startOneMinute();
        if (sheet) { // a point scored
            QTest::mouseClick(sheet->answer(1), Qt::LeftButton);
            QTest::keyClicks(sheet->answer(1), sheet->expectedAnswer(1));
            QTest::mouseClick(sheet->Kontroleer, Qt::LeftButton);
            QVERIFY(w.score() != noScore());
        }
        tick(afterTimeOut ? 61'000 : 5'000);
        QCOMPARE(run->Panel3->isVisible(), afterTimeOut);
        if (escape) // in a worksheet window from an answer field: it lets Escape through
            QTest::keyClick(sheet ? static_cast<QWidget*>(sheet->answer(1)) : w.window(),
                            Qt::Key_Escape);
        else
            QTest::mouseClick(run->OKKnop1, Qt::LeftButton);
        verifyIdle(); // the countdown stops at once, not at the next tick
        if (sheet) QCOMPARE(w.score(), noScore());
        tick(1000);
        verifyIdle();
        // To time again, the pupil enters minutes anew.
        startOneMinute();
        QVERIFY(run->countdown->TimerRunning);
    }
};

QTEST_MAIN(TimedRunTest)
#include "timedrun_test.moc"
