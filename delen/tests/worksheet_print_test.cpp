// Printing a worksheet from Delen: the layout of the two sheets, and a printer dialog that is
// cancelled. What every worksheet window does when printing is tested against all of them at once.
#include "look.h"
#include "printfixture.h"
#include "startup.h"
#include "window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace delen;
using frame::test::pdfLines;

class DelenPrintTest : public QObject {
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

    // Both sheets hold the forty exercises in two columns.
    void theSheetsHoldTwoColumnsOfExercises() {
        frame::TPrintDialoog1* d = f.clickPrinterImage();
        QVERIFY(d);
        d->CheckBox1->setChecked(true);
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        QCOMPARE(f.printer->documents.size(), 2);

        const QStringList exercises = pdfLines(f.pdf());
        const QStringList solutions = pdfLines(f.solutionsPdf());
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
    }

    void cancelledPrinterDialogPrintsNothing() {
        f.usePrinter(false);
        const QString before = f.sheetText();
        frame::TPrintDialoog1* d = f.clickPrinterImage();
        QVERIFY(d);
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        QCOMPARE(f.printer->dialogs, 1);
        QVERIFY(f.sheetText() != before); // the window was activated again
        QVERIFY(f.printer->documents.isEmpty());
        QVERIFY(w->WorksheetRows[0].DividendText.isEmpty());
        QVERIFY(!w->printing.state.PrintRequested);
        QVERIFY(!QFile::exists(f.pdf()));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    DelenPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "worksheet_print_test.moc"
