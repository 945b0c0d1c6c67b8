/*
 * Turns the task texts shown on screen into sentences for the speech voice. Most numbers stay
 * digits for the voice to read, with thousands dots dropped and decimals read as "komma" and
 * digits. Only fractions, ordinals and thousands are written out as Dutch words, through
 * numberWord, under1000 and ordinalWord. spokenText walks a text token by token and rewrites
 * fractions, numbers, blanks, lone signs and any unit symbol that follows a quantity. The task
 * helpers build on spokenText or spokenNumber.
 */
#include "spokenforms.h"

#include "verdict.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace frame::speech {

namespace {

// Indexed directly by values 0 to 19. kTens is indexed by the tens digit, and its first two
// entries stay unused because 0 to 19 never reach it.
const std::array<const char16_t*, 20> kSmall = {
    u"nul",      u"een",      u"twee",    u"drie",      u"vier",     u"vijf",     u"zes",
    u"zeven",    u"acht",     u"negen",   u"tien",      u"elf",      u"twaalf",   u"dertien",
    u"veertien", u"vijftien", u"zestien", u"zeventien", u"achttien", u"negentien"};
const std::array<const char16_t*, 10> kTens = {u"",        u"",        u"twintig", u"dertig",
                                               u"veertig", u"vijftig", u"zestig",  u"zeventig",
                                               u"tachtig", u"negentig"};

// Hundreds come first, then the rest from kSmall, or as unit, "en" and tens. 245 gives
// "tweehonderd" and then "vijfenveertig", and 100 stops after "honderd". A hundreds digit of 1
// adds no "een", and round tens have no unit, so 30 is just "dertig".
QString under1000(int n) { // 1..999
    QString s;
    if (n >= 100) {
        if (n / 100 > 1) s += QString::fromUtf16(kSmall[n / 100]);
        s += u"honderd"_s;
        n %= 100;
    }
    if (n == 0) return s;
    if (n < 20) return s + QString::fromUtf16(kSmall[n]);
    const QString unit = n % 10 ? QString::fromUtf16(kSmall[n % 10]) : QString();
    // "eenentwintig", but "tweeëntwintig": the "en" after an e takes the diaeresis.
    if (!unit.isEmpty()) s += unit + (unit.endsWith(u'e') ? u"ën"_s : u"en"_s);
    return s + QString::fromUtf16(kTens[n / 10]);
}

// The ordinal of 1..19 as it ends an ordinal number: "eerste", "derde", "achtste", "twaalfde".
QString smallOrdinal(int n) {
    // Only 1, 3 and 8 differ from the number word plus "de": 2 gives "tweede" and 19 gives
    // "negentiende". Callers pass 1 to 19 only.
    switch (n) {
    case 1:
        return QStringLiteral("eerste");
    case 3:
        return QStringLiteral("derde");
    case 8:
        return QStringLiteral("achtste");
    default:
        return QString::fromUtf16(kSmall[n]) + u"de"_s;
    }
}

// The last two digits decide the ending. 1 to 19 take the small ordinal after the word of the rest
// of the number, so 103 gives "honderd" plus "derde" and 4 gives "vierde". Other values take
// "ste", so 20 gives "twintigste" and 100 gives "honderdste".
QString ordinalWord(long long n) {
    if (n > 999999) return QString::number(n) + u"ste"_s;
    const int rest = static_cast<int>(n % 100);
    if (rest > 0 && rest < 20) {
        const QString head = n >= 100 ? numberWord(n - rest) : QString();
        return head + smallOrdinal(rest);
    }
    return numberWord(n) + u"ste"_s;
}

// A whole number text with an optional sign, no thousands marks: "-12".
bool readWhole(const QString& text, long long& value) {
    // At most twelve digits, which keeps the value inside long long. On no match, value keeps
    // whatever the caller set.
    static const QRegularExpression whole(QStringLiteral("^-?\\d{1,12}$"));
    if (!whole.match(text).hasMatch()) return false;
    value = text.toLongLong();
    return true;
}

// A symbol as shown on screen, and the word the voice says for it.
struct Unit {
    const char16_t* shown;
    const char16_t* word;
};
// The prefixes with their symbols, then the three measures; a unit is a prefix and a measure.
const std::array<Unit, 13> kPrefixes = {{{u"f", u"femto"},
                                         {u"p", u"pico"},
                                         {u"n", u"nano"},
                                         {u"µ", u"micro"},
                                         {u"m", u"milli"},
                                         {u"c", u"centi"},
                                         {u"d", u"deci"},
                                         {u"", u""},
                                         {u"da", u"deca"},
                                         {u"h", u"hecto"},
                                         {u"k", u"kilo"},
                                         {u"M", u"mega"},
                                         {u"G", u"giga"}}};
// Each measure is tried with every prefix, including the empty one that lets a bare m, g or l
// match, so unitWord tries 39 pairs.
const std::array<Unit, 3> kMeasures = {{{u"m", u"meter"}, {u"g", u"gram"}, {u"l", u"liter"}}};

// Trims both ends and turns each run of whitespace into one space, tidying the gaps left between
// rewritten tokens.
QString foldBlanks(const QString& text) {
    return text.simplified();
}

} // namespace

