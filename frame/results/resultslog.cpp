#include "resultslog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace frame::results {

namespace {

// "REKN": marks the file as this suite's log.
constexpr int kApplicationId = 0x52454B4E;
// The schema this code writes; a file with a higher number is left alone.
constexpr int kSchemaVersion = 1;

const char* const kSchema[] = {
    "CREATE TABLE units(id INTEGER PRIMARY KEY, day TEXT NOT NULL, program TEXT NOT NULL,"
    " pupil TEXT NOT NULL, settings TEXT NOT NULL, rung INTEGER NOT NULL, rungs INTEGER NOT NULL,"
    " right_answers INTEGER NOT NULL, answers INTEGER NOT NULL, seconds INTEGER NOT NULL,"
    " median_seconds INTEGER NOT NULL, timed INTEGER NOT NULL)",
    "CREATE INDEX units_by_day ON units(day)",
    "CREATE INDEX units_by_pupil ON units(pupil, program)",
    "CREATE TABLE wrong_tasks(unit INTEGER NOT NULL REFERENCES units(id), position INTEGER NOT"
    " NULL, task TEXT NOT NULL, answer TEXT NOT NULL, expected TEXT NOT NULL,"
    " PRIMARY KEY(unit, position))",
};

// Each log object its own connection: Qt keeps connections by name, one thread each.
QString newConnectionName() {
    static std::atomic<int> next{0};
    return u"frame_results_%1"_s.arg(next.fetch_add(1));
}

// A query run with its values bound; false when SQLite refused it.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values = {}) {
    if (!query.prepare(sql)) return false;
    for (const QVariant& v : values) query.addBindValue(v);
    return query.exec();
}

bool run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    return run(query, sql, values);
}

// Busy: another program kept the file locked longer than the busy timeout, or the disk failed:
// nothing to say about the file itself.
enum class Kind { Ours, Empty, Newer, Foreign, Damaged, Busy };

// Only SQLite's own verdicts on the file make it damaged (SQLITE_CORRUPT, SQLITE_NOTADB).
Kind failedWith(const QSqlQuery& query) {
    const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
    return code == 11 || code == 26 ? Kind::Damaged : Kind::Busy;
}

// Whether the file begins as every SQLite database does. An empty file is a database not yet
// written.
bool looksLikeSqlite(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true; // let SQLite say what is wrong
    if (file.size() == 0) return true;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// What the opened file is. `check` runs SQLite's own check of every page (the writer does, once
// per start: the log is small).
Kind readKind(QSqlQuery& q, bool check) {
    if (!run(q, u"PRAGMA application_id"_s) || !q.next()) return failedWith(q);
    const int id = q.value(0).toInt();
    if (!run(q, u"PRAGMA user_version"_s) || !q.next()) return failedWith(q);
    const int version = q.value(0).toInt();
    if (!run(q, u"SELECT count(*) FROM sqlite_schema"_s) || !q.next()) return failedWith(q);
    const int objects = q.value(0).toInt();
    if (id != kApplicationId)
        return id == 0 && version == 0 && objects == 0 ? Kind::Empty : Kind::Foreign;
    if (version > kSchemaVersion) return Kind::Newer;
    if (check) {
        if (!run(q, u"PRAGMA quick_check"_s) || !q.next()) return failedWith(q);
        if (q.value(0).toString() != u"ok") return Kind::Damaged;
    }
    return version == kSchemaVersion ? Kind::Ours : Kind::Empty;
}

// Read in one transaction: another program making the tables at this moment is seen before or
// after, never halfway (its tables without its mark would look like another program's file).
Kind kindOf(const QSqlDatabase& db, bool check) {
    QSqlQuery q(db);
    if (!run(q, u"BEGIN"_s)) return failedWith(q);
    const Kind kind = readKind(q, check);
    q.finish();
    run(q, u"COMMIT"_s);
    return kind;
}

QString newerLine(const QString& path) {
    return u"Het resultatenlogboek %1 is van een nieuwere versie van Rekenen; het blijft "
           u"onaangeroerd."_s.arg(QDir::toNativeSeparators(path));
}

QString foreignLine(const QString& path) {
    return u"Het bestand %1 is geen resultatenlogboek van Rekenen; het blijft onaangeroerd."_s.arg(
        QDir::toNativeSeparators(path));
}

} // namespace

QString defaultLogPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           u"/rekenen/resultaten.sqlite"_s;
}

ResultsLog::ResultsLog(const QString& path, QDate today)
    : path_(QFileInfo(path).absoluteFilePath()), today_(today), connection_(newConnectionName()) {
    if (!openFile()) close();
}

ResultsLog::~ResultsLog() {
    close();
}

void ResultsLog::fail(const QString& line) {
    open_ = false;
    problem_ = line;
}

void ResultsLog::close() {
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
    open_ = false;
}

