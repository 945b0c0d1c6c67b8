/*
 * The teacher's window over one loaded class. The constructor reads the sources once, through
 * loadClass, and every later view is computed from those records. refresh rebuilds the model's
 * figures for the chosen period and refills the program choice; showProgram hides the other
 * programs' columns. The stacked widget holds the class page at index 0 and the pupil page after
 * it. openPupil and showClass switch between the two and swap which buttons are visible. The table
 * views the model through a proxy that sorts by kSortRole.
 */
#include "overviewwindow.h"

#include "csv.h"
#include "printer.h"
#include "texts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using frame::results::Period;
using frame::results::UnitRecord;

namespace overzicht {

namespace {
// The accessible name drops the mnemonic ampersand and the ellipsis, so a text like "&Opslaan…" is
// read as "Opslaan".
QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(QString(text).remove(u'&').remove(u'…'));
    return b;
}
} // namespace

OverviewWindow::OverviewWindow(const QStringList& sources, QDate today, QWidget* parent)
    : QWidget(parent), today_(today), data_(loadClass(sources)), model_(this) {
    setWindowTitle(texts::kWindowTitle);
    setObjectName(u"Overzicht"_s);
    // Large, readable digits in the table and on the page.
    QFont readable = font();
    // The pixel size set on the window is inherited by the child widgets that follow.
    readable.setPixelSize(16);
    setFont(readable);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* periodLabel = new QLabel(texts::kPeriod, this);
    period_ = new QComboBox(this);
    period_->setObjectName(u"Periode"_s);
    period_->setAccessibleName(u"Periode"_s);
    // period() casts the combo index straight to Period, so the items must stay in the order of
    // the Period values.
    for (const QString& p : texts::kPeriods) period_->addItem(p);
    // This is set before the signals are connected, so no refresh fires yet.
    period_->setCurrentIndex(0);
    periodLabel->setBuddy(period_);
    top->addWidget(periodLabel);
    top->addWidget(period_);
    auto* programLabel = new QLabel(texts::kProgram, this);
    program_ = new QComboBox(this);
    program_->setObjectName(u"Programma"_s);
    program_->setAccessibleName(u"Programma"_s);
    // The program combo stays empty here; refresh fills it.
    programLabel->setBuddy(program_);
    top->addSpacing(16);
    top->addWidget(programLabel);
    top->addWidget(program_);
    top->addStretch(1);
    exportTable_ = button(texts::kExportTable, u"TabelCsv"_s, this);
    exportRecords_ = button(texts::kExportRecords, u"EenhedenCsv"_s, this);
    back_ = button(texts::kBack, u"Terug"_s, this);
    print_ = button(texts::kPrint, u"Afdrukken"_s, this);
    // All four buttons are added, and showClass or openPupil decides which of them are shown.
    for (QPushButton* b : {exportTable_, exportRecords_, back_, print_}) top->addWidget(b);
    layout->addLayout(top);

    pages_ = new QStackedWidget(this);
    auto* classPage = new QWidget(pages_);
    auto* classLayout = new QVBoxLayout(classPage);
    classLayout->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableView(classPage);
    table_->setObjectName(u"Klassentabel"_s);
    table_->setAccessibleName(u"Klassentabel"_s);
    table_->setAccessibleDescription(texts::kOpenHint);
    table_->setToolTip(texts::kOpenHint);
    // Sorting by kSortRole orders dates and numbers by value rather than by their text. Cells
    // without a value carry −1, so they gather at one end.
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(&model_);
    sorted_->setSortRole(ClassModel::kSortRole);
    sorted_->setSortLocaleAware(true);
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    // The table first appears sorted by pupil name.
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab leaves the table; the arrows move within it
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    classLayout->addWidget(table_, 1);
    unreadableHeading_ = new QLabel(texts::kUnreadableHeading, classPage);
    unreadable_ = new QListWidget(classPage);
    unreadable_->setObjectName(u"Onleesbaar"_s);
    unreadable_->setAccessibleName(texts::kUnreadableHeading);
    unreadable_->setMaximumHeight(110);
    unreadable_->setWordWrap(true);
    classLayout->addWidget(unreadableHeading_);
    classLayout->addWidget(unreadable_);
    // The list of unreadable logs is filled once, and it and its heading stay hidden when every
    // log was read.
    for (const Unreadable& u : std::as_const(data_.unreadable)) unreadable_->addItem(u.problem);
    unreadableHeading_->setVisible(!data_.unreadable.isEmpty());
    unreadable_->setVisible(!data_.unreadable.isEmpty());
    pages_->addWidget(classPage);
    // The pupil page comes after the class page, which showClass selects by index 0.
    page_ = new PupilPage(pages_);
    pages_->addWidget(page_);
    layout->addWidget(pages_, 1);

    status_ = new QLabel(this);
    status_->setObjectName(u"Melding"_s);
    status_->setWordWrap(true);
    layout->addWidget(status_);
    // Notes gathered while loading appear in the status line at start.
    say(data_.notes.join(u' '));

    connect(period_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(program_, &QComboBox::currentIndexChanged, this, [this] {
        // Index 0 is the all-programs item, which maps to the empty name and so to showing every
        // column.
        showProgram(program_->currentIndex() > 0 ? program_->currentText() : QString());
    });
    // Both activation and a double click open the pupil. The pupil comes from kPupilRole through
    // the proxy, so any column of the row works.
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) {
        openPupil(index.data(ClassModel::kPupilRole).toString());
    });
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        openPupil(index.data(ClassModel::kPupilRole).toString());
    });
    connect(exportTable_, &QPushButton::clicked, this, [this] { saveAs(true); });
    connect(exportRecords_, &QPushButton::clicked, this, [this] { saveAs(false); });
    connect(back_, &QPushButton::clicked, this, &OverviewWindow::showClass);
    connect(print_, &QPushButton::clicked, this, [this] {
        // A system printer is made for each click and handed to printShownPupil as its port.
        frame::SystemPrinter printer;
        printShownPupil(printer);
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &OverviewWindow::showClass);

    // refresh runs before showClass so that the table has rows by the time showClass sets its
    // current index.
    refresh();
    showClass();
    resize(1100, 640);
}

