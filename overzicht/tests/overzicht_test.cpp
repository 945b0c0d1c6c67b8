// The teacher's overview, opened on a class written by the results log: the table's figures
// against hand-computed ones, the stuck flag as shown and as read out, a damaged log among good
// ones, the CSV read back, the keyboard's round, a printed page and a chart.

#include "classfixture.h"
#include "fakeprinter.h"
#include "overviewwindow.h"
#include "sources.h"

#include <QAccessible>
#include <QChartView>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QXYSeries>

using namespace Qt::Literals::StringLiterals;
using frame::results::Period;
using overzicht::ClassModel;
using overzicht::OverviewWindow;

namespace {

// The row of `pupil` in the table as shown (sorted), or -1.
int rowOf(const OverviewWindow& w, const QString& pupil) {
    const QAbstractItemModel* m = w.sorted();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == pupil) return r;
    return -1;
}

int programIndex(OverviewWindow& w, const QString& program) {
    return int(w.model().programs().indexOf(program));
}

QString shown(OverviewWindow& w, const QString& pupil, const QString& program,
              ClassModel::Figure figure, int role = Qt::DisplayRole) {
    const int row = rowOf(w, pupil);
    const int program_ = programIndex(w, program);
    if (row < 0 || program_ < 0) return u"(missing)"_s;
    return w.sorted()->index(row, ClassModel::column(program_, figure)).data(role).toString();
}

// RFC 4180 fields of a CSV file with ';' between fields, the byte-order mark taken off.
QList<QStringList> parseCsv(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xfeff))) text.remove(0, 1);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void saveShot(const QImage& image, const QString& name) {
    // REKENEN_SHOTS=<folder> keeps the pictures for a person to look at.
    const QString folder = qEnvironmentVariable("REKENEN_SHOTS");
    if (!folder.isEmpty()) image.save(folder + u'/' + name);
}

} // namespace

class OverzichtTest : public QObject {
    Q_OBJECT
    fixture::Class klass;
    std::unique_ptr<OverviewWindow> window;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(klass.write());
        window = std::make_unique<OverviewWindow>(QStringList{klass.home(), klass.stick()},
                                                  fixture::kToday);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void init() {
        window->showClass();
        window->setPeriod(Period::Week);
    }

