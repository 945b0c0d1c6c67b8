#pragma once
// A pupil's page: per program the figures of the period, a chart of percent right per unit
// (points) and the level (a step line), and the tasks answered wrong when they were logged. The
// same page printed, one pupil per sheet.

#include "figures.h"

#include <QWidget>

class QChart;
class QLabel;
class QPainter;
class QPrinter;
class QVBoxLayout;

namespace overzicht {

// One program's part of a pupil's page.
struct ProgramPart {
    QString program;
    frame::results::Figures figures;
    QList<frame::results::UnitRecord> units; // within the period, oldest first
};

// The parts of `pupil`'s page: every program with a unit in the period, in the table's order.
QList<ProgramPart> pupilParts(const QList<frame::results::UnitRecord>& records,
                              const QString& pupil, frame::results::Period period, QDate today);

// The figures of a part in one line of words ("12 eenheden, 45 minuten, 80 % goed, ...").
QString figuresLine(const frame::results::Figures& figures);

// A chart of one program's units: percent right per unit as points (units of one day side by
// side), the level as a step line on its own axis when the units were adaptive. The caller owns it.
QChart* makeChart(const ProgramPart& part);

// Prints the page of a pupil on `printer` (margins of at least 15 mm; a new sheet only where the
// programs do not fit on one). False when painting could not begin.
bool printPupil(QPrinter& printer, const QString& pupil, const QString& periodText,
                const QList<ProgramPart>& parts);

class PupilPage : public QWidget {
    Q_OBJECT
public:
    explicit PupilPage(QWidget* parent = nullptr);

    // Shows `parts` of `pupil` for the period named `periodText`.
    void showPupil(const QString& pupil, const QString& periodText,
                   const QList<ProgramPart>& parts);
    const QString& pupil() const { return pupil_; }

private:
    QString pupil_;
    QLabel* heading_;
    QWidget* body_;
    QVBoxLayout* bodyLayout_;
};

} // namespace overzicht
