// Printing a worksheet from Breuken: the exercises follow the settings, the title can be added to,
// the layout of the two sheets, and a settings field left in mid-edit. What every worksheet window
// does when printing is tested against all of them at once.
#include "look.h"
#include "printfixture.h"
#include "startup.h"
#include "window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace breuken;
using frame::Sheet;
using frame::test::pdfLines;

class BreukenPrintTest : public QObject {
    Q_OBJECT
    frame::test::PrintFixture f;
    TForm1* w = nullptr;

private Q_SLOTS:
    void init() {
        QVERIFY(f.open<TForm1>(7));
        w = f.as<TForm1>();
    }
    void cleanup() {
        w = nullptr;
        f.close();
    }

    // With numbers up to 100 the twelve exercises stay within them, each answer is the fraction
    // of the number, and the title typed after the default heads the sheet.
    void theExercisesFollowTheSettingsUnderTheTitleGiven() {
        w->findChild<QLineEdit*>(QStringLiteral("MaxGetal"))->setText(QStringLiteral("100"));
        frame::TPrintDialoog1* d = f.clickPrinterImage();
        QVERIFY(d);
        QTest::keyClick(d->Edit1, Qt::Key_End);
        QTest::keyClicks(d->Edit1, QStringLiteral(" breuken"));
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        QCOMPARE(f.printer->documents.size(), 1);
        for (const WorksheetRow& row : w->WorksheetRows) {
            QVERIFY(row.NumberText.toInt() <= 100);
            QCOMPARE(row.SolutionText,
                     QString::number(row.NumberText.toInt() / row.DenominatorText.toInt() *
                                     row.NumeratorText.toInt()));
        }
        QCOMPARE(f.printer->documents.first(),
                 PageText(w->WorksheetRows, QStringLiteral("Oefening breuken"), Sheet::Exercises)
                     .plainText());
    }

    // Each exercise is three text lines: numerator, "--- van number = answer", denominator.
    void eachExerciseTakesThreeLines() {
        frame::TPrintDialoog1* d = f.clickPrinterImage();
        QVERIFY(d);
        d->CheckBox1->setChecked(true);
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        QCOMPARE(f.printer->documents.size(), 2);

        const QStringList exercises = pdfLines(f.pdf());
        const QStringList solutions = pdfLines(f.solutionsPdf());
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
    }

    // A settings field being edited when the dialog closes: the new sheet uses the field's last
    // valid value, and the field is checked as soon as it is left.
    void aFieldBeingEditedKeepsItsLastValidValue() {
        QTest::mouseClick(w->findChild<QLineEdit*>(QStringLiteral("MaxGetal")), Qt::LeftButton);
        frame::TPrintDialoog1* d = f.clickPrinterImage();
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
        frame::TPrintDialoog1* d = f.clickPrinterImage();
        QVERIFY(d);
        const QString folder = QString::fromLocal8Bit(dir);
        d->grab().save(folder + QStringLiteral("/breuken-print.png"));
        // The printed sheets themselves, to look at (pdftoppm makes pictures of them).
        f.printer = std::make_unique<frame::test::FakePrinter>(
            folder + QStringLiteral("/breuken-werkblad.pdf"));
        w->printing.setPrinterPort(f.printer.get());
        d->CheckBox1->setChecked(true);
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        QCOMPARE(f.printer->documents.size(), 2);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    BreukenPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "worksheet_print_test.moc"
