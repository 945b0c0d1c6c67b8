// The colours of the windows and the accessible look: text colours that reach their contrast
// under it, the backgrounds they stand on, outlines, the colours of a verdict and its sign.
#include "look.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGraphicsEffect>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace frame {

namespace {
bool accessible = false;
const char* const kPartColour = "partTextColour";
} // namespace

void setAccessibleLook(bool on) {
    accessible = on;
}

bool accessibleLook() {
    return accessible;
}

bool isLargeText(const QFont& font) {
    const qreal px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    return px >= 24 || (font.bold() && px >= 18.66);
}

QColor backgroundBehind(const QWidget* w) {
    if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w))
        return w->palette().color(QPalette::Base);
    if (qobject_cast<const QPushButton*>(w)) return w->palette().color(QPalette::Button);
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(QPalette::Window);
    return colour::buttonFace;
}

QColor readableColour(const QColor& text, const QColor& background, bool large) {
    const double needed = large ? 3.0 : 4.5;
    if (!accessible || contrastRatio(text, background) >= needed) return text;
    // The same hue and saturation, lighter or darker: the smallest step that reads.
    const QColor hsl = text.toHsl();
    const double light = hsl.lightnessF();
    for (double step = 0.01; step <= 1.0; step += 0.01) {
        for (const double l : {light - step, light + step}) {
            if (l < 0 || l > 1) continue;
            const QColor c = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), l);
            if (contrastRatio(c, background) >= needed) return c.toRgb();
        }
    }
    return contrastRatio(colour::black, background) >= contrastRatio(colour::white, background)
               ? colour::black
               : colour::white;
}

QColor markColour(Verdict v, const QColor& unchecked) {
    return v == Verdict::None ? unchecked : v == Verdict::Right ? goodColour() : wrongColour();
}

QColor litColour(Verdict v, const QColor& unchecked) {
    return v == Verdict::None ? unchecked : v == Verdict::Right ? colour::lime : colour::red;
}

void showVerdictSign(QWidget* control, Verdict v) {
    if (!accessible) return;
    // Just under the control, in its parent or, where that has no room left, under the parent.
    constexpr int height = 16;
    QWidget* host = control->parentWidget();
    QRect place(control->mapTo(host, QPoint(0, control->height())),
                QSize(control->width(), height));
    while (!host->rect().contains(place) && !host->isWindow() && host->parentWidget()) {
        QWidget* inner = host;
        host = host->parentWidget();
        place = QRect(control->mapTo(host, QPoint()).x(), inner->geometry().bottom() + 1,
                      control->width(), height);
    }
    const QString name = control->objectName() + QStringLiteral("Oordeel");
    auto* sign = host->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    if (!sign) {
        if (v == Verdict::None) return;
        sign = new QLabel(host);
        sign->setObjectName(name);
        sign->setFont(sansFont(14));
        sign->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        sign->setAttribute(Qt::WA_TransparentForMouseEvents);
        setTextColour(sign, colour::black);
    }
    sign->setGeometry(place);
    sign->setText(verdictSign(v));
    sign->setAccessibleName(verdictWord(v));
    sign->setVisible(v != Verdict::None);
    sign->raise();
}

void setTextColour(QWidget* w, const QColor& part) {
    QColor c = part;
    if (accessible) {
        // Kept, so that a new background behind it works it out again.
        w->setProperty(kPartColour, part);
        c = readableColour(part, backgroundBehind(w), isLargeText(w->font()));
    }
    // Typed text only in fields: a check box draws its tick in the text colour.
    const bool field = qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w);
    if (!field && !w->testAttribute(Qt::WA_SetPalette)) {
        // No colours of its own yet (a new label, say): the one palette kept for this text
        // colour, its other colours from the parent. Cheaper than building one per control.
        static QHash<QRgb, QPalette> textColours;
        auto it = textColours.find(c.rgba());
        if (it == textColours.end()) {
            QPalette p;
            p.setColor(QPalette::WindowText, c);
            p.setColor(QPalette::ButtonText, c);
            it = textColours.insert(c.rgba(), p);
        }
        w->setPalette(*it);
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    if (field) p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

namespace {
// Draws the widget's own picture over copies of it in the outline colour, shifted one pixel in
// every direction.
class OutlineEffect : public QGraphicsEffect {
public:
    OutlineEffect(const QColor& colour, QObject* parent)
        : QGraphicsEffect(parent), colour_(colour) {}

    QRectF boundingRectFor(const QRectF& rect) const override {
        return rect.adjusted(-1, -1, 1, 1);
    }

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, NoPad);
        if (source.isNull()) return;
        QPixmap halo(source.size());
        halo.setDevicePixelRatio(source.devicePixelRatio());
        halo.fill(Qt::transparent);
        {
            QPainter p(&halo);
            p.drawPixmap(0, 0, source);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(halo.rect(), colour_);
        }
        const QTransform saved = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) painter->drawPixmap(offset + QPoint(dx, dy), halo);
        painter->drawPixmap(offset, source);
        painter->setWorldTransform(saved);
    }

private:
    QColor colour_;
};

double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

void setTextOutline(QWidget* w, const QColor& outline) {
    w->setGraphicsEffect(new OutlineEffect(outline, w));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    // Only the control's own face: a panel's colour must not reach the boxes and fields on it.
    if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w))
        p.setColor(QPalette::Base, c);
    if (qobject_cast<QAbstractButton*>(w)) p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    if (accessible) {
        // The texts standing on it, worked out again against it.
        const QVariant own = w->property(kPartColour);
        if (own.isValid()) setTextColour(w, own.value<QColor>());
        for (QWidget* child : w->findChildren<QWidget*>()) {
            const QVariant part = child->property(kPartColour);
            if (part.isValid()) setTextColour(child, part.value<QColor>());
        }
    }
}

} // namespace frame
