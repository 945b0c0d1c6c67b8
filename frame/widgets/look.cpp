/*
 * Fonts, colours and small helpers shared by the exercise windows. A font's family is resolved
 * once, through a cached list of installed families. Under the accessible look, a text colour is
 * passed through readableColour, and the colour asked for is stored on the widget so that
 * setBackground can work out again every text standing on a new background. The add* helpers set a
 * control's name, font, colour, place and cursor in one call. Start-up work hangs on two one-shot
 * event filters, one on a window's first Show and one after the first window paint.
 * setAccessibleLook must come before any control is made, because colours are fixed when they are
 * set.
 */
#include "look.h"

#include "accessibility.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontDatabase>
#include <QGraphicsEffect>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cmath>

namespace frame {

namespace {
// The layouts name Windows fonts. Where they are not installed, ask for the metric-compatible
// font directly: a family fontconfig has to find a fallback for costs start-up time per font.
QString installedFamily(const QString& family) {
    // Maps each requested family to the family actually used, so each name is resolved once and
    // later calls never reach the font database.
    static QHash<QString, QString> resolved;
    auto it = resolved.constFind(family);
    if (it != resolved.cend()) return *it;
    // The installed families as a list: asking for a family by name resolves aliases through
    // fontconfig, which is as slow as the fallback search itself.
    static const QStringList installed = QFontDatabase::families();
    // An installed family is kept as it is. Otherwise a serif request maps to the serif substitute
    // and every other name maps to the sans one.
    QString use = family;
    if (!installed.contains(family)) {
        if (family == QStringLiteral("Times New Roman"))
            use = QStringLiteral("Liberation Serif");
        else
            use = QStringLiteral("Liberation Sans"); // MS Sans Serif, Arial
        // When neither the family nor its substitute is installed, the original name is kept and
        // the fallback search is left to fontconfig.
        if (!installed.contains(use)) use = family;
    }
    // Misses are cached too, so a font that is not installed is never searched for twice.
    resolved.insert(family, use);
    return use;
}
} // namespace

// style is a bit set of FontStyle values: Bold | Italic (3) sets both, and Plain (0) sets neither.
QFont makeFont(const QString& family, int pixelSize, int style) {
    QFont f(installedFamily(family));
    f.setPixelSize(pixelSize);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    return f;
}

namespace {
// Read on every colour call. Changing it after controls exist recolours nothing already set.
bool accessible = false;
// Property under which a widget keeps the colour it was asked for, before any contrast adjustment.
const char* const kPartColour = "partTextColour";
} // namespace

void setAccessibleLook(bool on) {
    accessible = on;
}

bool accessibleLook() {
    return accessible;
}

// A font set in points is converted at 96 px per inch. 18 pt gives 24 px, which is large; 14 pt
// bold gives about 18.67 px, which is large as well.
bool isLargeText(const QFont& font) {
    const qreal px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    return px >= 24 || (font.bold() && px >= 18.66);
}

// Fields and scroll areas draw their text on Base, and push buttons on Button. Any other widget
// takes the Window colour of the nearest widget that fills its background or is a window, starting
// with the widget itself.
QColor backgroundBehind(const QWidget* w) {
    if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w))
        return w->palette().color(QPalette::Base);
    if (qobject_cast<const QPushButton*>(w)) return w->palette().color(QPalette::Button);
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(QPalette::Window);
    // Fallback used when the walk up the parents finds no filled widget and no window.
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
            // Values outside 0..1 are skipped rather than clamped, so the search continues on the
            // other side after one side runs out.
            if (l < 0 || l > 1) continue;
            const QColor c = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), l);
            if (contrastRatio(c, background) >= needed) return c.toRgb();
        }
    }
    // Reached only when no lightness of the hue reaches the ratio; whichever of black or white
    // contrasts more is returned.
    return contrastRatio(colour::black, background) >= contrastRatio(colour::white, background)
               ? colour::black
               : colour::white;
}

