// --adaptive as plain values: the rule, the rung kept within the ladder, the rung nearest to a
// teacher's presets, the climb in units (and around a timed run), and the remembered rungs' file.
#include "adaptive.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using frame::Move;

namespace {

TEST(AdaptiveRule, ClimbsAtOnceFromTheStartThenJudgesThreeUnitsTogether) {
    using Units = QList<frame::Unit>;
    struct Case {
        Units atRung;
        bool climbing;
        Move move;
    };
    const Case cases[] = {
        // From the start: at least 90 % right in a unit is a rung up at once.
        {{{9, 10}}, true, Move::Up},
        {{{5, 5}}, true, Move::Up},
        {{{8, 10}}, true, Move::Stay},
        {{{4, 5}}, true, Move::Stay},
        // After that, one unit alone moves only down, and only below 30 %.
        {{{10, 10}}, false, Move::Stay},
        {{{10, 10}, {10, 10}}, false, Move::Stay},
        {{{3, 10}}, false, Move::Stay},
        {{{2, 10}}, false, Move::Down},
        {{{1, 5}}, false, Move::Down},
        {{{10, 10}, {10, 10}, {2, 10}}, false, Move::Down},
        {{{0, 10}}, true, Move::Down},
        // Three units together: at least 95 % up, fewer than 55 % down.
        {{{10, 10}, {10, 10}, {9, 10}}, false, Move::Up},          // 29 of 30
        {{{10, 10}, {9, 10}, {9, 10}}, false, Move::Stay},         // 28 of 30
        {{{5, 5}, {5, 5}, {5, 5}}, false, Move::Up},               // 15 of 15
        {{{5, 5}, {4, 5}, {5, 5}}, false, Move::Stay},             // 14 of 15
        {{{6, 10}, {5, 10}, {6, 10}}, false, Move::Stay},          // 17 of 30: 57 %
        {{{6, 10}, {5, 10}, {5, 10}}, false, Move::Down},          // 16 of 30: 53 %
        {{{3, 5}, {3, 5}, {2, 5}}, false, Move::Down},             // 8 of 15
        {{{0, 10}, {10, 10}, {10, 10}, {9, 10}}, false, Move::Up}, // only the last three count
        {{}, false, Move::Stay},
        {{{0, 0}}, true, Move::Stay},
    };
    for (const Case& c : cases) {
        QStringList units;
        for (const frame::Unit& u : c.atRung) units << u"%1/%2"_s.arg(u.right).arg(u.total);
        EXPECT_EQ(frame::moveAfter(c.atRung, c.climbing), c.move)
            << qPrintable(units.join(u' ')) << (c.climbing ? " climbing" : "");
    }
}

TEST(AdaptiveRule, TheRungStaysOnTheLadder) {
    EXPECT_EQ(frame::movedRung(1, Move::Down, 8), 1);
    EXPECT_EQ(frame::movedRung(8, Move::Up, 8), 8);
    EXPECT_EQ(frame::movedRung(4, Move::Up, 8), 5);
    EXPECT_EQ(frame::movedRung(4, Move::Down, 8), 3);
    EXPECT_EQ(frame::movedRung(4, Move::Stay, 8), 4);
}

const frame::Ladder kLadder = frame::ladderFromLines({
    u"Term2=2 Positief=on"_s,
    u"Term2=5 Positief=on"_s,
    u"Term2=10 Positief=on"_s,
    u"Term2=10 Negatief=on"_s,
});

TEST(AdaptiveLadder, ReadsRungsAndWritesThemBack) {
    ASSERT_EQ(kLadder.size(), 4);
    EXPECT_EQ(kLadder.rung(2), (frame::Rung{{u"Term2"_s, u"5"_s}, {u"Positief"_s, u"on"_s}}));
    EXPECT_EQ(frame::rungText(kLadder.rung(4)), u"Term2=10 Negatief=on"_s);
    EXPECT_TRUE(frame::ladderText(kLadder).contains(u"  4  Term2=10 Negatief=on\n"_s));
}

TEST(AdaptiveLadder, StartsAtTheRungNearestToThePresets) {
    struct Case {
        QList<frame::Preset> presets;
        int rung;
    };
    const Case cases[] = {
        {{}, 1},
        {{{u"TimerMinuten"_s, u"5"_s}}, 1}, // names nothing of the ladder
        {{{u"Term2"_s, u"5"_s}}, 2},
        {{{u"Term2"_s, u"6"_s}}, 2},
        {{{u"Term2"_s, u"100"_s}}, 3}, // beyond the top: the lowest of the nearest
        {{{u"Term2"_s, u"10"_s}, {u"Negatief"_s, u"on"_s}}, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(frame::nearestRung(kLadder, c.presets), c.rung);
}

TEST(AdaptiveClimb, MovesOnceAFullUnitIsScored) {
    frame::Climb climb(4, 5, 2);
    for (int task = 1; task <= 4; ++task) EXPECT_FALSE(climb.scored(1, 1)) << task;
    EXPECT_EQ(climb.scored(1, 1), 3); // five of five while climbing
    for (int task = 1; task <= 4; ++task) EXPECT_FALSE(climb.scored(0, 1));
    EXPECT_EQ(climb.scored(1, 1), 2); // one of five: 20 %
    // A sheet reports its rows at once.
    frame::Climb sheets(4, 10, 4);
    EXPECT_FALSE(sheets.scored(10, 10)); // already at the top
    EXPECT_EQ(sheets.scored(2, 10), 3);
    EXPECT_FALSE(sheets.scored(7, 10));
}

TEST(AdaptiveClimb, AfterTheFirstStopAStrongPupilNeedsThreeUnitsAtTheRung) {
    frame::Climb climb(8, 10, 1);
    EXPECT_EQ(climb.scored(10, 10), 2);
    EXPECT_EQ(climb.scored(9, 10), 3);
    EXPECT_FALSE(climb.scored(8, 10)); // the climb from the start ends here
    EXPECT_FALSE(climb.scored(10, 10));
    EXPECT_FALSE(climb.scored(10, 10)); // 28 of 30
    EXPECT_EQ(climb.scored(10, 10), 4); // 30 of 30
    // On the new rung the count starts afresh.
    EXPECT_FALSE(climb.scored(10, 10));
    EXPECT_FALSE(climb.scored(6, 10));
    EXPECT_FALSE(climb.scored(5, 10)); // 21 of 30: stays
    EXPECT_EQ(climb.scored(3, 10), 3); // 14 of 30: down
    EXPECT_FALSE(climb.scored(10, 10));
}

TEST(AdaptiveClimb, ATimedRunMovesOnlyAtResetFromItsResult) {
    frame::Climb climb(4, 10, 2);
    climb.runStarted();
    EXPECT_FALSE(climb.scored(10, 10));
    EXPECT_FALSE(climb.scored(10, 10));
    climb.runResult(19, 20);
    EXPECT_EQ(climb.rung(), 2);
    EXPECT_EQ(climb.runReset(), 3); // the whole run as one unit, at 95 %
    // Reset before time-out: no result, no move; work after it counts again.
    climb.runStarted();
    EXPECT_FALSE(climb.runReset());
    EXPECT_EQ(climb.scored(0, 10), 2);
}

// A start rung off the ladder (a remembered level from an older ladder, or edited by hand) is
// the nearest rung on it: the top rung from above, the first from below.
TEST(AdaptiveClimb, StartsOnTheLadderWhateverItIsGiven) {
    EXPECT_EQ(frame::Climb(8, 5, 12).rung(), 8);
    EXPECT_EQ(frame::Climb(8, 5, 99).rung(), 8);
    EXPECT_EQ(frame::Climb(8, 5, 0).rung(), 1);
    frame::Climb above(8, 5, 12);
    for (int task = 1; task <= 4; ++task) EXPECT_FALSE(above.scored(0, 1));
    EXPECT_EQ(above.scored(0, 1), 7); // a unit all wrong: one rung below the top
}

// The tasks scored before a timed run are not part of a unit after it: the run's result is one
// unit, and the count of tasks starts afresh after RESET.
TEST(AdaptiveClimb, TasksBeforeATimedRunDoNotCountWithTheTasksAfterIt) {
    frame::Climb climb(8, 5, 4);
    for (int task = 1; task <= 4; ++task) EXPECT_FALSE(climb.scored(0, 1)); // 0 of 4, no unit
    climb.runStarted();
    climb.runResult(7, 10); // 70 %: the level stays
    EXPECT_FALSE(climb.runReset());
    EXPECT_FALSE(climb.scored(1, 1)); // one right answer: not a unit of 1 of 5 right
    EXPECT_EQ(climb.rung(), 4);
}

TEST(AdaptiveMemory, KeepsRungsPerProgramAndReadsThemBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"rekenen/niveaus.txt"_s);
    EXPECT_TRUE(frame::readRememberedRungs(path, u"Delen"_s).problem.isEmpty()); // no file yet
    ASSERT_TRUE(frame::writeRememberedRungs(path, {{u"Delen"_s, 4}, {u"Splitsen"_s, 8}}));
    const frame::RememberedRead read = frame::readRememberedRungs(path, u"Delen"_s);
    EXPECT_TRUE(read.problem.isEmpty());
    EXPECT_EQ(read.rungs, (frame::RememberedRungs{{u"Delen"_s, 4}, {u"Splitsen"_s, 8}}));
    // Only rung numbers are stored.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 3);
}

// --forget: a program forgets its own rung and leaves the others', the menu forgets all; each
// says what it removed, or that there was nothing.
TEST(AdaptiveMemory, ForgetRemovesWhatItSaysAndSaysWhatItRemoved) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"rekenen/niveaus.txt"_s);
    ASSERT_TRUE(frame::writeRememberedRungs(path, {{u"Delen"_s, 4}, {u"Splitsen"_s, 8}}));

