// Worksheet printing, once against every window with the printer image: the image opens a fresh
// print dialog with its defaults each time, Cancel and Escape print nothing, OK prints the
// exercise sheet and, when asked, the solutions sheet as a document of its own, clear of the
// paper's edges, and the series on screen stays as it was while row 1 is left with the last
// printed exercise. The printer dialog is answered by a fake that prints to PDF files, which are
// read back.
#include "breuken/window.h"
#include "delen/window.h"
#include "look.h"
#include "omzetten/window.h"
#include "printfixture.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <type_traits>
#include <utility>

using frame::Sheet;
using frame::SheetWindow;
using frame::test::collapsedLines;
using frame::test::pdfLines;
using frame::test::pdfPages;
using frame::test::PrintFixture;

namespace {

// One window with the printer image: the exercises a printed sheet holds, and the A4 pages each
// sheet fills in 12-point type.
struct Printed {
    const char* program;
    int exercises;
    int pages;
    std::function<bool(PrintFixture&)> open;
    // The text of one printed sheet of the last print run.
    std::function<QString(SheetWindow*, const QString& title, Sheet)> page;
    std::function<bool(SheetWindow*)> worksheetMade;
    // Screen row 1's exercise, and the last printed one written the same way, with its answer.
    std::function<QString(SheetWindow*)> row1;
    std::function<QString(SheetWindow*)> lastPrinted;
    std::function<QString(SheetWindow*)> lastSolution;
};

template <class Window>
using RowOf =
    typename std::remove_cvref_t<decltype(std::declval<Window&>().WorksheetRows)>::value_type;

template <class Window>
Printed printed(const char* program, int exercises, int pages,
                std::function<QString(const Window&)> row1,
                std::function<QString(const RowOf<Window>&)> exercise) {
    const auto of = [](SheetWindow* s) -> const Window& { return *static_cast<Window*>(s); };
    const auto last = [of](SheetWindow * s) -> const auto& {
        return of(s).WorksheetRows.back();
    };
    return {program,
            exercises,
            pages,
            [](PrintFixture& f) { return f.open<Window>(); },
            [of](SheetWindow* s, const QString& title, Sheet sheet) {
                return PageText(of(s).WorksheetRows, title, sheet).plainText();
            },
            [of, exercise](SheetWindow* s) {
                return exercise(of(s).WorksheetRows[0]) != exercise(RowOf<Window>{});
            },
            [of, row1](SheetWindow* s) { return row1(of(s)); },
            [last, exercise](SheetWindow* s) { return exercise(last(s)); },
            [last](SheetWindow* s) { return last(s).SolutionText; }};
}

const Printed& printedWindow(const QString& program) {
    static const Printed kWindows[] = {
        printed<delen::TForm1>(
            "Delen", 40, 1,
            [](const delen::TForm1& w) {
                return w.rows[0].term1->text() + u':' + w.rows[0].term2->text();
            },
            [](const delen::WorksheetRow& r) { return r.DividendText + u':' + r.DivisorText; }),
        printed<breuken::TForm1>(
            "Breuken", 12, 2,
            [](const breuken::TForm1& w) {
                const auto& r = w.rows[0];
                return r.teller->text() + u'/' + r.noemer->text() + u' ' + r.getal->text();
            },
            [](const breuken::WorksheetRow& r) {
                return r.NumeratorText + u'/' + r.DenominatorText + u' ' + r.NumberText;
            }),
        printed<omzetten::TForm1>(
            "Omzetten", 20, 2,
            [](const omzetten::TForm1& w) {
                return w.rows[0].task->text() + u'>' + w.rows[0].doel->text();
            },
            [](const omzetten::WorksheetRow& r) { return r.TaskText + u'>' + r.TargetUnitText; }),
    };
    for (const Printed& p : kWindows)
        if (program == QLatin1String(p.program)) return p;
    return kWindows[0];
}

void addPrograms() {
    QTest::addColumn<QString>("program");
    for (const char* program : {"Delen", "Breuken", "Omzetten"})
        QTest::addRow("%s", program) << QString::fromLatin1(program);
}

} // namespace

class PrintingWindowsTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    SheetWindow* sheet = nullptr;

    bool open() {
        QFETCH(QString, program);
        if (!printedWindow(program).open(f)) return false;
        sheet = f.sheet;
        return true;
    }
    const Printed& window() const {
        QFETCH(QString, program);
        return printedWindow(program);
    }
    // Scores a point on the first sheet and asks for the next: the series has something to keep.
    void playASheet() {
        QTest::mouseClick(sheet->answer(1), Qt::LeftButton);
        QTest::keyClicks(sheet->answer(1), sheet->expectedAnswer(1));
        QTest::mouseClick(sheet->Kontroleer, Qt::LeftButton);
        QTest::mouseClick(sheet->VolgendeOefening, Qt::LeftButton);
        QVERIFY(!f.score().startsWith(u'0'));
    }