// The sign is found again by the control's object name plus a suffix, so later calls with the same
// host reuse one label. An empty verdict never creates a label; an existing one is cleared and
// hidden.
void showVerdictSign(QWidget* control, std::optional<bool> right) {
    if (!accessible) return;
    // Just under the control, in its parent or, where that has no room left, under the parent.
    constexpr int height = 16;
    QWidget* host = control->parentWidget();
    QRect place(control->mapTo(host, QPoint(0, control->height())),
                QSize(control->width(), height));
    // Climbs while the strip would fall outside the host, stopping at a window or at the top. At
    // each step the strip moves just below the former host's bottom edge, at the control's x in
    // the new host.
    while (!host->rect().contains(place) && !host->isWindow() && host->parentWidget()) {
        QWidget* inner = host;
        host = host->parentWidget();
        place = QRect(control->mapTo(host, QPoint()).x(), inner->geometry().bottom() + 1,
                      control->width(), height);
    }
    const QString name = control->objectName() + QStringLiteral("Oordeel");
    auto* sign = host->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    if (!sign) {
        if (!right) return;
        sign = new QLabel(host);
        sign->setObjectName(name);
        sign->setFont(sansFont(14));
        sign->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Lets clicks pass through to the controls beneath it.
        sign->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Set through setTextColour so that, under the accessible look, the sign reads on the
        // host's background and is worked out again when that background changes.
        setTextColour(sign, colour::black);
    }
    sign->setGeometry(place);
    sign->setText(right ? (*right ? kRightSign : kWrongSign) : QString());
    sign->setAccessibleName(right ? (*right ? QStringLiteral("goed") : QStringLiteral("fout"))
                                  : QString());
    sign->setVisible(right.has_value());
    // Raised so that siblings placed after it do not cover it.
    sign->raise();
}

void setTextColour(QWidget* w, const QColor& part) {
    QColor c = part;
    if (accessible) {
        // Kept, so that a new background behind it works it out again.
        w->setProperty(kPartColour, part);
        // Large text needs 3:1 and other text 4.5:1, measured against what backgroundBehind finds.
        c = readableColour(part, backgroundBehind(w), isLargeText(w->font()));
    }
    // Typed text only in fields: a check box draws its tick in the text colour.
    const bool field = qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w);
    // A widget that already has its own palette is edited instead, so it keeps colours set
    // elsewhere, such as a radio button's white box.
    if (!field && !w->testAttribute(Qt::WA_SetPalette)) {
        // No colours of its own yet (a new label, say): the one palette kept for this text
        // colour, its other colours from the parent. Cheaper than building one per control.
        static QHash<QRgb, QPalette> textColours;
        // Keyed by RGBA, so each distinct text colour builds one shared palette that lasts for the
        // whole program.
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

    // Grows the painted area by one pixel on each side, so the shifted copies are not clipped.
    QRectF boundingRectFor(const QRectF& rect) const override {
        return rect.adjusted(-1, -1, 1, 1);
    }

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        // Taken in device coordinates without padding; offset is where the picture's top left
        // corner lands on the device.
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
        // The world transform is cleared because the pixmaps and offset are already in device
        // coordinates. It is restored afterwards for later painting.
        const QTransform saved = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        // Eight shifted silhouettes, skipping the centre, then the original on top, which leaves a
        // rim one pixel wide.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) painter->drawPixmap(offset + QPoint(dx, dy), halo);
        painter->drawPixmap(offset, source);
        painter->setWorldTransform(saved);
    }

private:
    QColor colour_;
};

// Relative luminance: each sRGB channel is linearised, then weighted, with green weighted most.
// Black gives 0 and white gives 1.
double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

void setTextOutline(QWidget* w, const QColor& outline) {
    // The effect is owned by the widget and replaces any effect it had before.
    w->setGraphicsEffect(new OutlineEffect(outline, w));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 offsets keep the ratio finite for black. Black on white gives (1 + 0.05) / (0 +
    // 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    // Only the control's own face: a panel's colour must not reach the boxes and fields on it.
    if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w))
        p.setColor(QPalette::Base, c);
    // A button draws its face in Button.
    if (qobject_cast<QAbstractButton*>(w)) p.setColor(QPalette::Button, c);
    w->setPalette(p);
    // Filling the background is what makes backgroundBehind stop at this widget.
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