bool ResultsLog::openFile() {
    const QString shown = QDir::toNativeSeparators(path_);
    const QString unwritable =
        u"Het resultatenlogboek %1 kan niet geschreven worden; er worden geen resultaten bewaard, "
        u"het oefenen gaat gewoon door."_s.arg(shown);
    // The folder, owner only when the log makes it.
    const QFileInfo info(path_);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder)) return fail(unwritable), false;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A new file owner only from the first byte (SQLite gives its journal the same rights).
    if (!QFileInfo::exists(path_)) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFile::ReadOwner | QFile::WriteOwner) &&
            !QFileInfo::exists(path_)) // another program may have made it just now
            return fail(unwritable), false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        Kind kind = Kind::Damaged;
        if (looksLikeSqlite(path_)) {
            db_ = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection_);
            db_.setDatabaseName(path_);
            db_.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=%1"_s.arg(kBusyTimeoutMs));
            if (!db_.open()) return fail(unwritable), false;
            kind = kindOf(db_, true);
        }
        switch (kind) {
        case Kind::Newer:
            return fail(newerLine(path_)), false;
        case Kind::Foreign:
            return fail(foreignLine(path_)), false;
        case Kind::Busy:
            return fail(unwritable), false;
        case Kind::Damaged:
            if (attempt > 0) return fail(unwritable), false;
            close();
            if (setAside()) continue;
            return false;
        case Kind::Empty:
            if (!makeSchema()) return fail(unwritable), false;
            break;
        case Kind::Ours:
            break;
        }
        // SQLite would open a file it cannot write for reading alone, and fail only at the first
        // unit; its journal needs the folder.
        if (!QFileInfo(path_).isWritable() || !QFileInfo(folder).isWritable())
            return fail(unwritable), false;
        // A file copied in, or made by hand, is made owner only too.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        open_ = true;
        removeBefore(schoolYearStart(schoolYearStart(today_).addDays(-1)));
        return true;
    }
    return fail(unwritable), false;
}

// The tables, once: two programs starting on a new file at once make them once between them.
bool ResultsLog::makeSchema() {
    if (!run(db_, u"BEGIN IMMEDIATE"_s)) return false;
    QSqlQuery q(db_);
    bool ok = run(q, u"PRAGMA user_version"_s) && q.next();
    if (ok && q.value(0).toInt() == 0) {
        for (const char* sql : kSchema) ok = ok && run(db_, QString::fromLatin1(sql));
        ok = ok && run(db_, u"PRAGMA application_id = %1"_s.arg(kApplicationId)) &&
             run(db_, u"PRAGMA user_version = %1"_s.arg(kSchemaVersion));
    }
    q.finish();
    if (ok && run(db_, u"COMMIT"_s)) return true;
    run(db_, u"ROLLBACK"_s);
    return false;
}

// The retention: records of days before `day` go. Nothing is written when there are none.
void ResultsLog::removeBefore(QDate day) {
    const QString first = day.toString(Qt::ISODate);
    QSqlQuery q(db_);
    if (!run(q, u"SELECT EXISTS(SELECT 1 FROM units WHERE day < ?)"_s, {first}) || !q.next() ||
        !q.value(0).toBool())
        return;
    q.finish();
    const bool ok =
        run(db_, u"BEGIN IMMEDIATE"_s) &&
        run(db_, u"DELETE FROM wrong_tasks WHERE unit IN (SELECT id FROM units WHERE day < ?)"_s,
            {first}) &&
        run(db_, u"DELETE FROM units WHERE day < ?"_s, {first}) && run(db_, u"COMMIT"_s);
    if (!ok) run(db_, u"ROLLBACK"_s); // tried again at the next start
}

// A damaged file goes aside beside it, as "resultaten-beschadigd-2026-08-01.sqlite" (with a
// number when that name is taken), its journal with it, so that the new log starts clean.
bool ResultsLog::setAside() {
    const QFileInfo info(path_);
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName() + u"-beschadigd-"_s +
                         today_.toString(Qt::ISODate);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString aside = stem + suffix;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + u"-journal"_s); ++n)
        aside = stem + u"-%1"_s.arg(n) + suffix;
    if (!QFile::rename(path_, aside)) {
        fail(u"Het resultatenlogboek %1 is beschadigd en kan niet apart gezet worden; er worden "
             u"geen resultaten bewaard."_s.arg(QDir::toNativeSeparators(path_)));
        return false;
    }
    for (const QString& side : {u"-journal"_s, u"-wal"_s, u"-shm"_s})
        if (QFileInfo::exists(path_ + side)) QFile::rename(path_ + side, aside + side);
    problem_ =
        u"Het resultatenlogboek %1 was beschadigd; het staat nu apart als %2 en er is een "
        u"nieuw begonnen."_s.arg(QDir::toNativeSeparators(path_), QDir::toNativeSeparators(aside));
    QFile file(path_);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFile::ReadOwner | QFile::WriteOwner);
}

