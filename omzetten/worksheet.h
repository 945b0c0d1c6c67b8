#pragma once
// Omzetten's printed worksheet: twenty conversion lines one below the other, with the solutions
// on an optional second sheet. Pure logic: the records and the text of one line.

#include "pagetext.h"

#include <QString>
#include <array>

namespace omzetten {

// One printed exercise, with its texts as the screen showed them.
struct WorksheetRow {
    QString TaskText;       // value, two blanks, source unit: "3,50  kilometer"
    QString TargetUnitText; // "meter"
    QString SolutionText;   // the expected answer in the general number format: "3500", "1E15"
};

inline constexpr int kWorksheetRows = 20;
using Worksheet = std::array<WorksheetRow, kWorksheetRows>;

// The line of one exercise: the task right-aligned in 25 digit widths, "  =  ", the dotted answer
// place (exercise sheet) or the solution pushed right by the task's filler (solutions sheet), the
// target unit and an empty line.
QString ExerciseLine(const WorksheetRow& row, frame::Sheet sheet);

// The whole page of one sheet.
frame::PageText PageText(const Worksheet& rows, const QString& title, frame::Sheet sheet);

} // namespace omzetten
