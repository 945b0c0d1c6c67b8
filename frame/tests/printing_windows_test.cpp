// Worksheet printing, once against every window with the printer image: the image opens a fresh
// print dialog with its defaults each time, Cancel and Escape print nothing, OK prints the
// exercise sheet and, when asked, the solutions sheet as a document of its own, clear of the
// paper's edges, and the series on screen stays as it was while row 1 is left with the last
// printed exercise. The printer dialog is answered by a fake that prints to PDF files, which are
// read back.
#include "look.h"
#include "printfixture.h"
#include "pupil.h"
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

using Printed = frame::test::Pupil::Printed;

// The programs whose windows have the printer image.
QList<const frame::test::Pupil*> printing() {
    QList<const frame::test::Pupil*> list;
    for (const frame::test::Pupil* p : frame::test::pupils())
        if (p->printed) list << p;
    return list;
}

void addPrograms() {
    QTest::addColumn<QString>("program");
    for (const frame::test::Pupil* p : printing())
        QTest::newRow(qPrintable(p->program->name)) << p->program->name;
}

} // namespace

class PrintingWindowsTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    SheetWindow* sheet = nullptr;

    bool open() {
        QFETCH(QString, program);
        if (!f.open(*frame::test::pupil(program).program)) return false;
        sheet = f.sheet;
        return true;
    }
    const Printed& window() const {
        QFETCH(QString, program);
        return *frame::test::pupil(program).printed;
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
        for (const frame::test::Pupil* p : printing())
            for (bool solutions : {false, true})
                QTest::addRow("%s, %s", qPrintable(p->program->name),
                              solutions ? "with the solutions sheet" : "exercises only")
                    << p->program->name << solutions;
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
            QCOMPARE(page, p.page(*sheet, title, k != 0));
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
        QCOMPARE(p.row1(*sheet), p.lastPrinted(*sheet));
        QVERIFY(sheet->answer(1)->text().isEmpty());
        QVERIFY(sheet->mark(1)->text().isEmpty());
        QTest::mouseClick(sheet->answer(1), Qt::LeftButton);
        QTest::keyClicks(sheet->answer(1), p.lastSolution(*sheet));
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
        QVERIFY(!p.worksheetMade(*sheet));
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
