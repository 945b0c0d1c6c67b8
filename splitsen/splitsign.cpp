/*
 * Draws the split sign as one vector drawing in a 100 x 100 design square, then maps that square
 * into two targets: a transparent picture, centred in any size, and a teal program tile. paintSign
 * holds the only geometry, so both pictures change together.
 */
#include "splitsign.h"

#include "look.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace splitsen {

namespace {
// The sign in a 100 x 100 design square.
void paintSign(QPainter& p, const QColor& colour, qreal width) {
    // The stem and the two branches are separate subpaths that meet at (50, 28); the filled dot
    // drawn afterwards covers that meeting point.
    QPainterPath sign;
    sign.moveTo(50, 4);
    sign.lineTo(50, 28); // stem
    sign.moveTo(4, 96);
    sign.lineTo(50, 28);
    sign.lineTo(96, 96);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sign);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(50, 28), width * 0.9, width * 0.9); // the branching point
}
} // namespace

QPixmap splitSignPicture(QSize size) {
    const qreal ratio = frame::pictureRatio(); // so it stays sharp when scaled or zoomed
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, a 200 x 100 size gives side 100, a shift of 50 to the right and a scale of 1,
    // so the square stays centred.
    const qreal side = qMin(size.width(), size.height());
    p.translate((size.width() - side) / 2, (size.height() - side) / 2);
    p.scale(side / 100, side / 100);
    paintSign(p, frame::colour::navy, 5);
    return pm;
}

QPixmap programIcon(int size) {
    QPixmap pm = frame::programIcon(QString(), frame::colour::teal, size); // an empty tile
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The sign fills the middle 60% of the tile: at size 64 it is shifted by 12.8 and scaled by
    // 0.384.
    p.translate(size * 0.2, size * 0.2);
    p.scale(size * 0.6 / 100, size * 0.6 / 100);
    paintSign(p, frame::colour::white, 9);
    return pm;
}

} // namespace splitsen
