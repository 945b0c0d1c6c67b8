// The spoken forms: for each program, its tasks as shown and what the voice says of them.
#include "spokenforms.h"

#include <gtest/gtest.h>

using namespace frame::speech;
using namespace Qt::Literals::StringLiterals;

namespace {

// One row of a table: the text as a window shows it and what spokenText must make of it, kept as
// UTF-16 literals so that signs such as "µ", "…" and "ë" reach the code as written.
struct Case {
    const char16_t* shown;
    const char16_t* said;
};

// Each row goes through spokenText and is compared as std::string, so a failure prints both texts;
// the shown text streamed after the check names the failing row, and the loop goes on past it.
void expectSpoken(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(spokenText(QString::fromUtf16(c.shown)).toStdString(),
                  QString::fromUtf16(c.said).toStdString())
            << QString::fromUtf16(c.shown).toStdString();
}

} // namespace

// Numbers in running text: digits pass through, the comma and a leading minus become words, and
// thousands dots are dropped, so "1.000.000" reaches the voice as the single number 1000000.
TEST(SpokenNumbers, DigitsStayCommaAndMinusAreWords) {
    // "3,50" keeps "50" because only zeros right after the comma are said one by one; in "2,000"
    // all three follow the comma, so all three are spoken as "nul".
    expectSpoken({{u"24", u"24"},
                  {u"7,5", u"7 komma 5"},
                  {u"-3", u"min 3"},
                  {u"-12,25", u"min 12 komma 25"},
                  // The voice drops zeros at the front of a number: they are said one by one.
                  {u"0,05", u"0 komma nul 5"},
                  {u"3,50", u"3 komma 50"},
                  {u"2,000", u"2 komma nul nul nul"},
                  {u"1.000", u"1000"},
                  {u"1.000.000", u"1000000"}});
}

// Division is checked twice: as a whole shown task through spokenText, where ":" is "gedeeld door"
// and "= ..." is "is hoeveel", and from the two separate fields through spokenDivision.
TEST(SpokenTasks, Delen) {
    expectSpoken({{u"56 : 7", u"56 gedeeld door 7"},
                  {u"12,5 : -5", u"12 komma 5 gedeeld door min 5"},
                  {u"-7 : 2 = ...", u"min 7 gedeeld door 2 is hoeveel"}});
    EXPECT_EQ(spokenDivision(u"56"_s, u"7"_s), u"56 gedeeld door 7"_s);
    // The minus of "-0,5" becomes "min" and the rest is said as a number: "min 0 komma 5".
    EXPECT_EQ(spokenDivision(u"-0,5"_s, u"2"_s), u"min 0 komma 5 gedeeld door 2"_s);
}

TEST(SpokenTasks, Breuken) {
    // "2 / 5", with blanks around the slash, is read as a fraction too; 3/2 takes "halve" because
    // its numerator is above one.
    expectSpoken({{u"3/4 van 24", u"drie vierde van 24"},
                  {u"1/2 van 10", u"een half van 10"},
                  {u"3/2 van 8", u"drie halve van 8"},
                  {u"-1/3 van 9", u"min een derde van 9"},
                  {u"2 / 5 van 20", u"twee vijfde van 20"}});
    EXPECT_EQ(spokenFractionOf(u"3"_s, u"4"_s, u"24"_s), u"drie vierde van 24"_s);
    // The sign stays with the numerator's words, and the quantity after "van" is said as a number,
    // so "-2,5" is "min 2 komma 5".
    EXPECT_EQ(spokenFractionOf(u"-3"_s, u"4"_s, u"-2,5"_s), u"min drie vierde van min 2 komma 5"_s);
    // Decimals in the fraction: no fraction word fits, so it is said as "op".
    EXPECT_EQ(spokenFractionOf(u"2,5"_s, u"4"_s, u"10"_s), u"2 komma 5 op 4 van 10"_s);
    // A decimal in the denominator also leaves the fraction words out: both sides are numbers
    // joined by "op".
    EXPECT_EQ(spokenFractionOf(u"1"_s, u"0,5"_s, u"3"_s), u"1 op 0 komma 5 van 3"_s);
}

