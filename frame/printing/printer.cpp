#include "printer.h"

#include "look.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace frame {

bool PrinterPort::printDocument(QPrinter& printer, const QString& pageText) {
    return printPageText(printer, pageText);
}

bool SystemPrinter::choosePrinter(QPrinter& printer, QWidget* parent) {
    loadStockTexts();
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QFont pageFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(kPageDpi / 6); // 12 points
    // Regular, whatever the application's default font is: a style left unset would be taken
    // from it, and the windows' default font is bold.
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

namespace {
// The sheets are laid out on the paper less margins of 10 points: their widest lines (the rule and
// the name line, 7.75 inches long in the page font) fit the width of A4 within those.
constexpr qreal kLayoutMarginPoints = 10;
// No printed text comes closer to an edge of the paper than this: printers cannot print near the
// edges.
constexpr qreal kMinimumMarginMillimetres = 15;

// The printable area within the printer's margins, in page units.
QSizeF printableSize(const QPrinter& printer) {
    return QSizeF(printer.width() * kPageDpi / qreal(printer.logicalDpiX()),
                  printer.height() * kPageDpi / qreal(printer.logicalDpiY()));
}

// The printer's margins, widened where they are narrower than the minimum.
void keepMinimumMargins(QPrinter& printer) {
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    const qreal min = kMinimumMarginMillimetres;
    printer.setPageMargins(QMarginsF(std::max(m.left(), min), std::max(m.top(), min),
                                     std::max(m.right(), min), std::max(m.bottom(), min)),
                           QPageLayout::Millimeter);
}

// The page a sheet is laid out on, in page units.
QSizeF layoutPageSize(const QPrinter& printer) {
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
    const qreal margins = 2 * kLayoutMarginPoints;
    return (paper - QSizeF(margins, margins)) * (kPageDpi / 72.0);
}

// Draws the lines the layout put on the page, and only those. A line that would cross the foot of
// a page is moved to the top of the next one, but its block still starts on the first: drawing
// whole blocks (even clipped) would leave its text in the margin there.
void drawPage(QPainter& painter, const QTextDocument& doc, int page) {
    const qreal height = doc.pageSize().height();
    const QPointF pageTop(0, page * height);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal middle = layout->position().y() + line.y() + line.height() / 2;
            if (int(std::floor(middle / height)) == page)
                line.draw(&painter, layout->position() - pageTop);
        }
    }
}
} // namespace

std::unique_ptr<QTextDocument> pageDocument(const QString& pageText, const QPrinter& printer) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(pageFont());
    QTextOption option = doc->defaultTextOption();
    option.setTabStopDistance(kPageDpi / 2.0);
    option.setUseDesignMetrics(true);
    doc->setDefaultTextOption(option);
    doc->setDocumentMargin(0);
    doc->setPageSize(layoutPageSize(printer));
    doc->setPlainText(pageText);
    return doc;
}

bool printPageText(QPrinter& printer, const QString& pageText) {
    printer.setDocName(QString());
    keepMinimumMargins(printer);
    const std::unique_ptr<QTextDocument> doc = pageDocument(pageText, printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Each laid-out page is scaled down to fit within the margins, so the sheet keeps its lines
    // and its page breaks.
    const QSizeF page = doc->pageSize();
    const QSizeF area = printableSize(printer);
    const qreal fit = std::min(area.width() / page.width(), area.height() / page.height());
    painter.scale(fit * printer.logicalDpiX() / qreal(kPageDpi),
                  fit * printer.logicalDpiY() / qreal(kPageDpi));
    const int pages = doc->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer.newPage();
        drawPage(painter, *doc, i);
    }
    return painter.end();
}

QString solutionsFileName(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    return base + QStringLiteral("-oplossingen") +
           (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
}

} // namespace frame
