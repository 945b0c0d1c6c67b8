// Every program's window under thousands of random pupil events from a few fixed seeds, and every
// settings field under its extreme values.
//
// Replay one run: MONKEY_PROGRAM=<name> MONKEY_SEED=<seed> [MONKEY_EVENTS=<n>] [MONKEY_VERBOSE=1]
// [MONKEY_PICTURES=<folder>]
// monkey_tests randomEventsKeepEveryInvariant
#include "monkey.h"

#include "controls.h"
#include "randompupil.h"

#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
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
    // Each program's row of the random pupil brings the states of its window to tell apart.
    void invariantsTellBrokenStatesFromSoundOnes_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("complaint"); // empty: the state is sound
        for (const ProgramRow& row : programRows())
            for (const InvariantCase& c : row.invariantCases)
                QTest::newRow(qPrintable(c.name))
                    << row.record->name << Change{c.change} << c.complaint;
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
