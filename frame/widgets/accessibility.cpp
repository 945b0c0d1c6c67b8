#include "accessibility.h"

#include "scaledaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QWidget>

namespace frame {

namespace {

QHash<const QObject*, std::function<void()>>& pressActions() {
    static QHash<const QObject*, std::function<void()>> actions;
    return actions;
}

// A control that acts on a click, as assistive technology sees it: a push button that can be
// pressed.
class PressableInterface : public QAccessibleWidget {
public:
    explicit PressableInterface(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(object())) s = label->text();
        return s;
    }
    QStringList actionNames() const override {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled()) return;
        if (auto it = pressActions().constFind(object()); it != pressActions().cend()) (*it)();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QSet<const QObject*>& windows() {
    static QSet<const QObject*> set;
    return set;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (pressActions().contains(object)) return new PressableInterface(widget);
    // Named by its title, as every top-level widget is.
    if (windows().contains(object)) return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

// Gives `control` the interface the factory makes for it now, should one have been made before
// (a change of its name or text makes one).
void remake(QWidget* control, QAccessible::Role role) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
        made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void forgetWhenGone(QObject* control) {
    QObject::connect(control, &QObject::destroyed, [](QObject* gone) {
        pressActions().remove(gone);
        windows().remove(gone);
    });
}

} // namespace

void exposeAsButton(QWidget* control, const QString& name, std::function<void()> press) {
    installAccessibleFactory(factory); // once: a second install is ignored
    if (!pressActions().contains(control)) forgetWhenGone(control);
    pressActions().insert(control, std::move(press));
    remake(control, QAccessible::Button);
    if (!name.isEmpty()) control->setAccessibleName(name);
}

void exposeAsWindow(QWidget* window) {
    installAccessibleFactory(factory); // once: a second install is ignored
    if (!windows().contains(window)) forgetWhenGone(window);
    windows().insert(window);
    remake(window, QAccessible::Window);
}

QString answerName(int place) {
    return QStringLiteral("Antwoord %1").arg(place);
}

void describeAnswer(QWidget* field, int place, const QString& task, Verdict verdict) {
    field->setAccessibleName(answerName(place));
    field->setAccessibleDescription(
        verdict == Verdict::None ? task : task + QStringLiteral(", ") + verdictWord(verdict));
}

} // namespace frame
