// The export read back as a spreadsheet would: a small RFC 4180 reader with ';' between fields.
#include "csv.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using frame::results::Figures;
using frame::results::UnitRecord;

namespace {

// Rows of fields; fails the test on anything RFC 4180 does not allow.
QList<QStringList> readCsv(const QByteArray& bytes) {
    // The export must begin with the UTF-8 byte order mark; it is checked and cut off before
    // decoding, so the first header field compares without it.
    const QByteArray bom("\xEF\xBB\xBF");
    EXPECT_TRUE(bytes.startsWith(bom));
    const QString text = QString::fromUtf8(bytes.mid(bom.size()));
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // `quoted` is true between a field's opening and closing quote; `wasQuoted` stays true after
    // the closing quote until the field ends, so a second opening quote in the same field is
    // caught.
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes every character is text, separators and line breaks included; a
            // doubled quote adds one quote and skips its twin, and a lone quote closes the
            // quoting.
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += c, ++i;
            else
                quoted = false;
        } else if (c == u'"') {
            // A quote may only open a field: after other characters, or after a field that was
            // already quoted and closed, it fails the test.
            EXPECT_TRUE(field.isEmpty() && !wasQuoted) << "a quote inside an unquoted field";
            quoted = wasQuoted = true;
        } else if (c == u';') {
            row << field, field.clear(), wasQuoted = false;
        } else if (c == u'\r') {
            // Rows end only with CR followed by LF; the `++i` below steps over that LF.
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == u'\n') << "CR without LF";
            row << field, field.clear(), wasQuoted = false;
            rows << row, row.clear();
            ++i;
        } else {
            // A bare LF is allowed only inside quotes, as in the field that lists the wrong tasks
            // one per line.
            EXPECT_NE(c, u'\n') << "LF outside quotes";
            field += c;
        }
    }
    EXPECT_FALSE(quoted);
    // The last row must end with CRLF as well, so nothing may be left pending when the text runs
    // out.
    EXPECT_TRUE(row.isEmpty() && field.isEmpty()) << "the last row not ended by CRLF";
    return rows;
}

TEST(Csv, RecordsReadBackWithTheirQuotesSeparatorsAndLines) {
    // Fields in declaration order: day, program, no pupil, settings, rung 0 of 0 rungs, 4 right of
    // 5, 61 seconds, median 9, timed, no wrong tasks.
    UnitRecord plain{
        QDate(2026, 9, 1), u"Splitsen"_s, {}, u"Totaal=10"_s, 0, 0, 4, 5, 61, 9, true, {}};
    UnitRecord awkward{QDate(2026, 12, 17),
                       u"Delen"_s,
                       u"Zoë \"Z\"; de 2e"_s,
                       u"Term2=5 Titel=a;b"_s,
                       4,
                       8,
                       0,
                       10,
                       300,
                       0,
                       false,
                       {{u"56 : 8"_s, u"6"_s, u"7"_s}, {u"9 : 3"_s, u"\"drie\""_s, u"3"_s}}};
    const QByteArray csv = frame::results::recordsCsv({plain, awkward});
    // In the raw bytes the pupil field is quoted, with its inner quotes doubled and the ë written
    // as UTF-8, because it holds both quotes and a ';'.
    EXPECT_TRUE(csv.contains("\"Zo\xC3\xAB \"\"Z\"\"; de 2e\""));
    // Rung and rungs of 0 come out as empty fields, and so does the median of 0 for the unit
    // without a right answer; timed shows as ja or nee, and each wrong task reads "task: answer
    // (goed: expected)", joined by LF.
    const QList<QStringList> expected{
        {u"Datum"_s, u"Programma"_s, u"Leerling"_s, u"Instellingen"_s, u"Niveau"_s, u"Niveaus"_s,
         u"Goed"_s, u"Opgaven"_s, u"Seconden"_s, u"Mediaan seconden per goed antwoord"_s,
         u"Getimed"_s, u"Fout beantwoord"_s},
        {u"2026-09-01"_s, u"Splitsen"_s, u""_s, u"Totaal=10"_s, u""_s, u""_s, u"4"_s, u"5"_s,
         u"61"_s, u"9"_s, u"ja"_s, u""_s},
        {u"2026-12-17"_s, u"Delen"_s, u"Zoë \"Z\"; de 2e"_s, u"Term2=5 Titel=a;b"_s, u"4"_s, u"8"_s,
         u"0"_s, u"10"_s, u"300"_s, u""_s, u"nee"_s,
         u"56 : 8: 6 (goed: 7)\n9 : 3: \"drie\" (goed: 3)"_s},
    };
    EXPECT_EQ(readCsv(csv), expected);
}

TEST(Csv, ClassTableHasWholeNumbersAndEmptyFieldsForNone) {
    // Fields in order: pupil, program, last day, units, seconds, percent right, rung, rungs,
    // median, stuck; -1 marks a percent or median that has no value.
    const QList<Figures> table{
        {u"Anna"_s, u"Delen"_s, QDate(2026, 12, 17), 3, 1800, 47, 4, 8, 50, true},
        {u"Bram"_s, u"Splitsen"_s, QDate(2026, 9, 4), 0, 0, -1, 0, 0, -1, false},
    };
    const QByteArray csv = frame::results::classTableCsv(table);
    const QList<QStringList> expected{
        {u"Leerling"_s, u"Programma"_s, u"Laatst actief"_s, u"Eenheden"_s, u"Seconden"_s,
         u"Procent goed"_s, u"Niveau"_s, u"Niveaus"_s, u"Mediaan seconden per goed antwoord"_s,
         u"Vastgelopen"_s},
        {u"Anna"_s, u"Delen"_s, u"2026-12-17"_s, u"3"_s, u"1800"_s, u"47"_s, u"4"_s, u"8"_s,
         u"50"_s, u"ja"_s},
        {u"Bram"_s, u"Splitsen"_s, u"2026-09-04"_s, u"0"_s, u"0"_s, u""_s, u""_s, u""_s, u""_s,
         u"nee"_s},
    };
    EXPECT_EQ(readCsv(csv), expected);
    // Percentages appear as bare whole numbers, with no percent sign and no decimal comma.
    EXPECT_FALSE(csv.contains('%'));
    EXPECT_FALSE(csv.contains(','));
}

} // namespace
