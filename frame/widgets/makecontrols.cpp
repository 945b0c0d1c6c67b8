// Controls set up in one line: labels, hints, settings groups, panels, radio buttons, push
// buttons and the captions of settings fields.
#include "look.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace frame {

void setHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
    w->setToolTipDuration(5000);
    // The tooltip is what assistive technology reads as the description. A label that shows text
    // is named by that text, which changes; a picture or another control without a caption is
    // named by its hint.
    const auto* label = qobject_cast<QLabel*>(w);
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
        label->adjustSize();
        label->move(x, y);
    }
    return label;
}

namespace {
constexpr char kSettingsGroup[] = "settingsGroup";
} // namespace

QGroupBox* addSettingsGroup(QWidget* window, const QRect& place, const QString& caption,
                            const QString& name) {
    auto* group = new QGroupBox(caption, window);
    group->setObjectName(name);
    group->setProperty(kSettingsGroup, true);
    group->setAccessibleName(caption);
    group->setGeometry(place);
    group->setFont(sansFont(13));
    setBackground(group, colour::teal);
    setTextColour(group, colour::white);
    return group;
}

bool isSettingsGroup(const QWidget* group) {
    return group->property(kSettingsGroup).toBool();
}

QFrame* addPanel(QWidget* parent, const QString& name, const QRect& place, const QColor& colour,
                 QFrame::Shadow shadow, int lineWidth) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setGeometry(place);
    p->setFrameStyle(QFrame::Panel | shadow);
    p->setLineWidth(lineWidth);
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
    QPalette p = r->palette();
    p.setColor(QPalette::Base, colour::white);
    p.setColor(QPalette::Text, colour::black);
    r->setPalette(p);
    if (captionLeft) r->setLayoutDirection(Qt::RightToLeft);
    r->setCursor(Qt::ArrowCursor);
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
    if (colour.isValid()) setTextColour(b, colour);
    b->setCursor(Qt::ArrowCursor);
    return b;
}

QLabel* addCaptionLeftOf(QWidget* field, const QString& name, const QString& text,
                         const QColor& colour) {
    QLabel* label = addLabel(field->parentWidget(), name, text, 0, 0, sansFont(13), colour);
    label->move(field->x() - 4 - label->width(),
                field->y() + (field->height() - label->height()) / 2);
    label->setBuddy(field);
    return label;
}

} // namespace frame
