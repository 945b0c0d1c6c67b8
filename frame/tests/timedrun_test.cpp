// The timed mode, once against each window that has it: START with the settings locked, the
// countdown label and its ticks, the result screen at time-out, RESET and Escape, and the one look
// of the three controls.
#include "breuken/window.h"
#include "delen/window.h"
#include "honderdveld/window.h"
#include "kloklezen/window.h"
#include "omzetten/window.h"
#include "panels.h"
#include "timedrun.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One open window of a program with the timed mode, on a hand-set clock.
class Opened {
public:
    virtual ~Opened() = default;
    virtual QWidget* window() const = 0;
    virtual frame::TimedRun* timedRun() const = 0;
    virtual QWidget* settings() const = 0;
    virtual frame::SettingsField* minutes() const = 0;
    // What the pupil does first, in the shown window, before the minutes can be entered.
    virtual void prepare() {}
    frame::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    frame::FixedSeedRandom random{42};
};

template <class Window> class OpenedWindow : public Opened {
public:
    std::unique_ptr<Window> w = std::make_unique<Window>(frame::Services{&clock, &random});
    QWidget* window() const override { return w.get(); }
    frame::TimedRun* timedRun() const override { return w->timedRun; }
    QWidget* settings() const override { return w->Instellingen; }
    frame::SettingsField* minutes() const override { return w->TimerMinuten; }
};

// The minutes field shows once a direction is chosen; Enter in it then starts the exercise.
class OpenedKloklezen : public OpenedWindow<kloklezen::TForm1> {
public:
    void prepare() override { QTest::mouseClick(w->AnaloogDigitaal, Qt::LeftButton); }
};

std::unique_ptr<Opened> makeWindow(const QString& program) {
    if (program == u"Delen") return std::make_unique<OpenedWindow<delen::TForm1>>();
    if (program == u"Breuken") return std::make_unique<OpenedWindow<breuken::TForm1>>();
    if (program == u"Omzetten") return std::make_unique<OpenedWindow<omzetten::TForm1>>();
    if (program == u"Honderdveld") return std::make_unique<OpenedWindow<honderdveld::TForm1>>();
    return std::make_unique<OpenedKloklezen>();
}

} // namespace

class TimedRunTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Opened> opened;
    frame::TimedRun* run = nullptr;

    // The programs with the timed mode, with the names of their controls and what the countdown
    // label shows right after START.
    void addPrograms() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("startName");
        QTest::addColumn<QString>("resetName");
        QTest::addColumn<QString>("countdownName");
        QTest::addColumn<QString>("shownAtStart");
        for (const char* program : {"Delen", "Breuken", "Omzetten", "Kloklezen"})
            QTest::addRow("%s", program) << QString::fromLatin1(program) << u"Startknop"_s
                                         << u"OKKnop1"_s << u"KlokVenster"_s << QString();
        QTest::addRow("Honderdveld") << u"Honderdveld"_s << u"Startknop"_s << u"ResetKnop"_s
                                     << u"TimerVenster"_s << u"00:00:00"_s;
    }
    bool open() {
        QFETCH(QString, program);
        opened = makeWindow(program);
        run = opened->timedRun();
        opened->window()->show();
        if (!QTest::qWaitForWindowActive(opened->window())) return false;
        opened->prepare();
        return true;
    }
    // The pupil enters the minutes and leaves the field with Enter, or with Tab where Enter keeps
    // the focus there (Kloklezen while the hands still move to the task).
    void enterMinutes(const QString& minutes) {
        QTest::mouseClick(opened->minutes(), Qt::LeftButton);
        QTest::keyClicks(opened->minutes(), minutes);
        QTest::keyClick(opened->minutes(), Qt::Key_Return);
        if (opened->minutes()->hasFocus()) QTest::keyClick(opened->minutes(), Qt::Key_Tab);
    }
    void startOneMinute() {
        enterMinutes(u"1"_s);
        QVERIFY(run->Startknop->isVisible());
        QTest::mouseClick(run->Startknop, Qt::LeftButton);
    }
    void tick(qint64 ms) {
        opened->clock.advanceMs(ms);
        run->Timer1Timer();
    }
    void verifyIdle() {
        QVERIFY(!run->countdown->TimerRunning);
        QVERIFY(!run->countdown->Timer1->isActive());
        QVERIFY(run->Startknop->isHidden());
        QVERIFY(run->OKKnop1->isHidden());
        QVERIFY(run->KlokVenster->isHidden());
        QVERIFY(run->Panel3->isHidden());
        QVERIFY(opened->settings()->isEnabled());
        QCOMPARE(opened->minutes()->text(), u"0"_s);
    }

