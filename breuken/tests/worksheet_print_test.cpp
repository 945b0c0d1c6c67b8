// Printing a worksheet from Breuken as a teacher does: the printer image, the print dialog, the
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

using namespace breuken;
using frame::Sheet;
using frame::test::collapsedLines;
using frame::test::FakePrinter;
using frame::test::pdfLines;

class BreukenPrintTest : public QObject {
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
        for (const auto& r : w->rows)
            s += r.teller->text() + u'/' + r.noemer->text() + u' ' + r.getal->text() + u' ';
        return s;
    }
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

    void cancelPrintsNothingButMakesANewSheet() {
        const QString before = sheet();
        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        QVERIFY(!w->isEnabled());
        QCOMPARE(d->Edit1->text(), QStringLiteral("Oefening"));
        QTest::mouseClick(d->CancelKnop, Qt::LeftButton);
        QVERIFY(w->isEnabled());
        QVERIFY(sheet() != before);
        QCOMPARE(printer->dialogs, 0);
        QVERIFY(w->WorksheetRows[0].NumeratorText.isEmpty()); // nothing generated
    }

    // OK: the printer dialog, twelve exercises made through row 1, one document. The score and
    // the series counter stay; row 1 shows the twelfth exercise, unanswered, and is checked
    // against that exercise's answer.
    void okPrintsTheExerciseSheetAndRowOneKeepsTheLastExercise() {
        w->findChild<QLineEdit*>(QStringLiteral("MaxGetal"))->setText(QStringLiteral("100"));
        QTest::mouseClick(w->answer(1), Qt::LeftButton);
        QTest::keyClicks(w->answer(1), w->ExpectedAnswerText[0]);
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        const QString scoreBefore = score();
        QCOMPARE(scoreBefore, QStringLiteral("1 OP 5"));

        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        QTest::keyClick(d->Edit1, Qt::Key_End);
        QTest::keyClicks(d->Edit1, QStringLiteral(" breuken"));
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        QCOMPARE(printer->dialogs, 1);
        QCOMPARE(printer->documents.size(), 1);
        QVERIFY(w->isEnabled());
        QCOMPARE(score(), scoreBefore);
        QCOMPARE(label("Reeksteller"), QStringLiteral("1"));

        const WorksheetRow& last = w->WorksheetRows[kWorksheetRows - 1];
        const auto& r1 = w->rows[0];
        QCOMPARE(r1.teller->text(), last.NumeratorText);
        QCOMPARE(r1.noemer->text(), last.DenominatorText);
        QCOMPARE(r1.getal->text(), last.NumberText);
        QCOMPARE(w->ExpectedAnswerText[0], last.SolutionText);
        QVERIFY(w->answer(1)->text().isEmpty());
        QVERIFY(w->mark(1)->text().isEmpty());
        for (const WorksheetRow& row : w->WorksheetRows) {
            QVERIFY(row.NumberText.toInt() <= 100);
            QCOMPARE(row.SolutionText,
                     QString::number(row.NumberText.toInt() / row.DenominatorText.toInt() *
                                     row.NumeratorText.toInt()));
        }
        QTest::mouseClick(w->answer(1), Qt::LeftButton);
        QTest::keyClicks(w->answer(1), last.SolutionText);
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        QCOMPARE(w->mark(1)->text(), QStringLiteral("GOED"));

        const QString page =
            PageText(w->WorksheetRows, QStringLiteral("Oefening breuken"), Sheet::Exercises)
                .plainText();
        QCOMPARE(printer->documents.first(), page);
        QCOMPARE(pdfLines(pdf()), collapsedLines(page));
        QCOMPARE(frame::test::pdfPages(pdf()) >= 1, true);
        QVERIFY(!QFile::exists(solutionsPdf()));
    }

    // With the box ticked a second document follows: the same twelve exercises with solutions.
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
        // Each exercise is three text lines: numerator, "--- van number = answer", denominator.
        const QString dashes = QString(26, u'-');
        int line = 3; // after the title, the name line and the rule
        for (const WorksheetRow& row : w->WorksheetRows) {
            const QString bar =
                dashes + QStringLiteral(" van ") + row.NumberText + QStringLiteral(" = ");
            QCOMPARE(exercises.at(line), row.NumeratorText);
            QCOMPARE(exercises.at(line + 1), bar + QStringLiteral(". . . . . . . . . . . ."));
            QCOMPARE(exercises.at(line + 2), row.DenominatorText);
            QCOMPARE(solutions.at(line), row.NumeratorText);
            QCOMPARE(solutions.at(line + 1), bar + row.SolutionText);
            QCOMPARE(solutions.at(line + 2), row.DenominatorText);
            line += 3;
        }
        QCOMPARE(solutions, collapsedLines(PageText(w->WorksheetRows, QStringLiteral("Oefening"),
                                                    Sheet::Solutions)
                                               .plainText()));
        // Both sheets keep clear of the edges that printers cannot print on, on the pages they
        // took with narrow margins.
        QCOMPARE(frame::test::pdfPages(pdf()), 2);
        QCOMPARE(frame::test::pdfPages(solutionsPdf()), 2);
        QCOMPARE(frame::test::marginFaults(pdf(), 15), QString());
        QCOMPARE(frame::test::marginFaults(solutionsPdf(), 15), QString());
    }

    // A settings field being edited when the dialog closes: the new sheet uses the field's last
    // valid value, and the field is checked as soon as it is left.
    void aFieldBeingEditedKeepsItsLastValidValue() {
        QTest::mouseClick(w->findChild<QLineEdit*>(QStringLiteral("MaxGetal")), Qt::LeftButton);
        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        QTest::mouseClick(d->CancelKnop, Qt::LeftButton);
        for (const auto& r : w->rows) QVERIFY(r.getal->text().toInt() <= 10);
        QTest::mouseClick(w->answer(3), Qt::LeftButton);
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("MaxGetal"))->text(),
                 QStringLiteral("10"));
    }

    void screenshot() {
        const QByteArray dir = qgetenv("REKENEN_SCREENSHOTS");
        if (dir.isEmpty()) QSKIP("set REKENEN_SCREENSHOTS to a folder to save screenshots");
        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        const QString folder = QString::fromLocal8Bit(dir);
        d->grab().save(folder + QStringLiteral("/breuken-print.png"));
        // The printed sheets themselves, to look at (pdftoppm makes pictures of them).
        printer = std::make_unique<FakePrinter>(folder + QStringLiteral("/breuken-werkblad.pdf"));
        w->printing.setPrinterPort(printer.get());
        d->CheckBox1->setChecked(true);
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        QCOMPARE(printer->documents.size(), 2);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    BreukenPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "worksheet_print_test.moc"