private Q_SLOTS:
    void cleanup() {
        sheet = nullptr;
        f.close();
    }

    // Exercises only: the title typed over the selected default, OK clicked. With the solutions:
    // the default title, Enter in the title field.
    void okPrintsTheWorksheetAndItsSolutions_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("solutions");
        for (const char* program : {"Delen", "Breuken", "Omzetten"})
            for (bool solutions : {false, true})
                QTest::addRow("%s, %s", program,
                              solutions ? "with the solutions sheet" : "exercises only")
                    << QString::fromLatin1(program) << solutions;
    }
    void okPrintsTheWorksheetAndItsSolutions() {
        QFETCH(bool, solutions);
        const Printed& p = window();
        QVERIFY(open());
        playASheet();
        const QString series = f.series();

        frame::TPrintDialoog1* d = f.clickPrinterImage();
        QVERIFY(d);
        QVERIFY(!sheet->isEnabled()); // the dialog acts as a modal window
        QCOMPARE(d->Edit1->text(), QStringLiteral("Oefening"));
        QVERIFY(!d->CheckBox1->isChecked());
        const QString title = solutions ? QStringLiteral("Oefening") : QStringLiteral("Werkblad 3");
        if (solutions) {
            d->CheckBox1->setChecked(true);
            QTest::keyClick(d->Edit1, Qt::Key_Return);
        } else {
            QTest::keyClicks(d->Edit1, title);
            QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        }

        QCOMPARE(f.printer->dialogs, 1);
        QVERIFY(sheet->isEnabled());
        QVERIFY(!sheet->printing.dialog());
        QCOMPARE(f.series(), series);
        QCOMPARE(f.printer->documents.size(), solutions ? 2 : 1);
        QCOMPARE(f.printer->outputFiles.size(), f.printer->documents.size());
        QCOMPARE(QFile::exists(f.solutionsPdf()), solutions);

        // Each sheet is a document of its own, so the solutions start on a new page.
        for (int k = 0; k < f.printer->documents.size(); ++k) {
            const QString& page = f.printer->documents[k];
            const QString file = f.printer->outputFiles[k];
            QVERIFY(QFile::exists(file));
            QCOMPARE(page, p.page(sheet, title, k == 0 ? Sheet::Exercises : Sheet::Solutions));
            QCOMPARE(pdfLines(file), collapsedLines(page));
            QCOMPARE(pdfPages(file), p.pages);
            // Clear of the edges that printers cannot print on, with narrow margins.
            QCOMPARE(frame::test::marginFaults(file, 15), QString());
            QCOMPARE(page.count(u'='), p.exercises); // one "=" in each exercise
            const QStringList lines = collapsedLines(page);
            QCOMPARE(lines.first(), title);
            if (k == 0) {
                QVERIFY(lines.at(1).startsWith(QStringLiteral("Naam : . . .")));
                QCOMPARE(lines.last(), QStringLiteral("Punten :"));
            } else {
                QCOMPARE(lines.at(1), QStringLiteral("Oplossingen."));
                QVERIFY(!page.contains(QStringLiteral("Punten")));
            }
        }

        // Row 1 is left with the last printed exercise, unanswered, and checks against its answer.
        QCOMPARE(p.row1(sheet), p.lastPrinted(sheet));
        QVERIFY(sheet->answer(1)->text().isEmpty());
        QVERIFY(sheet->mark(1)->text().isEmpty());
        QTest::mouseClick(sheet->answer(1), Qt::LeftButton);
        QTest::keyClicks(sheet->answer(1), p.lastSolution(sheet));
        QTest::mouseClick(sheet->Kontroleer, Qt::LeftButton);
        QCOMPARE(sheet->mark(1)->text(), QStringLiteral("GOED"));
    }

    // Cancel prints nothing and makes no worksheet, but the window is active again and so makes a
    // new sheet; the next click gives a fresh dialog with the defaults, and Escape closes it.
    void cancelAndEscapePrintNothing_data() { addPrograms(); }
    void cancelAndEscapePrintNothing() {
        const Printed& p = window();
        QVERIFY(open());
        playASheet();
        const QString series = f.series();
        const QString before = f.sheetText();
        frame::TPrintDialoog1* d = f.clickPrinterImage();
        QVERIFY(d);
        d->Edit1->setText(QStringLiteral("Werkblad 3"));
        d->CheckBox1->setChecked(true);
        QTest::mouseClick(d->CancelKnop, Qt::LeftButton);
        QVERIFY(sheet->isEnabled());
        QVERIFY(!sheet->printing.dialog());
        QCOMPARE(f.printer->dialogs, 0);
        QVERIFY(f.printer->documents.isEmpty());
        QVERIFY(!p.worksheetMade(sheet));
        QCOMPARE(f.series(), series);
        QVERIFY(f.sheetText() != before);

        d = f.clickPrinterImage();
        QVERIFY(d);
        QCOMPARE(d->Edit1->text(), QStringLiteral("Oefening"));
        QVERIFY(!d->CheckBox1->isChecked());
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
        QVERIFY(!sheet->printing.dialog());
        QCOMPARE(f.printer->dialogs, 0);
        QVERIFY(f.printer->documents.isEmpty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    PrintingWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "printing_windows_test.moc"
