#pragma once
// Test support for printing: a printer port that answers the printer dialog itself (printing to a
// PDF file, or cancelling) and keeps every document printed, and readers of the PDF files.

#include "printer.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace frame::test {

class FakePrinter : public PrinterPort {
public:
    // With a file name the printer dialog is confirmed with that PDF file as output; with an empty
    // one it is cancelled.
    explicit FakePrinter(QString pdfFile = {}) : pdfFile_(std::move(pdfFile)) {}

    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
    bool printDocument(QPrinter& printer, const QString& pageText) override;

    int dialogs = 0;         // how often the printer dialog was shown
    QStringList documents;   // the text of each document printed
    QStringList outputFiles; // where each went

private:
    QString pdfFile_;
};

// The lines of text of a PDF file, page after page, each line's words separated by one space
// (empty when the file cannot be read).
QStringList pdfLines(const QString& file);
// Number of pages of a PDF file (0 when it cannot be read).
int pdfPages(const QString& file);
// The fonts a PDF file uses, as pdffonts lists them.
QString pdfFonts(const QString& file);

// A page of a PDF file as pdftotext reads it: the page's size and the box around all its words,
// in points from the top left corner (an empty box on a page without words).
struct PdfPage {
    QSizeF size;
    QRectF words;
};
QList<PdfPage> pdfPageBoxes(const QString& file);
// The pages of a PDF file whose words come closer to an edge than the margin (in millimetres),
// one line each with the distances; empty when every page keeps the margin. A file that cannot
// be read is reported too.
QString marginFaults(const QString& file, double millimetres);

// The non-empty lines of a text with each run of white space made one space, to compare a page
// text with what pdftotext reads back (which does not keep spacing).
QStringList collapsedLines(const QString& text);

} // namespace frame::test
