#pragma once
// What a task, a verdict or a message sounds like when read aloud in Dutch: the plain Dutch a
// screen reader hears, written for a voice. Numbers stay digits (the voice says them as numbers),
// a decimal comma is "komma", a minus sign before a number is "min", the signs between numbers are
// words ("56 : 7" is "56 gedeeld door 7"), a fraction is said with number words ("3/4 van 24" is
// "drie vierde van 24") and a unit is said in full ("1 m = ... cm" is "1 meter is hoeveel
// centimeter"). Pure logic on texts: nothing here draws or sounds.

#include <QString>

namespace frame::speech {

// Any text as shown on screen, read aloud: its numbers, fractions, signs and units in words, the
// other words as they are. Blanks are folded to one.
QString spokenText(const QString& shown);

// A number as shown ("7,5", "-3", "0,05", "1.000"): "7 komma 5", "min 3", "0 komma nul 5",
// "1000". Zeros right after the comma are said one by one, since the voice drops them from a
// number. A text that is no number is returned as it is.
QString spokenNumber(const QString& shown);

// Dutch number words for 0 to 999 999 ("eenentwintig"); digits beyond that.
QString numberWord(long long n);
// The fraction word of a denominator: "half"/"halve", "derde", "vierde", ..., "twaalfde",
// "twintigste", "honderdste". `plural` picks "halve" (the others do not change).
QString denominatorWord(long long denominator, bool plural = false);
// A fraction in words: 1/2 is "een half", 3/2 "drie halve", 3/4 "drie vierde", -1/3
// "min een derde".
QString fractionWords(long long numerator, long long denominator);

// A unit as shown, written out: "cm" and "centimeter" are both "centimeter"; empty when the text
// is no unit of length, mass or volume.
QString unitWord(const QString& shown);

// The tasks of the programs, from the texts their windows show.
// Delen: "56", "7" -> "56 gedeeld door 7".
QString spokenDivision(const QString& dividend, const QString& divisor);
// Breuken: "3", "4", "24" -> "drie vierde van 24". A numerator or denominator with decimals is
// said as a number: "2 komma 5 op 4 van 10".
QString spokenFractionOf(const QString& numerator, const QString& denominator,
                         const QString& number);
// Omzetten: "3,50  kilometer", "meter" -> "3 komma 50 kilometer is hoeveel meter".
QString spokenConversion(const QString& task, const QString& targetUnit);
// Honderdveld's sum: "37 + 45" -> "37 plus 45".
QString spokenSum(const QString& caption);
// Splitsen: 9 split with 4 on the left -> "9 is 4 plus hoeveel".
QString spokenSplit(int number, int leftPart);

// Kloklezen, reading the analog clock: only the question, never the time it shows.
QString clockQuestion();
// Kloklezen, setting the hands to a digital time: the fields the task shows (1: the hour, 2: hour
// and minutes, 3: hour, minutes and seconds) and the morning or afternoon line, if shown:
// "Zet de klok op 7 uur, 30 minuten en 15 seconden. In de namiddag."
QString spokenClockSetting(int hour, int minute, int second, int fields,
                           const QString& morningAfternoon = QString());

// The verdict of a checked answer: "goed" or "fout", no more than the window shows: the word a
// screen reader hears (frame::verdictWord).
QString spokenVerdict(bool right);
// The timed run's result as its screen shows it ("Puntentotaal", points "OP" made, the
// percentage with "%"): "Puntentotaal 7 op 10, 70 komma 5 procent."
QString spokenTimedResult(const QString& points, const QString& made, const QString& percentage);
// A level change of the adaptive ladder, as the help bar says it.
QString spokenLevelChange(bool up, int level);

} // namespace frame::speech
