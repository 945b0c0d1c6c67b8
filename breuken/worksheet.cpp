/*
 * Builds the printed text of Breuken's worksheet. ExerciseBlock lays out one fraction as four
 * lines, and PageText joins the twelve blocks of a sheet and passes them with the title to
 * frame::listPage.
 */
#include "worksheet.h"

namespace breuken {

using frame::Sp;

namespace {
QString centredOverBar(const QString& text) {
    // Sp(n) gives n pairs of spaces: "12" gets 10 - 1 = 9 pairs, so 22 spaces in all with the
    // margin.
    return QStringLiteral("    ") + Sp(10 - int(text.size()) / 2) + text;
}
} // namespace

QStringList ExerciseBlock(const WorksheetRow& row, frame::Sheet sheet) {
    const QString answer = sheet == frame::Sheet::Solutions
                               ? row.SolutionText
                               : QStringLiteral(".  .  .  .  .  .  .  .  .  .  .  .");
    return {centredOverBar(row.NumeratorText),
            QStringLiteral("       --------------------------    van     ") + row.NumberText +
                Sp(12 - int(row.NumberText.size())) + QStringLiteral("    =    ") + answer + u'\r',
            centredOverBar(row.DenominatorText), QStringLiteral("\r")};
}

frame::PageText PageText(const Worksheet& rows, const QString& title, frame::Sheet sheet) {
    QStringList blocks;
    for (const WorksheetRow& row : rows) blocks += ExerciseBlock(row, sheet);
    return frame::listPage(title, sheet, 1, blocks);
}

} // namespace breuken