// For a 200×100 area at 0,0 and a 50×40 size, the area's centre 99,49 minus the size's centre
// 24,19 gives 75,30.
QPoint centredIn(const QRect& area, QSize size) {
    return area.center() - QRect(QPoint(), size).center();
}

void centreOnScreen(QWidget* window) {
    // Does nothing when there is no primary screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(centredIn(screen->availableGeometry(), window->size()));
}

namespace {
class FirstShow : public QObject {
public:
    // Owned by the window, so it is deleted with the window even if that window is never shown.
    FirstShow(QWidget* window, std::function<void()> job) : QObject(window), job_(std::move(job)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        // Acts only on the watched window's Show. The filter is removed at once, so later shows
        // after a minimise do nothing.
        if (e->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            // Centred before the job runs, so the job sees the final position.
            centreOnScreen(static_cast<QWidget*>(watched));
            if (job_) job_();
            deleteLater();
        }
        // Never consumes the event, so the show goes ahead normally.
        return false;
    }

private:
    std::function<void()> job_;
};
} // namespace

void onFirstShow(QWidget* window, std::function<void()> firstShown) {
    new FirstShow(window, std::move(firstShown));
}

void setHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
    // Milliseconds, so five seconds.
    w->setToolTipDuration(5000);
    // The tooltip is what assistive technology reads as the description. A label that shows text
    // is named by that text, which changes; a picture or another control without a caption is
    // named by its hint.
    const auto* label = qobject_cast<QLabel*>(w);
    // A label that shows a pixmap counts as a picture and may take the hint as its name. A widget
    // that already has a name keeps it.
    const bool showsText = label && label->pixmap().isNull();
    if (!showsText && w->accessibleName().isEmpty()) w->setAccessibleName(hint);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int x, int y,
                 const QFont& font, const QColor& colour, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    setTextColour(label, colour);
    // No accessible name: assistive technology hears the text the label shows now, and is told
    // when it changes.
    if (width > 0 && height > 0) {
        label->setGeometry(x, y, width, height);
    } else {
        // Without both a width and a height, the label takes the size of its text; a zero in
        // either counts as no size given.
        label->adjustSize();
        label->move(x, y);
    }
    return label;
}

void setUpExerciseWindow(QWidget* window, QSize client, const QString& caption) {
    window->setObjectName(QStringLiteral("Form1"));
    exposeAsWindow(window);
    if (!caption.isEmpty()) {
        window->setWindowTitle(caption);
        window->setAccessibleName(caption);
    }
    window->setFixedSize(client);
    window->setFont(sansFont(13));
    // Background before text colour, so the text colour is worked out against the grey already
    // set.
    setBackground(window, colour::buttonShadow);
    setTextColour(window, colour::black);
    // Every child that sets no cursor of its own inherits the forbidden cursor; buttons and radio
    // buttons set the arrow.
    window->setCursor(Qt::ForbiddenCursor);
}

namespace {
constexpr char kSettingsGroup[] = "settingsGroup";
} // namespace

QGroupBox* addSettingsGroup(QWidget* window, const QRect& place, const QString& caption,
                            const QString& name) {
    auto* group = new QGroupBox(caption, window);
    group->setObjectName(name);
    // Marks the group so that isSettingsGroup recognises it whatever its name or caption.
    group->setProperty(kSettingsGroup, true);
    group->setAccessibleName(caption);
    group->setGeometry(place);
    group->setFont(sansFont(13));
    setBackground(group, colour::teal);
    setTextColour(group, colour::white);
    return group;
}

bool isSettingsGroup(const QWidget* group) {
    // A widget without the property gives false, because an invalid variant converts to false.
    return group->property(kSettingsGroup).toBool();
}

