// The print dialog and its hand-over to a main window, the print run, and the printed document.
#include "fakeprinter.h"
#include "look.h"
#include "pagetext.h"
#include "printdialog.h"
#include "printroute.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

using namespace frame;
using frame::test::FakePrinter;

class PrintingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    std::unique_ptr<PrintRoute> route;
    int activations = 0;

    TPrintDialoog1* openDialog() {
        route->openDialog();
        TPrintDialoog1* dialog = route->dialog();
        if (dialog && !QTest::qWaitForWindowExposed(dialog)) return nullptr;
        return dialog;
    }

private Q_SLOTS:
    void init() {
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        activations = 0;
        route = std::make_unique<PrintRoute>(window.get(), [this] { ++activations; });
    }
    void cleanup() {
        route.reset();
        window.reset();
    }

    void dialogOpensWithItsDefaultsAndDisablesTheMainWindow() {
        route->state.PrintRequested = true;
        TPrintDialoog1* d = openDialog();
        QVERIFY(d);
        QCOMPARE(d->size(), QSize(658, 333));
        QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(d->Label1->text(), QStringLiteral("Printen van een schriftelijke oefening"));
        QCOMPARE(d->Edit1->text(), QStringLiteral("Oefening"));
        QCOMPARE(d->CheckBox1->text(), QStringLiteral("Extra blad met oplossingen printen :"));
        QVERIFY(!d->CheckBox1->isChecked());
        QCOMPARE(d->CheckBox1->layoutDirection(), Qt::RightToLeft); // caption left of the box
        QVERIFY(d->OKKnop->isDefault());
        QVERIFY(!d->OKKnop->text().isEmpty());
        QVERIFY(!d->CancelKnop->text().isEmpty());
        QCOMPARE(d->OKKnop->geometry().topLeft(), QPoint(160, 199));
        QCOMPARE(d->CancelKnop->geometry().topLeft(), QPoint(373, 200));

        QVERIFY(!route->state.PrintRequested);
        QCOMPARE(route->state.PrintTitle, QStringLiteral("Oefening"));
        QVERIFY(!window->isEnabled());
        QCOMPARE(activations, 0);
        d->grab().save(QStringLiteral("/tmp/printdialog.png"));
    }

    // Typing replaces the selected title; Enter is OK.
    void enterConfirmsAndHandsOverTheChoices() {
        TPrintDialoog1* d = openDialog();
        QVERIFY(d);
        QTRY_VERIFY(d->Edit1->hasFocus());
        QTest::keyClicks(d->Edit1, QStringLiteral("Delen <b>vet</b>"));
        QTest::mouseClick(d->CheckBox1, Qt::LeftButton, {}, QPoint(d->CheckBox1->width() - 8, 8));
        QVERIFY(d->CheckBox1->isChecked());
        QTest::keyClick(d->Edit1, Qt::Key_Return);

        QCOMPARE(route->state.PrintTitle, QStringLiteral("Delen <b>vet</b>"));
        QVERIFY(route->state.PrintRequested);
        QVERIFY(!route->state.PrintCancelled);
        QVERIFY(route->state.PrintSolutions);
        QVERIFY(route->requested());
        QVERIFY(window->isEnabled());
        QCOMPARE(activations, 1);  // as soon as the dialog has closed
        QVERIFY(!route->dialog()); // gone, and never shown again
    }

    // The main window is disabled, but its close box still works: the dialog closes with it, and
    // neither a new sheet nor a print run follows, not even from a queued OK.
    void closingTheMainWindowClosesTheDialogAndPrintsNothing() {
        TPrintDialoog1* d = openDialog();
        QVERIFY(d);
        QPointer<TPrintDialoog1> watched = d;
        QVERIFY(!window->isEnabled());
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QVERIFY(!route->dialog());
        QTRY_VERIFY(!watched);
        QVERIFY(!route->requested());
        QCOMPARE(activations, 0);
    }

    void escapeAndCancelCloseWithoutAPrint_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void escapeAndCancelCloseWithoutAPrint() {
        QFETCH(bool, escape);
        TPrintDialoog1* d = openDialog();
        QVERIFY(d);
        d->CheckBox1->setChecked(true);
        if (escape)
            QTest::keyClick(d->Edit1, Qt::Key_Escape);
        else
            QTest::mouseClick(d->CancelKnop, Qt::LeftButton);
        QVERIFY(route->state.PrintCancelled);
        QVERIFY(route->state.PrintRequested);
        QVERIFY(!route->state.PrintSolutions);
        QVERIFY(!route->requested());
        QVERIFY(window->isEnabled());
        QVERIFY(d->isHidden());
        QCOMPARE(activations, 1); // as soon as the dialog has closed
    }

    // The page goes to the printer as its lines of plain text in the serif font, on one page,
    // with nothing added (no page number) and nothing read as markup.
    void printedDocumentHoldsThePageText() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("blad.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QString text = QStringLiteral("\n\n    <b>Titel</b> & \"co\" ë\n\n\n");
        for (int r = 1; r <= 40; ++r)
            text +=
                QStringLiteral("    regel %1  :  7  =  .  .  .\t|  %2  :  3\n").arg(r).arg(r + 40);
        text += QStringLiteral("  Punten :");
        QVERIFY(printPageText(printer, text));

        QCOMPARE(test::pdfLines(file), test::collapsedLines(text));
        QCOMPARE(test::pdfPages(file), 1);
        // Regular weight, although the application's default font (set up as in the programs)
        // is bold.
        QVERIFY(QApplication::font().bold());
        const QString fonts = test::pdfFonts(file);
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSerif")), qPrintable(fonts));
        QVERIFY2(!fonts.contains(QStringLiteral("Bold")), qPrintable(fonts));
    }

    // Each line of a full worksheet fits the width of an A4 page.
    void worksheetLinesAreNotWrapped() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString cell = QStringLiteral("            12,345  :  5                      =  .  "
                                            ".  .  .  .  .  .  .  .  .");
        const QString text = QStringLiteral("    ") + cell + QStringLiteral("\t|") + cell +
                             QLatin1Char('\n') + QString(87, u' ') + QStringLiteral("\t|");
        const auto doc = pageDocument(text, printer);
        QCOMPARE(doc->pageCount(), 1);
        QTextBlock block = doc->begin();
        QCOMPARE(block.layout()->lineCount(), 1);
        QCOMPARE(block.next().layout()->lineCount(), 1);
    }

    // Printers cannot print near the edges of the paper: no text comes within 15 mm of them, on
    // any paper, and a wider margin chosen in the printer dialog stays. The widest lines of a
    // sheet (the name line and the rule) are not wrapped for it.
    void pagesKeepMarginsOfAtLeastFifteenMillimetres_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("chosenLeft"); // mm, set in the printer dialog
        QTest::newRow("A4") << int(QPageSize::A4) << false << 0.0;
        QTest::newRow("Letter") << int(QPageSize::Letter) << false << 0.0;
        QTest::newRow("A4 landscape") << int(QPageSize::A4) << true << 0.0;
        QTest::newRow("wider left margin") << int(QPageSize::A4) << false << 30.0;
    }
    void pagesKeepMarginsOfAtLeastFifteenMillimetres() {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(double, chosenLeft);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("blad.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(chosenLeft, 0, 0, 0), QPageLayout::Millimeter);
        QStringList lines = {NameLine(), RuleLine()};
        for (int r = 1; r <= 80; ++r)
            lines << QStringLiteral("    regel %1").arg(r) << RowSeparator() << RuleLine();
        const QString text = lines.join(u'\n');
        QVERIFY(printPageText(printer, text));

        QCOMPARE(test::marginFaults(file, 15), QString());
        QCOMPARE(test::pdfLines(file), test::collapsedLines(text));
        const QList<test::PdfPage> pages = test::pdfPageBoxes(file);
        QVERIFY(pages.size() > 1);
        for (const test::PdfPage& page : pages)
            QVERIFY(page.words.left() >= chosenLeft * 72 / 25.4);
    }

    void printingFailsQuietlyWhenPaintingCannotBegin() {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("geen/map/blad.pdf")));
        QVERIFY(!printPageText(printer, QStringLiteral("tekst")));
    }

    void runPrintsEachSheetAsItsOwnDocument() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("werk.pdf"));
        FakePrinter printer(file);
        route->setPrinterPort(&printer);
        route->state.PrintSolutions = true;
        int generated = 0;
        QList<Sheet> sheets;
        const bool printed = route->run([&] { ++generated; },
                                        [&](Sheet sheet) {
                                            sheets.append(sheet);
                                            return sheet == Sheet::Exercises
                                                       ? QStringLiteral("opgaven")
                                                       : QStringLiteral("oplossingen");
                                        });
        QVERIFY(printed);
        QCOMPARE(generated, 1);
        QCOMPARE(sheets, QList<Sheet>({Sheet::Exercises, Sheet::Solutions}));
        QCOMPARE(route->SheetKind, Sheet::None);
        QVERIFY(route->state.PrintRequested); // stays set after the run
        // Printing to a file: the solutions do not overwrite the exercises.
        const QString solutions = dir.filePath(QStringLiteral("werk-oplossingen.pdf"));
        QCOMPARE(printer.outputFiles, QStringList({file, solutions}));
        QCOMPARE(test::pdfLines(file), QStringList{QStringLiteral("opgaven")});
        QCOMPARE(test::pdfLines(solutions), QStringList{QStringLiteral("oplossingen")});

        // Without the solutions box, one document; the next run starts from the chosen file again.
        route->state.PrintSolutions = false;
        QVERIFY(route->run([] {}, [](Sheet) { return QStringLiteral("opnieuw"); }));
        QCOMPARE(printer.outputFiles.last(), file);
        QCOMPARE(printer.documents.size(), 3);
        QCOMPARE(printer.dialogs, 2);
    }

    void cancelledPrinterDialogEndsTheRun() {
        FakePrinter printer; // cancels
        route->setPrinterPort(&printer);
        route->state.PrintRequested = true;
        int generated = 0;
        QVERIFY(!route->run([&] { ++generated; }, [](Sheet) { return QString(); }));
        QCOMPARE(printer.dialogs, 1);
        QCOMPARE(generated, 0);
        QVERIFY(printer.documents.isEmpty());
        QVERIFY(!route->state.PrintRequested);
    }

    void solutionsFileNameKeepsTheFolderAndExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("solutions");
        QTest::newRow("pdf") << "/tmp/a.b/werk.pdf"
                             << "/tmp/a.b/werk-oplossingen.pdf";
        QTest::newRow("no extension") << "/tmp/a.b/werk"
                                      << "/tmp/a.b/werk-oplossingen";
    }
    void solutionsFileNameKeepsTheFolderAndExtension() {
        QFETCH(QString, name);
        QFETCH(QString, solutions);
        QCOMPARE(solutionsFileName(name), solutions);
    }

    // The platform's printer dialog, answered with Cancel.
    void systemPrinterDialogCanBeCancelled() {
        QPrinter printer;
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QApplication::activeModalWidget()->close();
        });
        QVERIFY(!SystemPrinter().choosePrinter(printer, window.get()));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    prepareApplication(app);
    PrintingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "printing_test.moc"
