/*
 * Gives one window keyboard control, through an event filter on the whole application that keeps
 * only key events for widgets of that window. A press first tries kPartKey, then the bindings,
 * then swallows any other action key, and last moves within a part. parts() is built anew at each
 * move from the exercise_ callback, the settings controls and labels, and the pictures. held_
 * points into bindings_ while a held check is down, and is cleared by the key's release or by the
 * window losing activation.
 */
#include "keyboard.h"

#include "controls.h"
#include "look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>

namespace frame {

namespace {

bool contains(QWidget* member, QWidget* w) {
    // A focused child inside a member, such as the field of a composite control, counts as that
    // member; a null w is never contained.
    return w && (member == w || member->isAncestorOf(w));
}

int partOf(const QList<QList<QWidget*>>& parts, QWidget* w) {
    // Parts are searched in order, so a widget in two parts counts for the earlier one; -1 means
    // the widget is outside every part.
    for (int i = 0; i < parts.size(); ++i)
        for (QWidget* member : parts[i])
            if (contains(member, w)) return i;
    return -1;
}

// Gives the control the focus. Leaving the control that had it can run that control's rule, which
// may send the focus elsewhere (a settings field that makes a new task focuses the task): the
// pupil asked for this control, so it gets the focus once more.
void focusOn(QWidget* target, Qt::FocusReason reason) {
    target->setFocus(reason);
    // The second try happens only if the target is still reachable, so a rule that hid or disabled
    // it is respected.
    if (QApplication::focusWidget() != target && KeyboardAccess::reachable(target))
        target->setFocus(reason);
}

QWidget* firstReachable(const QList<QWidget*>& part) {
    // Returns null when the whole part is hidden, disabled or covered; moveToPart then tries the
    // next part.
    for (QWidget* member : part)
        if (KeyboardAccess::reachable(member)) return member;
    return nullptr;
}

// The controls a window made to be clicked only: under the accessible look they join the Tab
// order, as every settings field and box does.
QList<QWidget*> clickOnlyControls(QWidget* window) {
    QList<QWidget*> controls = settingsControls(*window, {});
    for (QWidget* group : settingsGroups(*window, {}))
        for (ClickableLabel* label : group->findChildren<ClickableLabel*>()) controls << label;
    for (ClickableImage* image : window->findChildren<ClickableImage*>()) controls << image;
    return controls;
}

} // namespace

KeyboardAccess::KeyboardAccess(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("KeyboardAccess"));
    // Filtering on qApp lets key events for any child be seen before that child handles them. The
    // parent is the window, so this object goes with it.
    qApp->installEventFilter(this);
}

KeyboardAccess::~KeyboardAccess() {
    // The application object may already be gone when this is destroyed last.
    if (qApp) qApp->removeEventFilter(this);
}

KeyboardAccess* keyboardOf(QWidget* window) {
    // The search is by object name and among direct children only, so repeated calls share one
    // instance and its bindings.
    if (auto* keys = window->findChild<KeyboardAccess*>(QStringLiteral("KeyboardAccess"),
                                                        Qt::FindDirectChildrenOnly))
        return keys;
    return new KeyboardAccess(window);
}

void KeyboardAccess::bind(KeyAction action, QAbstractButton* button) {
    bind(action, button, [button] {
        // Like a mouse click, focus moves only to a button that takes click focus.
        if (button->focusPolicy() & Qt::ClickFocus) button->setFocus(Qt::MouseFocusReason);
        button->click();
    });
}

void KeyboardAccess::bind(KeyAction action, ClickableImage* picture) {
    bind(action, picture, [picture] { Q_EMIT picture->clicked(); });
}

void KeyboardAccess::bind(KeyAction action, QWidget* control, std::function<void()> act) {
    // Bindings are kept in order. A press acts on the first binding for that key whose control is
    // reachable now, so one key can serve several controls that are never shown together.
    bindings_.push_back({action, control, std::move(act), {}});
}

