/*
 * Builds the export's bytes: each table becomes a header row of Dutch captions and then one row of
 * strings per entry, and csvFile quotes each field only where needed, joins fields with ';' and
 * ends every row with CRLF. A figure that does not exist becomes an empty field through number()'s
 * second argument, and a flag becomes "ja" or "nee".
 */
#include "csv.h"

using namespace Qt::Literals::StringLiterals;

namespace frame::results {

namespace {

// Quoting is needed only for the separator, a quote or a line break; a"b;c, for example, becomes
// "a""b;c".
QString field(const QString& text) {
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\r') &&
        !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

// With present false the field stays empty, so sentinels such as -1 or a rung without a ladder
// never show up as numbers.
QString number(int n, bool present = true) {
    return present ? QString::number(n) : QString();
}
QString yesNo(bool b) {
    return b ? u"ja"_s : u"nee"_s;
}

} // namespace

QByteArray csvFile(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& f : row) fields << field(f);
        text += fields.join(u';') + u"\r\n"_s;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray classTableCsv(const QList<Figures>& table) {
    QList<QStringList> rows{{u"Leerling"_s, u"Programma"_s, u"Laatst actief"_s, u"Eenheden"_s,
                             u"Seconden"_s, u"Procent goed"_s, u"Niveau"_s, u"Niveaus"_s,
                             u"Mediaan seconden per goed antwoord"_s, u"Vastgelopen"_s}};
    // A rung is written only together with its ladder size (rungs > 0), and the percent and median
    // only when they are not -1.
    for (const Figures& f : table)
        rows << QStringList{f.pupil,
                            f.program,
                            f.lastActive.toString(Qt::ISODate),
                            number(f.units),
                            number(f.seconds),
                            number(f.percentRight, f.percentRight >= 0),
                            number(f.rung, f.rungs > 0),
                            number(f.rungs, f.rungs > 0),
                            number(f.medianSeconds, f.medianSeconds >= 0),
                            yesNo(f.stuck)};
    return csvFile(rows);
}

QByteArray recordsCsv(const QList<UnitRecord>& records) {
    QList<QStringList> rows{{u"Datum"_s, u"Programma"_s, u"Leerling"_s, u"Instellingen"_s,
                             u"Niveau"_s, u"Niveaus"_s, u"Goed"_s, u"Opgaven"_s, u"Seconden"_s,
                             u"Mediaan seconden per goed antwoord"_s, u"Getimed"_s,
                             u"Fout beantwoord"_s}};
    // Each wrong task becomes "task: answer (goed: expected)", and the tasks are joined by LF;
    // field() then quotes the whole cell because of that LF.
    for (const UnitRecord& r : records) {
        QStringList wrong;
        for (const WrongTask& w : r.wrong)
            wrong << u"%1: %2 (goed: %3)"_s.arg(w.task, w.answer, w.expected);
        // The median is left empty for a unit without a right answer, since it has nothing to
        // measure.
        rows << QStringList{r.day.toString(Qt::ISODate),
                            r.program,
                            r.pupil,
                            r.settings,
                            number(r.rung, r.rungs > 0),
                            number(r.rungs, r.rungs > 0),
                            number(r.right),
                            number(r.total),
                            number(r.seconds),
                            number(r.medianSeconds, r.right > 0),
                            yesNo(r.timed),
                            wrong.join(u'\n')};
    }
    return csvFile(rows);
}

} // namespace frame::results
