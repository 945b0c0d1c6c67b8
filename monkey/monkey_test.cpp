// Every program's window under thousands of random pupil events from a few fixed seeds, and every
// settings field under its extreme values.
//
// Replay one run: MONKEY_PROGRAM=<name> MONKEY_SEED=<seed> [MONKEY_EVENTS=<n>] [MONKEY_VERBOSE=1]
// [MONKEY_PICTURES=<folder>]
// monkey_tests randomEventsKeepEveryInvariant
#include "monkey.h"

#include "breuken/window.h"
#include "controls.h"
#include "delen/window.h"
#include "honderdveld/window.h"
#include "kloklezen/window.h"
#include "omzetten/window.h"
#include "splitsen/window.h"

#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace monkey;

namespace {

const QList<std::uint32_t> kSeeds{1, 2, 3, 4};
constexpr int kEvents = 4000;

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a test does to a window that has just opened, by hand or as a pupil, before its
// invariants are checked.
struct Change {
    std::function<void(QWidget& window, Pupil& pupil, Fakes& fakes)> apply;
};

// A change to a window of the given class.
template <class Window, class F> Change on(F change) {
    return {[change](QWidget& w, Pupil& pupil, Fakes& fakes) {
        change(dynamic_cast<Window&>(w), pupil, fakes);
    }};
}

} // namespace

Q_DECLARE_METATYPE(Change)

class MonkeyTest : public QObject {
    Q_OBJECT

    Replay replay = Replay::fromEnvironment(kSeeds, kEvents);

    void addProgramRows() {
        QTest::addColumn<QString>("program");
        // An option's variant has the same settings fields as its program's own row.
        for (const Program& p : programs())
            if (replay.program.isEmpty() ? !p.optionVariant
                                         : p.name.compare(replay.program, Qt::CaseInsensitive) == 0)
                QTest::newRow(qPrintable(p.name)) << p.name;
    }

private Q_SLOTS:
    // The invariants see each broken state they are meant to see, and accept the states a pupil
    // can legitimately leave a window in.
    void invariantsTellBrokenStatesFromSoundOnes_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("complaint"); // empty: the state is sound
        using Delen = delen::TForm1;
        using Breuken = breuken::TForm1;
        using Omzetten = omzetten::TForm1;
        using Kloklezen = kloklezen::TForm1;
        using Honderdveld = honderdveld::TForm1;

