/*
 * Makes and lays out the printed records: makeWorksheetRow fixes the solution when a record is
 * made, Cell turns one record into fixed-width text, and PageText lets frame::columnPage ask Cell
 * for records numbered from 1.
 */
#include "worksheet.h"

#include "division.h"

namespace delen {

using frame::Sp;

WorksheetRow makeWorksheetRow(const QString& dividend, const QString& divisor) {
    WorksheetRow row;
    row.DividendText = dividend;
    row.DivisorText = divisor;
    row.SolutionText = delen::SolutionText(dividend, divisor);
    return row;
}

QString Cell(const WorksheetRow& row, frame::Sheet sheet, frame::Column column) {
    // E.g. dividend "125" gets 9 spaces in front, and divisor "5" gets 11 after it.
    QString cell = Sp(12 - row.DividendText.size()) + row.DividendText + QStringLiteral("  ") +
                   row.OperatorText + QStringLiteral("  ") + row.DivisorText +
                   Sp(12 - row.DivisorText.size()) + QStringLiteral("=  ");
    if (sheet != frame::Sheet::Solutions)
        return cell + QStringLiteral(".  .  .  .  .  .  .  .  .  .");
    cell += row.SolutionText;
    if (column == frame::Column::Left) cell += Sp(14 - row.SolutionText.size());
    return cell;
}

frame::PageText PageText(const Worksheet& rows, const QString& title, frame::Sheet sheet) {
    return frame::columnPage(title, sheet, [&](int record, frame::Column column) {
        return Cell(rows[record - 1], sheet, column);
    });
}

} // namespace delen
