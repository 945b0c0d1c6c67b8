// --adaptive in every exercise window: right answers climb a rung, wrong ones descend one, the
// rung's settings are the ones shown and held, a timed run moves nothing until RESET, and every
// rung of every ladder is a valid preset whose tasks check with their own right answers.
#include "adaptivewindow.h"
#include "commandline.h"
#include "controls.h"
#include "helpbar.h"
#include "panels.h"
#include "pupil.h"
#include "timedrun.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// One window of a program, not yet shown, its ladder and its settings groups (from the program's
// record), and how a pupil plays it.
struct Opened {
    frame::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    frame::FixedSeedRandom random{7};
    std::unique_ptr<QWidget> window;
    frame::Ladder ladder;
    QStringList groups;
    const frame::test::Pupil* pupil = nullptr;

    void unit(bool right) { pupil->unit(*window, right); }
    void answerRight() { pupil->answerRight(*window); }
    void correctedUnit() { pupil->correctedUnit(*window); }
};

std::unique_ptr<Opened> open(const QString& program) {
    auto o = std::make_unique<Opened>();
    o->pupil = &frame::test::pupil(program);
    const frame::ProgramRecord& record = *o->pupil->program;
    o->ladder = record.ladder;
    o->groups = record.settingsGroups;
    o->window = record.makeWindow(frame::Services{&o->clock, &o->random});
    return o;
}

// Every preset of the rung holds in the window, and the lock holds the same.
void verifyShowsRung(QWidget& window, const frame::Ladder& ladder, int rung) {
    const auto* lock = window.findChild<frame::SettingsLock*>();
    QVERIFY(lock);
    const QList<frame::Preset> present = lock->presentValues();
    QCOMPARE(present, lock->lockedValues());
    for (const frame::Preset& p : ladder.rung(rung))
        QVERIFY2(present.contains(p),
                 qPrintable(u"%1=%2 on rung %3"_s.arg(p.name, p.value).arg(rung)));
    QVERIFY(window.windowTitle().endsWith(u" - niveau %1 van %2"_s.arg(rung).arg(ladder.size())));
}

// Starts the practice at `rung` and shows the window, ready for the pupil's first exercise;
// `first` runs in the shown window before the pupil prepares it.
frame::AdaptivePractice* startAt(Opened& o, const QString& program, int rung,
                                 const std::function<void()>& first = {}) {
    frame::AdaptiveStart start;
    start.program = program;
    start.ladder = o.ladder;
    start.groups = o.groups;
    start.rung = rung;
    auto* adaptive = frame::startAdaptive(*o.window, start);
    o.window->show();
    if (!QTest::qWaitForWindowExposed(o.window.get())) return nullptr;
    if (first) first();
    o.pupil->begin(*o.window);
    return adaptive;
}

// The program's command line, as main() gets it.
std::unique_ptr<frame::CommandLine> commandLine(QList<QByteArray> arguments,
                                                const QByteArray& program = "Splitsen") {
    arguments.prepend(program);
    std::vector<char*> argv;
    for (QByteArray& a : arguments) argv.push_back(a.data());
    return std::make_unique<frame::CommandLine>(int(argv.size()), argv.data(),
                                                QString::fromLatin1(program));
}

