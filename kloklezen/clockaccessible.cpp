/*
 * Gives the clock dial, its knobs and its marks their own accessible interfaces through one
 * factory, which checks the object's type and makes a new interface for a dial, a knob or a mark.
 * The dial speaks where its hands stand, a knob adds its verdict after a check, and a mark gets a
 * spoken name. Knobs and marks offer the press action only while enabled, and doAction checks that
 * again. A mark's press emits the dial's markClicked, so it works like a mouse click on that mark.
 */
#include "clockaccessible.h"

#include "clockdial.h"
#include "scaledaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kloklezen {

namespace {

// A mark is a direct child of its dial; this is null when the parent is not a ClockDial.
const ClockDial* dialOf(const QWidget* part) {
    return qobject_cast<const ClockDial*>(part->parentWidget());
}

class DialInterface : public QAccessibleWidget {
public:
    explicit DialInterface(ClockDial* dial) : QAccessibleWidget(dial, QAccessible::Clock) {}
    QString text(QAccessible::Text t) const override {
        // Both the description and the value read the hands, so either one reports the current
        // positions; every other text comes from the base class.
        if (t == QAccessible::Description || t == QAccessible::Value)
            return spokenHands(*static_cast<const ClockDial*>(widget()));
        return QAccessibleWidget::text(t);
    }
};

// A knob picks its hand up; after a check it says the hand's verdict.
class KnobInterface : public QAccessibleWidget {
public:
    explicit KnobInterface(Knob* knob) : QAccessibleWidget(knob, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            const frame::Verdict verdict = static_cast<const Knob*>(widget())->verdict();
            // Before a check the verdict is None, and the knob keeps its ordinary description.
            if (verdict != frame::Verdict::None) return frame::verdictWord(verdict);
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        // A disabled knob lists no action at all, so a screen reader cannot offer a press on it.
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled())
            Q_EMIT static_cast<Knob*>(widget())->pressed();
    }
};

// A mark sets the picked-up hand there when clicked.
class MarkInterface : public QAccessibleWidget {
public:
    explicit MarkInterface(Mark* mark) : QAccessibleWidget(mark, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const int index = static_cast<const Mark*>(widget())->index;
            // Every fifth mark also names its hour: index 15 gives "3 uur, 15 minuten", index 0
            // gives "12 uur, 0 minuten", and index 7 gives "7 minuten".
            if (index % 5 == 0)
                return QStringLiteral("%1 uur, %2 minuten")
                    .arg(index == 0 ? 12 : index / 5)
                    .arg(index);
            return QStringLiteral("%1 minuten").arg(index);
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled()) return;
        // dialOf returns a const dial, so the const is cast away to emit the signal; without a
        // dial parent the press does nothing.
        if (auto* dial = const_cast<ClockDial*>(dialOf(widget())))
            Q_EMIT dial->markClicked(static_cast<const Mark*>(widget())->index);
    }
};

// Any other object gets null, so it keeps the interface it would have had without this factory.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* dial = qobject_cast<ClockDial*>(object)) return new DialInterface(dial);
    if (auto* knob = qobject_cast<Knob*>(object)) return new KnobInterface(knob);
    if (auto* mark = qobject_cast<Mark*>(object)) return new MarkInterface(mark);
    return nullptr;
}

} // namespace

void installClockAccessibility() {
    frame::installAccessibleFactory(factory); // once: a second install is ignored
}

QString spokenHands(const ClockDial& dial) {
    const int hour = dial.hand(Hand::Hour);
    // The hour hand's 0 is spoken as 12.
    QString s = QStringLiteral("uurwijzer op %1, minutenwijzer op %2")
                    .arg(hour == 0 ? 12 : hour)
                    .arg(dial.hand(Hand::Minute));
    // The second hand is spoken only while its line is drawn; redraw clears drawn while seconds
    // are hidden.
    if (dial.line(Hand::Second).drawn)
        s += QStringLiteral(", secondewijzer op %1").arg(dial.hand(Hand::Second));
    return s;
}

} // namespace kloklezen
