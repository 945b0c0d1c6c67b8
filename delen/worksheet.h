#pragma once
// Delen's printed worksheet: forty division exercises in two columns, with the solutions on an
// optional second sheet. Pure logic: the records and the text of one cell.

#include "pagetext.h"

#include <QString>
#include <array>

namespace delen {

// One printed exercise, with its texts as the screen showed them.
struct WorksheetRow {
    QString DividendText;
    QString OperatorText = QStringLiteral(":");
    QString DivisorText;
    QString SolutionText; // the quotient: "3,500" (always three decimals when not whole), "4"
};

inline constexpr int kWorksheetRows = frame::kColumnRecords; // 40
using Worksheet = std::array<WorksheetRow, kWorksheetRows>;

// The record of an exercise as the screen shows it.
WorksheetRow makeWorksheetRow(const QString& dividend, const QString& divisor);

// The cell of an exercise: the dividend right-aligned and the divisor left-aligned in twelve digit
// widths, then "=  " and the dotted answer place (exercise sheet) or the solution (solutions
// sheet, padded to fourteen digit widths in the left column).
QString Cell(const WorksheetRow& row, frame::Sheet sheet, frame::Column column);

// The whole page of one sheet.
frame::PageText PageText(const Worksheet& rows, const QString& title, frame::Sheet sheet);

} // namespace delen
