#include "scaledaccessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace frame {

namespace {

// The screen a widget is drawn on.
QScreen* screenOf(QObject* object) {
    if (auto* widget = qobject_cast<QWidget*>(object))
        if (QWindow* window = widget->window()->windowHandle())
            if (QScreen* screen = window->screen()) return screen;
    return QGuiApplication::primaryScreen();
}

// Qt scales a screen's contents about the screen's top left corner, which stays where it is.
QPoint toDrawn(QPoint p, const QScreen& screen) {
    const QPoint origin = screen.geometry().topLeft();
    return origin + (p - origin) * screen.devicePixelRatio();
}

// Qt's own interface for the widget with its place and size given in drawn pixels; everything
// else is Qt's own. The interfaces it hands out (parent, children, relations) are asked of the
// cache, so they are scaled too.
class DrawnGeometry final : public QAccessibleInterface {
public:
    explicit DrawnGeometry(QAccessibleInterface* own) : own_(own) {}

    QRect rect() const override {
        const QRect r = own_->rect();
        if (r.isNull()) return r;
        const QScreen* screen = screenOf(own_->object());
        if (!screen) return r;
        const double factor = screen->devicePixelRatio();
        return {toDrawn(r.topLeft(), *screen),
                QSize(qRound(r.width() * factor), qRound(r.height() * factor))};
    }
    // Qt finds the child by the children's own rectangles, which are drawn ones too: the point
    // stays in drawn pixels.
    QAccessibleInterface* childAt(int x, int y) const override { return own_->childAt(x, y); }

    bool isValid() const override { return own_->isValid(); }
    QObject* object() const override { return own_->object(); }
    QWindow* window() const override { return own_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return own_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return own_->focusChild(); }
    QAccessibleInterface* parent() const override { return own_->parent(); }
    QAccessibleInterface* child(int index) const override { return own_->child(index); }
    int childCount() const override { return own_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return own_->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return own_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { own_->setText(t, text); }
    QAccessible::Role role() const override { return own_->role(); }
    QAccessible::State state() const override { return own_->state(); }
    QColor foregroundColor() const override { return own_->foregroundColor(); }
    QColor backgroundColor() const override { return own_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return own_->interface_cast(type);
    }

private:
    // Kept by Qt's cache of interfaces, which deletes it.
    QAccessibleInterface* own_;
};

QSet<QObject*>& beingMade() {
    static QSet<QObject*> objects;
    return objects;
}

QAccessibleInterface* drawnGeometryFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType() || beingMade().contains(object)) return nullptr;
    // Qt's own interface, made by the other factories while this one stands aside.
    beingMade().insert(object);
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(object);
    beingMade().remove(object);
    return own ? new DrawnGeometry(own) : nullptr;
}

bool drawnGeometryInstalled = false;

} // namespace

void reportDrawnAccessibleGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->devicePixelRatio() == 1.0) return;
    if (drawnGeometryInstalled) return;
    drawnGeometryInstalled = true;
    QAccessible::installFactory(drawnGeometryFactory);
}

void installAccessibleFactory(QAccessible::InterfaceFactory factory) {
    QAccessible::installFactory(factory);
    if (!drawnGeometryInstalled) return;
    // Factories are asked last installed first.
    QAccessible::removeFactory(drawnGeometryFactory);
    QAccessible::installFactory(drawnGeometryFactory);
}

} // namespace frame
