/*
 * Gathers the unit records of a class from results logs. loadClass turns each source into log
 * paths: with no sources, the account's own log; for a folder, a bounded recursive search; for a
 * file, the file as given. It then drops repeated paths, reads each log, and sets logs that fail
 * aside with their problem. The recursive search keeps one Search state, so its limits count over
 * the whole tree rather than per folder.
 */
#include "sources.h"

#include "resultslog.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace overzicht {

namespace {

// State shared by every level of one search; once cut is set, each remaining call returns at once.
struct Search {
    QStringList found;
    int entries = 0;
    bool cut = false;
};

void searchFolder(const QString& folder, int depth, Search& search) {
    if (search.cut) return;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot |
                              QDir::NoSymLinks | QDir::Readable,
                          QDir::Name);
    for (const QFileInfo& entry : entries) {
        // An entry is counted before the check, so the entry past kMaxEntries ends the search.
        // Reaching kMaxLogs logs ends it at the next entry.
        if (++search.entries > kMaxEntries || search.found.size() >= kMaxLogs) {
            search.cut = true;
            return;
        }
        if (entry.isDir()) {
            // Of a home folder's hidden folders only .local can hold a log; the others (caches,
            // settings) are passed over.
            const bool hidden = entry.fileName().startsWith(u'.');
            // The given folder has depth 0, so folders down to kSearchDepth below it are searched.
            if (depth < kSearchDepth && (!hidden || entry.fileName() == u".local"_s))
                searchFolder(entry.filePath(), depth + 1, search);
        } else if (entry.fileName() == QStringView(kLogName)) {
            search.found << entry.filePath();
        }
    }
}

} // namespace

QStringList findLogs(const QString& folder, bool* cut) {
    Search search;
    searchFolder(folder, 0, search);
    if (cut) *cut = search.cut;
    return search.found;
}

QString pupilOfPath(const QString& logPath) {
    const QString clean = QDir::cleanPath(QFileInfo(logPath).absoluteFilePath());
    const QString usual = u"/.local/share/rekenen/"_s + QString::fromUtf16(kLogName);
    // For example, "/srv/home/anna/.local/share/rekenen/resultaten.sqlite" loses the usual tail
    // and leaves "/srv/home/anna", named "anna".
    if (clean.endsWith(usual)) {
        const QString home = clean.chopped(usual.size());
        const QString name = QFileInfo(home).fileName();
        if (!name.isEmpty()) return name;
    }
    // Otherwise the log's own folder: "/media/usb/klas/eva/resultaten.sqlite" gives "eva".
    return QFileInfo(QFileInfo(clean).path()).fileName();
}

ClassData loadClass(const QStringList& sources) {
    ClassData data;
    QStringList logs;
    if (sources.isEmpty()) {
        const QString own = frame::results::defaultLogPath();
        if (QFileInfo(own).isFile())
            logs << own;
        else
            data.notes << u"Op dit account is nog niet geoefend: er zijn nog geen resultaten."_s;
    }
    for (const QString& source : sources) {
        const QFileInfo info(source);
        if (info.isDir()) {
            bool cut = false;
            const QStringList found = findLogs(source, &cut);
            if (found.isEmpty())
                data.notes << u"In %1 zijn geen resultaten gevonden."_s.arg(
                    QDir::toNativeSeparators(source));
            if (cut)
                data.notes << u"In %1 is niet verder gezocht: de map is te groot."_s.arg(
                    QDir::toNativeSeparators(source));
            logs << found;
        } else {
            logs << source; // a missing file is reported by the reading
        }
    }
    // A log reached twice by the same path is read only once.
    logs.removeDuplicates();
    for (const QString& log : std::as_const(logs)) {
        frame::results::ReadResults read = frame::results::readResults(log);
        if (!read.problem.isEmpty()) {
            data.unreadable.append({log, read.problem});
            continue;
        }
        const QString pupil = pupilOfPath(log);
        for (frame::results::UnitRecord& record : read.records) {
            // Records that already name their pupil keep that name.
            if (record.pupil.isEmpty()) record.pupil = pupil;
            data.records.append(std::move(record));
        }
    }
    return data;
}

} // namespace overzicht