    void pupilOfPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pupil");
        QTest::newRow("home folder")
            << u"/srv/home/anna/.local/share/rekenen/resultaten.sqlite"_s << u"anna"_s;
        QTest::newRow("share of homes") << u"/mnt/school/groep5/Bram/.local/share/rekenen/"
                                           u"resultaten.sqlite"_s
                                        << u"Bram"_s;
        QTest::newRow("copy on a stick") << u"/media/usb/klas/eva/resultaten.sqlite"_s << u"eva"_s;
    }
    void pupilOfPath() {
        QFETCH(QString, path);
        QFETCH(QString, pupil);
        QCOMPARE(overzicht::pupilOfPath(path), pupil);
    }

    void everyPupilOnceAndTheDamagedFileListed() {
        QStringList rows;
        for (int r = 0; r < window->sorted()->rowCount(); ++r)
            rows << window->sorted()->index(r, 0).data().toString();
        // A log without names is its home folder's (or, copied, its folder's) pupil; the class
        // account's log holds its pupils by name, and the account is no pupil.
        QCOMPARE(rows,
                 (QStringList{u"anna"_s, u"bram"_s, u"cas"_s, u"eva"_s, u"Fien"_s, u"Gijs"_s}));
        QCOMPARE(window->unreadable()->count(), 1);
        QVERIFY(window->unreadable()->isVisibleTo(window.get()));
        const QString line = window->unreadable()->item(0)->text();
        QVERIFY2(line.contains(u"dirk"_s) && line.contains(u"onleesbaar"_s), qPrintable(line));
        // Only read: the damaged log is where it was, as it was, with nothing beside it.
        const QFileInfo dirk(klass.logOf(u"dirk"_s));
        QCOMPARE(dirk.dir().entryList(QDir::Files | QDir::Hidden), QStringList{dirk.fileName()});
        QCOMPARE(dirk.size(), 16 + 8192);
    }

    // anna in Delen: 1 Dec rung 2 of 8, 8 of 10 right, 300 s, median 20; 15 Dec rung 3, 9 of 10,
    // 240 s, median 12; 16 Dec rung 3, 6 of 10, 360 s, median 18. cas in Kloklezen: 10 Dec 5 of
    // 5, then 14, 15, 16 Dec 2, 2 and 1 of 5 at the same settings, 300 s each, medians 40, 40, 50.
    void figures_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("cells"); // last active, units, minutes, %, level, sec
        QTest::newRow("anna Delen week")
            << int(Period::Week) << u"anna"_s << u"Delen"_s
            << QStringList{u"16-12-2026"_s, u"2"_s, u"10"_s, u"75"_s, u"3 van 8"_s, u"15"_s};
        QTest::newRow("anna Delen month")
            << int(Period::Month) << u"anna"_s << u"Delen"_s
            << QStringList{u"16-12-2026"_s, u"3"_s, u"15"_s, u"77"_s, u"3 van 8"_s, u"18"_s};
        QTest::newRow("anna Honderdveld")
            << int(Period::Week) << u"anna"_s << u"Honderdveld"_s
            << QStringList{u"17-12-2026"_s, u"1"_s, u"2"_s, u"60"_s, u"–"_s, u"9"_s};
        QTest::newRow("cas stuck")
            << int(Period::Week) << u"cas"_s << u"Kloklezen"_s
            << QStringList{u"16-12-2026"_s, u"3"_s, u"15"_s, u"⚠ 33"_s, u"–"_s, u"40"_s};
    }
    void figures() {
        QFETCH(int, period);
        QFETCH(QString, pupil);
        QFETCH(QString, program);
        QFETCH(QStringList, cells);
        window->setPeriod(Period(period));
        QStringList got;
        for (int f = 0; f < ClassModel::FigureCount; ++f)
            got << shown(*window, pupil, program, ClassModel::Figure(f));
        QCOMPARE(got, cells);
    }

    // The sign is not the only mark: the screen reader hears the word, through the table's
    // accessible interface, and a pupil who is not stuck has neither.
    void stuckReadOut() {
        QTableView* table = window->table();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table);
        QVERIFY(a && a->tableInterface());
        const int program = programIndex(*window, u"Kloklezen"_s);
        const auto spoken = [&](const QString& pupil) {
            QAccessibleInterface* cell = a->tableInterface()->cellAt(
                rowOf(*window, pupil), ClassModel::column(program, ClassModel::PercentRight));
            return cell ? cell->text(QAccessible::Name) : QString();
        };
        QCOMPARE(spoken(u"cas"_s), u"Kloklezen, procent goed: 33, vastgelopen"_s);
        QVERIFY(!spoken(u"bram"_s).contains(u"vastgelopen"_s));
    }

    void sortsByFigureNotText() {
        // Delen units this week: bram 8, anna 2, cas none; sorted as numbers, not text.
        const int column = ClassModel::column(programIndex(*window, u"Delen"_s), ClassModel::Units);
        window->table()->sortByColumn(column, Qt::DescendingOrder);
        QCOMPARE(window->sorted()->index(0, 0).data().toString(), u"bram"_s);
        QCOMPARE(window->sorted()->index(1, 0).data().toString(), u"anna"_s);
        window->table()->sortByColumn(0, Qt::AscendingOrder);
    }

    void csvReadBack() {
        QTemporaryDir out;
        const QString table = out.filePath(u"klas.csv"_s);
        QVERIFY(window->exportTable(table));
        const QByteArray bytes = readAll(table);
        QVERIFY(bytes.startsWith("\xef\xbb\xbf"));
        const QList<QStringList> rows = parseCsv(bytes);
        QVERIFY(rows.size() > 1);
        const QStringList header = rows.first();
        QCOMPARE(header.first(), u"Leerling"_s);
        QStringList anna;
        for (const QStringList& r : rows)
            if (r.value(0) == u"anna"_s && r.value(1) == u"Delen"_s) anna = r;
        QCOMPARE(anna.size(), header.size());
        const auto field = [&](const QString& name) { return anna.value(header.indexOf(name)); };
        QCOMPARE(field(u"Laatst actief"_s), u"2026-12-16"_s);
        QCOMPARE(field(u"Eenheden"_s), u"2"_s);
        QCOMPARE(field(u"Seconden"_s), u"600"_s);
        QCOMPARE(field(u"Procent goed"_s), u"75"_s);

        // The records of the week (Monday to Thursday): anna 3, bram 10 (Delen twice a day,
        // Kloklezen on two of the four days), cas 3, eva 1; anna's wrong tasks, with a ';' and
        // quotes in one, come back whole.
        const QString records = out.filePath(u"eenheden.csv"_s);
        QVERIFY(window->exportRecords(records));
        const QList<QStringList> units = parseCsv(readAll(records));
        QCOMPARE(units.size(), 1 + 3 + 10 + 3 + 1 + 1 + 1);
        QString wrong;
        for (const QStringList& r : units)
            if (r.contains(u"Honderdveld"_s)) wrong = r.last();
        QVERIFY2(wrong.contains(u"rij; 7 \"omhoog\""_s) && wrong.contains(u'\n'),
                 qPrintable(wrong));
    }

    void keyboardRound() {
        QTableView* table = window->table();
        QCOMPARE(QApplication::focusWidget(), table);
        table->setCurrentIndex(window->sorted()->index(rowOf(*window, u"cas"_s), 3));
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(window->showsPupil());
        QCOMPARE(window->pupilPage()->pupil(), u"cas"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->showsPupil());
        QCOMPARE(QApplication::focusWidget(), table);
        // Every control the keyboard reaches has a name for the screen reader.
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window.get()))
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
    }

    void oneProgramsColumns() {
        const int delen = programIndex(*window, u"Delen"_s);
        const int klok = programIndex(*window, u"Kloklezen"_s);
        window->showProgram(u"Kloklezen"_s);
        for (int f = 0; f < ClassModel::FigureCount; ++f) {
            QVERIFY(
                window->table()->isColumnHidden(ClassModel::column(delen, ClassModel::Figure(f))));
            QVERIFY(
                !window->table()->isColumnHidden(ClassModel::column(klok, ClassModel::Figure(f))));
        }
        window->table()->setCurrentIndex(window->sorted()->index(0, 0));
        saveShot(window->grab().toImage(), u"klassentabel.png"_s);
        window->showProgram({});
        QVERIFY(!window->table()->isColumnHidden(ClassModel::column(delen, ClassModel::Units)));
    }

    void pupilPageChart() {
        window->setPeriod(Period::SchoolYear);
        window->openPupil(u"bram"_s);
        QTest::qWait(20); // the page is laid out as the event loop comes round
        auto* chart = window->findChild<QChartView*>(u"GrafiekDelen"_s);
        QVERIFY(chart);
        QVERIFY(chart->chart()->series().size() == 2); // the points and the level's steps
        QVERIFY(window->findChild<QChartView*>(u"GrafiekKloklezen"_s));
        const QImage image = chart->grab().toImage();
        // The points' blue and the steps' orange are both drawn.
        bool blue = false, orange = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                blue = blue || (c.blue() > 150 && c.red() < 80);
                orange =
                    orange || (c.red() > 200 && c.green() > 90 && c.green() < 140 && c.blue() < 60);
            }
        QVERIFY(blue && orange);
        saveShot(image, u"grafiek.png"_s);
        saveShot(window->grab().toImage(), u"leerling.png"_s);

        // The page follows the period: this week bram did Delen twice a day for four days.
        window->setPeriod(Period::Week);
        QTest::qWait(20);
        chart = window->findChild<QChartView*>(u"GrafiekDelen"_s);
        QVERIFY(chart);
        QCOMPARE(qobject_cast<QXYSeries*>(chart->chart()->series().first())->count(), 8);
    }

    void printedPage() {
        window->setPeriod(Period::SchoolYear);
        window->openPupil(u"anna"_s);
        QTemporaryDir out;
        const QString pdf = out.filePath(u"anna.pdf"_s);
        frame::test::FakePrinter printer(pdf);
        QVERIFY(window->printShownPupil(printer));
        QCOMPARE(printer.dialogs, 1);
        QCOMPARE(frame::test::pdfPages(pdf), 1);
        const QString text = frame::test::pdfLines(pdf).join(u'\n');
        for (const QString& expected :
             {u"anna"_s, u"Delen"_s, u"Honderdveld"_s, u"niveau 3 van 8"_s, u"45 + 10"_s})
            QVERIFY2(text.contains(expected), qPrintable(expected + u" in:\n"_s + text));
        const QString shots = qEnvironmentVariable("REKENEN_SHOTS");
        if (!shots.isEmpty()) QFile::copy(pdf, shots + u"/anna.pdf"_s);
        // Cancelled: nothing printed.
        frame::test::FakePrinter cancel;
        QVERIFY(!window->printShownPupil(cancel));
    }
};

QTEST_MAIN(OverzichtTest)
#include "overzicht_test.moc"
