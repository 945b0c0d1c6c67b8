/*
 * Draws every picture in code onto a transparent pixmap from blank(), so nothing is loaded from
 * files. Each function places its shapes as fractions of the requested width and height, so the
 * same picture works at any size. Painting is done in logical pixels, while the backing store
 * holds pictureRatio() times as many. Text goes through drawCentredText, which scales the outlines
 * of one 13 px font instead of setting up a font for each size.
 */
#include "pictures.h"

#include "look.h"

#include <QPainter>
#include <QPainterPath>

namespace frame {

namespace {
// The buffer holds size × ratio device pixels but reports the ratio, so painters draw in logical
// units. For example, 24×24 at ratio 2 gives a 48×48 buffer that is painted as 24×24. The
// transparent fill lets whatever lies behind show around the shapes.
QPixmap blank(QSize size) {
    const qreal ratio = pictureRatio(); // so it stays sharp when scaled or zoomed
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    return pm;
}

// Writes the text in bold sans of the given pixel size, centred on its ink in the rectangle.
// The letters are filled outlines taken from the window font's 13 px face and scaled: every
// further font size would cost the start-up of the window its own font set-up.
void drawCentredText(QPainter& p, const QRectF& r, const QString& text, qreal pixelSize,
                     const QColor& colour) {
    // The outline is scaled by pixelSize / 13. stopPicture at height 20 asks for int(12.0) = 12
    // px, a factor of about 0.92. Centring on the path's bounding rectangle, not on font metrics,
    // puts the visible ink in the middle whatever the ascent and descent.
    constexpr int sourceSize = 13;
    QPainterPath outline;
    outline.addText(0, 0, sansFont(sourceSize), text);
    outline = QTransform::fromScale(pixelSize / sourceSize, pixelSize / sourceSize).map(outline);
    outline.translate(r.center() - outline.boundingRect().center());
    p.fillPath(outline, colour);
}
} // namespace

QPixmap stopPicture(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1 px inset keeps the 1.5 px border stroke inside the pixmap instead of clipping it at
    // the edges.
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(QPen(colour::white, 1.5));
    p.setBrush(QColor(200, 0, 0));
    p.drawRoundedRect(r, 5, 5);
    drawCentredText(p, r, QStringLiteral("STOP"), int(size.height() * 0.6), colour::white);
    return pm;
}

QPixmap printerPicture(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(colour::black, 1));
    p.setBrush(colour::white);
    p.drawRect(QRectF(w * 0.25, h * 0.05, w * 0.5, h * 0.4)); // paper going in
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(w * 0.05, h * 0.35, w * 0.9, h * 0.4), 3, 3); // body
    p.setBrush(colour::white);
    p.drawRect(QRectF(w * 0.2, h * 0.6, w * 0.6, h * 0.35)); // paper coming out
    p.setPen(QPen(colour::grey, 1));
    // The three grey lines fall at 0.71, 0.78 and 0.85 of the height, all inside the outgoing
    // sheet, which spans 0.6 to 0.95.
    for (int i = 1; i <= 3; ++i)
        p.drawLine(QPointF(w * 0.27, h * (0.64 + 0.07 * i)),
                   QPointF(w * 0.73, h * (0.64 + 0.07 * i)));
    p.setBrush(colour::lime);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w * 0.82, h * 0.45), w * 0.04, w * 0.04);
    return pm;
}

QPixmap infoPicture(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // d is the shorter side minus 2, so the circle and its pen stay inside. A 24×20 picture gives
    // d = 18 and a circle at (3, 1).
    const qreal d = qMin(size.width(), size.height()) - 2;
    const QRectF circle((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    p.setPen(QPen(colour::white, 1.5));
    p.setBrush(QColor(0, 90, 200));
    p.drawEllipse(circle);
    // A slanted serif "i": its dot, and a stem with a foot.
    p.setPen(Qt::NoPen);
    p.setBrush(colour::white);
    const QPointF c = circle.center();
    // The dot sits up and to the right of the centre, and the stem below it is offset to slant the
    // letter.
    p.drawEllipse(QPointF(c.x() + d * 0.06, c.y() - d * 0.25), d * 0.085, d * 0.085);
    QPainterPath stem;
    stem.moveTo(c.x() - d * 0.02, c.y() - d * 0.1);
    stem.lineTo(c.x() + d * 0.1, c.y() - d * 0.1);
    stem.lineTo(c.x() + d * 0.0, c.y() + d * 0.24);
    stem.lineTo(c.x() + d * 0.1, c.y() + d * 0.24);
    stem.lineTo(c.x() + d * 0.08, c.y() + d * 0.32);
    stem.lineTo(c.x() - d * 0.14, c.y() + d * 0.32);
    stem.lineTo(c.x() - d * 0.12, c.y() + d * 0.24);
    stem.lineTo(c.x() - d * 0.06, c.y() + d * 0.24);
    stem.lineTo(c.x() + d * 0.02, c.y() - d * 0.04);
    stem.lineTo(c.x() - d * 0.04, c.y() - d * 0.04);
    stem.closeSubpath();
    p.drawPath(stem);
    return pm;
}

QPixmap okGlyph(int size) {
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(size * 0.15, size * 0.55);
    tick.lineTo(size * 0.42, size * 0.8);
    tick.lineTo(size * 0.88, size * 0.2);
    // The stroke width grows with the size, and round caps and joins soften the tick's ends and
    // bend.
    p.setPen(QPen(colour::green, size * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pm;
}

QPixmap resetGlyph(int size) {
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(size * 0.15, size * 0.15, size * 0.7, size * 0.7);
    p.setPen(QPen(colour::navy, size * 0.12, Qt::SolidLine, Qt::RoundCap));
    // Qt angles are in sixteenths of a degree. The arc starts at 60° and sweeps 280°
    // counterclockwise, leaving an 80° gap at the top right where the arrow head is filled.
    p.drawArc(r, 60 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(size * 0.62, size * 0.02);
    head.lineTo(size * 0.9, size * 0.2);
    head.lineTo(size * 0.6, size * 0.35);
    head.closeSubpath();
    p.fillPath(head, colour::navy);
    return pm;
}

QPixmap programIcon(const QString& sign, const QColor& tile, int size) {
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The border is a darker shade of the tile. The tile is inset by 0.04 of the size so its
    // stroke stays inside the pixmap.
    p.setPen(QPen(tile.darker(150), size * 0.04));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92), size * 0.18,
                      size * 0.18);
    // The sign is 0.6 of the tile: 38 px on the default 64 px icon.
    drawCentredText(p, QRectF(0, 0, size, size), sign, int(size * 0.6), colour::white);
    return pm;
}

} // namespace frame
