#include "controls.h"

#include "accessibility.h"
#include "look.h"
#include "numbers.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

namespace frame {

ClickableImage::ClickableImage(const QString& name, const QPixmap& picture, const QRect& place,
                               QWidget* parent)
    : QLabel(parent) {
    setObjectName(name);
    setPixmap(picture);
    setScaledContents(true);
    setGeometry(place);
    setCursor(Qt::ArrowCursor);
    exposeAsButton(this, QString(), [this] { Q_EMIT clicked(); });
}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    exposeAsButton(this, QString(), [this] { Q_EMIT clicked(); });
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

void escapeClicks(QWidget* window, QPushButton* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled()) button->click();
    });
}

void disconnectControls(QWidget* window) {
    for (QObject* control : window->findChildren<QObject*>())
        QObject::disconnect(control, nullptr, window, nullptr);
}

EventEdit::EventEdit(QWidget* parent, ParentColours) : QLineEdit(parent) {
    setCursor(Qt::ArrowCursor);
}

EventEdit::EventEdit(QWidget* parent) : EventEdit(parent, ParentColours{}) {
    QPalette p = palette(); // white, whatever colour the panel around it has
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, colour::white);
        p.setColor(group, QPalette::Text, colour::black);
    }
    // A disabled field looks disabled: grey text on the button face, as on the classic desktop.
    p.setColor(QPalette::Disabled, QPalette::Base, colour::buttonFace);
    p.setColor(QPalette::Disabled, QPalette::Text, colour::grayText);
    setPalette(p);
}

void EventEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) Q_EMIT clicked();
}

void EventEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        Q_EMIT entered();
}

void EventEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        Q_EMIT exited();
}

void EventEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

SettingsField::SettingsField(const QString& name, const QString& initial, int maxLength,
                             const QRect& place, QWidget* parent)
    : EventEdit(parent) {
    setObjectName(name);
    setText(initial);
    setMaxLength(maxLength);
    setGeometry(place);
    setFocusPolicy(Qt::ClickFocus); // reached with the mouse only
    setFont(sansFont(13));
    setFrame(true);
    remember();
}

void SettingsField::remember() {
    // While the field is being edited, what it held before the edit stays remembered.
    if (!editing_ && !IsNotInteger(text())) RememberedText = text();
}

void SettingsField::focusInEvent(QFocusEvent* e) {
    // An edit begins when the field gets the focus, by whatever press or from code; coming back
    // from another window or a popup menu continues the edit under way.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) {
        remember();
        editing_ = true;
    }
    EventEdit::focusInEvent(e);
}

bool SettingsField::takeFocusForEdit() {
    // Only in the active window: there the focus-in that begins an edit arrives at once.
    if (!isActiveWindow()) return false;
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    return hasFocus();
}

void SettingsField::contextMenuEvent(QContextMenuEvent* e) {
    if (takeFocusForEdit())
        EventEdit::contextMenuEvent(e);
    else
        e->accept();
}

void SettingsField::dropEvent(QDropEvent* e) {
    if (takeFocusForEdit())
        EventEdit::dropEvent(e);
    else
        e->ignore();
}

void SettingsField::rememberAndEmpty() {
    // A second click while the field is being edited keeps what was remembered at the first.
    remember();
    editing_ = true;
    clear();
    setFocus(Qt::MouseFocusReason);
}

bool SettingsField::trimOrRestore() {
    const QString trimmed = text().trimmed();
    if (trimmed != text()) setText(trimmed);
    if (!IsNotInteger(trimmed)) return false;
    setText(RememberedText);
    return true;
}

SettingsField::Exit SettingsField::validate() {
    editing_ = false;
    if (trimOrRestore()) return Exit::Restored;
    return text() == RememberedText ? Exit::Unchanged : Exit::Changed;
}

int SettingsField::value() const {
    // While an entry is being typed, the value held before the edit still counts: the entry may
    // yet be restored, and what was made from it would then disagree with the field.
    if (!editing_)
        if (const auto v = ParseInteger(text())) return *v;
    return ParseInteger(RememberedText).value_or(0);
}

AnswerEdit::AnswerEdit(const QString& name, const QRect& place, QWidget* parent, int maxLength)
    : EventEdit(parent) {
    setObjectName(name);
    setGeometry(place);
    setMaxLength(maxLength);
    setFont(arialFont(16, Bold | Italic));
    connect(this, &EventEdit::clicked, this, &QLineEdit::clear);
    connect(this, &EventEdit::exited, this, [this] {
        const QString normalised = NormalizeAnswer(text());
        if (normalised != text()) setText(normalised);
    });
}

} // namespace frame