// Splits at the thousands: 2500 gives "tweeduizend vijfhonderd" and 1000 gives just "duizend". A
// negative number gets "min" before its word, and above 999999 the digits come back.
QString numberWord(long long n) {
    if (n < 0) return u"min "_s + numberWord(-n);
    if (n > 999999) return QString::number(n);
    if (n < 1000) return n == 0 ? QStringLiteral("nul") : under1000(static_cast<int>(n));
    const int thousands = static_cast<int>(n / 1000);
    const int rest = static_cast<int>(n % 1000);
    QString s = (thousands > 1 ? under1000(thousands) : QString()) + u"duizend"_s;
    // "duizend een", as "duizendeen" is hard to read for a voice.
    if (rest) s += u' ' + under1000(rest);
    return s;
}

QString denominatorWord(long long denominator, bool plural) {
    // Two is said "half", or "halve" after a numerator above one. Every other denominator is its
    // ordinal.
    if (denominator == 2) return plural ? QStringLiteral("halve") : QStringLiteral("half");
    return ordinalWord(denominator);
}

QString fractionWords(long long numerator, long long denominator) {
    // A negative denominator moves its sign to the numerator. A denominator of 0 or 1 has no
    // ordinal, so it is read as digits joined by "op". Otherwise 3/4 gives "drie vierde", 3/2
    // gives "drie halve" and 1/2 gives "een half".
    if (denominator < 0) return fractionWords(-numerator, -denominator);
    if (denominator < 2)
        return spokenNumber(QString::number(numerator)) + u" op "_s +
               spokenNumber(QString::number(denominator));
    const QString sign = numerator < 0 ? QStringLiteral("min ") : QString();
    const long long n = numerator < 0 ? -numerator : numerator;
    return sign + numberWord(n) + u' ' + denominatorWord(denominator, n > 1);
}

