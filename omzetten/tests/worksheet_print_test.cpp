// Printing a worksheet from Omzetten: twenty drawn exercises with dotted answer places, their
// answers in the general number format, one line each. What every worksheet window does when
// printing is tested against all of them at once.
#include "look.h"
#include "printfixture.h"
#include "startup.h"
#include "window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace omzetten;
using frame::test::pdfLines;

class OmzettenPrintTest : public QObject {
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

    // Twenty lines with dotted answer places, then a solutions sheet with the answers in the
    // general number format.
    void printsTwentyExercisesAndTheirSolutions() {
        QTest::mouseClick(w->Label3, Qt::LeftButton); // every prefix: exponent forms too
        QTest::mouseClick(w->Eenvoudig, Qt::LeftButton);
        QTest::mouseClick(w->OpgaveMetKomma, Qt::LeftButton);

        frame::TPrintDialoog1* d = f.clickPrinterImage();
        QVERIFY(d);
        d->Edit1->setText(QStringLiteral("Omzetten 5B"));
        d->CheckBox1->setChecked(true);
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        QCOMPARE(f.printer->documents.size(), 2);

        QSet<QString> tasks;
        for (const WorksheetRow& row : w->WorksheetRows) {
            QCOMPARE(row.SolutionText, ExpectedAnswerOfTask(row.TaskText, row.TargetUnitText));
            tasks.insert(row.TaskText + row.TargetUnitText);
        }
        QVERIFY(tasks.size() > 15); // twenty drawn exercises, not one repeated

        const QStringList exercises = pdfLines(f.pdf());
        const QStringList solutions = pdfLines(f.solutionsPdf());
        QCOMPARE(exercises.first(), QStringLiteral("Omzetten 5B"));
        const QString dots = QStringLiteral(". . . . . . . . . . . .");
        for (int k = 1; k <= kWorksheetRows; ++k) {
            const WorksheetRow& row = w->WorksheetRows[k - 1];
            const QString task = row.TaskText.simplified() + QStringLiteral(" = ");
            QCOMPARE(exercises.at(2 + k), task + dots + u' ' + row.TargetUnitText);
            QCOMPARE(solutions.at(2 + k), task + row.SolutionText + u' ' + row.TargetUnitText);
        }
    }

    void theExerciseSheetIsOneLineAnExercise() {
        frame::TPrintDialoog1* d = f.clickPrinterImage();
        QVERIFY(d);
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);
        QCOMPARE(f.printer->documents.size(), 1);
        const QStringList lines = pdfLines(f.pdf());
        QCOMPARE(lines.size(), 3 + kWorksheetRows + 2); // title, name, rule, rows, rule, points
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    OmzettenPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "worksheet_print_test.moc"