    const frame::Forgotten delen = frame::forgetRememberedRung(path, u"Delen"_s);
    EXPECT_FALSE(delen.failed);
    EXPECT_EQ(delen.text, u"Delen: het onthouden niveau (niveau 4) is gewist.\n"_s);
    EXPECT_EQ(frame::readRememberedRungs(path, u"Delen"_s).rungs,
              (frame::RememberedRungs{{u"Splitsen"_s, 8}}));
    EXPECT_EQ(frame::forgetRememberedRung(path, u"Delen"_s).text,
              u"Delen: er was geen onthouden niveau.\n"_s);
    EXPECT_TRUE(QFile::exists(path)); // Splitsen's is still there
    // The last rung gone, the file goes too.
    EXPECT_EQ(frame::forgetRememberedRung(path, u"Splitsen"_s).text,
              u"Splitsen: het onthouden niveau (niveau 8) is gewist.\n"_s);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(frame::forgetRememberedRung(path, u"Splitsen"_s).text,
              u"Splitsen: er was geen onthouden niveau.\n"_s);

    // The menu: every program's, named.
    ASSERT_TRUE(frame::writeRememberedRungs(path, {{u"Splitsen"_s, 8}, {u"Breuken"_s, 2}}));
    const frame::Forgotten all = frame::forgetRememberedRungs(path, u"Rekenen"_s);
    EXPECT_FALSE(all.failed);
    EXPECT_EQ(all.text,
              u"Rekenen: de onthouden niveaus zijn gewist: Breuken (niveau 2), Splitsen (niveau "
              u"8).\n"_s);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(frame::forgetRememberedRungs(path, u"Rekenen"_s).text,
              u"Rekenen: er waren geen onthouden niveaus.\n"_s);