OverviewWindow::~OverviewWindow() = default;

Period OverviewWindow::period() const {
    return Period(period_->currentIndex());
}

void OverviewWindow::setPeriod(Period period) {
    period_->setCurrentIndex(int(period));
}

void OverviewWindow::showProgram(const QString& program) {
    // An empty or unknown name gives −1, which means combo index 0 and no hidden columns. Setting
    // the combo fires currentIndexChanged, which calls back here with the same name; the check
    // then stops a further set. With programs A, B, C, showing "B" sets index 2 and hides the
    // columns of A and C.
    const int chosen = int(model_.programs().indexOf(program));
    if (program_->currentIndex() != chosen + 1) program_->setCurrentIndex(chosen + 1);
    for (int p = 0; p < model_.programs().size(); ++p)
        for (int f = 0; f < ClassModel::FigureCount; ++f)
            table_->setColumnHidden(ClassModel::column(p, ClassModel::Figure(f)),
                                    chosen >= 0 && p != chosen);
}

void OverviewWindow::refresh() {
    // The shown program is remembered by name before the combo is cleared, because the program
    // list can differ for the new period.
    const QString shownProgram = program_->currentIndex() > 0 ? program_->currentText() : QString();
    model_.setTable(frame::results::classFigures(data_.records, period(), today_));
    {
        // Blocking the combo's signals keeps clear() and addItem() from calling showProgram with
        // passing selections. showProgram then restores the remembered program, or all programs if
        // it is gone.
        const QSignalBlocker quiet(program_);
        program_->clear();
        program_->addItem(texts::kAllPrograms);
        program_->addItems(model_.programs());
    }
    showProgram(shownProgram);
    // The columns are sized after hiding and reloading so that the widths fit the new texts.
    table_->resizeColumnsToContents();
    table_->setColumnWidth(0, table_->columnWidth(0) + 24); // room for the sort sign
    // An open pupil page is rebuilt for the new period.
    if (showsPupil()) openPupil(page_->pupil());
}

