#pragma once
// The teacher's overview: the class table (one row per pupil, a group of columns per program),
// the period it covers, the logs that could not be read, the CSV exports, and a pupil's page
// (Enter or a double click on a row; Escape goes back) that can be printed.

#include "classmodel.h"
#include "pupilpage.h"
#include "sources.h"

#include <QDate>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QStackedWidget;
class QTableView;

namespace frame {
class PrinterPort;
}

namespace overzicht {

class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    // Reads `sources` (folders and files; none: the account's own log); `today` ends the periods.
    explicit OverviewWindow(const QStringList& sources, QDate today = QDate::currentDate(),
                            QWidget* parent = nullptr);
    ~OverviewWindow() override;

    void setPeriod(frame::results::Period period);
    frame::results::Period period() const;
    // Shows only the columns of `program`; empty: every program's.
    void showProgram(const QString& program);

    // The pupil's page, and back to the class.
    void openPupil(const QString& pupil);
    void showClass();
    bool showsPupil() const;

    // Writes the class table, or the period's records, as CSV to `path`.
    bool exportTable(const QString& path);
    bool exportRecords(const QString& path);
    // Prints the page of the pupil shown through `port` (the printer dialog, or a test's).
    bool printShownPupil(frame::PrinterPort& port);

    const ClassData& classData() const { return data_; }
    ClassModel& model() { return model_; }
    QTableView* table() const { return table_; }
    QSortFilterProxyModel* sorted() const { return sorted_; }
    QListWidget* unreadable() const { return unreadable_; }
    PupilPage* pupilPage() const { return page_; }
    QLabel* status() const { return status_; }

private:
    void refresh();
    void say(const QString& line);
    void saveAs(bool table);
    QList<frame::results::UnitRecord> periodRecords() const;

    QDate today_;
    ClassData data_;
    ClassModel model_;
    QComboBox* period_;
    QComboBox* program_;
    QStackedWidget* pages_;
    QTableView* table_;
    QSortFilterProxyModel* sorted_;
    QListWidget* unreadable_;
    QLabel* unreadableHeading_;
    PupilPage* page_;
    QPushButton* exportTable_;
    QPushButton* exportRecords_;
    QPushButton* back_;
    QPushButton* print_;
    QLabel* status_;
};

} // namespace overzicht
