#include "fakeprinter.h"

#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace frame::test {

bool FakePrinter::choosePrinter(QPrinter& printer, QWidget*) {
    ++dialogs;
    if (pdfFile_.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile_);
    return true;
}

bool FakePrinter::printDocument(QPrinter& printer, const QString& pageText) {
    documents.append(pageText);
    outputFiles.append(printer.outputFileName());
    return PrinterPort::printDocument(printer, pageText);
}

namespace {
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

QStringList pdfLines(const QString& file) {
    // pdftotext -bbox gives every word with its place; words on one baseline form a line, read
    // from left to right. This does not depend on the order in which the words were drawn.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"[\\d.]+\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    static const QRegularExpression page(QStringLiteral("<page "));
    QStringList out;
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    for (const QString& pageHtml : html.split(page, Qt::SkipEmptyParts)) {
        QMap<qint64, QMap<double, QString>> lines; // baseline (1/100 pt) -> x -> word
        for (auto it = word.globalMatch(pageHtml); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            QString text = m.captured(3);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            lines[qRound64(m.captured(2).toDouble() * 100)][m.captured(1).toDouble()] = text;
        }
        for (const auto& line : std::as_const(lines)) out.append(line.values().join(u' '));
    }
    return out;
}

int pdfPages(const QString& file) {
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(run(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString pdfFonts(const QString& file) {
    return run(QStringLiteral("pdffonts"), {file});
}

QStringList collapsedLines(const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QStringList out;
    for (QString line : text.split(u'\n')) {
        line = line.replace(space, QStringLiteral(" ")).trimmed();
        if (!line.isEmpty()) out.append(line);
    }
    return out;
}

} // namespace frame::test
