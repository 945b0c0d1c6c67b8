// Printing a worksheet from Delen as a teacher does: the printer image, the print dialog, the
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

using namespace delen;
using frame::Sheet;
using frame::test::collapsedLines;
using frame::test::FakePrinter;
using frame::test::pdfLines;

class DelenPrintTest : public QObject {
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
    QString label(const char* name) const {
        return w->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QString score() const { return label("Label6") + QStringLiteral(" OP ") + label("Label8"); }
    QString sheet() const {
        QString s;
        for (const auto& r : w->rows) s += r.term1->text() + u':' + r.term2->text() + u' ';
        return s;
    }
    // The printer dialog answers with the PDF file, or is cancelled.
    void usePrinter(bool confirms) {
        printer = std::make_unique<FakePrinter>(confirms ? pdf() : QString());
        w->printing.setPrinterPort(printer.get());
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
        usePrinter(true);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() {
        w.reset();
        printer.reset();
        dir.reset();
    }

    // Each click gives a new dialog with the defaults, whatever the last one held; Cancel prints
    // nothing, but the window is active again and so makes a new sheet.
    void printerImageOpensAFreshDialogAndCancelPrintsNothing() {
        const QString before = sheet();
        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        QVERIFY(!w->isEnabled());
        QCOMPARE(d->Edit1->text(), QStringLiteral("Oefening"));
        QVERIFY(!d->CheckBox1->isChecked());
        d->Edit1->setText(QStringLiteral("Delen tot tien"));
        d->CheckBox1->setChecked(true);
        QTest::mouseClick(d->CancelKnop, Qt::LeftButton);

        QVERIFY(w->isEnabled());
        QVERIFY(sheet() != before);
        QVERIFY(!w->printing.dialog());
        QCOMPARE(printer->dialogs, 0);
        QVERIFY(w->WorksheetRows[0].DividendText.isEmpty()); // nothing generated

        d = clickPrinterImage();
        QVERIFY(d);
        QCOMPARE(d->Edit1->text(), QStringLiteral("Oefening"));
        QVERIFY(!d->CheckBox1->isChecked());
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
        QVERIFY(!w->printing.dialog());
        QCOMPARE(printer->dialogs, 0);
    }

    // OK: the printer dialog, forty exercises made through row 1, one document. The score and the
    // series counter stay as they were; row 1 shows the fortieth exercise, unanswered.
    void okPrintsTheExerciseSheet() {
        QTest::mouseClick(w->answer(1), Qt::LeftButton);
        const auto& r1 = w->rows[0];
        QTest::keyClicks(w->answer(1), ExpectedQuotientText(r1.term1->text(), r1.term2->text()));
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        const QString scoreBefore = score();
        QVERIFY(scoreBefore.startsWith(QStringLiteral("1 OP ")));

        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        QTest::keyClicks(d->Edit1, QStringLiteral("Delen tot tien"));
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        QCOMPARE(printer->documents.size(), 1);

        QCOMPARE(printer->dialogs, 1);
        QVERIFY(w->isEnabled());
        QCOMPARE(score(), scoreBefore);
        QCOMPARE(label("Reeksteller"), QStringLiteral("1"));
        const WorksheetRow& last = w->WorksheetRows[kWorksheetRows - 1];
        QCOMPARE(r1.term1->text(), last.DividendText);
        QCOMPARE(r1.term2->text(), last.DivisorText);
        QVERIFY(w->answer(1)->text().isEmpty());
        QVERIFY(w->mark(1)->text().isEmpty());

        const QString page =
            PageText(w->WorksheetRows, QStringLiteral("Delen tot tien"), Sheet::Exercises)
                .plainText();
        QCOMPARE(printer->documents.first(), page);
        QCOMPARE(pdfLines(pdf()), collapsedLines(page));
        QCOMPARE(frame::test::pdfPages(pdf()), 1);
        QVERIFY(!QFile::exists(solutionsPdf()));
    }

    // With the box ticked a second document follows: the same forty exercises with solutions.
    void solutionsBoxAddsTheSolutionsSheet() {
        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        d->CheckBox1->setChecked(true);
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        QCOMPARE(printer->documents.size(), 2);

        const QStringList exercises = pdfLines(pdf());
        const QStringList solutions = pdfLines(solutionsPdf());
        QCOMPARE(exercises.first(), QStringLiteral("Oefening"));
        QCOMPARE(exercises.last(), QStringLiteral("Punten :"));
        QCOMPARE(solutions.at(1), QStringLiteral("Oplossingen."));
        QVERIFY(!solutions.join(u' ').contains(QStringLiteral("Punten")));
        // Row r holds exercises r and r + 20 on both sheets.
        const auto sum = [](const WorksheetRow& row) {
            return row.DividendText + QStringLiteral(" : ") + row.DivisorText +
                   QStringLiteral(" = ");
        };
        const QString dots = QStringLiteral(". . . . . . . . . .");
        for (int r = 1; r <= 20; ++r) {
            const WorksheetRow& left = w->WorksheetRows[r - 1];
            const WorksheetRow& right = w->WorksheetRows[r + 19];
            const int line = 3 + 2 * (r - 1); // after title, name and rule; one line between rows
            QCOMPARE(exercises.at(line),
                     sum(left) + dots + QStringLiteral(" | ") + sum(right) + dots);
            QCOMPARE(solutions.at(line), sum(left) + left.SolutionText + QStringLiteral(" | ") +
                                             sum(right) + right.SolutionText);
        }
        QCOMPARE(solutions, collapsedLines(PageText(w->WorksheetRows, QStringLiteral("Oefening"),
                                                    Sheet::Solutions)
                                               .plainText()));
        // Both sheets keep clear of the edges that printers cannot print on, on the pages they
        // took with narrow margins.
        QCOMPARE(frame::test::pdfPages(pdf()), 1);
        QCOMPARE(frame::test::pdfPages(solutionsPdf()), 1);
        QCOMPARE(frame::test::marginFaults(pdf(), 15), QString());
        QCOMPARE(frame::test::marginFaults(solutionsPdf(), 15), QString());
    }

    void cancelledPrinterDialogPrintsNothing() {
        usePrinter(false);
        const QString before = sheet();
        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        QCOMPARE(printer->dialogs, 1);
        QVERIFY(sheet() != before); // the window was activated again
        QVERIFY(printer->documents.isEmpty());
        QVERIFY(w->WorksheetRows[0].DividendText.isEmpty());
        QVERIFY(!w->printing.state.PrintRequested);
        QVERIFY(!QFile::exists(pdf()));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    DelenPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "worksheet_print_test.moc"
