// The results log on disk: what it keeps and returns, its rights, the files it leaves alone or sets
// aside, a place it cannot write, writers at once, a writer killed mid-unit, the retention and
// --forget's scopes.
#include "resultslog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using frame::results::ResultsLog;
using frame::results::UnitRecord;

namespace {

// The fixed day every log here is given as today; it also dates the set-aside file names below and
// decides what the retention keeps.
const QDate kToday(2026, 12, 17);

// Each number and text gets a value away from zero or empty, so comparing records that are read
// back checks each of them; wrong and timed are not set here.
UnitRecord unit(QDate day, const QString& program = u"Delen"_s, const QString& pupil = {}) {
    UnitRecord u;
    u.day = day;
    u.program = program;
    u.pupil = pupil;
    u.settings = u"Term2=5 MaxQuotient=20"_s;
    u.rung = 4;
    u.rungs = 12;
    u.right = 8;
    u.total = 10;
    u.seconds = 312;
    u.medianSeconds = 14;
    return u;
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// On failure, ASSERT_TRUE leaves only this helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// An SQLite file made without the log, by the statements given.
void makeDatabase(const QString& path, const QStringList& statements) {
    {
        // The connection and query live in the inner block, so they are gone before removeDatabase
        // drops the named connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"fixture"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements) ASSERT_TRUE(q.exec(s)) << qPrintable(s);
    }
    QSqlDatabase::removeDatabase(u"fixture"_s);
}

// Gives -1 when the file cannot be opened or the table cannot be counted, so a missing wrong_tasks
// table never reads as zero rows.
int wrongTaskRows(const QString& path) {
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"count"_s);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(u"SELECT count(*) FROM wrong_tasks"_s) && q.next())
                rows = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(u"count"_s);
    return rows;
}

QList<QDate> daysIn(const QString& path) {
    QList<QDate> days;
    for (const UnitRecord& r : frame::results::readResults(path).records) days << r.day;
    return days;
}

// Only the permission bits, without the file type; 0 when stat fails, which no expected mode here
// equals.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The later unit is added first, and reading must give the earlier one first; an empty given
// answer and zero counts must also come back unchanged.
TEST(ResultsLog, KeepsEveryFieldOfAUnitAndReturnsThemByDay) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"resultaten.sqlite"_s);
    UnitRecord later = unit({2026, 12, 17}, u"Kloklezen"_s, u"Zoë"_s);
    later.wrong = {{u"kwart over 3"_s, u"3:45"_s, u"3:15"_s}, {u"half 8"_s, u""_s, u"7:30"_s}};
    later.timed = true;
    UnitRecord earlier = unit({2026, 12, 1});
    earlier.rung = earlier.rungs = 0;
    earlier.right = earlier.medianSeconds = 0;
    {
        ResultsLog log(path, kToday);
        ASSERT_TRUE(log.canWrite()) << qPrintable(log.problem());
        EXPECT_TRUE(log.problem().isEmpty());
        EXPECT_TRUE(log.add(later));
        EXPECT_TRUE(log.add(earlier));
    }
    const frame::results::ReadResults read = frame::results::readResults(path);
    EXPECT_TRUE(read.problem.isEmpty()) << qPrintable(read.problem);
    EXPECT_EQ(read.records, (QList<UnitRecord>{earlier, later}));
}

TEST(ResultsLog, IsTheOwnersOnly) {
    QTemporaryDir dir;
    // Neither folder exists beforehand, so the log has to make both levels; the inner one is
    // expected at 0700 and the file at 0600.
    const QString folder = dir.filePath(u"data/rekenen"_s);
    const QString path = folder + u"/resultaten.sqlite"_s;
    ResultsLog log(path, kToday);
    ASSERT_TRUE(log.add(unit(kToday)));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(path), 0600u);
    // A log copied in with wider rights is narrowed at the next start.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    // Opening alone, with no add, narrows the copied-in 0644 file back to 0600.
    ResultsLog again(path, kToday);
    EXPECT_EQ(modeOf(path), 0600u);
}

