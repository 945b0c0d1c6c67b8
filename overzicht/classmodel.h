#pragma once
// The class table as a model: one row per pupil, a group of columns per program (last active,
// units, minutes, percent right, level, seconds per right answer). Every cell gives a display
// text, a number to sort by (kSortRole) and a text for the screen reader; the percent cell is
// coloured by how well it went and carries a sign when the pupil is stuck.

#include "figures.h"

#include <QAbstractTableModel>
#include <QHash>

namespace overzicht {

// The programs in the suite's order; a program not among them follows, by name.
QStringList programOrder(const QList<frame::results::Figures>& table);

class ClassModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns of one program's group.
    enum Figure { LastActive, Units, Minutes, PercentRight, Level, SecondsPerRight, FigureCount };
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kPupilRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setTable(const QList<frame::results::Figures>& table);
    const QList<frame::results::Figures>& table() const { return table_; }
    const QStringList& pupils() const { return pupils_; }
    const QStringList& programs() const { return programs_; }

    // The column of a program's figure, and back.
    static int column(int program, Figure figure) { return 1 + program * FigureCount + figure; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const frame::results::Figures* cell(int row, int program) const;

    QList<frame::results::Figures> table_;
    QStringList pupils_;
    QStringList programs_;
    QHash<QString, qsizetype> index_; // "pupil\nprogram" -> entry of table_
};

// The colour behind a percent right: green from 80, yellow from 60, red below.
QColor percentColour(int percent);

} // namespace overzicht
