#pragma once
// Where the overview finds the pupils' results: the account's own log, or the logs found under the
// folders and files it is given (a share holding the pupils' home folders, copies on a USB stick).
// Pure logic (QtCore); it only reads.

#include "record.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace overzicht {

// The name every results log has.
inline constexpr char16_t kLogName[] = u"resultaten.sqlite";
// A folder is searched this deep (a home folder's log lies four below the home folder, which lies
// one or two below a share), without following symbolic links, and no further than this many
// folder entries or logs: a huge or looping folder ends the search instead of hanging it.
inline constexpr int kSearchDepth = 6;
inline constexpr int kMaxEntries = 200000;
inline constexpr int kMaxLogs = 1000;

// A log that could not be read, with one Dutch line that says why.
struct Unreadable {
    QString path;
    QString problem;
};

struct ClassData {
    QList<frame::results::UnitRecord> records; // every pupil's records, each with its pupil
    QList<Unreadable> unreadable;
    QStringList notes; // Dutch lines about the search itself (nothing found, the search cut short)
};

// The logs under `folder`, in path order; of the hidden folders only .local is searched. `cut` is
// set when the search hit a limit.
QStringList findLogs(const QString& folder, bool* cut = nullptr);

// The pupil a log without names belongs to: the home folder's name for a log in its usual place
// (<home>/.local/share/rekenen/resultaten.sqlite), otherwise the name of the log's own folder (a
// copy on a stick, "anna/resultaten.sqlite").
QString pupilOfPath(const QString& logPath);

// Reads every log of `sources` (folders and files); none: the account's own log. A record without
// a pupil gets the pupil of its file.
ClassData loadClass(const QStringList& sources);

} // namespace overzicht