void KeyboardAccess::bindHold(KeyAction action, QWidget* control, std::function<void()> down,
                              std::function<void()> up) {
    // A non-empty release marks the binding as held once its key is pressed.
    bindings_.push_back({action, control, std::move(down), std::move(up)});
}

void KeyboardAccess::setExercise(std::function<QList<QWidget*>()> members) {
    exercise_ = std::move(members);
}

bool KeyboardAccess::reachable(QWidget* control) {
    if (!control || !control->isVisible() || !control->isEnabled()) return false;
    // Not covered by another control (the info panel, the result screen).
    QWidget* window = control->window();
    // Only the control's centre is tested: a control that is partly covered but has its centre
    // free still counts as reachable.
    const QPoint centre = control->mapTo(window, control->rect().center());
    QWidget* top = window->childAt(centre);
    // A null result means the centre hits the window itself, with nothing on top.
    return top == nullptr || contains(control, top);
}

QList<QList<QWidget*>> KeyboardAccess::parts() const {
    QList<QWidget*> settings = settingsControls(*window_, {});
    for (QWidget* group : settingsGroups(*window_, {}))
        for (ClickableLabel* label : group->findChildren<ClickableLabel*>()) settings << label;
    QList<QWidget*> pictures;
    for (ClickableImage* image : window_->findChildren<ClickableImage*>()) pictures << image;
    // The pictures are ordered left to right by their x in window coordinates; the stable sort
    // keeps findChildren order for equal x.
    std::stable_sort(pictures.begin(), pictures.end(), [this](QWidget* a, QWidget* b) {
        return a->mapTo(window_, QPoint()).x() < b->mapTo(window_, QPoint()).x();
    });
    // There are always three parts, in this order. An empty exercise part is skipped by
    // moveToPart, since firstReachable finds nothing in it.
    return {exercise_ ? exercise_() : QList<QWidget*>{}, settings, pictures};
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // An application filter sees events for every object; only widgets of this window are
        // handled.
        if (!watched->isWidgetType()) break;
        auto* receiver = static_cast<QWidget*>(watched);
        if (receiver->window() != window_) break;
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes the key, so the focused control never sees it.
        if (event->type() == QEvent::KeyPress ? keyPressed(receiver, key) : keyReleased(key))
            return true;
        break;
    }
    case QEvent::WindowDeactivate:
        // After deactivation the key's release may never arrive here, so a held check is let go
        // now.
        if (watched == window_) releaseHeld();
        break;
    case QEvent::Show:
        // This runs at each show, under the accessible look, so that Tab and the focus can reach
        // controls meant to be clicked.
        if (watched == window_ && accessibleLook())
            for (QWidget* control : clickOnlyControls(window_))
                control->setFocusPolicy(Qt::StrongFocus);
        break;
    default:
        break;
    }
    return false;
}

