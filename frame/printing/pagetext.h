#pragma once
// The text of a printed worksheet, built as plain lines: the heading with the title and the name
// line, the rules, the two-column body of forty exercises and the one-after-the-other body. The
// program supplies the text of one exercise (its cell); everything around it is shared.

#include <QString>
#include <QStringList>
#include <functional>

namespace frame {

// The sheet being built and printed (the state `SheetKind` holds one of these).
enum class Sheet { None = 0, Exercises = 1, Solutions = 2 };

// n times two spaces, nothing when n is 0 or less. In the page's serif font two spaces are as wide
// as one digit, so Sp(12 - len) in front of a number lines numbers up on the right.
QString Sp(int n);

// The line between two rows of the two-column body: 87 spaces, a TAB and "|", which continues the
// vertical rule between the columns.
QString RowSeparator();

QString NameLine();      // "    Naam : " and 85 full stops separated by spaces: 180 characters
QString SolutionsLine(); // "    Oplossingen. "
QString RuleLine();      // four spaces and 91 underscores
QString PointsLine();    // "  Punten :"

// The page as it is built: each add() is one added line. A '\r' inside an added line breaks it
// there, so it adds an empty line to the page: "\r" alone stands for two empty lines.
class PageText {
public:
    void add(const QString& line) { added_.append(line); }
    const QStringList& added() const { return added_; }
    QStringList lines() const; // the lines as they stand on the page
    QString plainText() const; // the same, joined by '\n'

private:
    QStringList added_;
};

// The top of every sheet: an empty line pair, four spaces and the title with two empty lines, and
// the name line (exercise sheet) or "    Oplossingen. " (solutions sheet).
void addHeading(PageText& page, const QString& title, Sheet sheet);

// Two columns of exercises: row r holds record r on the left and record r + 20 on the right.
enum class Column { Left, Right };
inline constexpr int kColumnRows = 20;
inline constexpr int kColumnRecords = 2 * kColumnRows;
// The text of record j (1 to 40) in the given column of the sheet being built.
using CellText = std::function<QString(int record, Column column)>;

// The page of forty exercises in two columns: heading, an empty line pair, the rule, an empty line
// pair, twenty rows (each followed by RowSeparator, or by the rule and two empty lines after rows
// 10 and 20), and "  Punten :" on the exercise sheet.
PageText columnPage(const QString& title, Sheet sheet, const CellText& cell);

// The page of exercises one after the other: heading, the rule, `emptyLines` added lines of "\r",
// the added lines of the exercises, the rule with one empty line, and "  Punten :" on the
// exercise sheet.
PageText listPage(const QString& title, Sheet sheet, int emptyLines, const QStringList& exercises);

} // namespace frame