QString spokenNumber(const QString& shown) {
    // The integer part is either dot-grouped thousands or plain digits, with optional comma
    // decimals. "1.250,05" gives "1250 komma nul 5", with each leading decimal zero said as "nul".
    // Text that does not match comes back unchanged.
    static const QRegularExpression number(
        QStringLiteral("^(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
    const QRegularExpressionMatch m = number.match(shown.trimmed());
    if (!m.hasMatch()) return shown;
    QString s = m.captured(1).isEmpty() ? QString() : QStringLiteral("min ");
    s += m.captured(2).remove(u'.');
    const QString decimals = m.captured(3);
    if (decimals.isEmpty()) return s;
    s += u" komma"_s;
    int zeros = 0;
    while (zeros < decimals.size() && decimals[zeros] == u'0') ++zeros;
    for (int i = 0; i < zeros; ++i) s += u" nul"_s;
    if (zeros < decimals.size()) s += u' ' + decimals.mid(zeros);
    return s;
}

// A symbol must match exactly, case included, while the spelled-out word matches in any case; "km"
// gives "kilometer". No match gives an empty string, and the caller then keeps the word as
// written.
QString unitWord(const QString& shown) {
    for (const Unit& p : kPrefixes)
        for (const Unit& m : kMeasures) {
            const QString word = QString::fromUtf16(p.word) + QString::fromUtf16(m.word);
            if (shown == QString::fromUtf16(p.shown) + QString::fromUtf16(m.shown) ||
                shown.compare(word, Qt::CaseInsensitive) == 0)
                return word;
        }
    // The micro sign may come as the Greek mu, or as a plain u.
    if (shown.startsWith(u'μ') || shown.startsWith(u'u')) {
        // Only two-letter forms such as "ug" or "um" are retried with the micro sign, so longer
        // words that start with u are left alone.
        const QString micro = u"µ"_s + shown.mid(1);
        if (shown.size() == 2) return unitWord(micro);
    }
    return {};
}

// Fractions come first in the alternation, so "3/4" is not read as two numbers. The lookbehinds
// keep a match from starting inside a number. A sign counts only between blanks, so a lone "x" is
// "keer". For example, "56 : 7 = ..." becomes "56 gedeeld door 7 is hoeveel".
QString spokenText(const QString& shown) {
    // One token at a time: a fraction, a number, the blank to fill in, a sign standing alone
    // between blanks, or a word; anything else is kept as it is.
    static const QRegularExpression token(
        QStringLiteral("(?<fraction>(?<![\\d,.])-?\\d+\\s*/\\s*\\d+(?![\\d,]))"
                       "|(?<number>(?<![\\d,.])-?\\d+(?:\\.\\d{3})*(?:,\\d+)?)"
                       "|(?<blank>\\.{2,}|…|_{2,})"
                       "|(?<sign>(?<!\\S)[:+=x×*·−–-](?!\\S))"
                       "|(?<word>[\\p{L}µ]+)"));
    QString out;
    int at = 0;
    bool afterQuantity = false; // the last token was a number or the blank: a unit may follow
    for (auto it = token.globalMatch(shown); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The text between tokens is copied unchanged, as is the tail after the last token.
        out += shown.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        QString said = m.captured();
        bool quantity = false;
        if (const QString f = m.captured(u"fraction"_s); !f.isEmpty()) {
            const QStringList parts = f.split(u'/');
            long long n = 0;
            long long d = 0;
            readWhole(parts[0].trimmed(), n);
            readWhole(parts[1].trimmed(), d);
            said = fractionWords(n, d);
            quantity = true;
        } else if (!m.captured(u"number"_s).isEmpty()) {
            said = spokenNumber(said);
            quantity = true;
        } else if (!m.captured(u"blank"_s).isEmpty()) {
            said = QStringLiteral("hoeveel");
            quantity = true;
        } else if (const QString s = m.captured(u"sign"_s); !s.isEmpty()) {
            static const QList<std::pair<QString, QString>> signs = {
                {u":"_s, u"gedeeld door"_s}, {u"+"_s, u"plus"_s}, {u"="_s, u"is"_s},
                {u"x"_s, u"keer"_s},         {u"×"_s, u"keer"_s}, {u"*"_s, u"keer"_s},
                {u"·"_s, u"keer"_s},         {u"-"_s, u"min"_s},  {u"−"_s, u"min"_s},
                {u"–"_s, u"min"_s}};
            for (const auto& [sign, word] : signs)
                if (s == sign) said = word;
        } else if (afterQuantity) {
            if (const QString unit = unitWord(said); !unit.isEmpty()) said = unit;
        }
        afterQuantity = quantity;
        out += said;
    }
    out += shown.mid(at);
    // The voice reads a number before a full stop and a small letter as an ordinal ("door 3.
    // min" as "door derde min"): the sentence after it starts with a capital.
    static const QRegularExpression ordinalStop(QStringLiteral("\\d\\.\\s+(\\p{Ll})"));
    // Runs on the rewritten text and raises only the first letter after the gap.
    for (auto it = ordinalStop.globalMatch(out); it.hasNext();) {
        const qsizetype letter = it.next().capturedStart(1);
        out[letter] = out[letter].toUpper();
    }
    return foldBlanks(out);
}

// Both numbers stay digits: ("56", "7") gives "56 gedeeld door 7".
QString spokenDivision(const QString& dividend, const QString& divisor) {
    return spokenNumber(dividend) + u" gedeeld door "_s + spokenNumber(divisor);
}

QString spokenFractionOf(const QString& numerator, const QString& denominator,
                         const QString& number) {
    long long n = 0;
    long long d = 0;
    // Whole parts are read as a fraction in words, so ("3", "4", "20") gives "drie vierde van 20".
    // Any other part, such as a decimal, falls back to digits joined by "op".
    const QString fraction =
        readWhole(numerator.trimmed(), n) && readWhole(denominator.trimmed(), d)
            ? fractionWords(n, d)
            : spokenNumber(numerator) + u" op "_s + spokenNumber(denominator);
    return fraction + u" van "_s + spokenNumber(number);
}

QString spokenConversion(const QString& task, const QString& targetUnit) {
    // The target unit follows the blank, so it becomes a unit word too: ("5 km", "m") gives "5
    // kilometer is hoeveel meter".
    return spokenText(task + u" = ... "_s + targetUnit);
}

QString spokenSum(const QString& caption) {
    return spokenText(caption);
}

QString spokenSplit(int number, int leftPart) {
    // (10, 3) gives "10 is 3 plus hoeveel".
    return QStringLiteral("%1 is %2 plus hoeveel").arg(number).arg(leftPart);
}

QString clockQuestion() {
    return QStringLiteral("Hoe laat is het?");
}

QString spokenClockSetting(int hour, int minute, int second, int fields,
                           const QString& morningAfternoon) {
    // fields counts the parts said: hours, then minutes, then seconds. (7, 30, 5) with three
    // fields gives "Zet de klok op 7 uur, 30 minuten en 5 seconden.". A value of 1 takes the
    // singular, and a non-empty morning or afternoon text follows as its own sentence.
    QStringList parts{QStringLiteral("%1 uur").arg(hour)};
    if (fields >= 2)
        parts << (minute == 1 ? u"1 minuut"_s : QStringLiteral("%1 minuten").arg(minute));
    if (fields >= 3)
        parts << (second == 1 ? u"1 seconde"_s : QStringLiteral("%1 seconden").arg(second));
    QString s = u"Zet de klok op "_s;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) s += i == parts.size() - 1 ? u" en "_s : u", "_s;
        s += parts[i];
    }
    s += u'.';
    if (!morningAfternoon.isEmpty()) s += u' ' + morningAfternoon.trimmed() + u'.';
    return s;
}

QString spokenVerdict(bool right) {
    return verdictWord(verdictOf(right));
}

QString spokenTimedResult(const QString& points, const QString& made, const QString& percentage) {
    // Each figure goes through spokenNumber, so ("7", "10", "70") gives "Puntentotaal 7 op 10, 70
    // procent."
    return u"Puntentotaal %1 op %2, %3 procent."_s.arg(spokenNumber(points), spokenNumber(made),
                                                       spokenNumber(percentage));
}

QString spokenLevelChange(bool up, int level) {
    return up ? QStringLiteral("Goed zo! Je gaat naar niveau %1.").arg(level)
              : QStringLiteral("We oefenen nog even op niveau %1.").arg(level);
}

} // namespace frame::speech
