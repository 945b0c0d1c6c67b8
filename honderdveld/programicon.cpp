/*
 * Paints the program icon into a transparent pixmap scaled by the picture ratio: a rounded navy
 * square with its ten-by-ten grid of yellow cells, one of them white.
 */
#include "programicon.h"

#include "look.h"

#include <QPainter>

namespace honderdveld {

QPixmap programIcon(int size) {
    const qreal ratio = frame::pictureRatio(); // sharp also under a zoom
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal margin = size * 0.04, side = size - 2 * margin;
    p.setPen(QPen(frame::colour::navy.darker(150), size * 0.03));
    p.setBrush(frame::colour::navy);
    p.drawRoundedRect(QRectF(margin, margin, side, side), size * 0.12, size * 0.12);
    // The grid takes 86% of the square's side, centred; at size 64 the margin is 2.56, the side
    // 58.88, the grid about 50.64 and each step about 5.06.
    const qreal inner = side * 0.86, step = inner / 10, origin = margin + (side - inner) / 2;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 100; ++k) {
        // Cell k = 56 falls in row 5 (k / 10) and column 6 (k % 10), both counted from 0.
        p.setBrush(k == 56 ? frame::colour::white : frame::colour::yellow);
        p.drawRect(QRectF(origin + (k % 10) * step + step * 0.12,
                          origin + (k / 10) * step + step * 0.12, step * 0.76, step * 0.76));
    }
    return pm;
}

} // namespace honderdveld