bool KeyboardAccess::keyPressed(QWidget* receiver, QKeyEvent* e) {
    const auto key = Qt::Key(e->key());
    // While a check is held, repeated presses of its key are swallowed, so down runs only once.
    if (held_ && key == heldKey_) return true; // the held key repeating
    // The keypad modifier is dropped, so a keypad key acts as its main-keyboard twin.
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    // Plain kPartKey goes forward and Shift goes back; any other modifier falls through.
    if (key == kPartKey && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        moveToPart(modifiers == Qt::ShiftModifier ? -1 : 1);
        return true;
    }
    if (modifiers == Qt::NoModifier) {
        for (const Binding& b : bindings_) {
            if (keyFor(b.action) != key) continue;
            if (!reachable(b.control)) continue;
            // An auto-repeat press of a bound key is consumed without acting again, so holding the
            // key clicks once.
            if (e->isAutoRepeat()) return true;
            b.act();
            if (b.release) {
                held_ = &b;
                heldKey_ = key;
            }
            return true;
        }
        for (const ActionKey& k : actionKeys())
            if (k.key == key) return true; // nothing to do here now: never typed into a field
    }
    // Moving inside a part. Tab only from a control outside the window's own Tab order; the
    // arrows also from a push button or a picture, which have no use for them. A text field keeps
    // left and right for its cursor, and a control of its own (the clock) keeps them all.
    QWidget* focus = QApplication::focusWidget();
    // An ignored key event is sent on to the parents, and this filter sees those deliveries too.
    // Acting only on the delivery to the focus widget moves the focus once per press.
    if (receiver != focus || !focus) return false;
    const bool outside = !(focus->focusPolicy() & Qt::TabFocus);
    const bool text = qobject_cast<QLineEdit*>(focus) != nullptr;
    // Push buttons and labels always use the arrows. Text fields and other buttons use them only
    // when outside the Tab order.
    const bool arrows = qobject_cast<QPushButton*>(focus) || qobject_cast<QLabel*>(focus) ||
                        (outside && (text || qobject_cast<QAbstractButton*>(focus)));
    int step = 0;
    if (outside && key == Qt::Key_Tab && modifiers == Qt::NoModifier) step = 1;
    if (outside &&
        (key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers == Qt::ShiftModifier)))
        step = -1;
    if (modifiers == Qt::NoModifier && arrows) {
        // In a text field only Up and Down move the focus; Left and Right stay with the cursor.
        if (key == Qt::Key_Down || (!text && key == Qt::Key_Right)) step = 1;
        if (key == Qt::Key_Up || (!text && key == Qt::Key_Left)) step = -1;
    }
    // moveInPart consumes the key whenever the focus is in a part, even if no other member is
    // reachable. Focus outside every part leaves the key to the control.
    return step != 0 && moveInPart(step);
}

bool KeyboardAccess::keyReleased(QKeyEvent* e) {
    if (!held_ || e->key() != heldKey_) return false;
    // Auto-repeat releases come between repeated presses. Only the real release ends the hold, but
    // all of them are consumed.
    if (!e->isAutoRepeat()) releaseHeld();
    return true;
}

void KeyboardAccess::releaseHeld() {
    if (!held_) return;
    const auto release = held_->release;
    // The state is cleared before the call, so releaseHeld re-entered from release finds nothing
    // held. The copy keeps the function valid even if bindings_ grows meanwhile.
    held_ = nullptr;
    heldKey_ = Qt::Key_unknown;
    release();
}

void KeyboardAccess::moveToPart(int step) {
    const QList<QList<QWidget*>> all = parts();
    const int count = int(all.size());
    int part = partOf(all, QApplication::focusWidget());
    // With the focus outside every part, this starts just before the first part going forward (-1
    // becomes 0) or just after the last going back (count becomes count-1).
    if (part < 0) part = step > 0 ? -1 : count;
    for (int tried = 0; tried < count; ++tried) {
        // The double modulo keeps the index non-negative: part 0, step -1 and count 3 give (-1 % 3
        // + 3) % 3 = 2. The focus stays put if no part has a reachable control.
        part = ((part + step) % count + count) % count;
        if (QWidget* target = firstReachable(all[part])) {
            focusOn(target, Qt::TabFocusReason);
            return;
        }
    }
}

bool KeyboardAccess::moveInPart(int step) {
    QWidget* focus = QApplication::focusWidget();
    const QList<QList<QWidget*>> all = parts();
    const int part = partOf(all, focus);
    if (part < 0) return false;
    const QList<QWidget*>& members = all[part];
    const int count = int(members.size());
    int at = 0;
    while (at < count && !contains(members[at], focus)) ++at;
    for (int tried = 1; tried <= count; ++tried) {
        // The index wraps: with count 4, at 3 and step 1, the first try is member 0. The focused
        // control is tried last, so when it alone is reachable it just gets the focus again.
        QWidget* next = members[((at + step * tried) % count + count) % count];
        if (reachable(next)) {
            focusOn(next, step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

} // namespace frame
