#include "printer.h"

#include "look.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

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
QSizeF pageSizeOf(const QPrinter& printer) {
    return QSizeF(printer.width() * kPageDpi / qreal(printer.logicalDpiX()),
                  printer.height() * kPageDpi / qreal(printer.logicalDpiY()));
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
    doc->setPageSize(pageSizeOf(printer));
    doc->setPlainText(pageText);
    return doc;
}

bool printPageText(QPrinter& printer, const QString& pageText) {
    printer.setDocName(QString());
    const std::unique_ptr<QTextDocument> doc = pageDocument(pageText, printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.scale(printer.logicalDpiX() / qreal(kPageDpi), printer.logicalDpiY() / qreal(kPageDpi));
    const QSizeF page = doc->pageSize();
    const int pages = doc->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) printer.newPage();
        const QRectF view(QPointF(0, i * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        doc->drawContents(&painter, view);
        painter.restore();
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
