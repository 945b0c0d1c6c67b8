/*
 * Paints the start menu's own controls. BevelPanel draws a border and nested bevel rings over its
 * window colour. PictureBox hands its painting to a stored callable and turns a left press and
 * release inside it into clicked. GlyphButton lets the style draw an empty button face, then
 * paints its glyph and caption at fixed places.
 */
#include "menuwidgets.h"

#include "pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

namespace rekenen {

BevelPanel::BevelPanel(int bevelWidth, QWidget* parent)
    : QWidget(parent), bevelWidth_(bevelWidth) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    // Single border.
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline is one pixel wider and higher than its rect, so the rect is shrunk by
    // one to keep the border inside the widget.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // Lowered bevel inside it: shadow at the top and left, light at the bottom and right.
    const QRect inner = r.adjusted(1, 1, -1, -1);
    const QColor shadow(160, 160, 160);
    const QColor light(255, 255, 255);
    for (int i = 0; i < bevelWidth_; ++i) {
        // Ring i is inset i pixels on each side, so a bevel width of 5 draws five rings stepping
        // inward.
        const QRect b = inner.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(shadow);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(light);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
}

PictureBox::PictureBox(Painter painter, QWidget* parent)
    : QWidget(parent), painter_(std::move(painter)) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    painter_(p, QRectF(rect()));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // A press with another mouse button clears the flag, so it cannot pair with a later left
    // release.
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the picture cancels the click, as with a push button.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) Q_EMIT clicked();
}

GlyphButton::GlyphButton(const QString& caption, Glyph glyph, QWidget* parent)
    : QPushButton(caption, parent), glyph_(glyph) {}

QRect GlyphButton::glyphRect() const {
    // The glyph is centred vertically: in a 40-pixel-high button it sits at 5,8.
    return QRect(Margin, (height() - GlyphSize) / 2, GlyphSize, GlyphSize);
}

QRect GlyphButton::captionRect() const {
    const int left = Margin + GlyphSize + Spacing;
    // For a 189-pixel-wide button the caption starts at 33 and has 189 − 33 − 4 = 152 pixels.
    return QRect(left, 0, width() - left - RightInset, height());
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Without clearing the text and icon, the style would draw the caption a second time.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, option);

    // A pressed button shows its content one pixel down and to the right.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    // An unavailable button is greyed: a faint glyph and a grey caption.
    if (!isEnabled()) p.setOpacity(0.35);
    paintGlyph(p, QRectF(glyphRect().translated(shift)), glyph_);
    p.setOpacity(1.0);
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
    p.drawText(captionRect().translated(shift),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

} // namespace rekenen