    // A damaged file: a program cannot tell its own line and leaves it to the menu, which
    // removes it.
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("Delen=4\n");
    damaged.close();
    const frame::Forgotten unreadable = frame::forgetRememberedRung(path, u"Delen"_s);
    EXPECT_TRUE(unreadable.failed);
    EXPECT_TRUE(unreadable.text.contains(u"'rekenen --forget'"_s));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(frame::forgetRememberedRungs(path, u"Rekenen"_s).failed);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(AdaptiveMemory, IgnoresADamagedOrForeignFileWithOneDutchLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"niveaus.txt"_s);
    const QByteArray header = "# Rekenen: bereikte niveaus (--adaptive --remember)\n";
    const QByteArray contents[] = {
        "",                            // emptied
        "[General]\nDelen=4\n",        // someone else's file
        header + "Delen=4\nBreuken",   // cut off
        header + "Delen=0\n",          // no such rung
        header + "Delen=4\nDelen=5\n", // twice
        header + "Delen=-1\n",
        header + "Delen=\xff\xfe\n", // not text
        QByteArray(10000, 'x'),
    };
    for (const QByteArray& content : contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        const frame::RememberedRead read = frame::readRememberedRungs(path, u"Delen"_s);
        EXPECT_TRUE(read.rungs.isEmpty()) << content.constData();
        EXPECT_TRUE(read.problem.startsWith(u"Delen: het bestand met bereikte niveaus"_s));
        EXPECT_FALSE(read.problem.contains(u'\n'));
    }
}

} // namespace

namespace {

frame::Options parse(QStringList arguments, frame::OptionSet set) {
    arguments.prepend(u"Delen"_s);
    return frame::parseOptions(arguments, u"Delen"_s, set);
}

TEST(AdaptiveOptions, AreReadByTheProgramsAndTheMenu) {
    for (const frame::OptionSet set : {frame::OptionSet::Program, frame::OptionSet::Menu}) {
        const frame::Options none = parse({}, set);
        EXPECT_FALSE(none.adaptive || none.remember || none.forget);
        const frame::Options both = parse({u"--adaptive"_s, u"--remember"_s}, set);
        EXPECT_TRUE(both.error.isEmpty());
        EXPECT_TRUE(both.adaptive && both.remember);
        EXPECT_TRUE(parse({u"--forget"_s}, set).forget);
        // Remembering without adapting has nothing to remember.
        // (The menu's command is written in lower case.)
        EXPECT_EQ(parse({u"--remember"_s}, set).error,
                  u"Delen: --remember hoort bij --adaptive.\nZie '%1 --help'."_s.arg(
                      set == frame::OptionSet::Menu ? u"delen"_s : u"Delen"_s));
    }
    const QString help = frame::helpText(u"Delen"_s, frame::OptionSet::Program, u"Term2=10"_s);
    for (const QString& option :
         {u"--adaptive"_s, u"--remember"_s, u"--forget"_s, u"Delen --adaptive --remember"_s})
        EXPECT_TRUE(help.contains(option)) << option.toStdString();
}

} // namespace