// Each file is made directly in SQLite; the log must refuse to write, the reader must report the
// same problem, and no byte or extra file may change.
TEST(ResultsLog, ANewerOrForeignFileIsLeftAsItIs) {
    struct Case {
        const char* what;
        QStringList statements;
        QString line;
    };
    const Case cases[] = {
        {"a newer log",
         {u"PRAGMA application_id = 1380272974"_s, u"PRAGMA user_version = 2"_s,
          u"CREATE TABLE units(x)"_s},
         u"nieuwere versie"_s},
        {"another program's database",
         {u"PRAGMA application_id = 12345"_s, u"CREATE TABLE adressen(naam)"_s},
         u"geen resultatenlogboek"_s},
        {"a database without an id",
         {u"CREATE TABLE adressen(naam)"_s},
         u"geen resultatenlogboek"_s},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"resultaten.sqlite"_s);
        makeDatabase(path, c.statements);
        const QByteArray before = bytesOf(path);
        {
            ResultsLog log(path, kToday);
            EXPECT_FALSE(log.canWrite()) << c.what;
            EXPECT_TRUE(log.problem().contains(c.line)) << qPrintable(log.problem());
            EXPECT_FALSE(log.add(unit(kToday)));
            // Forget gives -1 when the log cannot write, which differs from 0 units removed.
            EXPECT_EQ(log.forget({}), -1);
        }
        const frame::results::ReadResults read = frame::results::readResults(path);
        EXPECT_TRUE(read.records.isEmpty());
        EXPECT_TRUE(read.problem.contains(c.line)) << qPrintable(read.problem);
        EXPECT_EQ(bytesOf(path), before) << c.what;
        // No journal or set-aside copy may be left beside the file.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"resultaten.sqlite"_s})
            << c.what;
    }
}

TEST(ResultsLog, ADamagedFileIsSetAsideAndANewLogStarted) {
    QTemporaryDir dir;
    // A log of a few pages whose second page (the units' table) is overwritten: SQLite's check
    // fails.
    const QString good = dir.filePath(u"goed.sqlite"_s);
    {
        ResultsLog log(good, kToday);
        UnitRecord u = unit(kToday);
        // 200 wrong tasks of 60 characters, added three times, make the file span several
        // 4096-byte pages, which the next assert checks.
        for (int i = 0; i < 200; ++i)
            u.wrong << frame::results::WrongTask{QString(60, u'x'), {}, {}};
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(log.add(u));
    }
    QByteArray broken = bytesOf(good);
    ASSERT_GT(broken.size(), 3 * 4096);
    // Bytes 4096 to 8191 are overwritten with 0xff, which is the second page when pages are 4096
    // bytes.
    broken.replace(4096, 4096, QByteArray(4096, '\xff'));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"not a database", "Delen=4\n"},
        {"a database whose pages are damaged", broken},
        {"a database cut off after its first page", bytesOf(good).left(100)},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(u"resultaten.sqlite"_s);
        const QString aside = dir.filePath(u"resultaten-beschadigd-2026-12-17.sqlite"_s);
        const QString second = dir.filePath(u"resultaten-beschadigd-2026-12-17-2.sqlite"_s);
        // Each case starts with only the placeholder under the first set-aside name, so the log
        // has to take the name ending in -2.
        QFile::remove(aside);
        writeFile(aside, "an earlier damaged log"); // the name is taken: a number is added
        writeFile(path, c.bytes);
        {
            ResultsLog log(path, kToday);
            EXPECT_TRUE(log.canWrite()) << c.what;
            EXPECT_TRUE(log.problem().contains(u"beschadigd"_s)) << qPrintable(log.problem());
            // The problem names the full path the damaged file was moved to.
            EXPECT_TRUE(log.problem().contains(second)) << qPrintable(log.problem());
            EXPECT_TRUE(log.add(unit(kToday)));
        }
        // The set-aside copy holds the exact damaged bytes, the placeholder is untouched and the
        // new log holds only today's unit.
        EXPECT_EQ(bytesOf(second), c.bytes) << c.what;
        EXPECT_EQ(bytesOf(aside), "an earlier damaged log");
        EXPECT_EQ(modeOf(path), 0600u);
        EXPECT_EQ(daysIn(path), QList<QDate>{kToday}) << c.what;
        // Removed so the next case again finds only its own bytes and the placeholder.
        QFile::remove(second);
        QFile::remove(path);
    }
    // The overview lists such a file as unreadable and goes on.
    const QString unreadable = dir.filePath(u"kapot.sqlite"_s);
    writeFile(unreadable, broken);
    // Reading does not move a damaged file aside: its bytes stay as written.
    const frame::results::ReadResults read = frame::results::readResults(unreadable);
    EXPECT_TRUE(read.records.isEmpty());
    EXPECT_TRUE(read.problem.contains(u"onleesbaar"_s)) << qPrintable(read.problem);
    EXPECT_EQ(bytesOf(unreadable), broken);
}