// The rule for the fraction words: the numerator as a number word, the denominator as an
// ordinal ("-de" up to nineteen, but "derde" and "achtste"; "-ste" from twenty on), two as
// "half", or "halve" after a numerator above one.
TEST(SpokenTasks, FractionWords) {
    // Rows of numerator, denominator and the words expected: every ordinal from two to twelve,
    // teens, tens, compounds above twenty, hundreds, a thousand and a negative numerator.
    const std::vector<std::tuple<int, int, const char16_t*>> table = {
        {1, 2, u"een half"},
        {5, 2, u"vijf halve"},
        {1, 3, u"een derde"},
        {2, 3, u"twee derde"},
        {3, 4, u"drie vierde"},
        {4, 5, u"vier vijfde"},
        {5, 6, u"vijf zesde"},
        {6, 7, u"zes zevende"},
        {7, 8, u"zeven achtste"},
        {8, 9, u"acht negende"},
        {9, 10, u"negen tiende"},
        {10, 11, u"tien elfde"},
        {11, 12, u"elf twaalfde"},
        {1, 13, u"een dertiende"},
        {12, 19, u"twaalf negentiende"},
        {1, 20, u"een twintigste"},
        {2, 21, u"twee eenentwintigste"},
        {21, 22, u"eenentwintig tweeëntwintigste"},
        {23, 30, u"drieëntwintig dertigste"},
        {3, 100, u"drie honderdste"},
        {1, 103, u"een honderdderde"},
        {7, 1000, u"zeven duizendste"},
        {-1, 2, u"min een half"}};
    // The numerator and denominator streamed after the check name the failing row.
    for (const auto& [n, d, said] : table)
        EXPECT_EQ(fractionWords(n, d).toStdString(), QString::fromUtf16(said).toStdString())
            << n << "/" << d;
}

TEST(SpokenTasks, Omzetten) {
    // Abbreviations on both sides of "=" are written out; the third row uses the single ellipsis
    // sign instead of three dots, and it reads the same.
    expectSpoken({{u"1 m = ... cm", u"1 meter is hoeveel centimeter"},
                  {u"3,5 kg = ... g", u"3 komma 5 kilogram is hoeveel gram"},
                  {u"250 ml = … l", u"250 milliliter is hoeveel liter"}});
    // The window shows the units in full: "3,50  kilometer" to "meter".
    EXPECT_EQ(spokenConversion(u"3,50  kilometer"_s, u"meter"_s),
              u"3 komma 50 kilometer is hoeveel meter"_s);
    // The window's double blank folds to one.
    EXPECT_EQ(spokenConversion(u"7  decaliter"_s, u"milliliter"_s),
              u"7 decaliter is hoeveel milliliter"_s);
    // All prefixes from milli to kilo for metre, gram and litre, some beyond them, the micro sign
    // and its ASCII "u", and names already written in full in any case.
    const std::vector<Case> units = {{u"mm", u"millimeter"},
                                     {u"cm", u"centimeter"},
                                     {u"dm", u"decimeter"},
                                     {u"m", u"meter"},
                                     {u"dam", u"decameter"},
                                     {u"hm", u"hectometer"},
                                     {u"km", u"kilometer"},
                                     {u"mg", u"milligram"},
                                     {u"cg", u"centigram"},
                                     {u"dg", u"decigram"},
                                     {u"g", u"gram"},
                                     {u"dag", u"decagram"},
                                     {u"hg", u"hectogram"},
                                     {u"kg", u"kilogram"},
                                     {u"ml", u"milliliter"},
                                     {u"cl", u"centiliter"},
                                     {u"dl", u"deciliter"},
                                     {u"l", u"liter"},
                                     {u"dal", u"decaliter"},
                                     {u"hl", u"hectoliter"},
                                     {u"kl", u"kiloliter"},
                                     {u"fm", u"femtometer"},
                                     {u"pg", u"picogram"},
                                     {u"nl", u"nanoliter"},
                                     {u"µm", u"micrometer"},
                                     {u"um", u"micrometer"},
                                     {u"Mm", u"megameter"},
                                     {u"Gg", u"gigagram"},
                                     {u"kilometer", u"kilometer"},
                                     {u"Centigram", u"centigram"}};
    for (const Case& u : units)
        EXPECT_EQ(unitWord(QString::fromUtf16(u.shown)), QString::fromUtf16(u.said))
            << QString::fromUtf16(u.shown).toStdString();
    // The empty QString is the only sign that a text is no unit.
    EXPECT_EQ(unitWord(u"van"_s), QString());
    // A unit symbol is a unit only after a quantity: in words it stays a word.
    expectSpoken({{u"goede dag", u"goede dag"}, {u"5 dag", u"5 decagram"}});
}