        QTest::newRow("field being typed in holds a half number")
            << u"Delen"_s << on<Delen>([](auto& w, Pupil& pupil, Fakes&) {
                   pupil.click(w.Term1);
                   pupil.type(u"1-"_s);
               })
            << QString();
        QTest::newRow("field left holding a half number")
            << u"Delen"_s << on<Delen>([](auto& w, Pupil&, Fakes&) {
                   w.Term1->setText(u"1-"_s);
                   w.answer(2)->setFocus();
               })
            << u"Term1"_s;
        QTest::newRow("score label not whole")
            << u"Delen"_s
            << on<Delen>([](auto& w, Pupil&, Fakes&) { w.Panel2->Label6->setText(u"1,5"_s); })
            << u"Label6"_s;
        QTest::newRow("points above the maximum")
            << u"Delen"_s << on<Delen>([](auto& w, Pupil&, Fakes&) { w.Panel2->ShowScore(11, 10); })
            << u"11 points"_s;
        QTest::newRow("result screen lowers the maximum")
            << u"Delen"_s << on<Delen>([](auto& w, Pupil& pupil, Fakes& fakes) {
                   // A timed run of one minute ends.
                   pupil.click(w.TimerMinuten);
                   pupil.type(u"1"_s);
                   pupil.key(Qt::Key_Return, u"\r"_s);
                   pupil.click(w.timedRun->Startknop);
                   fakes.clock.advanceMs(61'000);
                   w.timedRun->Timer1Timer();
                   QVERIFY(w.timedRun->Panel3->isVisible());
                   w.Panel2->ShowScore(11, 10);
               })
            << QString();
        QTest::newRow("some rows marked") << u"Delen"_s << on<Delen>([](auto& w, Pupil&, Fakes&) {
            w.mark(3)->setText(u"GOED"_s);
        }) << u"1 of the 10 rows"_s;
        QTest::newRow("checked points not the GOED rows")
            << u"Delen"_s << on<Delen>([](auto& w, Pupil& pupil, Fakes&) {
                   pupil.click(w.Kontroleer);
                   w.score.PointsEarned += 1;
               })
            << u"GOED"_s;
        QTest::newRow("row without a quotient")
            << u"Delen"_s
            << on<Delen>([](auto& w, Pupil&, Fakes&) { w.rows[4].term2->setText(u"0"_s); })
            << u"no quotient"_s;
        QTest::newRow("exercise number out of step")
            << u"Splitsen"_s
            << on<splitsen::TForm1>([](auto& w, Pupil&, Fakes&) { w.Reeksteller->setText(u"5"_s); })
            << u"exercise number"_s;
        QTest::newRow("row expecting another answer")
            << u"Breuken"_s
            << on<Breuken>([](auto& w, Pupil&, Fakes&) { w.ExpectedAnswerText[2] = u"-1"_s; })
            << u"expects -1 instead"_s;
        QTest::newRow("denominator 1") << u"Breuken"_s << on<Breuken>([](auto& w, Pupil&, Fakes&) {
            w.rows[3].noemer->setText(u"1"_s);
        }) << u"below the smallest"_s;
        QTest::newRow("answer of another task")
            << u"Omzetten"_s << on<Omzetten>([](auto& w, Pupil&, Fakes&) {
                   w.rows[2].doel->setText(u"femtometer"_s);
               })
            << u"row 3"_s;
        QTest::newRow("prefix not ticked")
            << u"Omzetten"_s << on<Omzetten>([](auto& w, Pupil&, Fakes&) {
                   // A kilometer task that no ticked box allows, with its right answer.
                   w.rows[4].task->setText(u"1  kilometer"_s);
                   w.rows[4].doel->setText(u"meter"_s);
                   w.ExpectedAnswerText[4] = u"1000"_s;
               })
            << u"do not allow"_s;
        QTest::newRow("centi unticked")
            << u"Omzetten"_s << on<Omzetten>([](auto& w, Pupil&, Fakes&) {
                   QCheckBox* centi = w.prefixBoxes[5];
                   QSignalBlocker quiet(centi);
                   centi->setChecked(false);
               })
            << u"Centi"_s;
        QTest::newRow("every prefix ticked")
            << u"Omzetten"_s
            << on<Omzetten>([](auto& w, Pupil& pupil, Fakes&) { pupil.click(w.Label3); })
            << QString();
        QTest::newRow("clock: score panel not the score kept")
            << u"Kloklezen"_s
            << on<Kloklezen>([](auto& w, Pupil&, Fakes&) { w.Panel2->ShowScore(1, 1); })
            << u"score panel shows"_s;
        QTest::newRow("clock: hand not where its value puts it")
            << u"Kloklezen"_s << on<Kloklezen>([](auto& w, Pupil&, Fakes&) {
                   // The dial corrects the hour hand by the half hour; the box says it must not.
                   w.Dial->setHand(kloklezen::Hand::Minute, 30);
                   QSignalBlocker quiet(w.WijzerCorrectie);
                   w.WijzerCorrectie->setChecked(false);
               })
            << u"hour hand is drawn"_s;
        QTest::newRow("clock: countdown left running on the start screen")
            << u"Kloklezen"_s
            << on<Kloklezen>([](auto& w, Pupil&, Fakes&) { w.timedRun->countdown->start(60); })
            << u"countdown is left running"_s;
        QTest::newRow("mode field left holding no mode")
            << u"Honderdveld"_s
            << on<Honderdveld>([](auto& w, Pupil&, Fakes&) { w.Level->setText(u"7"_s); })
            << u"Level"_s;
        QTest::newRow("check held shows its colours")
            << u"Honderdveld"_s << on<Honderdveld>([](auto& w, Pupil& pupil, Fakes&) {
                   pupil.press(w.Controleer, QPoint(5, 5));
               })
            << QString();
        QTest::newRow("points above the task count")
            << u"Honderdveld"_s
            << on<Honderdveld>([](auto& w, Pupil&, Fakes&) { w.score.PointsEarned = 5; })
            << u"points of"_s;
        QTest::newRow("a closed cell enabled in mode 4")
            << u"Honderdveld"_s << on<Honderdveld>([](auto& w, Pupil& pupil, Fakes& fakes) {
                   // Mode 4, which is sound, and then a closed cell made typable.
                   pupil.click(w.Level);
                   pupil.type(u"4"_s);
                   pupil.key(Qt::Key_Return, u"\r"_s);
                   const QString sound = checkInvariants(w, *findProgram(u"Honderdveld"_s), fakes);
                   QVERIFY2(sound.isEmpty(), qPrintable(sound));
                   w.Edit[w.Edit[1]->isEnabled() ? 2 : 1]->setEnabled(true);
               })
            << u"mode 4"_s;
    }
    void invariantsTellBrokenStatesFromSoundOnes() {
        QFETCH(QString, program);
        QFETCH(Change, change);
        QFETCH(QString, complaint);
        const Program& p = *findProgram(program);
        Fakes fakes(1);
        std::unique_ptr<QWidget> w = p.make(fakes);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(checkInvariants(*w, p, fakes).isEmpty());
        Pupil pupil;
        change.apply(*w, pupil, fakes);
        if (QTest::currentTestFailed()) return;
        settle();
        const QString found = checkInvariants(*w, p, fakes);
        if (complaint.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.contains(complaint), qPrintable(u"found: "_s + found));
    }