// A log another program keeps locked past the busy timeout is not taken for a damaged one.
TEST(ResultsLog, ALockedLogIsLeftInPlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"resultaten.sqlite"_s);
    // The temporary log is destroyed at the end of this statement, which closes the file before
    // the holder opens it.
    ASSERT_TRUE(ResultsLog(path, kToday).add(unit({2026, 12, 16})));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"holder"_s);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Another connection holds an exclusive lock while the log opens, so the log cannot get
        // the file in time.
        ASSERT_TRUE(q.exec(u"BEGIN EXCLUSIVE"_s));
        ResultsLog log(path, kToday);
        EXPECT_FALSE(log.canWrite());
        EXPECT_TRUE(log.problem().contains(u"kan niet geschreven worden"_s))
            << qPrintable(log.problem());
        q.exec(u"ROLLBACK"_s);
    }
    QSqlDatabase::removeDatabase(u"holder"_s);
    // Nothing was set aside while the file was locked; once it is released, the same file opens
    // without a problem and keeps the earlier day.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"resultaten.sqlite"_s});
    ResultsLog log(path, kToday);
    EXPECT_TRUE(log.problem().isEmpty()) << qPrintable(log.problem());
    EXPECT_TRUE(log.add(unit(kToday)));
    EXPECT_EQ(daysIn(path), (QList<QDate>{QDate(2026, 12, 16), kToday}));
}

TEST(ResultsLog, APlaceThatCannotBeWrittenGivesOneLine) {
    QTemporaryDir dir;
    // A folder that is a file, even for root.
    writeFile(dir.filePath(u"rekenen"_s), "");
    ResultsLog nowhere(dir.filePath(u"rekenen/resultaten.sqlite"_s), kToday);
    EXPECT_FALSE(nowhere.canWrite());
    EXPECT_TRUE(nowhere.problem().contains(u"kan niet geschreven worden"_s))
        << qPrintable(nowhere.problem());
    EXPECT_FALSE(nowhere.add(unit(kToday)));
    // The problem stays a single line after a failed add too.
    EXPECT_FALSE(nowhere.problem().contains(u'\n'));

    // A read-only home, with a log and without (root writes anyway: then there is nothing to see).
    const QString locked = dir.filePath(u"alleen-lezen"_s);
    const QString kept = locked + u"/resultaten.sqlite"_s;
    ASSERT_TRUE(ResultsLog(kept, kToday).add(unit(kToday)));
    const QByteArray keptBytes = bytesOf(kept);
    // Read and search only for the owner, so nothing in the folder can be made or changed.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Root ignores these permission bits, so the checks run only for other users.
    if (::geteuid() != 0) {
        for (const QString& path : {kept, locked + u"/nieuw.sqlite"_s}) {
            ResultsLog log(path, kToday);
            EXPECT_FALSE(log.canWrite()) << qPrintable(path);
            EXPECT_TRUE(log.problem().contains(u"kan niet geschreven worden"_s))
                << qPrintable(log.problem());
        }
        EXPECT_EQ(bytesOf(kept), keptBytes);
    }
    // Write access is given back so that the temporary folder can be removed at the end.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A full disk: the file may not grow. The unit is lost with one line, the earlier ones stay,
    // and the log writes again once there is room.
    const QString path = dir.filePath(u"vol.sqlite"_s);
    ResultsLog log(path, kToday);
    ASSERT_TRUE(log.add(unit({2026, 12, 16})));
    UnitRecord big = unit(kToday);
    for (int i = 0; i < 500; ++i)
        big.wrong << frame::results::WrongTask{QString(100, u'x'), u"1"_s, u"2"_s};
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    // The limit is the file's present size, so any growth of the file fails.
    full.rlim_cur = rlim_t(QFileInfo(path).size());
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool written = log.add(big);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_TRUE(log.problem().contains(u"kon niet"_s)) << qPrintable(log.problem());
    EXPECT_EQ(daysIn(path), QList<QDate>{QDate(2026, 12, 16)});
    // The same log writes again once the limit is lifted.
    EXPECT_TRUE(log.add(big));
    EXPECT_EQ(daysIn(path), (QList<QDate>{QDate(2026, 12, 16), kToday}));
}