bool ResultsLog::add(const UnitRecord& unit) {
    if (!open_) return false;
    QSqlQuery q(db_);
    bool ok = run(db_, u"BEGIN IMMEDIATE"_s);
    ok = ok && run(q,
                   u"INSERT INTO units(day, program, pupil, settings, rung, rungs, right_answers,"
                   u" answers, seconds, median_seconds, timed) VALUES(?, ?, COALESCE(?, ''),"
                   u" COALESCE(?, ''), ?, ?, ?, ?, ?, ?, ?)"_s,
                   {unit.day.toString(Qt::ISODate), unit.program, unit.pupil, unit.settings,
                    unit.rung, unit.rungs, unit.right, unit.total, unit.seconds, unit.medianSeconds,
                    int(unit.timed)});
    const QVariant id = q.lastInsertId();
    for (qsizetype i = 0; ok && i < unit.wrong.size(); ++i) {
        const WrongTask& w = unit.wrong[i];
        ok = run(q,
                 u"INSERT INTO wrong_tasks VALUES(?, ?, COALESCE(?, ''), COALESCE(?, ''),"
                 u" COALESCE(?, ''))"_s,
                 {id, int(i), w.task, w.answer, w.expected});
    }
    q.finish();
    if (ok && run(db_, u"COMMIT"_s)) return true;
    run(db_, u"ROLLBACK"_s);
    problem_ = u"Het resultaat kon niet in het resultatenlogboek %1 geschreven worden; het oefenen "
               u"gaat gewoon door."_s.arg(QDir::toNativeSeparators(path_));
    return false;
}

int ResultsLog::forget(const QString& pupil, const QString& program) {
    if (!open_) return -1;
    const QString which = program.isEmpty() ? u"pupil = COALESCE(?, '')"_s
                                            : u"pupil = COALESCE(?, '') AND program = ?"_s;
    QVariantList values{pupil};
    if (!program.isEmpty()) values << program;
    QSqlQuery q(db_);
    bool ok =
        run(db_, u"BEGIN IMMEDIATE"_s) &&
        run(q,
            u"DELETE FROM wrong_tasks WHERE unit IN (SELECT id FROM units WHERE %1)"_s.arg(which),
            values) &&
        run(q, u"DELETE FROM units WHERE %1"_s.arg(which), values);
    const int removed = ok ? q.numRowsAffected() : -1;
    q.finish();
    if (ok && run(db_, u"COMMIT"_s)) return removed;
    run(db_, u"ROLLBACK"_s);
    problem_ = u"Het resultatenlogboek %1 kon niet gewijzigd worden; er is niets gewist."_s.arg(
        QDir::toNativeSeparators(path_));
    return -1;
}

ReadResults readResults(const QString& path) {
    ReadResults read;
    const QString shown = QDir::toNativeSeparators(path);
    const QString unreadable =
        u"%1 is onleesbaar (geen of een beschadigd resultatenlogboek)."_s.arg(shown);
    const QFileInfo info(path);
    if (!info.isFile()) return {{}, u"%1 is niet gevonden."_s.arg(shown)};
    if (info.size() > kMaxReadBytes)
        return {{}, u"%1 is te groot voor een resultatenlogboek."_s.arg(shown)};
    if (!looksLikeSqlite(path)) return {{}, unreadable};
    const QString connection = newConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(path);
        db.setConnectOptions(
            u"QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1"_s.arg(kBusyTimeoutMs));
        if (!db.open()) {
            read.problem = unreadable;
        } else {
            switch (kindOf(db, false)) {
            case Kind::Empty:
                break;
            case Kind::Newer:
                read.problem = newerLine(path);
                break;
            case Kind::Foreign:
                read.problem = foreignLine(path);
                break;
            case Kind::Damaged:
            case Kind::Busy:
                read.problem = unreadable;
                break;
            case Kind::Ours: {
                QSqlQuery q(db);
                q.setForwardOnly(true);
                QHash<qint64, qsizetype> byId;
                bool ok = run(q, u"SELECT id, day, program, pupil, settings, rung, rungs,"
                                 u" right_answers, answers, seconds, median_seconds, timed"
                                 u" FROM units ORDER BY day, id"_s);
                while (ok && q.next()) {
                    UnitRecord r;
                    r.day = QDate::fromString(q.value(1).toString(), Qt::ISODate);
                    r.program = q.value(2).toString();
                    r.pupil = q.value(3).toString();
                    r.settings = q.value(4).toString();
                    r.rung = q.value(5).toInt();
                    r.rungs = q.value(6).toInt();
                    r.right = q.value(7).toInt();
                    r.total = q.value(8).toInt();
                    r.seconds = q.value(9).toInt();
                    r.medianSeconds = q.value(10).toInt();
                    r.timed = q.value(11).toBool();
                    byId.insert(q.value(0).toLongLong(), read.records.size());
                    read.records << r;
                }
                ok = ok && q.lastError().type() == QSqlError::NoError &&
                     run(q, u"SELECT unit, task, answer, expected FROM wrong_tasks"
                            u" ORDER BY unit, position"_s);
                while (ok && q.next()) {
                    const auto at = byId.constFind(q.value(0).toLongLong());
                    if (at == byId.cend()) continue;
                    read.records[*at].wrong << WrongTask{
                        q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
                }
                if (!ok || q.lastError().type() != QSqlError::NoError) {
                    read.records.clear();
                    read.problem = unreadable;
                }
                break;
            }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return read;
}

} // namespace frame::results
