// Worksheet printing, once against every window with the printer image: the image opens the print
// dialog with its defaults, OK prints the exercise sheet and, when asked, the solutions sheet as a
// document of its own, and the series on screen stays as it was. The printer dialog is answered by
// a fake that prints to PDF files, which are read back.
#include "breuken/window.h"
#include "delen/window.h"
#include "fakeprinter.h"
#include "look.h"
#include "omzetten/window.h"
#include "openedwindow.h"
#include "printdialog.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using frame::test::collapsedLines;
using frame::test::FakePrinter;
using frame::test::OpenedWindow;
using frame::test::pdfLines;
using frame::test::pdfPages;

namespace {

// How each program's window is opened. A new program is one line here and its rows below.
bool openProgram(OpenedWindow& w, const QString& program) {
    if (program == u"Delen") return w.open<delen::TForm1>();
    if (program == u"Breuken") return w.open<breuken::TForm1>();
    if (program == u"Omzetten") return w.open<omzetten::TForm1>();
    return false;
}

// The exercises a printed sheet holds, and the A4 pages each sheet fills in 12-point type.
struct Worksheet {
    const char* program;
    int exercises;
    int pages;
};
const Worksheet kWorksheets[] = {
    {"Delen", 40, 1},
    {"Breuken", 12, 2},
    {"Omzetten", 20, 2},
};

} // namespace

class PrintingWindowsTest : public QObject {
    Q_OBJECT
    OpenedWindow w;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakePrinter> printer;
    frame::SheetWindow* sheet = nullptr;

    bool open() {
        QFETCH(QString, program);
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid() || !openProgram(w, program)) return false;
        sheet = w.as<frame::SheetWindow>();
        printer = std::make_unique<FakePrinter>(dir->filePath(QStringLiteral("werkblad.pdf")));
        sheet->printing.setPrinterPort(printer.get());
        return true;
    }
    frame::TPrintDialoog1* clickPrinterImage() {
        QTest::mouseClick(sheet->Image3, Qt::LeftButton);
        frame::TPrintDialoog1* d = sheet->printing.dialog();
        if (!d || !QTest::qWaitForWindowExposed(d)) return nullptr;
        return d;
    }
    // Checks the first sheet and asks for the next: the series has something to keep.
    void playASheet() {
        QTest::mouseClick(sheet->Kontroleer, Qt::LeftButton);
        QTest::mouseClick(sheet->VolgendeOefening, Qt::LeftButton);
    }

private Q_SLOTS:
    void cleanup() {
        w.close();
        sheet = nullptr;
        printer.reset();
        dir.reset();
    }

    void okPrintsTheWorksheetAndItsSolutions_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("exercises");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("solutions");
        for (const Worksheet& s : kWorksheets)
            for (bool solutions : {false, true})
                QTest::addRow("%s, %s", s.program,
                              solutions ? "with the solutions sheet" : "exercises only")
                    << QString::fromLatin1(s.program) << s.exercises << s.pages << solutions;
    }
    void okPrintsTheWorksheetAndItsSolutions() {
        QFETCH(int, exercises);
        QFETCH(int, pages);
        QFETCH(bool, solutions);
        QVERIFY(open());
        playASheet();
        const QString series = w.series();

        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        QVERIFY(!sheet->isEnabled()); // the dialog acts as a modal window
        QCOMPARE(d->Edit1->text(), QStringLiteral("Oefening"));
        QVERIFY(!d->CheckBox1->isChecked());
        d->CheckBox1->setChecked(solutions);
        QTest::mouseClick(d->OKKnop, Qt::LeftButton);

        QCOMPARE(printer->dialogs, 1);
        QVERIFY(sheet->isEnabled());
        QVERIFY(!sheet->printing.dialog());
        QCOMPARE(w.series(), series);
        QCOMPARE(printer->documents.size(), solutions ? 2 : 1);
        QCOMPARE(printer->outputFiles.size(), printer->documents.size());

        // Each sheet is a document of its own, so the solutions start on a new page.
        for (int k = 0; k < printer->documents.size(); ++k) {
            const QString& page = printer->documents[k];
            const QString file = printer->outputFiles[k];
            QVERIFY(QFile::exists(file));
            QCOMPARE(pdfLines(file), collapsedLines(page));
            QCOMPARE(pdfPages(file), pages);
            QCOMPARE(page.count(u'='), exercises); // one "=" in each exercise
            const QStringList lines = collapsedLines(page);
            QCOMPARE(lines.first(), QStringLiteral("Oefening"));
            if (k == 0) {
                QVERIFY(lines.at(1).startsWith(QStringLiteral("Naam : . . .")));
                QCOMPARE(lines.last(), QStringLiteral("Punten :"));
            } else {
                QCOMPARE(lines.at(1), QStringLiteral("Oplossingen."));
                QVERIFY(!page.contains(QStringLiteral("Punten")));
            }
        }
    }

    void cancelPrintsNothing_data() {
        QTest::addColumn<QString>("program");
        for (const Worksheet& s : kWorksheets)
            QTest::addRow("%s", s.program) << QString::fromLatin1(s.program);
    }
    void cancelPrintsNothing() {
        QVERIFY(open());
        playASheet();
        const QString series = w.series();
        frame::TPrintDialoog1* d = clickPrinterImage();
        QVERIFY(d);
        d->CheckBox1->setChecked(true);
        QTest::mouseClick(d->CancelKnop, Qt::LeftButton);
        QVERIFY(sheet->isEnabled());
        QVERIFY(!sheet->printing.dialog());
        QCOMPARE(printer->dialogs, 0);
        QVERIFY(printer->documents.isEmpty());
        QCOMPARE(w.series(), series);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    PrintingWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "printing_windows_test.moc"