QFrame* addPanel(QWidget* parent, const QString& name, const QRect& place, const QColor& colour,
                 QFrame::Shadow shadow, int lineWidth) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setGeometry(place);
    // shadow chooses raised or sunken, and Panel draws the frame lineWidth pixels thick.
    p->setFrameStyle(QFrame::Panel | shadow);
    p->setLineWidth(lineWidth);
    // An invalid colour leaves autoFillBackground off, so the parent shows through.
    if (colour.isValid()) setBackground(p, colour);
    p->setCursor(Qt::ForbiddenCursor);
    return p;
}

QRadioButton* addRadioButton(QWidget* parent, const QString& name, const QString& caption,
                             const QRect& place, const QColor& colour, bool captionLeft) {
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    r->setAccessibleName(caption);
    r->setFont(sansFont(13));
    setTextColour(r, colour);
    // Edited after setTextColour has given the button a palette, so only the round indicator's
    // colours change.
    QPalette p = r->palette();
    p.setColor(QPalette::Base, colour::white);
    p.setColor(QPalette::Text, colour::black);
    r->setPalette(p);
    // Right-to-left puts the caption to the left of the indicator.
    if (captionLeft) r->setLayoutDirection(Qt::RightToLeft);
    r->setCursor(Qt::ArrowCursor);
    // Never wider than the place. A place 150 wide with a hint of 90 gives a width of 90; with the
    // caption on the left, x is right + 1 − 90, flush with the place's right edge.
    const int width = qMin(place.width(), r->sizeHint().width());
    r->setGeometry(captionLeft ? place.right() + 1 - width : place.x(), place.y(), width,
                   place.height());
    return r;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place, const QFont& font, const QColor& colour) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    b->setGeometry(place);
    b->setFont(font);
    // An invalid colour leaves the palette untouched.
    if (colour.isValid()) setTextColour(b, colour);
    b->setCursor(Qt::ArrowCursor);
    return b;
}

QLabel* addCaptionLeftOf(QWidget* field, const QString& name, const QString& text,
                         const QColor& colour) {
    // Made at 0,0 first, because its size is known only after addLabel has fitted it to the text.
    // It then stands 4 px left of the field, centred on the field vertically.
    QLabel* label = addLabel(field->parentWidget(), name, text, 0, 0, sansFont(13), colour);
    label->move(field->x() - 4 - label->width(),
                field->y() + (field->height() - label->height()) / 2);
    // With a buddy, the label's mnemonic moves the focus to the field.
    label->setBuddy(field);
    return label;
}

namespace {
QLocale dutch() {
    return {QLocale::Dutch, QLocale::Netherlands};
}

class AfterFirstFrame : public QObject {
public:
    // Owned by the application, so it lives until it deletes itself.
    explicit AfterFirstFrame(std::function<void()> job) : QObject(qApp), job_(std::move(job)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        // Reacts to the first paint of any window, not of one particular window.
        if (e->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            // Removed before the job is queued, so further paints do not queue it again.
            qApp->removeEventFilter(this);
            // Deferred to the event loop, so the paint finishes before the job runs. The object is
            // deleted in that same later turn.
            QTimer::singleShot(0, this, [this] {
                job_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> job_;
};

} // namespace

qreal pictureRatio() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const qreal screen = app ? app->devicePixelRatio() : 1.0;
    // At least 2, rounded up to a whole ratio: a screen at 1.25 gives 2, and one at 2.5 gives 3.
    // Without a GUI application, the screen is taken as 1.
    return std::max<qreal>(2.0, std::ceil(screen));
}

void afterFirstFrame(std::function<void()> job) {
    new AfterFirstFrame(std::move(job));
}

void loadStockTexts() {
    static bool loaded = false;
    // A call made before the application exists does nothing and leaves a later call free to load.
    if (loaded || !qApp) return;
    loaded = true;
    // Owned by the application. It is installed only when Qt's Dutch base translations load from
    // Qt's translations directory; otherwise nothing changes.
    auto* translator = new QTranslator(qApp);
    if (translator->load(dutch(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace frame
