#pragma once
// Breuken's printed worksheet: twelve fraction exercises one after the other, each a block of four
// lines (numerator, fraction bar with "van", the number and the answer place, denominator, an
// empty line), with the solutions on an optional second sheet. Pure logic.

#include "pagetext.h"

#include <QString>
#include <QStringList>
#include <array>

namespace breuken {

// One printed exercise, with its texts as screen row 1 showed them.
struct WorksheetRow {
    QString NumeratorText;
    QString DenominatorText;
    QString NumberText;
    QString SolutionText; // the expected answer text: "4,666", "12"
};

inline constexpr int kWorksheetRows = 12;
using Worksheet = std::array<WorksheetRow, kWorksheetRows>;

// The four added lines of one exercise block. The numerator and the denominator stand centred over
// and under the fraction bar; the number is followed by two spaces for each character short of
// twelve, then "    =    " and the dotted answer place (exercise sheet) or the solution.
QStringList ExerciseBlock(const WorksheetRow& row, frame::Sheet sheet);

// The whole page of one sheet: the heading, the rule, an empty line, the twelve blocks, the rule
// and, on the exercise sheet, "  Punten :".
frame::PageText PageText(const Worksheet& rows, const QString& title, frame::Sheet sheet);

} // namespace breuken
