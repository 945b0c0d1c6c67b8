/*
 * Turns the results list into a sortable table. setTable keeps the entries, orders the programs,
 * lists the pupils in the order they first appear, and hashes "pupil\nprogram" to an entry's
 * position. data splits a column into a program group and a figure, looks up that cell, and from
 * one entry derives the display text, the sort number, the colour, the tooltip and the spoken
 * text. Column 0 holds the pupil's name.
 */
#include "classmodel.h"

#include "menuitems.h"
#include "texts.h"

#include <QColor>

using namespace Qt::Literals::StringLiterals;
using frame::results::Figures;

namespace overzicht {

namespace {
// The programs in the order the menu shows them.
QStringList suiteOrder() {
    // The menu's buttons give the suite's order, by the program each one starts.
    QStringList order;
    for (const rekenen::MenuButton& button : rekenen::menuButtons()) order << button.program;
    return order;
}

QString dayText(QDate day) {
    return day.isValid() ? day.toString(u"dd-MM-yyyy"_s) : QString();
}

// Whole minutes, halves up.
int minutes(int seconds) {
    // For example, 89 s gives (89+30)/60 = 1, and 90 s gives 120/60 = 2.
    return (seconds + 30) / 60;
}
} // namespace

// Programs found in the table that are on the menu come in menu order. The rest follow, sorted by
// QStringList::sort. If the table holds X, Delen and A, and only Delen is on the menu, the result
// is Delen, A, X.
QStringList programOrder(const QList<Figures>& table) {
    QStringList present;
    for (const Figures& f : table)
        if (!present.contains(f.program)) present << f.program;
    // The menu order is read once, on the first call.
    static const QStringList suite = suiteOrder();
    QStringList order;
    for (const QString& p : suite)
        if (present.contains(p)) order << p;
    QStringList others;
    for (const QString& p : present)
        if (!suite.contains(p)) others << p;
    others.sort();
    return order + others;
}

QColor percentColour(int percent) {
    // A negative percent means there is none; the invalid colour leaves the cell's own background.
    if (percent < 0) return {};
    if (percent >= 80) return QColor(0xc8, 0xf0, 0xc8);
    if (percent >= 60) return QColor(0xfa, 0xec, 0xb0);
    return QColor(0xf6, 0xc4, 0xc0);
}

// The reset brackets the change so that views drop their old indexes. If the same pupil and
// program occur twice, QHash::insert keeps the position of the later entry.
void ClassModel::setTable(const QList<Figures>& table) {
    beginResetModel();
    table_ = table;
    programs_ = programOrder(table);
    pupils_.clear();
    index_.clear();
    for (qsizetype i = 0; i < table_.size(); ++i) {
        if (!pupils_.contains(table_[i].pupil)) pupils_ << table_[i].pupil;
        index_.insert(table_[i].pupil + u'\n' + table_[i].program, i);
    }
    endResetModel();
}

const Figures* ClassModel::cell(int row, int program) const {
    // row and program must be in range, because pupils_ and programs_ are indexed directly. The
    // result is nullptr when that pupil has no entry for the program.
    const auto it = index_.find(pupils_[row] + u'\n' + programs_[program]);
    return it == index_.end() ? nullptr : &table_[*it];
}

int ClassModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(pupils_.size());
}

int ClassModel::columnCount(const QModelIndex& parent) const {
    // For example, three programs give 1 + 3 × 6 = 19 columns.
    return parent.isValid() ? 0 : 1 + int(programs_.size()) * FigureCount;
}

QVariant ClassModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    // Every column answers kPupilRole, so the window can open a pupil page from any cell of the
    // row.
    if (role == kPupilRole) return pupils_[row];
    if (index.column() == 0) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case kSortRole:
            return pupils_[row];
        default:
            return {};
        }
    }
    // Column 8 gives program (8−1)/6 = 1 and figure 7 % 6 = 1 (Units), which matches column(1,
    // Units) = 1 + 6 + 1.
    const int program = (index.column() - 1) / FigureCount;
    const auto figure = Figure((index.column() - 1) % FigureCount);
    const Figures* f = cell(row, program);

    // The value to sort by (-1 where there is none, so that those come first or last together),
    // and the text shown.
    qint64 sortValue = -1;
    QString text;
    if (f) {
        switch (figure) {
        case LastActive:
            // Julian days sort dates in date order, which the dd-MM-yyyy text would not.
            sortValue = f->lastActive.isValid() ? f->lastActive.toJulianDay() : -1;
            text = dayText(f->lastActive);
            break;
        case Units:
            sortValue = f->units;
            text = QString::number(f->units);
            break;
        case Minutes:
            // Sorting goes by seconds, not by the rounded minutes shown, so 61 s and 89 s both
            // show 1 but still sort apart.
            sortValue = f->seconds;
            text = QString::number(minutes(f->seconds));
            break;
        case PercentRight:
            sortValue = f->percentRight;
            text = f->percentRight < 0 ? QString() : QString::number(f->percentRight);
            // Without a percent, trimming leaves only the stuck sign.
            if (f->stuck) text = (texts::kStuckSign + u' ' + text).trimmed();
            break;
        case Level:
            // The level sorts as a share of the ladder in thousandths. Rung 3 of 12 and rung 1 of
            // 4 both give 250, so ladders of different lengths compare.
            sortValue = f->rungs > 0 ? f->rung * 1000 / f->rungs : -1;
            text = f->rungs > 0 ? u"%1 van %2"_s.arg(f->rung).arg(f->rungs) : texts::kNone;
            break;
        case SecondsPerRight:
            sortValue = f->medianSeconds;
            text = f->medianSeconds < 0 ? texts::kNone : QString::number(f->medianSeconds);
            break;
        // The modulo above only yields 0 to 5, so this case only completes the switch.
        case FigureCount:
            break;
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case kSortRole:
        return sortValue;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Only the percent column is coloured, and only when it holds a percent.
        if (f && figure == PercentRight) {
            const QColor c = percentColour(f->percentRight);
            if (c.isValid()) return c;
        }
        return {};
    case Qt::ToolTipRole:
        return f && f->stuck && figure == PercentRight ? texts::kStuckExplained : QVariant();
    case Qt::AccessibleTextRole: {
        // "Delen, procent goed: 75" — with the stuck flag in words, not only as a sign.
        QString spoken = programs_[program] + u", "_s + texts::kFigures[figure].spoken + u": "_s;
        if (!f) return spoken + u"niet geoefend"_s;
        QString value = text;
        if (figure == PercentRight) {
            // A missing percent is spoken as "geen", and stuck is added in words, because the sign
            // alone would not be read out meaningfully.
            value = f->percentRight < 0 ? u"geen"_s : QString::number(f->percentRight);
            if (f->stuck) value += u", "_s + texts::kStuck;
        } else if (value == texts::kNone) {
            value = u"geen"_s;
        }
        return spoken + value;
    }
    default:
        return {};
    }
}

QVariant ClassModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Rows have no header, and column 0 is headed with the pupil label.
    if (orientation != Qt::Horizontal) return {};
    if (section == 0) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return texts::kPupil;
        return {};
    }
    const int program = (section - 1) / FigureCount;
    const int figure = (section - 1) % FigureCount;
    // A section past the last program's group gets no header.
    if (program >= programs_.size()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return programs_[program] + u'\n' + texts::kFigures[figure].header;
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return programs_[program] + u", "_s + texts::kFigures[figure].spoken;
    default:
        return {};
    }
}

} // namespace overzicht