// The user's data folder moved to a folder of the test's own while it lives.
class DataFolder {
public:
    DataFolder() : previous_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
    }
    ~DataFolder() {
        if (previous_.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", previous_);
    }
    QString levelsFile() const { return dir_.filePath(u"rekenen/niveaus.txt"_s); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// What the process writes to standard error while it lives.
class StandardError {
public:
    StandardError() {
        std::fflush(stderr);
        saved_ = ::dup(2);
        file_.open();
        const int written = ::open(QFile::encodeName(file_.fileName()).constData(), O_WRONLY);
        ::dup2(written, 2);
        ::close(written);
    }
    ~StandardError() { restore(); }
    QString text() {
        restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One start of a program with --adaptive --remember: the level it starts on, the units of work
// the pupil then does (right or wrong), and the level that leaves.
struct RememberedStart {
    QString program;
    int startRung;
    QList<bool> units;
    int endRung;
};
using RememberedStarts = QList<RememberedStart>;

const QByteArray kLevelsHeader = "# Rekenen: bereikte niveaus (--adaptive --remember)\n";

} // namespace

Q_DECLARE_METATYPE(RememberedStarts)

class AdaptiveWindowsTest : public QObject {
    Q_OBJECT

    void addPrograms(bool timedOnly = false) {
        QTest::addColumn<QString>("program");
        for (const frame::test::Pupil* pupil : frame::test::pupils())
            if (!timedOnly || pupil->timer)
                QTest::newRow(qPrintable(pupil->program->name)) << pupil->program->name;
    }

private Q_SLOTS:
    void rightAnswersClimbAndWrongOnesDescend_data() { addPrograms(); }
    void rightAnswersClimbAndWrongOnesDescend() {
        QFETCH(QString, program);
        const auto o = open(program);
        const QString caption = o->window->windowTitle();
        auto* adaptive = startAt(*o, program, 2);
        QVERIFY(adaptive);
        QCOMPARE(o->window->windowTitle(), caption + u" - niveau 2 van %1"_s.arg(o->ladder.size()));
        verifyShowsRung(*o->window, o->ladder, 2);
        // Every setting but the timer's minutes is out of the pupil's reach.
        for (QWidget* control : frame::settingsControls(*o->window, o->groups + o->ladder.groups))
            if (control->objectName() != u"TimerMinuten")
                QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));

        o->unit(true);
        QTRY_COMPARE(adaptive->rung(), 3);
        verifyShowsRung(*o->window, o->ladder, 3);
        o->unit(false);
        QTRY_COMPARE(adaptive->rung(), 2);
        verifyShowsRung(*o->window, o->ladder, 2);
        o->unit(false);
        QTRY_COMPARE(adaptive->rung(), 1);
        o->unit(false); // the bottom rung holds
        QCoreApplication::processEvents();
        QCOMPARE(adaptive->rung(), 1);
        verifyShowsRung(*o->window, o->ladder, 1);
    }

    // A unit counts as it stood at its first check: correcting after the marks were shown and
    // checking again shows the new marks, but all wrong at first is all wrong for the level.
    void aRecheckCannotRaiseTheLevel_data() { addPrograms(); }
    void aRecheckCannotRaiseTheLevel() {
        QFETCH(QString, program);
        const auto o = open(program);
        auto* adaptive = startAt(*o, program, 2);
        QVERIFY(adaptive);
        o->correctedUnit();
        QTRY_COMPARE(adaptive->rung(), 1); // below 30 % right: a rung down
        o->correctedUnit();
        QCoreApplication::processEvents();
        QCOMPARE(adaptive->rung(), 1);
    }

    void aTimedRunMovesNothingUntilReset_data() { addPrograms(true); }
    void aTimedRunMovesNothingUntilReset() {
        QFETCH(QString, program);
        const auto o = open(program);
        // The minutes are free under --adaptive: typed in as the teacher or pupil would (in
        // a window with a panel of choices while that shows).
        auto* minutes = o->window->findChild<frame::SettingsField*>(u"TimerMinuten"_s);
        QVERIFY(minutes);
        auto* adaptive = startAt(*o, program, 2, [minutes] {
            QVERIFY(minutes->isEnabled());
            QTest::mouseClick(minutes, Qt::LeftButton);
            QTest::keyClicks(minutes, u"1"_s);
            QTest::keyClick(minutes, Qt::Key_Return);
        });
        QVERIFY(adaptive);
        QCOMPARE(minutes->text(), u"1"_s);
        auto* run = o->window->findChild<frame::TimedRun*>();
        QVERIFY(run);
        QTest::mouseClick(run->Startknop, Qt::LeftButton);
        o->unit(true);
        o->unit(true);
        QCoreApplication::processEvents();
        QCOMPARE(adaptive->rung(), 2);
        o->answerRight(); // the work on screen at time-out counts as well
        o->clock.advanceMs(61'000);
        run->Timer1Timer();
        QVERIFY(run->Panel3->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(adaptive->rung(), 2);
        QTest::mouseClick(run->OKKnop1, Qt::LeftButton);
        QTRY_COMPARE(adaptive->rung(), 3);
        verifyShowsRung(*o->window, o->ladder, 3);
    }

    // --remember keeps the rung reached for the next start, in the user's data folder, and
    // --forget deletes it.
    void theRememberedRungSurvivesARestartUntilForgotten() {
        QTemporaryDir data;
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const QString file = data.filePath(u"rekenen/niveaus.txt"_s);
        const QList<QByteArray> adaptive{"--adaptive", "--remember", "--set", "MaxSplitsgetal=7"};
        {
            const auto o = open(u"Splitsen"_s);
            QVERIFY(!commandLine(adaptive)->applyTo(*o->window, o->groups, o->ladder));
            const auto* climb = o->window->findChild<frame::AdaptivePractice*>();
            QCOMPARE(climb->rung(), 3); // nearest to the preset
            QVERIFY(!QFile::exists(file));
            o->unit(true);
            QTRY_COMPARE(climb->rung(), 4);
            QVERIFY(QFile::exists(file));
        }
        {
            const auto o = open(u"Splitsen"_s);
            QVERIFY(!commandLine(adaptive)->applyTo(*o->window, o->groups, o->ladder));
            QCOMPARE(o->window->findChild<frame::AdaptivePractice*>()->rung(), 4);
            QVERIFY(o->window->windowTitle().endsWith(u" - niveau 4 van 8"_s));
        }
        const auto forget = commandLine({"--forget"});
        QVERIFY(forget->finished());
        QCOMPARE(forget->exitStatus(), 0);
        QVERIFY(!QFile::exists(file));
        {
            const auto o = open(u"Splitsen"_s);
            QVERIFY(!commandLine({"--adaptive", "--remember"})
                         ->applyTo(*o->window, o->groups, o->ladder));
            QCOMPARE(o->window->findChild<frame::AdaptivePractice*>()->rung(), 1);
        }
        // A damaged file: the program starts at the first rung and writes a good file later.
        QVERIFY(QDir().mkpath(data.filePath(u"rekenen"_s)));
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("\x00\x01 niet van ons");
        damaged.close();
        {
            const auto o = open(u"Splitsen"_s);
            QVERIFY(!commandLine(adaptive)->applyTo(*o->window, o->groups, o->ladder));
            const auto* climb = o->window->findChild<frame::AdaptivePractice*>();
            QCOMPARE(climb->rung(), 3);
            o->unit(true);
            QTRY_COMPARE(climb->rung(), 4);
            QCOMPARE(frame::readRememberedRungs(file, u"Splitsen"_s).rungs.value(u"Splitsen"_s), 4);
        }
        if (previous.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", previous);
    }

    // The levels file of several programs, as the README describes it: each program's moves
    // keep the others' levels; a level above the ladder starts on the top rung, and a damaged
    // file is ignored, each with one line on standard error; the file changes only when a level
    // moves (a damaged one is then replaced).
    void theLevelsFileKeepsEveryProgramsLevel_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<RememberedStarts>("starts");
        QTest::addColumn<QStringList>("lines"); // what each line on standard error names
        QTest::addColumn<frame::RememberedRungs>("after");
        // Another program's level, beside those of the two named in the rows.
        QString other;
        for (const frame::ProgramRecord* p : frame::programs())
            if (other.isEmpty() && p->name != u"Splitsen" && p->name != u"Breuken") other = p->name;
        QTest::newRow("each program's move keeps the others' levels")
            << kLevelsHeader + "Breuken=6\n" + other.toLatin1() + "=2\n"
            << RememberedStarts{{u"Splitsen"_s, 1, {true}, 2},
                                {other, 2, {true}, 3},
                                {u"Splitsen"_s, 2, {false}, 1}}
            << QStringList{}
            << frame::RememberedRungs{{u"Breuken"_s, 6}, {other, 3}, {u"Splitsen"_s, 1}};
        QTest::newRow("a level above the ladder starts on the top rung")
            << kLevelsHeader + "Splitsen=12\nBreuken=6\n"
            << RememberedStarts{{u"Splitsen"_s, 8, {}, 8}, {u"Splitsen"_s, 8, {false}, 7}}
            << QStringList{u"Splitsen: het onthouden niveau 12"_s,
                           u"Splitsen: het onthouden niveau 12"_s}
            << frame::RememberedRungs{{u"Breuken"_s, 6}, {u"Splitsen"_s, 7}};
        QTest::newRow("a damaged file is ignored, then replaced by a move")
            << "Splitsen=4\n" + other.toLatin1() + "=" // no header, cut off
            << RememberedStarts{{u"Splitsen"_s, 1, {}, 1}, {u"Splitsen"_s, 1, {true}, 2}}
            << QStringList{u"Splitsen: het bestand met bereikte niveaus"_s,
                           u"Splitsen: het bestand met bereikte niveaus"_s}
            << frame::RememberedRungs{{u"Splitsen"_s, 2}};
    }
    void theLevelsFileKeepsEveryProgramsLevel() {
        QFETCH(QByteArray, before);
        QFETCH(RememberedStarts, starts);
        QFETCH(QStringList, lines);
        QFETCH(frame::RememberedRungs, after);
        const DataFolder data;
        const QString file = data.levelsFile();
        if (!before.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(before);
        }
        QString printed;
        for (const RememberedStart& start : starts) {
            const QByteArray was = contents(file);
            const auto o = open(start.program);
            StandardError error;
            QVERIFY(!commandLine({"--adaptive", "--remember"}, start.program.toLatin1())
                         ->applyTo(*o->window, o->groups, o->ladder));
            printed += error.text();
            auto* climb = o->window->findChild<frame::AdaptivePractice*>();
            QVERIFY(climb);
            QCOMPARE(climb->rung(), start.startRung);
            QVERIFY(o->window->windowTitle().endsWith(
                u" - niveau %1 van %2"_s.arg(start.startRung).arg(o->ladder.size())));
            for (const bool right : start.units) {
                const int rung = climb->rung();
                o->unit(right);
                QTRY_VERIFY(climb->rung() != rung);
            }
            QCOMPARE(climb->rung(), start.endRung);
            if (start.endRung == start.startRung) QCOMPARE(contents(file), was); // left alone
        }
        const QStringList said = printed.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(said.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(said[i].startsWith(lines[i]), qPrintable(said[i]));
        const frame::RememberedRead read = frame::readRememberedRungs(file, u"Splitsen"_s);
        QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
        QCOMPARE(read.rungs, after);
    }

    // --lock with --adaptive holds the timer's minutes too.
    void theTimerIsLockedOnlyWithLock() {
        for (const bool lock : {false, true}) {
            const auto o = open(frame::programs().front()->name); // the first program
            QList<QByteArray> arguments{"--adaptive"};
            if (lock) arguments << "--lock";
            QVERIFY(!commandLine(arguments)->applyTo(*o->window, o->groups, o->ladder));
            auto* minutes = o->window->findChild<frame::SettingsField*>(u"TimerMinuten"_s);
            QVERIFY(minutes);
            QCOMPARE(minutes->isEnabled(), !lock);
        }
    }

    // A level change says so in the help bar for a few seconds, to the eye and to a screen reader;
    // the new series still starts at 0.
    void aLevelChangeIsToldInTheHelpBar_data() { addPrograms(); }
    void aLevelChangeIsToldInTheHelpBar() {
        QFETCH(QString, program);
        const auto o = open(program);
        auto* adaptive = startAt(*o, program, 3);
        QVERIFY(adaptive);
        auto* help = o->window->findChild<frame::HelpBar*>();
        QVERIFY(help);
        const auto spoken = [help] {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(help);
            return a && a->textInterface()
                       ? a->textInterface()->text(0, a->textInterface()->characterCount())
                       : QString();
        };
        o->unit(true);
        QTRY_COMPARE(adaptive->rung(), 4);
        QTest::mouseMove(o->window.get(), QPoint(3, 3)); // the background clears the bar, later
        QCOMPARE(help->shownText(), u"Goed zo! Je gaat naar niveau 4."_s);
        QCOMPARE(spoken(), help->shownText());
        auto* score = o->window->findChild<frame::ScorePanel*>();
        QVERIFY(score);
        QCOMPARE(score->Label6->text(), u"0"_s); // a new series
        if (program == frame::programs().front()->name) {
            const QString png = QDir::temp().filePath(u"adaptive-level-line.png"_s);
            o->window->grab().save(png);
        }
        o->unit(false);
        QTRY_COMPARE(adaptive->rung(), 3);
        QCOMPARE(help->shownText(), u"We oefenen nog even op niveau 3."_s);
        // Gone after five seconds: the time it is given, then let run out at once.
        auto* shown = help->findChild<QTimer*>(u"messageTime"_s);
        QVERIFY(shown && shown->isActive());
        QCOMPARE(shown->interval(), 5000);
        shown->start(0);
        QTRY_VERIFY(help->shownText().isEmpty());
    }

    // Without --adaptive nothing of it shows: no caption, no lock, no climb.
    void withoutTheOptionTheWindowIsAsAlways() {
        const auto o = open(frame::programs().front()->name); // the first program
        const QString caption = o->window->windowTitle();
        QVERIFY(!commandLine({})->applyTo(*o->window, o->groups, o->ladder));
        QCOMPARE(o->window->windowTitle(), caption);
        QVERIFY(!o->window->findChild<frame::AdaptivePractice*>());
        QVERIFY(!o->window->findChild<frame::SettingsLock*>());
    }

    // Each rung is a preset the program accepts, and the tasks it makes check as right with their
    // own right answers.
    void everyRungIsAValidPresetWithCheckableTasks_data() { addPrograms(); }
    void everyRungIsAValidPresetWithCheckableTasks() {
        QFETCH(QString, program);
        const auto o = open(program);
        const QList<frame::Setting> settings =
            frame::describeSettings(*o->window, o->groups + o->ladder.groups);
        QVERIFY(o->ladder.size() >= 6 && o->ladder.size() <= 12);
        for (int rung = 1; rung <= o->ladder.size(); ++rung) {
            const QString refused = frame::checkPresets(settings, o->ladder.rung(rung), program);
            QVERIFY2(refused.isEmpty(), qPrintable(refused));
        }
        frame::AdaptiveStart start;
        start.program = program;
        start.ladder = o->ladder;
        start.groups = o->groups;
        auto* adaptive = frame::startAdaptive(*o->window, start);
        o->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(o->window.get()));
        o->pupil->begin(*o->window);
        for (int rung = 1; rung <= o->ladder.size(); ++rung) {
            verifyShowsRung(*o->window, o->ladder, rung);
            o->unit(true); // all right: a rung up, or the top rung kept
            if (rung < o->ladder.size()) QTRY_COMPARE(adaptive->rung(), rung + 1);
        }
        // The top rung's right answers keep it there (wrong ones would take it down).
        QCoreApplication::processEvents();
        QCOMPARE(adaptive->rung(), o->ladder.size());
    }
};

QTEST_MAIN(AdaptiveWindowsTest)
#include "adaptive_windows_test.moc"
