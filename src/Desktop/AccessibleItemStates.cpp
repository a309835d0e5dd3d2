#include "Desktop/AccessibleItemStates.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <memory>

namespace korvane {
namespace {

bool reportsValue(const QQuickItem* item, QAccessible::Role role) {
    const QMetaObject* type = item->metaObject();
    // An indeterminate bar (a spinner) has no value to give.
    if (type->indexOfProperty("value") < 0)
        return false;
    // A gauge that names its range is one before its role is set: Qt tells of a new value as the item is
    // made.
    return role == QAccessible::ProgressBar ||
           (type->indexOfProperty("from") >= 0 && type->indexOfProperty("to") >= 0);
}

/// Tells the reader when the item's enabled state, or whether it shows what it discloses, changes: Qt sends
/// neither. (A change of `value` Qt sends itself.)
class StateChanges : public QObject {
    Q_OBJECT

    QQuickItem* item_;

    void send(const QAccessible::State& changed) {
        QAccessibleStateChangeEvent event(item_, changed);
        QAccessible::updateAccessibility(&event);
    }

public:
    explicit StateChanges(QQuickItem* item) : item_(item) {
        // The signal also comes when a parent's change carries over to the item.
        connect(item, &QQuickItem::enabledChanged, this, &StateChanges::enabledChanged);
        const QMetaObject* type = item->metaObject();
        if (const int index = type->indexOfProperty("expanded"); index >= 0)
            if (const QMetaMethod signal = type->property(index).notifySignal(); signal.isValid())
                connect(item, signal, this,
                        metaObject()->method(metaObject()->indexOfSlot("expandedChanged()")));
    }

private slots:
    void enabledChanged() {
        QAccessible::State changed;
        changed.disabled = true;
        send(changed);
    }

    void expandedChanged() {
        QAccessible::State changed;
        changed.expanded = true;
        send(changed);
    }
};

/// Qt's own interface for the item, with what it leaves out.
class ItemInterface : public QAccessibleQuickItem {
public:
    explicit ItemInterface(QQuickItem* item) : QAccessibleQuickItem(item) {}

    QAccessible::State state() const override {
        // Qt makes an interface for each accessible item as it is made, screen reader or not; changes are
        // followed only once a reader has asked for the state.
        if (!changes_)
            changes_ = std::make_unique<StateChanges>(item());
        QAccessible::State state = QAccessibleQuickItem::state();
        // Qt Quick's `enabled` is already false inside a disabled parent.
        if (!item()->isEnabled())
            state.disabled = true;
        // A disclosure says whether it is open by an `expanded` of its own.
        if (const QVariant expanded = item()->property("expanded"); expanded.typeId() == QMetaType::Bool) {
            state.expandable = true;
            state.expanded = expanded.toBool();
        }
        return state;
    }

    // Qt reads a range from `minimumValue` and `maximumValue`; a Qt Quick control names it `from` and `to`.
    QVariant minimumValue() const override { return rangeEnd("from", QAccessibleQuickItem::minimumValue()); }
    QVariant maximumValue() const override { return rangeEnd("to", QAccessibleQuickItem::maximumValue()); }

protected:
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && reportsValue(item(), role()))
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleQuickItem::interface_cast(type);
    }

private:
    QVariant rangeEnd(const char* name, const QVariant& otherwise) const {
        const QVariant end = item()->property(name);
        return end.isValid() ? end : otherwise;
    }

    mutable std::unique_ptr<StateChanges> changes_;
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    // Items that Qt makes no interface for stay without one; a page has Qt's own, which orders its parts.
    if (!item || !QQuickItemPrivate::get(item)->isAccessible || object->inherits("QQuickPage"))
        return nullptr;
    return new ItemInterface(item);
}

} // namespace

void installAccessibleItemStates() {
    // The factory that was installed last is asked first, so this one answers before Qt Quick's.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}

} // namespace korvane

#include "AccessibleItemStates.moc"