private Q_SLOTS:
    void init() { QApplication::setActiveWindow(nullptr); }
    void cleanup() {
        run = nullptr;
        opened.reset();
    }

    void theControlsCarryTheirNamesAndOneLook_data() { addPrograms(); }
    void theControlsCarryTheirNamesAndOneLook() {
        QFETCH(QString, startName);
        QFETCH(QString, resetName);
        QFETCH(QString, countdownName);
        QVERIFY(open());
        QWidget* w = opened->window();
        QCOMPARE(w->findChild<QPushButton*>(startName), run->Startknop);
        QCOMPARE(w->findChild<QPushButton*>(resetName), run->OKKnop1);
        QCOMPARE(w->findChild<QLabel*>(countdownName), run->KlokVenster);
        QCOMPARE(w->findChild<frame::ResultPanel*>(u"Panel3"_s), run->Panel3);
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
        QCOMPARE(run->KlokVenster->text(), shownAtStart);
        QVERIFY(!opened->settings()->isEnabled());

        tick(1000);
        QCOMPARE(run->KlokVenster->text(), u"0:00:59"_s);
        tick(58'500);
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
        tick(2);
        QVERIFY(!run->countdown->TimerRunning);
        QVERIFY(!run->countdown->Timer1->isActive());
        QVERIFY(run->Panel3->isVisible());
        QCOMPARE(run->Panel3->Label48->text(), u"0"_s);
        QCOMPARE(run->Panel3->Label49->text(), u"0"_s);
        QCOMPARE(run->Panel3->Label51->text(), u"0"_s);
        QWidget* w = opened->window();
        const QPoint middle = run->Panel3->geometry().center();
        QWidget* onTop = w->childAt(middle);
        QVERIFY(onTop == run->Panel3 || run->Panel3->isAncestorOf(onTop));
        QVERIFY(run->OKKnop1->isVisible()); // the way out
        QVERIFY(!opened->settings()->isEnabled());
    }

    // RESET, clicked or by Escape, while the countdown runs or after the time-out.
    void resetReturnsToIdleByClickOrEscape_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("afterTimeOut");
        for (const char* program : {"Delen", "Breuken", "Omzetten", "Honderdveld", "Kloklezen"})
            for (bool escape : {false, true})
                for (bool afterTimeOut : {false, true})
                    QTest::addRow("%s %s %s", program, escape ? "Escape" : "click",
                                  afterTimeOut ? "after time-out" : "while running")
                        << QString::fromLatin1(program) << escape << afterTimeOut;
    }
    void resetReturnsToIdleByClickOrEscape() {
        QFETCH(bool, escape);
        QFETCH(bool, afterTimeOut);
        QVERIFY(open());
        startOneMinute();
        tick(afterTimeOut ? 61'000 : 5'000);
        QCOMPARE(run->Panel3->isVisible(), afterTimeOut);
        if (escape)
            QTest::keyClick(opened->window(), Qt::Key_Escape);
        else
            QTest::mouseClick(run->OKKnop1, Qt::LeftButton);
        verifyIdle(); // the countdown stops at once, not at the next tick
        tick(1000);
        verifyIdle();
        // To time again, the pupil enters minutes anew.
        startOneMinute();
        QVERIFY(run->countdown->TimerRunning);
    }
};

QTEST_MAIN(TimedRunTest)
#include "timedrun_test.moc"