TEST(ResultsLog, TwoWritersAtOnceBothLand) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"resultaten.sqlite"_s);
    constexpr int kUnits = 40;
    // Each its own log on one new file, as two programs started together.
    const auto writer = [&](const QString& program, bool* ok) {
        ResultsLog log(path, kToday);
        *ok = log.canWrite();
        // add is called before *ok is read, so every unit is tried even after a failure; ok ends
        // true only when opening and all 40 adds succeeded.
        for (int i = 0; i < kUnits; ++i) *ok = log.add(unit(kToday, program)) && *ok;
    };
    bool delen = false, splitsen = false;
    std::thread a(writer, u"Delen"_s, &delen), b(writer, u"Splitsen"_s, &splitsen);
    a.join();
    b.join();
    EXPECT_TRUE(delen);
    EXPECT_TRUE(splitsen);
    QMap<QString, int> counts;
    for (const UnitRecord& r : frame::results::readResults(path).records) ++counts[r.program];
    // Both programs must have all 40 units, none lost or doubled.
    EXPECT_EQ(counts, (QMap<QString, int>{{u"Delen"_s, kUnits}, {u"Splitsen"_s, kUnits}}));
}

TEST(ResultsLog, AWriterKilledMidUnitLosesThatUnitOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"resultaten.sqlite"_s);
    {
        ResultsLog log(path, kToday);
        ASSERT_TRUE(log.add(unit({2026, 12, 16})));
    }
    // The child begins a unit, writes part of it and is killed before it ends.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child uses its own connection; cache_size 1 pushes changed pages to the file during
        // the transaction, which leaves the rollback journal on disk.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"child"_s);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec(u"PRAGMA cache_size = 1"_s) && q.exec(u"BEGIN IMMEDIATE"_s) &&
            q.exec(u"INSERT INTO units SELECT NULL, '2026-12-17', program, pupil, settings, rung,"
                   u" rungs, right_answers, answers, seconds, median_seconds, timed FROM units"_s))
            for (int i = 0; i < 2000; ++i)
                q.exec(u"INSERT INTO wrong_tasks VALUES(2, %1, hex(randomblob(200)), '', '')"_s.arg(
                    i));
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(QFileInfo::exists(path + u"-journal"_s)); // the unit half on disk
    // Opening the log must undo the half-written unit without calling the file damaged.
    ResultsLog log(path, kToday);
    EXPECT_TRUE(log.canWrite());
    EXPECT_TRUE(log.problem().isEmpty()) << qPrintable(log.problem());
    EXPECT_EQ(daysIn(path), QList<QDate>{QDate(2026, 12, 16)});
    // The unit added before the fork has no wrong tasks, so any row here would be the child's.
    EXPECT_EQ(wrongTaskRows(path), 0);
    EXPECT_TRUE(log.add(unit(kToday)));
}

