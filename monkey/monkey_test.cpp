// Every program's window under thousands of random pupil events from a few fixed seeds, and every
// settings field under its extreme values.
//
// Replay one run: MONKEY_PROGRAM=<name> MONKEY_SEED=<seed> [MONKEY_EVENTS=<n>] [MONKEY_VERBOSE=1]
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
#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace monkey;

namespace {

const QList<std::uint32_t> kSeeds{1, 2, 3, 4};
constexpr int kEvents = 4000;

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    Replay replay = Replay::fromEnvironment(kSeeds, kEvents);

    void addProgramRows() {
        QTest::addColumn<QString>("program");
        for (const Program& p : programs())
            if (replay.program.isEmpty() ||
                p.name.compare(replay.program, Qt::CaseInsensitive) == 0)
                QTest::newRow(qPrintable(p.name)) << p.name;
    }

private Q_SLOTS:
    // The invariants see each broken state they are meant to see, and accept the states a pupil
    // can legitimately leave a window in.
    void invariantsTellBrokenStatesFromSoundOnes_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("complaint"); // empty: the state is sound
        QTest::newRow("field being typed in holds a half number") << u"Delen"_s << 0 << QString();
        QTest::newRow("field left holding a half number") << u"Delen"_s << 1 << u"Term1"_s;
        QTest::newRow("score label not whole") << u"Delen"_s << 2 << u"Label6"_s;
        QTest::newRow("points above the maximum") << u"Delen"_s << 3 << u"11 points"_s;
        QTest::newRow("result screen lowers the maximum") << u"Delen"_s << 4 << QString();
        QTest::newRow("some rows marked") << u"Delen"_s << 5 << u"1 of the 10 rows"_s;
        QTest::newRow("checked points not the GOED rows") << u"Delen"_s << 6 << u"GOED"_s;
        QTest::newRow("row without a quotient") << u"Delen"_s << 7 << u"no quotient"_s;
        QTest::newRow("exercise number out of step") << u"Splitsen"_s << 8 << u"exercise number"_s;
        QTest::newRow("row expecting another answer")
            << u"Breuken"_s << 9 << u"expects -1 instead"_s;
        QTest::newRow("denominator 1") << u"Breuken"_s << 10 << u"below the smallest"_s;
        QTest::newRow("answer of another task") << u"Omzetten"_s << 11 << u"row 3"_s;
        QTest::newRow("prefix not ticked") << u"Omzetten"_s << 12 << u"do not allow"_s;
        QTest::newRow("centi unticked") << u"Omzetten"_s << 13 << u"Centi"_s;
        QTest::newRow("every prefix ticked") << u"Omzetten"_s << 14 << QString();
        QTest::newRow("clock: points above the maximum") << u"Kloklezen"_s << 15 << u"points of"_s;
        QTest::newRow("clock: hand not where its value puts it")
            << u"Kloklezen"_s << 16 << u"hour hand is drawn"_s;
        QTest::newRow("clock: countdown left running on the start screen")
            << u"Kloklezen"_s << 17 << u"countdown is left running"_s;
        QTest::newRow("mode field left holding no mode") << u"Honderdveld"_s << 18 << u"Level"_s;
        QTest::newRow("check held shows its colours") << u"Honderdveld"_s << 19 << QString();
        QTest::newRow("points above the task count") << u"Honderdveld"_s << 20 << u"points of"_s;
        QTest::newRow("a closed cell enabled in mode 4") << u"Honderdveld"_s << 21 << u"mode 4"_s;
    }
    void invariantsTellBrokenStatesFromSoundOnes() {
        QFETCH(QString, program);
        QFETCH(int, change);
        QFETCH(QString, complaint);
        const Program& p = *findProgram(program);
        Fakes fakes(1);
        std::unique_ptr<QWidget> w = p.make(fakes);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(checkInvariants(*w, p, fakes).isEmpty());
        Pupil pupil;
        auto* delen = qobject_cast<delen::TForm1*>(w.get());
        switch (change) {
        case 0:
            pupil.click(delen->Term1);
            pupil.type(u"1-"_s);
            break;
        case 1:
            delen->Term1->setText(u"1-"_s);
            delen->answer(2)->setFocus();
            break;
        case 2:
            delen->Panel2->Label6->setText(u"1,5"_s);
            break;
        case 3:
            delen->Panel2->ShowScore(11, 10);
            break;
        case 4: // a timed run of one minute ends
            pupil.click(delen->TimerMinuten);
            pupil.type(u"1"_s);
            pupil.key(Qt::Key_Return, u"\r"_s);
            pupil.click(delen->Startknop);
            fakes.clock.advanceMs(61'000);
            delen->Timer1Timer();
            QVERIFY(delen->Panel3->isVisible());
            delen->Panel2->ShowScore(11, 10);
            break;
        case 5:
            delen->mark(3)->setText(u"GOED"_s);
            break;
        case 6:
            pupil.click(delen->Kontroleer);
            delen->score.PointsEarned += 1;
            break;
        case 7:
            delen->rows[4].term2->setText(u"0"_s);
            break;
        case 8:
            static_cast<splitsen::TForm1*>(w.get())->Reeksteller->setText(u"5"_s);
            break;
        case 9:
            static_cast<breuken::TForm1*>(w.get())->ExpectedAnswerText[2] = u"-1"_s;
            break;
        case 10:
            static_cast<breuken::TForm1*>(w.get())->rows[3].noemer->setText(u"1"_s);
            break;
        case 11:
            static_cast<omzetten::TForm1*>(w.get())->rows[2].doel->setText(u"femtometer"_s);
            break;
        case 12: { // a kilometer task that no ticked box allows, with its right answer
            auto* window = static_cast<omzetten::TForm1*>(w.get());
            window->rows[4].teller->setText(u"1  kilometer"_s);
            window->rows[4].doel->setText(u"meter"_s);
            window->ExpectedAnswerText[4] = u"1000"_s;
            break;
        }
        case 13: {
            QCheckBox* centi = static_cast<omzetten::TForm1*>(w.get())->prefixBoxes[5];
            QSignalBlocker quiet(centi);
            centi->setChecked(false);
            break;
        }
        case 14:
            pupil.click(static_cast<omzetten::TForm1*>(w.get())->Label3);
            break;
        case 15:
            static_cast<kloklezen::TForm1*>(w.get())->score.PointsEarned = 1;
            break;
        case 16:
            static_cast<kloklezen::TForm1*>(w.get())->HandHour += 1;
            break;
        case 17:
            static_cast<kloklezen::TForm1*>(w.get())->countdown->start(60);
            break;
        case 18:
            static_cast<honderdveld::TForm1*>(w.get())->Level->setText(u"7"_s);
            break;
        case 19:
            pupil.press(static_cast<honderdveld::TForm1*>(w.get())->Controleer, QPoint(5, 5));
            break;
        case 20:
            static_cast<honderdveld::TForm1*>(w.get())->score.PointsEarned = 5;
            break;
        case 21: { // mode 4, and a closed cell made typable
            auto* hv = static_cast<honderdveld::TForm1*>(w.get());
            pupil.click(hv->Level);
            pupil.type(u"4"_s);
            pupil.key(Qt::Key_Return, u"\r"_s);
            QVERIFY(checkInvariants(*w, p, fakes).isEmpty());
            hv->Edit[hv->Edit[1]->isEnabled() ? 2 : 1]->setEnabled(true);
            break;
        }
        }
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
        for (const Program& p : programs()) {
            if (!replay.program.isEmpty() &&
                p.name.compare(replay.program, Qt::CaseInsensitive) != 0)
                continue;
            for (std::uint32_t seed : replay.seeds)
                QTest::addRow("%s seed %u", qPrintable(p.name), seed) << p.name << uint(seed);
        }
    }
    void randomEventsKeepEveryInvariant() {
        QFETCH(QString, program);
        QFETCH(uint, seed);
        QElapsedTimer took;
        took.start();
        const RunResult r = run(*findProgram(program), seed, replay.events, replay.verbose);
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
