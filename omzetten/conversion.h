#pragma once
// Metric conversion exercises: the units (a prefix and a measure), drawing one exercise from the
// settings with its exact expected answer, and checking an answer. Pure logic on plain values;
// the window writes the texts into its labels.

#include "random.h"

#include <QString>
#include <array>

namespace omzetten {

// One decimal prefix: its text, the power of ten of its factor, and the name of its check box
// (empty for "no prefix", which has no box and is always allowed).
struct Prefix {
    const char16_t* text;
    int exponent;
    const char16_t* box;
};

// The prefixes in order of size, numbered 1 (femto) to 13 (giga); number 8 is "no prefix".
inline constexpr int kPrefixes = 13;
inline constexpr std::array<Prefix, kPrefixes> kPrefixTable = {{
    {u"femto", -15, u"Femto"},
    {u"pico", -12, u"Pico"},
    {u"nano", -9, u"Nano"},
    {u"micro", -6, u"Micro"},
    {u"milli", -3, u"Milli"},
    {u"centi", -2, u"Centi"},
    {u"deci", -1, u"Deci"},
    {u"", 0, u""},
    {u"deca", 1, u"Deca"},
    {u"hecto", 2, u"Hecto"},
    {u"kilo", 3, u"Kilo"},
    {u"mega", 6, u"Mega"},
    {u"giga", 9, u"Giga"},
}};
inline constexpr int kCenti = 6;
inline constexpr int kDeci = 7;
inline constexpr int kNoPrefix = 8;

inline const Prefix& prefix(int index) {
    return kPrefixTable[static_cast<std::size_t>(index - 1)];
}

// The three measures, numbered 0 to 2, with the names of their check boxes.
struct Measure {
    const char16_t* text;
    const char16_t* box;
};
inline constexpr int kMeasures = 3;
inline constexpr std::array<Measure, kMeasures> kMeasureTable = {{
    {u"meter", u"Meter"},
    {u"gram", u"Gram"},
    {u"liter", u"Liter"},
}};

// "kilometer", "centigram", "liter".
QString unitText(int prefixIndex, int measure);

// The prefix number and measure of a unit text; false when the text is no unit.
bool readUnit(const QString& text, int& prefixIndex, int& measure);

// The expected answer of a task as the screen shows it ("3,50  kilometer" to "meter"), or empty
// when the texts are no conversion task.
QString ExpectedAnswerOfTask(const QString& task, const QString& target);

struct ConversionSettings {
    int maxValue = 1;          // Max. Waarde; anything below 1 draws as 1
    bool simple = true;        // Eenvoudig: only conversions to a smaller unit
    bool withDecimals = false; // Opgave met kommagetal: up to two decimals
    std::array<bool, kMeasures> measures{true, false, false};
    // Ticked prefix boxes, by prefix number - 1. Centi, deci and "no prefix" are always allowed,
    // whatever this holds.
    std::array<bool, kPrefixes> prefixes{false, false, false, false, false, true, true,
                                         true,  false, false, false, false, false};

    bool allows(int prefixIndex) const;
    bool usesMeasure(int measure) const; // at least one measure counts: meter when none is ticked
};

struct ConversionRow {
    QString value; // as drawn: "35", "3,50"
    int sourcePrefix = kNoPrefix;
    int targetPrefix = kNoPrefix;
    int measure = 0;
    QString task;     // the value, two blanks and the source unit: "3,50  kilometer"
    QString target;   // the target unit: "meter"
    QString expected; // the expected answer in the general number format: "3500", "1E15"
};

// Draws one exercise. Every choice is a single uniform draw from the allowed set (no drawing
// again until something fits): the value 1..max, its optional decimals, the source prefix, the
// measure, then a target prefix that differs from the source (in simple mode a smaller one).
ConversionRow GenerateRow(const ConversionSettings& settings, frame::RandomSource& random);

// The value text converted from one prefix to another, exactly: the digits are kept and only the
// power of ten moves, then written in the general number format ("35000", "1E15", "0,00007").
QString ExpectedAnswerText(const QString& value, int sourcePrefix, int targetPrefix);

// True when the answer has the expected value. An empty answer or one that is not a number is
// wrong; the answer is read as its edit reads it when left (first full stop as the comma, blanks
// around ignored). Values are compared exactly, never texts, and nothing is cut to decimals.
bool CheckRow(const QString& answer, const QString& expected);

} // namespace omzetten
