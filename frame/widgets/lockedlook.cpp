/*
 * On each radio button of a window, one LockedLook filter, owned by the window, rewrites the
 * button's disabled colours whenever its enabled state changes, depending on whether the lock
 * forced it off.
 */
#include "lockedlook.h"

#include "look.h"

#include <QEvent>
#include <QRadioButton>

namespace frame {

namespace {

// The lock disables a control with Qt::WA_ForceDisabled; a group disables its children without.
class LockedLook : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            auto* r = static_cast<QWidget*>(watched);
            // The force-disabled attribute tells the lock apart from a group that disables its
            // children.
            const bool locked = r->testAttribute(Qt::WA_ForceDisabled);
            const QPalette box; // what a disabled check box draws with
            QPalette p = r->palette();
            p.setColor(QPalette::Disabled, QPalette::WindowText,
                       locked ? colour::silver : p.color(QPalette::Active, QPalette::WindowText));
            for (const auto role : {QPalette::Base, QPalette::Text})
                p.setColor(QPalette::Disabled, role,
                           locked ? box.color(QPalette::Disabled, role)
                                  : p.color(QPalette::Active, role));
            r->setPalette(p);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void showLockOnRadioButtons(QWidget* window) {
    auto* look = new LockedLook(window);
    for (QRadioButton* r : window->findChildren<QRadioButton*>()) r->installEventFilter(look);
}

} // namespace frame
