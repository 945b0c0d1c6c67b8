/*
 * Holds the overview's Dutch texts as inline QString constants, each built from a UTF-16 literal
 * with the _s operator, so every file that includes the header shares one object per text. An
 * ampersand marks the letter that Qt underlines and uses as the Alt shortcut where the text labels
 * a button or field. A %1 is a placeholder that QString::arg fills, and the arrays are read in
 * their listed order.
 */
#pragma once
// Every text the overview shows, in one place.

#include <QString>

namespace overzicht::texts {

using namespace Qt::Literals::StringLiterals;

inline const QString kTitle = u"Overzicht"_s;
inline const QString kWindowTitle = u"Rekenen – overzicht voor de leerkracht"_s;
// Alt+P is the period field's shortcut; the program field takes its second letter, r, so the two
// shortcuts do not clash.
inline const QString kPeriod = u"&Periode:"_s;
inline const QString kPeriods[] = {u"deze week"_s, u"deze maand"_s, u"dit schooljaar"_s};
inline const QString kProgram = u"P&rogramma:"_s;
inline const QString kAllPrograms = u"alle programma's"_s;
inline const QString kPupil = u"Leerling"_s;
inline const QString kExportTable = u"&Tabel naar CSV…"_s;
inline const QString kExportRecords = u"&Alle eenheden naar CSV…"_s;
// Adjacent literals are joined before the _s suffix applies, so the hint becomes one QString.
inline const QString kOpenHint = u"Kies een leerling en druk op Enter (of dubbelklik) voor de "
                                 u"voortgang per programma."_s;
inline const QString kBack = u"&Terug naar de klas"_s;
inline const QString kPrint = u"&Afdrukken…"_s;
inline const QString kUnreadableHeading = u"Niet te lezen:"_s;
inline const QString kStuck = u"vastgelopen"_s;
inline const QString kStuckSign = u"⚠"_s;
inline const QString kStuckExplained =
    u"Vastgelopen: drie eenheden op rij minder dan 60 % goed op hetzelfde niveau, of twee keer "
    u"op het laagste niveau."_s;
inline const QString kNone = u"–"_s;
inline const QString kNoUnits = u"In deze periode niet geoefend."_s;
inline const QString kWrongHeading = u"Fout beantwoord"_s;
inline const QString kWrongColumns[] = {u"Datum"_s, u"Opgave"_s, u"Antwoord"_s, u"Goed is"_s};
inline const QString kPercentAxis = u"% goed"_s;
inline const QString kLevelAxis = u"niveau"_s;
inline const QString kPercentSeries = u"% goed per eenheid"_s;
inline const QString kLevelSeries = u"niveau"_s;
inline const QString kCsvFilter = u"CSV-bestand (*.csv)"_s;
inline const QString kSaveTable = u"Klassentabel opslaan"_s;
inline const QString kSaveRecords = u"Eenheden opslaan"_s;
// Filled with arg: kSaved.arg with "klas.csv" gives "Opgeslagen: klas.csv".
inline const QString kSaved = u"Opgeslagen: %1"_s;
inline const QString kNotSaved = u"Kon %1 niet opslaan."_s;
inline const QString kPrinted = u"De pagina van %1 is afgedrukt."_s;
inline const QString kNotPrinted = u"Afdrukken is niet gelukt."_s;

// The names of a program's columns: the header (two lines) and what the screen reader says.
struct FigureText {
    // The newline splits the header over two lines, e.g. "sec. per" above "goed".
    QString header;
    QString spoken;
};
inline const FigureText kFigures[] = {
    {u"laatst\nactief"_s, u"laatst actief"_s},
    {u"eenheden"_s, u"eenheden"_s},
    {u"minuten"_s, u"minuten"_s},
    {u"% goed"_s, u"procent goed"_s},
    {u"niveau"_s, u"niveau"_s},
    {u"sec. per\ngoed"_s, u"seconden per goed antwoord"_s},
};

} // namespace overzicht::texts
