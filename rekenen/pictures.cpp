/*
 * Draws the menu's pictures with QPainter into whatever rectangle the caller gives. Every size,
 * pen width and font size is derived from that rectangle, so the same code serves a small button
 * glyph, the logo and the icon pixmaps. paintGlyph chooses among fifteen glyphs with a switch. Six
 * of them are a coloured tile from tile() with a white character from symbol(); the others have
 * helpers of their own in the anonymous namespace. Each public function saves the painter state
 * and restores it at the end, so the caller gets its pen, brush, font and render hints back.
 * logoIcon renders paintLogo into transparent pixmaps.
 */
#include "pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace rekenen {

namespace {

// The pixel size is rounded and kept at least 1. A very small rectangle would otherwise give 0 (a
// height of 1 × 0.42 rounds to 0), and QFont does not take a pixel size below 1.
QFont symbolFont(qreal pixelSize, bool bold = true) {
    QFont f(u"DejaVu Sans"_s);
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    return f;
}

// A rounded tile in a colour with a darker rim, the ground of most glyphs.
void tile(QPainter& p, const QRectF& r, const QColor& fill) {
    // The rectangle is inset by half a pixel so that the 1-pixel rim falls on whole pixels inside
    // r. The corner radius is 18% of each side, so a 40×40 tile gets 7.2.
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.18, r.height() * 0.18);
}

// The font size follows the rectangle's height times scale. Wide text such as "10" is given a
// smaller scale (0.55) so that it fits the width.
void symbol(QPainter& p, const QRectF& r, const QString& text, qreal scale = 0.8) {
    p.setFont(symbolFont(r.height() * scale));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

// The radius is half the smaller side less one pixel, so the 1.5-pixel outline is not cut off; a
// 40×40 rectangle gives a radius of 19. The hands show a fixed time.
void clockFace(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    const qreal radius = qMin(r.width(), r.height()) / 2 - 1;
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    for (int i = 0; i < 12; ++i) {
        // Angles run clockwise from the top. Because y grows downward, the direction (sin a, −cos
        // a) points straight up at i = 0 and to the right at i = 3. Each tick runs from 75% to 92%
        // of the radius.
        const qreal a = i * M_PI / 6;
        const QPointF dir(qSin(a), -qCos(a));
        p.drawLine(c + dir * radius * 0.75, c + dir * radius * 0.92);
    }
    p.setPen(QPen(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -radius * 0.7));             // minute hand at 12
    p.drawLine(c, c + QPointF(radius * 0.45, radius * 0.12)); // hour hand near 3
    p.setPen(QPen(QColor(200, 0, 0), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-radius * 0.5, radius * 0.6)); // seconds hand
}

void hundredChart(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(40, 90, 180), 1));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // The cell is (width − 1)/10 because the drawing starts half a pixel in. A 41-pixel chart
    // therefore gets ten cells of 4 pixels. The yellow cells form the diagonal, and grid lines are
    // drawn at cells 1 to 9.
    const qreal cell = (r.width() - 1) / 10;
    p.setBrush(QColor(255, 200, 0));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i)
        p.drawRect(QRectF(r.left() + 0.5 + i * cell, r.top() + 0.5 + i * cell, cell, cell));
    p.setPen(QPen(QColor(120, 150, 210), 0.5));
    for (int i = 1; i < 10; ++i) {
        const qreal x = r.left() + 0.5 + i * cell;
        const qreal y = r.top() + 0.5 + i * cell;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

// Draws a top point that branches to two feet, with a yellow dot on each point. The stroke is w/14
// wide but never thinner than 1.5, so small glyphs keep a visible line.
void splitSign(QPainter& p, const QRectF& r) {
    tile(p, r, QColor(0, 128, 128));
    const qreal w = r.width();
    const QPointF top(r.center().x(), r.top() + w * 0.28);
    const QPointF leftFoot(r.left() + w * 0.26, r.bottom() - w * 0.26);
    const QPointF rightFoot(r.right() - w * 0.26, r.bottom() - w * 0.26);
    p.setPen(QPen(Qt::white, qMax(1.5, w / 14)));
    p.drawLine(top, leftFoot);
    p.drawLine(top, rightFoot);
    p.setBrush(QColor(255, 220, 0));
    p.setPen(QPen(Qt::white, 1));
    for (const QPointF& pt : {top, leftFoot, rightFoot}) p.drawEllipse(pt, w * 0.14, w * 0.14);
}

void ruler(QPainter& p, const QRectF& r) {
    // The ruler body takes the middle half of the height. Ticks sit at each tenth, and the fifth
    // tick is 60% of the body's height instead of 30%.
    const QRectF body(r.left(), r.top() + r.height() * 0.25, r.width(), r.height() * 0.5);
    p.setPen(QPen(QColor(150, 100, 0), 1));
    p.setBrush(QColor(255, 215, 80));
    p.drawRect(body.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(90, 60, 0), 1));
    for (int i = 1; i < 10; ++i) {
        const qreal x = body.left() + i * body.width() / 10;
        const qreal len = (i % 5 == 0) ? body.height() * 0.6 : body.height() * 0.3;
        p.drawLine(QPointF(x, body.top() + 1), QPointF(x, body.top() + 1 + len));
    }
}

