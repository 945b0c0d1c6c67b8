/*
 * Builds the text of Omzetten's printed worksheet. Each of the twenty records becomes one line,
 * and frame::listPage turns the lines into a page for the exercise sheet or the solutions sheet.
 */
#include "worksheet.h"

namespace omzetten {

using frame::Sp;

QString ExerciseLine(const WorksheetRow& row, frame::Sheet sheet) {
    // The filler shrinks as the task grows. "3,50  kilometer" has 15 characters, so its filler is
    // 10, and the solution gets the same filler so that it lines up under the task.
    const int filler = 25 - static_cast<int>(row.TaskText.size());
    QString line = QStringLiteral("    ") + Sp(filler) + row.TaskText + QStringLiteral("  =  ");
    if (sheet == frame::Sheet::Solutions)
        line += Sp(filler) + row.SolutionText + QStringLiteral("    ");
    else
        line += QStringLiteral(".  .  .  .  .  .  .  .  .  .  .  .    ");
    return line + row.TargetUnitText + QStringLiteral("\r\r");
}

frame::PageText PageText(const Worksheet& rows, const QString& title, frame::Sheet sheet) {
    QStringList lines;
    for (const WorksheetRow& row : rows) lines.append(ExerciseLine(row, sheet));
    return frame::listPage(title, sheet, 2, lines);
}

} // namespace omzetten