TEST(SpokenTasks, Honderdveld) {
    // "-" between two numbers is "min" and "x" is "keer"; a caption with no task passes unchanged,
    // its comma and numbers included.
    expectSpoken({{u"37 + 45", u"37 plus 45"},
                  {u"52 - 18", u"52 min 18"},
                  {u"6 x 7", u"6 keer 7"},
                  {u"12 : 4", u"12 gedeeld door 4"},
                  {u"Vakje in rij 3, kolom 5", u"Vakje in rij 3, kolom 5"}});
    EXPECT_EQ(spokenSum(u"90 - 9"_s), u"90 min 9"_s);
}

TEST(SpokenTasks, Kloklezen) {
    // The analog clock is the task: the question never holds the time.
    EXPECT_EQ(clockQuestion(), u"Hoe laat is het?"_s);
    // The question goes through spokenText unchanged, so nothing in it is read as a number or a
    // unit.
    EXPECT_EQ(spokenText(clockQuestion()), clockQuestion());
    // One field: the hour alone, closed by a full stop.
    EXPECT_EQ(spokenClockSetting(7, 0, 0, 1), u"Zet de klok op 7 uur."_s);
    // Two fields are joined by "en".
    EXPECT_EQ(spokenClockSetting(7, 30, 0, 2), u"Zet de klok op 7 uur en 30 minuten."_s);
    // Three fields: a comma after the hour and "en" before the last; 1 gives singular "minuut" and
    // "seconde", and the afternoon line becomes its own sentence with a full stop.
    EXPECT_EQ(spokenClockSetting(15, 1, 1, 3, u"In de namiddag"_s),
              u"Zet de klok op 15 uur, 1 minuut en 1 seconde. In de namiddag."_s);
}

TEST(SpokenTasks, Splitsen) {
    // The left part is said and the right part asked, as "hoeveel".
    EXPECT_EQ(spokenSplit(9, 4), u"9 is 4 plus hoeveel"_s);
    // The same task as a window shows it: "=" is "is" and "+ ..." is "plus hoeveel".
    expectSpoken({{u"10 = 3 + ...", u"10 is 3 plus hoeveel"}});
}

TEST(SpokenMessages, VerdictAndLevel) {
    EXPECT_EQ(spokenVerdict(true), u"goed"_s);
    EXPECT_EQ(spokenVerdict(false), u"fout"_s);
    // The percentage is said as a number and followed by "procent".
    EXPECT_EQ(spokenTimedResult(u"7"_s, u"10"_s, u"70"_s), u"Puntentotaal 7 op 10, 70 procent."_s);
    // "66,6" becomes "66 komma 6", as any decimal does.
    EXPECT_EQ(spokenTimedResult(u"2"_s, u"3"_s, u"66,6"_s),
              u"Puntentotaal 2 op 3, 66 komma 6 procent."_s);
    // Level changes are whole sentences, the level number kept as digits.
    EXPECT_EQ(spokenLevelChange(true, 3), u"Goed zo! Je gaat naar niveau 3."_s);
    EXPECT_EQ(spokenLevelChange(false, 2), u"We oefenen nog even op niveau 2."_s);
    // A message keeps its own punctuation; blanks fold to one.
    expectSpoken({{u"Goed zo!  Je gaat naar niveau 4.", u"Goed zo! Je gaat naar niveau 4."}});
    // The voice reads "3. min" as "derde min": after a number, a sentence starts with a capital.
    expectSpoken({{u"56 : 7. 12 : 3. -9 : 3.",
                   u"56 gedeeld door 7. 12 gedeeld door 3. Min 9 gedeeld door 3."},
                  {u"Naar niveau 4. goed zo", u"Naar niveau 4. Goed zo"}});
}

TEST(SpokenNumbers, NumberWords) {
    // Words for numbers: "een" without accent, "ë" where two vowels meet, hundreds written as one
    // word with what follows, and a blank after the thousands.
    const std::vector<std::pair<long long, const char16_t*>> table = {
        {0, u"nul"},
        {1, u"een"},
        {13, u"dertien"},
        {20, u"twintig"},
        {22, u"tweeëntwintig"},
        {99, u"negenennegentig"},
        {100, u"honderd"},
        {101, u"honderdeen"},
        {250, u"tweehonderdvijftig"},
        {1000, u"duizend"},
        {2024, u"tweeduizend vierentwintig"}};
    // The number streamed after the check names the failing row.
    for (const auto& [n, word] : table)
        EXPECT_EQ(numberWord(n).toStdString(), QString::fromUtf16(word).toStdString()) << n;
}
