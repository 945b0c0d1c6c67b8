/*
 * Builds the plain text of a worksheet page. Small helpers return the fixed strings for the name
 * line, the rule, the row separator and the points line, and columnPage and listPage add these
 * around the exercise text in a set order. PageText collects the added lines, and lines() splits
 * each one at '\r' so that plainText() gives the page as lines joined by '\n'.
 */
#include "pagetext.h"

namespace frame {

QString Sp(int n) {
    // Sp(3) gives six spaces; zero and negative n give an empty string.
    return n > 0 ? QString(2 * n, u' ') : QString();
}

QString RowSeparator() {
    return QString(87, u' ') + QStringLiteral("\t|");
}

QString NameLine() {
    QString dots = QStringLiteral(".");
    // One dot, then 84 pairs of space and dot, makes 169 characters; the 11-character prefix
    // brings the line to 180.
    for (int i = 1; i < 85; ++i) dots += QStringLiteral(" .");
    return QStringLiteral("    Naam : ") + dots;
}

QString SolutionsLine() {
    return QStringLiteral("    Oplossingen. ");
}

QString RuleLine() {
    return QStringLiteral("    ") + QString(91, u'_');
}

QString PointsLine() {
    return QStringLiteral("  Punten :");
}

QStringList PageText::lines() const {
    QStringList out;
    // Splitting "\r" gives two empty strings, so a lone "\r" adds two empty lines, and a line
    // without '\r' stays one line.
    for (const QString& line : added_) out += line.split(u'\r');
    return out;
}

QString PageText::plainText() const {
    return lines().join(u'\n');
}

void addHeading(PageText& page, const QString& title, Sheet sheet) {
    page.add(QStringLiteral("\r"));
    page.add(QStringLiteral("    ") + title + QStringLiteral("\r\r"));
    page.add(sheet == Sheet::Solutions ? SolutionsLine() : NameLine());
}

PageText columnPage(const QString& title, Sheet sheet, const CellText& cell) {
    PageText page;
    addHeading(page, title, sheet);
    page.add(QStringLiteral("\r"));
    page.add(RuleLine());
    page.add(QStringLiteral("\r"));
    for (int r = 1; r <= kColumnRows; ++r) {
        // Row 1 pairs record 1 with record 21, and row 20 pairs record 20 with record 40.
        page.add(QStringLiteral("    ") + cell(r, Column::Left) + QStringLiteral("\t|") +
                 cell(r + kColumnRows, Column::Right));
        // After rows 10 and 20 the rule and two empty lines take the separator's place, which
        // splits the body into two blocks of ten rows.
        page.add(r % 10 == 0 ? RuleLine() + QStringLiteral("\r\r") : RowSeparator());
    }
    if (sheet != Sheet::Solutions) page.add(PointsLine());
    return page;
}

PageText listPage(const QString& title, Sheet sheet, int emptyLines, const QStringList& exercises) {
    PageText page;
    addHeading(page, title, sheet);
    page.add(RuleLine());
    // Each "\r" adds two empty lines, so emptyLines = 3 adds six.
    for (int i = 0; i < emptyLines; ++i) page.add(QStringLiteral("\r"));
    for (const QString& line : exercises) page.add(line);
    page.add(RuleLine() + QStringLiteral("\r"));
    if (sheet != Sheet::Solutions) page.add(PointsLine());
    return page;
}

} // namespace frame
