#pragma once
// The keyboard for every action of a window, always on (the keys are in keys.h): an action key
// does what a click on its button or picture does, while a click could reach it; F6 moves the
// focus between the parts of the window (the exercise, the settings group, the row of pictures);
// in a part, Tab from a control outside the window's own Tab order and the arrow keys from a
// control that has no use for them move to the next control of that part, and Space acts. The
// window's own Tab order and Enter rules are left as they are.
//
//     frame::keyboardOf(this)->bind(frame::KeyAction::Next, VolgendeOefening);
//     frame::keyboardOf(this)->setExercise([this] { return QList<QWidget*>{...}; });

#include "keys.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace frame {

class ClickableImage;

class KeyboardAccess : public QObject {
    Q_OBJECT
public:
    explicit KeyboardAccess(QWidget* window);
    ~KeyboardAccess() override;

    // The key clicks the button as the mouse does: the focus moves to it first when a click
    // would move it there.
    void bind(KeyAction action, QAbstractButton* button);
    // The key clicks the picture.
    void bind(KeyAction action, ClickableImage* picture);
    // The key runs `act` while `control` could be clicked (a picture, a text that acts).
    void bind(KeyAction action, QWidget* control, std::function<void()> act);
    // A check shown only while the mouse is held on `control`: the key held down holds it.
    void bindHold(KeyAction action, QWidget* control, std::function<void()> down,
                  std::function<void()> up);

    // The controls of the exercise part, in order; worked out when F6 is pressed.
    void setExercise(std::function<QList<QWidget*>()> members);

    // The parts as F6 visits them, each its controls in order.
    QList<QList<QWidget*>> parts() const;

    // Whether a click could reach the control now: shown, enabled and not covered.
    static bool reachable(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        KeyAction action;
        QPointer<QWidget> control;
        std::function<void()> act;
        std::function<void()> release; // set for a held check
    };
    bool keyPressed(QWidget* receiver, QKeyEvent* e);
    bool keyReleased(QKeyEvent* e);
    void moveToPart(int step);
    bool moveInPart(int step);
    void releaseHeld();

    QWidget* window_;
    std::vector<Binding> bindings_;
    std::function<QList<QWidget*>()> exercise_;
    const Binding* held_ = nullptr;
    Qt::Key heldKey_ = Qt::Key_unknown;
};

// The keyboard of a window, made on first use.
KeyboardAccess* keyboardOf(QWidget* window);

} // namespace frame
