#include "controls.h"

#include "accessibility.h"
#include "look.h"
#include "numbers.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <limits>

namespace frame {

ClickableBase::ClickableBase(const QString& text, QWidget* parent) : QLabel(text, parent) {
    exposeAsButton(this, QString(), [this] { Q_EMIT clicked(); });
}

ClickableImage::ClickableImage(const QString& name, const QPixmap& picture, const QRect& place,
                               QWidget* parent)
    : ClickableBase(QString(), parent) {
    setObjectName(name);
    setPixmap(picture);
    setScaledContents(true);
    setGeometry(place);
    setCursor(Qt::ArrowCursor);
}

void ClickableBase::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

void ClickableBase::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const bool acts = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                       key == Qt::Key_Select);
    if (!acts) return QLabel::keyPressEvent(e);
    if (!e->isAutoRepeat()) Q_EMIT clicked();
}

void ClickableBase::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(colour::black, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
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
    connect(this, &QLineEdit::textEdited, this, [this] { touched_ = true; });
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
        if (!editing_) touched_ = false; // a click that began the edit has already touched it
        editing_ = true;
    }
    EventEdit::focusInEvent(e);
}

void SettingsField::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) touched_ = true;
    EventEdit::keyPressEvent(e);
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
    touched_ = true;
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
    if (!std::exchange(touched_, false)) return Exit::Untouched;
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

QList<QWidget*> settingsGroups(QWidget& window, const QStringList& named) {
    QList<QWidget*> found;
    for (const QString& name : named)
        if (QWidget* group = window.findChild<QWidget*>(name)) found << group;
    for (QWidget* group : window.findChildren<QWidget*>())
        if (isSettingsGroup(group) && !found.contains(group)) found << group;
    return found;
}

QList<QWidget*> settingsControls(QWidget& window, const QStringList& named) {
    QList<QWidget*> controls;
    for (QWidget* group : settingsGroups(window, named))
        for (QWidget* w : group->findChildren<QWidget*>())
            if (qobject_cast<SettingsField*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QRadioButton*>(w))
                controls << w;
    return controls;
}

void wirePracticeField(QWidget* window, SettingsField* field, std::function<void()> enter,
                       std::function<void()> leave, EnterLeaves enterLeaves) {
    QObject::connect(field, &SettingsField::clicked, window,
                     [field] { field->rememberAndEmpty(); });
    QObject::connect(field, &SettingsField::exited, window, leave);
    QObject::connect(field, &SettingsField::enterPressed, window,
                     [field, enter, leave, enterLeaves] {
                         enter();
                         // Nothing could take the focus.
                         if (enterLeaves == EnterLeaves::Always && field->hasFocus()) leave();
                     });
}

SettingsField::Range SettingsField::presetRange() const {
    if (presetRange_) return *presetRange_;
    // n characters hold up to n nines, or a minus sign and n - 1 nines.
    const int n = maxLength();
    if (n >= 10) return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), {}};
    int largest = 0;
    for (int i = 0; i < n; ++i) largest = largest * 10 + 9;
    return {-(largest / 10), largest, {}};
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
