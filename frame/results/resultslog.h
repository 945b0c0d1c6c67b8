#pragma once
// The results log: an SQLite file in the pupil's own data folder, readable and writable by its
// owner only, that keeps one record per scored unit.
//
// Storage choices. One file per desktop account, `$XDG_DATA_HOME/rekenen/resultaten.sqlite`,
// made 0600 (its folder 0700 when the log makes it). SQLite's rollback journal, not WAL: the
// overview reads pupils' files from a share or a USB stick, where WAL's shared memory does not
// work and where a read-only folder cannot take WAL's side files. Every unit is written in one
// transaction (a process killed mid-unit loses that unit only); two programs writing at once take
// turns through a busy timeout of a few seconds, after which a write gives up with one line
// rather than keep the pupil waiting. The file carries an application id and a schema version:
// a file of a newer version, or a database of another application, is never written; a file that
// is not a database or fails SQLite's check is set aside under a new name (never deleted) and a
// new log is started. Records before the start of the previous school year go whenever the log is
// opened for writing (which removes them on the first start on or after 1 August).
//
// Nothing here throws: every problem becomes one Dutch line for the caller to show.

#include "record.h"

#include <QSqlDatabase>
#include <QString>

namespace frame::results {

// Waiting for another program's write at most this long.
inline constexpr int kBusyTimeoutMs = 3000;
// A file larger than this is not read (the overview lists it as unreadable): a year's units of a
// pupil, with every wrong task, take well under a megabyte.
inline constexpr qint64 kMaxReadBytes = 256LL * 1024 * 1024;

// The account's own log: $XDG_DATA_HOME/rekenen/resultaten.sqlite.
QString defaultLogPath();

class ResultsLog {
public:
    // Opens the log at `path` for writing, making it (and its folder) when missing; `today`
    // decides what the retention removes.
    explicit ResultsLog(const QString& path, QDate today = QDate::currentDate());
    ~ResultsLog();
    ResultsLog(const ResultsLog&) = delete;
    ResultsLog& operator=(const ResultsLog&) = delete;

    const QString& path() const { return path_; }
    // Whether units can be written (false for a newer or foreign file, or an unwritable place).
    bool canWrite() const { return open_; }
    // The last problem as one Dutch line, or empty. A damaged file set aside leaves its line here
    // while the new log works.
    const QString& problem() const { return problem_; }

    // Writes a unit in one transaction; false (with problem()) when it could not.
    bool add(const UnitRecord& unit);
    // Removes the records of `pupil` (empty: those of the account itself, without a name) for
    // `program`, or for every program when `program` is empty. The number of units removed, or -1
    // (with problem()) when the log could not be changed.
    int forget(const QString& pupil, const QString& program = {});

private:
    bool openFile();
    bool makeSchema();
    void removeBefore(QDate day);
    bool setAside();
    void close();
    void fail(const QString& line);

    QString path_;
    QDate today_;
    QString connection_;
    QSqlDatabase db_;
    bool open_ = false;
    QString problem_;
};

// Every record of the log at `path`, oldest first (by day, then in the order written), with the
// wrong tasks, read without ever writing to the file or its folder. `problem` is one Dutch line
// when the file cannot be read (then `records` is empty).
struct ReadResults {
    QList<UnitRecord> records;
    QString problem;
};
ReadResults readResults(const QString& path);

} // namespace frame::results
