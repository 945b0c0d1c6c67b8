// Printing a worksheet from Omzetten as a teacher does: the printer image, the print dialog, the
// printer dialog (answered by a fake that prints to a PDF file), and the printed sheets.
#include "fakeprinter.h"
#include "look.h"
#include "printdialog.h"
#include "startup.h"
#include "window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace omzetten;
using frame::Sheet;
using frame::test::collapsedLines;
using frame::test::FakePrinter;
using frame::test::pdfLines;

class OmzettenPrintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<frame::ManualClock> clock;
    std::unique_ptr<frame::FixedSeedRandom> random;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakePrinter> printer;
    std::unique_ptr<TForm1> w;

    QString pdf() const { return dir->filePath(QStringLiteral("werkblad.pdf")); }
    QString solutionsPdf() const {
        return dir->filePath(QStringLiteral("werkblad-oplossingen.pdf"));
    }
    QString score() const {
        return w->Panel2->Label6->text() + QStringLiteral(" OP ") + w->Panel2->Label8->text();
    }
    frame::TPrintDialoog1* clickPrinterImage() {
        QTest::mouseClick(w->Image3, Qt::LeftButton);
        frame::TPrintDialoog1* d = w->printing.dialog();
        if (!d || !QTest::qWaitForWindowExposed(d)) return nullptr;
        return d;
    }

private Q_SLOTS:
    void init() {
        clock = std::make_unique<frame::ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        random = std::make_unique<frame::FixedSeedRandom>(7);
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        w = std::make_unique<TForm1>(frame::Services{clock.get(), random.get()});
        printer = std::make_unique<FakePrinter>(pdf());
        w->printing.setPrinterPort(printer.get());
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() {
        w.reset();
        printer.reset();
        dir.reset();
    }

    // Twenty lines with dotted answer places, then a solutions sheet with the answers in the
    // general number format; screen row 1 is left showing the twentieth exercise and checks
    // against its answer; the score stays.
    void printsTwentyExercisesAndTheirSolutions() {
        QTest::mouseClick(w->Label3, Qt::LeftButton); // every prefix: exponent forms too
        QTest::mouseClick(w->Eenvoudig, Qt::LeftButton);
        QTest::mouseClick(w->OpgaveMetKomma, Qt::LeftButton);
        for (int k = 1; k <= 2; ++k) {
            QTest::mouseClick(w->answer(k), Qt::LeftButton);
            QTest::keyClicks(w->answer(k), w->ExpectedAnswerText[k - 1]);
        }
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        QCOMPARE(score(), QStringLiteral("2 OP 10"));

        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        d->Edit1->setText(QStringLiteral("Omzetten 5B"));
        d->CheckBox1->setChecked(true);
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        QCOMPARE(printer->documents.size(), 2);
        QCOMPARE(printer->documents[0],
                 PageText(w->WorksheetRows, QStringLiteral("Omzetten 5B"), Sheet::Exercises)
                     .plainText());
        QCOMPARE(printer->documents[1],
                 PageText(w->WorksheetRows, QStringLiteral("Omzetten 5B"), Sheet::Solutions)
                     .plainText());

        QSet<QString> tasks;
        for (const WorksheetRow& row : w->WorksheetRows) {
            QCOMPARE(row.SolutionText, ExpectedAnswerOfTask(row.TaskText, row.TargetUnitText));
            tasks.insert(row.TaskText + row.TargetUnitText);
        }
        QVERIFY(tasks.size() > 15); // twenty drawn exercises, not one repeated

        const QStringList exercises = pdfLines(pdf());
        const QStringList solutions = pdfLines(solutionsPdf());
        QCOMPARE(exercises.first(), QStringLiteral("Omzetten 5B"));
        QCOMPARE(exercises.last(), QStringLiteral("Punten :"));
        QCOMPARE(solutions.at(1), QStringLiteral("Oplossingen."));
        const QString dots = QStringLiteral(". . . . . . . . . . . .");
        for (int k = 1; k <= kWorksheetRows; ++k) {
            const WorksheetRow& row = w->WorksheetRows[k - 1];
            const QString task = row.TaskText.simplified() + QStringLiteral(" = ");
            QCOMPARE(exercises.at(2 + k), task + dots + u' ' + row.TargetUnitText);
            QCOMPARE(solutions.at(2 + k), task + row.SolutionText + u' ' + row.TargetUnitText);
        }
        QCOMPARE(exercises, collapsedLines(printer->documents[0]));
        QCOMPARE(solutions, collapsedLines(printer->documents[1]));
        // Both sheets keep clear of the edges that printers cannot print on, on the pages they
        // took with narrow margins.
        QCOMPARE(frame::test::pdfPages(pdf()), 2);
        QCOMPARE(frame::test::pdfPages(solutionsPdf()), 2);
        QCOMPARE(frame::test::marginFaults(pdf(), 15), QString());
        QCOMPARE(frame::test::marginFaults(solutionsPdf(), 15), QString());

        const WorksheetRow& last = w->WorksheetRows[kWorksheetRows - 1];
        QCOMPARE(w->rows[0].task->text(), last.TaskText);
        QCOMPARE(w->rows[0].doel->text(), last.TargetUnitText);
        QCOMPARE(w->ExpectedAnswerText[0], last.SolutionText);
        QVERIFY(w->answer(1)->text().isEmpty());
        QCOMPARE(score(), QStringLiteral("2 OP 10"));
        QCOMPARE(w->Reeksteller->text(), QStringLiteral("1"));
        QTest::mouseClick(w->answer(1), Qt::LeftButton);
        QTest::keyClicks(w->answer(1), last.SolutionText);
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        QCOMPARE(w->mark(1)->text(), QStringLiteral("GOED"));
    }

    void withoutTheBoxOnlyTheExerciseSheetIsPrinted() {
        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        QCOMPARE(d->Edit1->text(), QStringLiteral("Oefening"));
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        QCOMPARE(printer->documents.size(), 1);
        QVERIFY(!QFile::exists(solutionsPdf()));
        QVERIFY(frame::test::pdfPages(pdf()) >= 1); // the printer breaks the pages where needed
        const QStringList lines = pdfLines(pdf());
        QCOMPARE(lines.size(), 3 + kWorksheetRows + 2); // title, name, rule, rows, rule, points
        QVERIFY(lines.at(1).startsWith(QStringLiteral("Naam : . . .")));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    OmzettenPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "worksheet_print_test.moc"
