#pragma once
// The printer a worksheet goes to: the platform's printer dialog, and printing one sheet as one
// document of plain text in the page font. Behind an interface so that tests can answer the
// printer dialog themselves (print to a PDF file, or cancel) and see every document printed.

#include <QFont>
#include <QString>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace frame {

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Lets the user choose the printer and its settings; true when confirmed.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent) = 0;
    // Prints one sheet as one document; false when painting on the printer could not begin.
    virtual bool printDocument(QPrinter& printer, const QString& pageText);
};

// The real one: Qt's print dialog.
class SystemPrinter : public PrinterPort {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
};

// The page is laid out in units of 1/96 inch (the windows' pixels) and scaled onto the printer.
inline constexpr int kPageDpi = 96;

// Times New Roman (Liberation Serif where it is not installed), 16 units: 12 points.
QFont pageFont();

// The document of one sheet: the text as plain text (nothing in it is read as markup), the page
// font, tab stops every half inch, no margins of its own, and as its page size the printer's paper
// less margins of 10 points (the widest lines of the sheets fit within those on A4).
std::unique_ptr<QTextDocument> pageDocument(const QString& pageText, const QPrinter& printer);

// Prints the text as one document with an empty document title. The printer's margins are
// widened to 15 mm where they are narrower, and each laid-out page is scaled down to fit within
// them, so that a sheet keeps its lines and its number of pages. False when painting did not
// begin (no printer, or the output file cannot be written); nothing is shown to the user then.
bool printPageText(QPrinter& printer, const QString& pageText);

// Where a second document goes when the printer writes to a file, so that the solutions sheet does
// not overwrite the exercise sheet: "werk.pdf" -> "werk-oplossingen.pdf".
QString solutionsFileName(const QString& fileName);

} // namespace frame