void fraction(QPainter& p, const QRectF& r) {
    tile(p, r, QColor(0, 150, 110));
    const qreal h = r.height();
    p.setFont(symbolFont(h * 0.42));
    p.setPen(Qt::white);
    // "1" is bottom-aligned in the upper half and "2" is top-aligned in the lower half, so both
    // digits hug the bar at the centre. The bar spans the middle 44% of the width.
    p.drawText(QRectF(r.left(), r.top(), r.width(), h * 0.5), Qt::AlignHCenter | Qt::AlignBottom,
               u"1"_s);
    p.drawText(QRectF(r.left(), r.top() + h * 0.5, r.width(), h * 0.5),
               Qt::AlignHCenter | Qt::AlignTop, u"2"_s);
    p.setPen(QPen(Qt::white, qMax(1.0, h / 16)));
    p.drawLine(QPointF(r.left() + r.width() * 0.28, r.center().y()),
               QPointF(r.right() - r.width() * 0.28, r.center().y()));
}

void power(QPainter& p, const QRectF& r) {
    tile(p, r, QColor(128, 0, 128));
    const qreal h = r.height();
    p.setPen(Qt::white);
    p.setFont(symbolFont(h * 0.62));
    // A large x is right-aligned in the left 62% of the tile. A smaller "2" starts at 60% of the
    // width and sits in the upper half, so it reads as an exponent.
    p.drawText(QRectF(r.left(), r.top() + h * 0.1, r.width() * 0.62, h * 0.9),
               Qt::AlignRight | Qt::AlignVCenter, u"x"_s);
    p.setFont(symbolFont(h * 0.38));
    p.drawText(QRectF(r.left() + r.width() * 0.6, r.top() + h * 0.06, r.width() * 0.4, h * 0.5),
               Qt::AlignLeft | Qt::AlignVCenter, u"2"_s);
}

// A written subtraction in columns: two number lines, a red minus sign, a red result bar and an
// answer line below it.
void column(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const qreal w = r.width();
    const qreal h = r.height();
    p.setPen(QPen(QColor(40, 40, 40), qMax(1.0, h / 14)));
    for (int row = 0; row < 2; ++row) {
        const qreal y = r.top() + h * (0.25 + 0.22 * row);
        p.drawLine(QPointF(r.left() + w * 0.42, y), QPointF(r.right() - w * 0.15, y));
    }
    p.setPen(QPen(QColor(200, 40, 40), qMax(1.0, h / 12)));
    const qreal minusY = r.top() + h * 0.47;
    p.drawLine(QPointF(r.left() + w * 0.14, minusY), QPointF(r.left() + w * 0.32, minusY));
    p.drawLine(QPointF(r.left() + w * 0.14, r.top() + h * 0.64),
               QPointF(r.right() - w * 0.12, r.top() + h * 0.64));
    p.setPen(QPen(QColor(40, 40, 40), qMax(1.0, h / 14)));
    p.drawLine(QPointF(r.left() + w * 0.42, r.top() + h * 0.8),
               QPointF(r.right() - w * 0.15, r.top() + h * 0.8));
}

void tables(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(40, 90, 180), 1));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // Both the column lines and the row lines use width/4, so the four rows fill the height only
    // when r is square. The shaded top row and left column are the header, and "×" goes in their
    // shared corner cell.
    const qreal cell = r.width() / 4;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 240));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), cell));
    p.drawRect(QRectF(r.left(), r.top(), cell, r.height()));
    p.setPen(QPen(QColor(40, 90, 180), 0.75));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(r.left() + i * cell, r.top()), QPointF(r.left() + i * cell, r.bottom()));
        p.drawLine(QPointF(r.left(), r.top() + i * cell), QPointF(r.right(), r.top() + i * cell));
    }
    p.setFont(symbolFont(cell * 0.95));
    p.setPen(Qt::white);
    p.drawText(QRectF(r.left(), r.top(), cell, cell), Qt::AlignCenter, u"×"_s);
}

void coin(QPainter& p, const QRectF& r) {
    const QPointF c = r.center();
    const qreal radius = qMin(r.width(), r.height()) / 2 - 1;
    p.setPen(QPen(QColor(170, 120, 0), 1.5));
    p.setBrush(QColor(255, 205, 40));
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(QColor(230, 170, 0), 1));
    p.setBrush(Qt::NoBrush);
    // The inner ring at 78% of the radius gives the coin its raised edge. The euro sign is scaled
    // from the radius, not from the rectangle.
    p.drawEllipse(c, radius * 0.78, radius * 0.78);
    p.setFont(symbolFont(radius * 1.1));
    p.setPen(QColor(140, 90, 0));
    p.drawText(r, Qt::AlignCenter, u"€"_s);
}

} // namespace