// The school year runs from 1 August to 31 July; this one and the one before are kept.
TEST(ResultsLog, OlderRecordsGoOnTheFirstStartFromFirstAugust) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"resultaten.sqlite"_s);
    const QList<QDate> days{
        {2024, 7, 31}, {2024, 8, 1}, {2025, 7, 31}, {2025, 8, 1}, {2026, 7, 31}};
    {
        // With this day as today nothing counts as old yet, so all five days are written.
        ResultsLog log(path, QDate(2024, 7, 31));
        for (const QDate& d : days) {
            UnitRecord u = unit(d);
            u.wrong = {{u"56 : 8"_s, u"6"_s, u"7"_s}};
            ASSERT_TRUE(log.add(u));
        }
    }
    struct Case {
        QDate today;
        QList<QDate> kept;
    };
    // On 2026-07-31 the current year began on 2025-08-01, so records from 2024-08-01 are kept;
    // from 2026-08-01 the limit is 2025-08-01, and from 2027-08-01 it is 2026-08-01, which no
    // record reaches.
    const Case cases[] = {
        {{2026, 7, 31}, {{2024, 8, 1}, {2025, 7, 31}, {2025, 8, 1}, {2026, 7, 31}}},
        {{2026, 8, 1}, {{2025, 8, 1}, {2026, 7, 31}}},
        {{2027, 7, 31}, {{2025, 8, 1}, {2026, 7, 31}}},
        {{2027, 8, 1}, {}},
    };
    for (const Case& c : cases) {
        // Opening the log is enough; the cases share one file, so what one case removes stays gone
        // for the next.
        ResultsLog log(path, c.today);
        EXPECT_EQ(daysIn(path), c.kept) << qPrintable(c.today.toString(Qt::ISODate));
        // Each unit had one wrong task, so its wrong tasks go with it.
        EXPECT_EQ(wrongTaskRows(path), c.kept.size());
    }
}

TEST(ResultsLog, ForgetsAPupilInOneProgramOrInAll) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"resultaten.sqlite"_s);
    ResultsLog log(path, kToday);
    const std::pair<const char16_t*, const char16_t*> units[] = {
        {u"Anna", u"Delen"}, {u"Anna", u"Delen"}, {u"Anna", u"Breuken"},
        {u"Bram", u"Delen"}, {u"", u"Delen"},     {u"", u"Splitsen"},
    };
    for (const auto& [pupil, program] : units) {
        UnitRecord u = unit(kToday, QString::fromUtf16(program), QString::fromUtf16(pupil));
        u.wrong = {{u"1"_s, u"2"_s, u"3"_s}};
        ASSERT_TRUE(log.add(u));
    }
    struct Case {
        QString pupil, program;
        int removed;
        QStringList left; // pupil/program of what is left
    };
    // An empty program matches every program, but an empty pupil matches only units without a
    // pupil: {}, Delen removes /Delen and leaves Bram/Delen.
    const Case cases[] = {
        {u"Anna"_s,
         u"Delen"_s,
         2,
         {u"Anna/Breuken"_s, u"Bram/Delen"_s, u"/Delen"_s, u"/Splitsen"_s}},
        {u"Anna"_s, {}, 1, {u"Bram/Delen"_s, u"/Delen"_s, u"/Splitsen"_s}},
        {{}, u"Delen"_s, 1, {u"Bram/Delen"_s, u"/Splitsen"_s}},
        {u"Cees"_s, {}, 0, {u"Bram/Delen"_s, u"/Splitsen"_s}},
        {{}, {}, 1, {u"Bram/Delen"_s}},
    };
    for (const Case& c : cases) {
        // Each case acts on what the cases before it left.
        EXPECT_EQ(log.forget(c.pupil, c.program), c.removed)
            << qPrintable(c.pupil) << " " << qPrintable(c.program);
        QStringList left;
        for (const UnitRecord& r : frame::results::readResults(path).records)
            left << r.pupil + u'/' + r.program;
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(wrongTaskRows(path), c.left.size());
    }
}

TEST(ResultsLog, ReadingChangesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"resultaten.sqlite"_s);
    {
        ResultsLog log(path, QDate(2020, 1, 1));
        ASSERT_TRUE(log.add(unit(QDate(2020, 1, 1)))); // long past: only a writer removes it
    }
    const QByteArray before = bytesOf(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    // The folder is read-only during the read, so the reader cannot create any file next to the
    // log.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(frame::results::readResults(path).records.size(), 1);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The bytes, the modification time and the folder contents are unchanged, so reading did not
    // remove the 2020 unit.
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"resultaten.sqlite"_s});
    // A path that does not exist gives a problem instead of an empty log.
    EXPECT_TRUE(frame::results::readResults(dir.filePath(u"geen.sqlite"_s))
                    .problem.contains(u"niet gevonden"_s));
}

} // namespace
