#pragma once
// A worksheet window opened for printing, as a teacher prints: the printer image, the print dialog,
// and the printer dialog, answered by a fake that prints to PDF files in a folder of its own.

#include "fakeprinter.h"
#include "openedwindow.h"
#include "printdialog.h"
#include "sheetwindow.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace frame::test {

class PrintFixture : public OpenedWindow {
public:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakePrinter> printer;
    SheetWindow* sheet = nullptr;

    template <class Window> bool open(int seed = 42) {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid() || !OpenedWindow::open<Window>(seed)) return false;
        sheet = as<SheetWindow>();
        usePrinter(true);
        return true;
    }
    // The window of a program's record.
    bool open(const ProgramRecord& program, int seed = 42) {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid() || !OpenedWindow::open(program, seed)) return false;
        sheet = as<SheetWindow>();
        usePrinter(true);
        return true;
    }
    void close() {
        sheet = nullptr;
        OpenedWindow::close();
        printer.reset();
        dir.reset();
    }

    // The files the printer dialog names: the exercises, and the solutions beside them.
    QString pdf() const { return dir->filePath(QStringLiteral("werkblad.pdf")); }
    QString solutionsPdf() const {
        return dir->filePath(QStringLiteral("werkblad-oplossingen.pdf"));
    }
    // The printer dialog answers with the PDF file, or is cancelled.
    void usePrinter(bool confirms) {
        printer = std::make_unique<FakePrinter>(confirms ? pdf() : QString());
        sheet->printing.setPrinterPort(printer.get());
    }
    TPrintDialoog1* clickPrinterImage() {
        QTest::mouseClick(sheet->Image3, Qt::LeftButton);
        TPrintDialoog1* d = sheet->printing.dialog();
        if (!d || !QTest::qWaitForWindowExposed(d)) return nullptr;
        return d;
    }
    // The exercises on screen, as a screen reader says them.
    QString sheetText() const {
        QString s;
        for (int row = 1; row <= sheet->rowCount(); ++row) s += sheet->spokenTask(row) + u'|';
        return s;
    }
};

} // namespace frame::test
