#include "pictures.h"

#include "look.h"

#include <QPainter>
#include <QPainterPath>

namespace frame {

namespace {
QPixmap blank(QSize size) {
    QPixmap pm(size * 2); // drawn at twice the size, so it stays sharp when scaled
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    return pm;
}
} // namespace

QPixmap stopPicture(QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    p.setPen(QPen(colour::white, 1.5));
    p.setBrush(QColor(200, 0, 0));
    p.drawRoundedRect(r, 5, 5);
    p.setPen(colour::white);
    p.setFont(makeFont(QStringLiteral("Arial"), int(size.height() * 0.6), Bold));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("STOP"));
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
    const qreal d = qMin(size.width(), size.height()) - 2;
    const QRectF circle((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    p.setPen(QPen(colour::white, 1.5));
    p.setBrush(QColor(0, 90, 200));
    p.drawEllipse(circle);
    p.setPen(colour::white);
    p.setFont(makeFont(QStringLiteral("Times New Roman"), int(d * 0.75), Bold | Italic));
    p.drawText(circle, Qt::AlignCenter, QStringLiteral("i"));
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
    p.setPen(QPen(tile.darker(150), size * 0.04));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92), size * 0.18,
                      size * 0.18);
    p.setPen(colour::white);
    p.setFont(makeFont(QStringLiteral("Arial"), int(size * 0.6), Bold));
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, sign);
    return pm;
}

} // namespace frame