void OverviewWindow::openPupil(const QString& pupil) {
    // A pupil name is never empty for a valid cell, so an empty name does nothing.
    if (pupil.isEmpty()) return;
    page_->showPupil(pupil, period_->currentText(),
                     pupilParts(data_.records, pupil, period(), today_));
    pages_->setCurrentWidget(page_);
    // The exports belong to the class page and are hidden while a pupil is shown.
    for (QPushButton* b : {exportTable_, exportRecords_}) b->hide();
    for (QPushButton* b : {back_, print_}) b->show();
    back_->setFocus();
}

void OverviewWindow::showClass() {
    pages_->setCurrentIndex(0);
    for (QPushButton* b : {back_, print_}) b->hide();
    for (QPushButton* b : {exportTable_, exportRecords_}) b->show();
    // Setting a current cell when there is none lets the arrow keys work at once; this is the
    // first row in the sorted order.
    if (!table_->currentIndex().isValid() && sorted_->rowCount() > 0)
        table_->setCurrentIndex(sorted_->index(0, 0));
    table_->setFocus();
}

bool OverviewWindow::showsPupil() const {
    return pages_->currentWidget() == page_;
}

void OverviewWindow::say(const QString& line) {
    status_->setText(line);
    status_->setAccessibleName(line);
}

QList<UnitRecord> OverviewWindow::periodRecords() const {
    // Only records from the period's start up to today, inclusive, are kept; later days are left
    // out.
    const QDate from = frame::results::periodStart(period(), today_);
    QList<UnitRecord> records;
    for (const UnitRecord& r : data_.records)
        if (r.day >= from && r.day <= today_) records << r;
    // The records are ordered by pupil name in locale order, then by day. The stable sort keeps
    // log order for the same pupil and day.
    std::stable_sort(records.begin(), records.end(), [](const UnitRecord& a, const UnitRecord& b) {
        const int byName = QString::localeAwareCompare(a.pupil, b.pupil);
        return byName != 0 ? byName < 0 : a.day < b.day;
    });
    return records;
}

namespace {
bool writeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile replaces the target only on commit(), so a failed open or a short write leaves an
    // existing file as it was. The uncommitted file is discarded.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
} // namespace

bool OverviewWindow::exportTable(const QString& path) {
    // This writes the model's table as the last refresh left it, so it covers the period chosen at
    // that time.
    const bool ok = writeFile(path, frame::results::classTableCsv(model_.table()));
    say((ok ? texts::kSaved : texts::kNotSaved).arg(QDir::toNativeSeparators(path)));
    return ok;
}

bool OverviewWindow::exportRecords(const QString& path) {
    const bool ok = writeFile(path, frame::results::recordsCsv(periodRecords()));
    say((ok ? texts::kSaved : texts::kNotSaved).arg(QDir::toNativeSeparators(path)));
    return ok;
}

void OverviewWindow::saveAs(bool table) {
    // The proposed name is "klas-" or "eenheden-", today's ISO date and ".csv", in the user's
    // documents folder.
    const QString name =
        (table ? u"klas-"_s : u"eenheden-"_s) + today_.toString(Qt::ISODate) + u".csv"_s;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        QFileDialog::getSaveFileName(this, table ? texts::kSaveTable : texts::kSaveRecords,
                                     folder + u'/' + name, texts::kCsvFilter);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    if (table)
        exportTable(path);
    else
        exportRecords(path);
}

bool OverviewWindow::printShownPupil(frame::PrinterPort& port) {
    // Nothing is printed unless a pupil page is shown.
    if (!showsPupil()) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // When choosePrinter returns false, nothing is printed and the status line is left unchanged.
    if (!port.choosePrinter(printer, this)) return false;
    const QString pupil = page_->pupil();
    // The parts are computed again from the records, for the period now chosen, rather than taken
    // from the page's widgets.
    const bool ok = printPupil(printer, pupil, period_->currentText(),
                               pupilParts(data_.records, pupil, period(), today_));
    say(ok ? texts::kPrinted.arg(pupil) : texts::kNotPrinted);
    return ok;
}

} // namespace overzicht