// The switch is bracketed by save and restore, so the render hints and every pen, brush and font a
// helper sets are undone for the caller.
void paintGlyph(QPainter& p, const QRectF& r, Glyph glyph) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (glyph) {
    case Glyph::Plus:
        tile(p, r, QColor(40, 150, 60));
        symbol(p, r, u"+"_s, 0.95);
        break;
    case Glyph::Minus:
        tile(p, r, QColor(210, 50, 50));
        symbol(p, r, u"−"_s, 0.95);
        break;
    case Glyph::Times:
        tile(p, r, QColor(40, 90, 190));
        symbol(p, r, u"×"_s, 0.9);
        break;
    case Glyph::Divide:
        tile(p, r, QColor(230, 130, 0));
        symbol(p, r, u"÷"_s, 0.9);
        break;
    case Glyph::Fraction:
        fraction(p, r);
        break;
    case Glyph::Power:
        power(p, r);
        break;
    case Glyph::Root:
        tile(p, r, QColor(90, 90, 200));
        symbol(p, r, u"√"_s, 0.8);
        break;
    case Glyph::Measure:
        ruler(p, r);
        break;
    case Glyph::Money:
        coin(p, r);
        break;
    case Glyph::Column:
        column(p, r);
        break;
    case Glyph::Tables:
        tables(p, r);
        break;
    case Glyph::HundredChart:
        hundredChart(p, r);
        break;
    case Glyph::TenCrossing:
        tile(p, r, QColor(200, 80, 160));
        symbol(p, r, u"10"_s, 0.55);
        break;
    case Glyph::Split:
        splitSign(p, r);
        break;
    case Glyph::Clock:
        clockFace(p, r);
        break;
    }
    p.restore();
}

void paintLogo(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = r.width();
    const qreal h = r.height();
    // Wooden frame and green board.
    const QRectF frame = r.adjusted(w * 0.03, h * 0.03, -w * 0.03, -h * 0.14);
    p.setPen(QPen(QColor(110, 60, 20), 1));
    p.setBrush(QColor(160, 95, 40));
    p.drawRoundedRect(frame, w * 0.06, w * 0.06);
    const qreal rim = qMax(2.0, w * 0.07);
    const QRectF board = frame.adjusted(rim, rim, -rim, -rim);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 60));
    p.drawRect(board);
    // Chalk sums.
    QFont chalk(u"DejaVu Sans"_s);
    // The font is sized from the board, not from r. "2+3" and "=5" each fill half of the board's
    // height.
    chalk.setPixelSize(qMax(1, qRound(board.height() * 0.36)));
    chalk.setBold(true);
    p.setFont(chalk);
    p.setPen(QColor(245, 245, 230));
    p.drawText(QRectF(board.left(), board.top(), board.width(), board.height() / 2),
               Qt::AlignCenter, u"2+3"_s);
    p.setPen(QColor(255, 225, 120));
    p.drawText(QRectF(board.left(), board.center().y(), board.width(), board.height() / 2),
               Qt::AlignCenter, u"=5"_s);
    // Legs of the easel.
    p.setPen(QPen(QColor(110, 60, 20), qMax(1.5, w * 0.04), Qt::SolidLine, Qt::RoundCap));
    // Each leg runs from 18% inside the frame's bottom corner out to 12% from r's edge. It ends
    // one pixel above r's bottom so that the round cap is not cut off.
    p.drawLine(QPointF(frame.left() + w * 0.18, frame.bottom()),
               QPointF(r.left() + w * 0.12, r.bottom() - 1));
    p.drawLine(QPointF(frame.right() - w * 0.18, frame.bottom()),
               QPointF(r.right() - w * 0.12, r.bottom() - 1));
    p.restore();
}

void paintClosePicture(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The plate is inset by one pixel for its outline. Each arm of the cross reaches 28% of the
    // plate's height from the centre in both directions. The stroke is an eighth of the height but
    // at least 2 pixels.
    const QRectF plate = r.adjusted(1, 1, -1, -1);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, QColor(235, 80, 70));
    fill.setColorAt(1, QColor(180, 20, 20));
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, plate.height() * 0.3, plate.height() * 0.3);
    const qreal s = plate.height() * 0.28;
    const QPointF c = plate.center();
    p.setPen(QPen(Qt::white, qMax(2.0, plate.height() / 8), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
    p.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
    p.restore();
}

QIcon logoIcon() {
    QIcon icon;
    // Four sizes are added so that QIcon can pick the nearest one instead of scaling a single
    // pixmap. The logo is drawn in a band 84% of the size high, starting 8% down, which centres it
    // vertically: for 32 pixels the band runs from y 2.56 to 29.44. The transparent fill keeps
    // everything outside the drawing see-through.
    for (const int size : {16, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paintLogo(p, QRectF(0, size * 0.08, size, size * 0.84));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace rekenen
