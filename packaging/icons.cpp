// Draws the suite's application icons as PNG files, with the same pictures as the start menu:
//   rekenen_icons <folder> <size>... -- <id>:<picture>...
// writes <folder>/<size>/<id>.png for each size and id; <picture> is "logo" or a button glyph.
#include "menuitems.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <map>

using namespace Qt::Literals::StringLiterals;
using rekenen::Glyph;

namespace {

void drawPicture(QPainter& p, int size, const QString& picture) {
    static const std::map<QString, Glyph> glyphs = {
        {u"divide"_s, Glyph::Divide},   {u"fraction"_s, Glyph::Fraction},
        {u"measure"_s, Glyph::Measure}, {u"hundredchart"_s, Glyph::HundredChart},
        {u"clock"_s, Glyph::Clock},     {u"split"_s, Glyph::Split},
    };
    if (picture == u"logo") {
        // The logo is wider than high: centre it in the square.
        const qreal h = size * 56.0 / 67.0;
        rekenen::paintLogo(p, QRectF(0, (size - h) / 2, size, h));
        return;
    }
    // The glyphs are drawn for 24 pixels; scale them as a whole so that lines keep their weight.
    p.scale(size / 24.0, size / 24.0);
    rekenen::paintGlyph(p, QRectF(1, 1, 22, 22), glyphs.at(picture));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const qsizetype split = args.indexOf(u"--"_s);
    if (args.size() < 2 || split < 2) {
        std::fprintf(stderr, "usage: rekenen_icons <folder> <size>... -- <id>:<picture>...\n");
        return 2;
    }
    const QDir out(args.first());
    const QStringList sizes = args.mid(1, split - 1);
    const QStringList icons = args.mid(split + 1);
    for (const QString& sizeText : sizes) {
        const int size = sizeText.toInt();
        if (size <= 0 || !out.mkpath(sizeText)) return 1;
        for (const QString& icon : icons) {
            const QStringList parts = icon.split(u':');
            if (parts.size() != 2) return 2;
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            drawPicture(p, size, parts[1]);
            p.end();
            if (!image.save(out.filePath(sizeText + u'/' + parts[0] + u".png"_s))) return 1;
        }
    }
    return 0;
}
