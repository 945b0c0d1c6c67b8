/*
 * Supplies a printer port for tests and helpers that read printed PDFs back. FakePrinter counts
 * printer dialogs and answers each one by pointing the QPrinter at a PDF file, or by cancelling
 * when no file is set. It also records each document's text and output file, then prints the
 * document for real. The readers run the command-line tools pdftotext, pdfinfo and pdffonts and
 * parse their output with regular expressions. The word boxes from pdftotext yield the text lines,
 * the page sizes and the text bounds that marginFaults checks against a margin.
 */
#include "fakeprinter.h"

#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace frame::test {

bool FakePrinter::choosePrinter(QPrinter& printer, QWidget*) {
    // The count goes up before the answer, so cancelled dialogs are counted too.
    ++dialogs;
    // With no PDF file set, the dialog answers as though the user cancelled it.
    if (pdfFile_.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile_);
    return true;
}

bool FakePrinter::printDocument(QPrinter& printer, const QString& pageText) {
    documents.append(pageText);
    outputFiles.append(printer.outputFileName());
    // The base port does the real printing, so a PDF is written and its result is returned.
    return PrinterPort::printDocument(printer, pageText);
}

namespace {
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout after 30 seconds, a failed start or a non-zero exit all give an empty string,
    // which the callers read as no pages or no fonts.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString boxes(const QString& file) {
    // -bbox writes one word element per word, with its box; "-" sends the output to standard
    // output.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
}
// The part of pdftotext's output for each page, each starting with the page's attributes.
QStringList pageParts(const QString& html) {
    static const QRegularExpression page(QStringLiteral("<page "));
    // Splitting at "<page " leaves each page's attributes at the start of its part, where
    // pdfPageBoxes reads the width and height.
    QStringList parts = html.split(page);
    if (!parts.isEmpty()) parts.removeFirst(); // the document's head
    return parts;
}
} // namespace

QStringList pdfLines(const QString& file) {
    // pdftotext -bbox gives every word with its place; words on one baseline form a line, read
    // from left to right. This does not depend on the order in which the words were drawn.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"[\\d.]+\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QStringList out;
    for (const QString& pageHtml : pageParts(boxes(file))) {
        QMap<qint64, QMap<double, QString>> lines; // baseline (1/100 pt) -> x -> word
        for (auto it = word.globalMatch(pageHtml); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString text = m.captured(3);
            // "&amp;" is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            // Lines are keyed by yMax rounded to 1/100 point, so 700.004 and 700.001 both map to
            // 70000 and share a line. Within a line, the inner map orders words by xMin; a second
            // word at the same xMin overwrites the first.
            lines[qRound64(m.captured(2).toDouble() * 100)][m.captured(1).toDouble()] = text;
        }
        // QMap iterates its keys in ascending order, so lines come out in order of increasing y
        // and each line's words are joined by single spaces.
        for (const auto& line : std::as_const(lines)) out.append(line.values().join(u' '));
    }
    return out;
}

int pdfPages(const QString& file) {
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(run(QStringLiteral("pdfinfo"), {file}));
    // Zero when pdfinfo failed or printed no Pages line.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QList<PdfPage> pdfPageBoxes(const QString& file) {
    static const QRegularExpression size(
        QStringLiteral("^width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">"));
    QList<PdfPage> out;
    for (const QString& pageHtml : pageParts(boxes(file))) {
        const QRegularExpressionMatch m = size.match(pageHtml);
        // If the size does not match, the empty captures convert to 0, which gives a 0 by 0 page.
        PdfPage page{QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), QRectF()};
        for (auto it = word.globalMatch(pageHtml); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            const QRectF box(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                             QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
            // The first word sets the box and later words widen it; a page with no words keeps a
            // null rectangle.
            page.words = page.words.isNull() ? box : page.words.united(box);
        }
        out.append(page);
    }
    return out;
}

QString marginFaults(const QString& file, double millimetres) {
    // Millimetres are converted to points: 15 mm gives 15 * 72 / 25.4, about 42.5 pt.
    const double margin = millimetres * 72 / 25.4;
    const QList<PdfPage> pages = pdfPageBoxes(file);
    if (pages.isEmpty()) return file + QStringLiteral(": no pages read");
    QString faults;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QRectF& w = pages[i].words;
        // A page with no text cannot come too close to an edge, so it is skipped.
        if (w.isNull()) continue;
        const double left = w.left(), top = w.top();
        const double right = pages[i].size.width() - w.right();
        const double bottom = pages[i].size.height() - w.bottom();
        // One line is added for each page whose text comes nearer to any edge than the margin; an
        // empty result means every page with text passed.
        if (std::min({left, top, right, bottom}) < margin)
            faults += QStringLiteral("%1 page %2: text at %3 pt from the left, %4 from the top, "
                                     "%5 from the right, %6 from the bottom (margin %7 pt)\n")
                          .arg(file)
                          .arg(i + 1)
                          .arg(left, 0, 'f', 1)
                          .arg(top, 0, 'f', 1)
                          .arg(right, 0, 'f', 1)
                          .arg(bottom, 0, 'f', 1)
                          .arg(margin, 0, 'f', 1);
    }
    return faults;
}

QString pdfFonts(const QString& file) {
    // The raw table from pdffonts, or an empty string when the tool failed.
    return run(QStringLiteral("pdffonts"), {file});
}

QStringList collapsedLines(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList out;
    for (QString line : text.split(u'\n')) {
        // Each run of whitespace, tabs included, becomes one space and the ends are trimmed, so "
        // a\t b " becomes "a b"; lines left empty are dropped.
        line = line.replace(space, QStringLiteral(" ")).trimmed();
        if (!line.isEmpty()) out.append(line);
    }
    return out;
}

} // namespace frame::test
