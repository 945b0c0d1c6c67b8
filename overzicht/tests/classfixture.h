#pragma once
// A class on disk as a teacher finds it: a share of home folders, each pupil's results log in its
// usual place, written by the results log itself, and a copy on a stick.
//
//   anna   a small case to compute by hand: Delen under --adaptive (rung 2, then 3 of 8) and one
//          Honderdveld unit with its wrong tasks logged;
//   bram   a school year: Delen climbing a ladder of 8 since the end of August, Kloklezen beside
//   it; cas    Kloklezen, stuck: three units in a row below 60 % at the same settings; dirk   a
//   damaged file; stick/eva/resultaten.sqlite   a copy, named by its folder.

#include "resultslog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fixture {

using namespace Qt::Literals::StringLiterals;
using frame::results::ResultsLog;
using frame::results::UnitRecord;

inline const QDate kToday{2026, 12, 17}; // a Thursday: the week began on Monday the 14th

inline UnitRecord unit(const QString& program, QDate day, int rung, int rungs, int right, int total,
                       int seconds, int median, const QString& settings = {}) {
    UnitRecord u;
    u.day = day;
    u.program = program;
    u.settings = settings;
    u.rung = rung;
    u.rungs = rungs;
    u.right = right;
    u.total = total;
    u.seconds = seconds;
    u.medianSeconds = median;
    return u;
}

class Class {
public:
    QTemporaryDir dir;

    QString home() const { return dir.filePath(u"home"_s); }
    QString stick() const { return dir.filePath(u"stick"_s); }
    QString logOf(const QString& pupil) const {
        return home() + u'/' + pupil + u"/.local/share/rekenen/resultaten.sqlite"_s;
    }

    // Writes the class; false when a log could not be written.
    bool write() {
        bool ok = dir.isValid();
        ok = ok && add(logOf(u"anna"_s), annasUnits());
        ok = ok && add(logOf(u"bram"_s), aSchoolYear());
        ok = ok && add(logOf(u"cas"_s),
                       {unit(u"Kloklezen"_s, {2026, 12, 10}, 0, 0, 5, 5, 200, 20, u"Half=on"_s),
                        unit(u"Kloklezen"_s, {2026, 12, 14}, 0, 0, 2, 5, 300, 40, u"Half=on"_s),
                        unit(u"Kloklezen"_s, {2026, 12, 15}, 0, 0, 2, 5, 300, 40, u"Half=on"_s),
                        unit(u"Kloklezen"_s, {2026, 12, 16}, 0, 0, 1, 5, 300, 50, u"Half=on"_s)});
        UnitRecord fien = unit(u"Splitsen"_s, {2026, 12, 15}, 0, 0, 5, 5, 90, 8);
        fien.pupil = u"Fien"_s;
        UnitRecord gijs = unit(u"Splitsen"_s, {2026, 12, 16}, 0, 0, 3, 5, 110, 12);
        gijs.pupil = u"Gijs"_s;
        ok = ok && add(logOf(u"klas"_s), {fien, gijs});
        ok = ok && add(stick() + u"/eva/resultaten.sqlite"_s,
                       {unit(u"Splitsen"_s, {2026, 12, 16}, 0, 0, 4, 5, 100, 10)});
        // Damaged: a database's first bytes, then rubbish.
        ok = ok && QDir().mkpath(QFileInfo(logOf(u"dirk"_s)).path());
        QFile damaged(logOf(u"dirk"_s));
        ok = ok && damaged.open(QIODevice::WriteOnly);
        QByteArray bytes("SQLite format 3");
        bytes.append('\0');
        bytes.append(QByteArray(8192, '\x5a'));
        ok = ok && damaged.write(bytes) == bytes.size();
        return ok;
    }

    static QList<UnitRecord> annasUnits() {
        UnitRecord hundred = unit(u"Honderdveld"_s, {2026, 12, 17}, 0, 0, 3, 5, 120, 9);
        hundred.wrong = {{u"45 + 10"_s, u"46"_s, u"55"_s},
                         {u"rij; 7 \"omhoog\""_s, u"17"_s, u"-3"_s}};
        return {unit(u"Delen"_s, {2026, 12, 1}, 2, 8, 8, 10, 300, 20),
                unit(u"Delen"_s, {2026, 12, 15}, 3, 8, 9, 10, 240, 12),
                unit(u"Delen"_s, {2026, 12, 16}, 3, 8, 6, 10, 360, 18), hundred};
    }

    // Every school day since 24 August: two Delen units up a ladder of 8 (a rung higher every
    // two weeks, with a bad day now and then) and a Kloklezen unit every other day.
    static QList<UnitRecord> aSchoolYear() {
        QList<UnitRecord> units;
        int n = 0;
        for (QDate d(2026, 8, 24); d <= kToday; d = d.addDays(1)) {
            if (d.dayOfWeek() > 5) continue;
            const int rung = std::min(8, 1 + n / 10);
            for (int k = 0; k < 2; ++k) {
                const int right = (n * 7 + k * 3) % 11 == 0 ? 5 : 8 + (n + k) % 3;
                units << unit(u"Delen"_s, d, rung, 8, right, 10, 280 + (n * 13) % 90, 10 + n % 7);
            }
            if (n % 2 == 0)
                units << unit(u"Kloklezen"_s, d, 0, 0, 3 + n % 3, 5, 150, 15, u"Kwart=on"_s);
            ++n;
        }
        return units;
    }

private:
    bool add(const QString& path, const QList<UnitRecord>& units) {
        ResultsLog log(path, kToday);
        for (const UnitRecord& u : units)
            if (!log.add(u)) return false;
        return log.canWrite();
    }
};

} // namespace fixture