    // A seed makes the same run each time, so that a failing one can be replayed.
    void aSeedReplaysTheSameRun() {
        for (const Program& p : programs()) {
            const RunResult first = run(p, 5, 300);
            const RunResult again = run(p, 5, 300);
            QVERIFY2(first.passed, qPrintable(first.message));
            QCOMPARE(again.trace, first.trace);
            QCOMPARE(again.summary, first.summary);
        }
    }

    // A window that opens a dialog with its own event loop does not stop a run: the safety net
    // closes the dialog and counts it.
    void aBlockingDialogDoesNotStopARun() {
        const Program blocking{u"Blocking"_s, [](Fakes&) {
                                   auto w = std::make_unique<QWidget>();
                                   w->resize(200, 100);
                                   auto* button = new QPushButton(u"Vraag"_s, w.get());
                                   button->setGeometry(0, 0, 200, 100);
                                   QObject::connect(button, &QPushButton::clicked, [] {
                                       QDialog dialog;
                                       dialog.exec();
                                   });
                                   return w;
                               }};
        const RunResult r = run(blocking, 1, 5);
        QVERIFY2(r.passed, qPrintable(r.message));
        QCOMPARE(r.events, 5);
        QVERIFY(r.blockingDialogs > 0);
    }

    void randomEventsKeepEveryInvariant_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("events");
        for (const Program& p : programs()) {
            if (!replay.program.isEmpty() &&
                p.name.compare(replay.program, Qt::CaseInsensitive) != 0)
                continue;
            // An option's variant: half the seeds, half the events (a replayed run: all of it).
            const bool replayed = !replay.program.isEmpty();
            const bool shared = p.optionVariant && !replayed;
            const auto seeds =
                shared ? replay.seeds.mid(0, (replay.seeds.size() + 1) / 2) : replay.seeds;
            const int events = shared ? std::max(1, replay.events / 2) : replay.events;
            for (std::uint32_t seed : seeds)
                QTest::addRow("%s seed %u", qPrintable(p.name), seed)
                    << p.name << uint(seed) << events;
        }
    }
    void randomEventsKeepEveryInvariant() {
        QFETCH(QString, program);
        QFETCH(uint, seed);
        QFETCH(int, events);
        QElapsedTimer took;
        took.start();
        const RunResult r = run(*findProgram(program), seed, events, replay.verbose);
        qInfo("%s in %.1f s", qPrintable(r.summary), took.elapsed() / 1000.0);
        if (!r.passed) std::fprintf(stderr, "\n%s\n\n", qPrintable(r.message)); // in full
        QVERIFY2(r.passed, qPrintable(r.message.section(u'\n', 0, 0)));
        QCOMPARE(r.blockingDialogs, 0);
    }

    // Each numeric settings field takes its extremes (zero, minus one, one, the largest and the
    // smallest number it can hold), first alone and then all fields at once, with the window as
    // it opens and again with every check box clicked; each time the window makes its exercise
    // (a watchdog ends a run that hangs) and every invariant holds.
    void extremeSettingsProduceAnExercise_data() { addProgramRows(); }
    void extremeSettingsProduceAnExercise() {
        QFETCH(QString, program);
        const Program& p = *findProgram(program);
        Fakes fakes(1);
        std::unique_ptr<QWidget> w = p.make(fakes);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Pupil pupil;
        Watchdog& dog = Watchdog::instance();
        int tried = 0;

        const auto enter = [&](frame::SettingsField* field, const QString& value) {
            dog.arm(u"%1: %2 = \"%3\""_s.arg(p.name, field->objectName(), value), 60);
            pupil.click(field);
            pupil.type(value);
            pupil.key(Qt::Key_Return, u"\r"_s);
            settle();
            dog.disarm();
            ++tried;
        };
        const auto verify = [&](const QString& what) {
            const QString broken = checkInvariants(*w, p, fakes);
            QVERIFY2(broken.isEmpty(), qPrintable(what + u": "_s + broken));
        };

        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) { // every check box clicked once, also those that a click reveals
                QList<QCheckBox*> clicked;
                for (bool more = true; more;) {
                    more = false;
                    for (QCheckBox* box : w->findChildren<QCheckBox*>()) {
                        if (!box->isVisible() || clicked.contains(box)) continue;
                        pupil.click(box);
                        settle();
                        clicked.append(box);
                        more = true;
                        verify(u"after clicking "_s + box->objectName());
                    }
                }
            }
            QList<frame::SettingsField*> fields;
            for (frame::SettingsField* f : w->findChildren<frame::SettingsField*>())
                if (f->isVisible() && f->isEnabled()) fields.append(f);
            if (fields.isEmpty()) continue;

            for (frame::SettingsField* field : fields) {
                const QString original = field->text();
                for (const QString& value : extremeValues(field->maxLength())) {
                    enter(field, value);
                    verify(u"%1 = \"%2\""_s.arg(field->objectName(), value));
                }
                enter(field, original);
            }
            int longest = 0;
            for (frame::SettingsField* field : fields)
                longest = std::max<int>(longest, int(extremeValues(field->maxLength()).size()));
            for (int k = 0; k < longest; ++k) {
                QStringList typed;
                for (frame::SettingsField* field : fields) {
                    const QStringList values = extremeValues(field->maxLength());
                    const QString value = values[std::min<int>(k, int(values.size()) - 1)];
                    enter(field, value);
                    typed << field->objectName() + u" = "_s + value;
                }
                verify(typed.join(u", "_s));
            }
        }
        if (tried == 0) qInfo("%s has no settings fields", qPrintable(p.name));
    }
};

QObject* makeMonkeyTest() {
    return new MonkeyTest;
}

#include "monkey_test.moc"
