#include "Desktop/AccessibleItemStates.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qaccessiblequickview_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace korvane {
namespace {

/// A list's row that the list no longer holds at its place, yet leaves shown there: the list has made another
/// item for that row since, and a reader would meet the row twice.
bool isLeftOverRow(const QQuickItem* row) {
    const QQuickItem* content = row->parentItem();
    QQuickItem* view = content ? content->parentItem() : nullptr;
    if (!view || !view->inherits("QQuickItemView"))
        return false;
    // Only a row has the list's attached object; the list's header and what else it holds have none.
    const QObjectList children = row->children();
    if (std::none_of(children.begin(), children.end(),
                     [](const QObject* child) { return child->inherits("QQuickItemViewAttached"); }))
        return false;
    QQuickItem* held = nullptr;
    QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem*, held),
                              Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    return held && held != row;
}

/// Drawn: shown, and not a row that its list has left behind.
bool isDrawn(const QQuickItem* item) {
    if (!item->isVisible())
        return false;
    for (const QQuickItem* above = item; above; above = above->parentItem())
        if (isLeftOverRow(above))
            return false;
    return true;
}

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

/// The entry of a list that the keyboard has reached, as a combo box's list has it: Qt Quick moves only the
/// highlight, and the keyboard's focus stays on the box.
bool isListEntry(const QQuickItem* item) {
    return item->inherits("QQuickItemDelegate");
}

/// The popup that a popup's own item shows. A popup is no item, so it cannot carry `Accessible`: it declares
/// what it is by an `accessibleRole` and an `accessibleName` of its own, which its item reads.
QObject* popupOf(const QQuickItem* item) {
    if (!item->inherits("QQuickPopupItem"))
        return nullptr;
    return static_cast<const QQuickPopupItemPrivate*>(QQuickItemPrivate::get(item))->popup;
}

bool boolProperty(const QObject* object, const char* name) {
    const QVariant value = object->property(name);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

bool isComboBox(const QQuickItem* item) {
    return item->inherits("QQuickComboBox");
}

/// Tells a listening reader of a state that Qt's bridge to AT-SPI does not pass on (it passes only a few, and
/// not `expanded`), on the connection that the bridge speaks on, as the bridge would send it.
void sendAtSpiState(QAccessibleInterface* interface, const QString& state, bool on) {
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!interface || !bus.isConnected())
        return;
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(interface));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    signal << state << int(on) << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
    bus.send(signal);
}

/// Tells the reader when the item's enabled state, whether it shows what it discloses, or whether it is the
/// entry that a list's highlight is on changes: Qt sends none of them. (A change of `value` Qt sends itself.)
class StateChanges : public QObject {
    Q_OBJECT

    QQuickItem* item_;
    QPointer<QObject> popup_;

    void send(const QAccessible::State& changed) {
        QAccessibleStateChangeEvent event(item_, changed);
        QAccessible::updateAccessibility(&event);
    }

    void follow(const char* property, const char* slot) {
        const QMetaObject* type = item_->metaObject();
        if (const int index = type->indexOfProperty(property); index >= 0)
            if (const QMetaMethod signal = type->property(index).notifySignal(); signal.isValid())
                connect(item_, signal, this, metaObject()->method(metaObject()->indexOfSlot(slot)));
    }

public:
    explicit StateChanges(QQuickItem* item) : item_(item) {
        // The signal also comes when a parent's change carries over to the item.
        connect(item, &QQuickItem::enabledChanged, this, &StateChanges::enabledChanged);
        follow("expanded", "expandedChanged()");
        if (isListEntry(item))
            follow("highlighted", "highlightedChanged()");
        // The box keeps the keyboard's focus while its list is open, so Qt tells of no focus as the list
        // closes; the reader, told last of an entry that is gone, must hear the box again.
        if (isComboBox(item)) {
            follow("popup", "popupChanged()");
            popupChanged();
        }
        // A popup's name and description are its own properties, which Qt does not watch.
        if (QObject* popup = popupOf(item)) {
            const QMetaObject* type = popup->metaObject();
            for (const auto& [property, slot] : {std::pair{"accessibleName", "nameChanged()"},
                                                 std::pair{"accessibleDescription", "descriptionChanged()"}})
                if (const int index = type->indexOfProperty(property); index >= 0)
                    if (const QMetaMethod signal = type->property(index).notifySignal(); signal.isValid())
                        connect(popup, signal, this, metaObject()->method(metaObject()->indexOfSlot(slot)));
        }
    }

private slots:
    void nameChanged() {
        QAccessibleEvent event(item_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

    void descriptionChanged() {
        QAccessibleEvent event(item_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }

    void enabledChanged() {
        QAccessible::State changed;
        changed.disabled = true;
        send(changed);
    }

    void expandedChanged() {
        QAccessible::State changed;
        changed.expanded = true;
        send(changed);
        sendAtSpiState(QAccessible::queryAccessibleInterface(item_), QStringLiteral("expanded"),
                       boolProperty(item_, "expanded"));
    }

    void popupChanged() {
        if (popup_)
            disconnect(popup_, nullptr, this, nullptr);
        popup_ = item_->property("popup").value<QObject*>();
        if (popup_)
            connect(popup_, SIGNAL(closed()), this, SLOT(listClosed()), Qt::QueuedConnection);
    }

    // Queued: a choice made with Return takes effect first, so that the box is heard as it now reads.
    void listClosed() {
        if (!item_->hasActiveFocus())
            return;
        QAccessibleEvent focus(item_, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    // A reader announces the entry that the arrows reach as the one with the focus.
    void highlightedChanged() {
        QAccessible::State changed;
        changed.selected = true;
        send(changed);
        if (boolProperty(item_, "highlighted")) {
            QAccessibleEvent focus(item_, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
};

/// Qt's own interface for the item, with what it leaves out.
class ItemInterface : public QAccessibleQuickItem {
public:
    explicit ItemInterface(QQuickItem* item) : QAccessibleQuickItem(item) {
        // A list's entries come and go as it opens, and each says its highlight from the first; a combo box
        // and a disclosure tell a listening reader of what they change before it has asked for their state.
        if (isListEntry(item) || isComboBox(item) || popupOf(item) ||
            item->metaObject()->indexOfProperty("expanded") >= 0)
            changes_ = std::make_unique<StateChanges>(item);
    }

    QAccessible::Role role() const override {
        if (const QObject* popup = popupOf(item()))
            if (const QVariant declared = popup->property("accessibleRole"); declared.isValid())
                return static_cast<QAccessible::Role>(declared.toInt());
        return QAccessibleQuickItem::role();
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Description)
            if (const QObject* popup = popupOf(item()))
                if (const QVariant declared = popup->property(
                        kind == QAccessible::Name ? "accessibleName" : "accessibleDescription");
                    declared.isValid())
                    return declared.toString();
        // A combo box says the choice that it shows.
        if (kind == QAccessible::Value && role() == QAccessible::ComboBox)
            return item()->property("displayText").toString();
        return QAccessibleQuickItem::text(kind);
    }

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
        if (isListEntry(item())) {
            state.selectable = true;
            state.selected = state.focused = boolProperty(item(), "highlighted");
        }
        if (const QObject* popup = popupOf(item()))
            state.modal = boolProperty(popup, "modal");
        return state;
    }

    // Qt reads a range from `minimumValue` and `maximumValue`; a Qt Quick control names it `from` and `to`.
    QVariant minimumValue() const override { return rangeEnd("from", QAccessibleQuickItem::minimumValue()); }
    QVariant maximumValue() const override { return rangeEnd("to", QAccessibleQuickItem::maximumValue()); }

    // A progress bar shows how far work has got: a reader that set it would draw a figure that is not true.
    void setCurrentValue(const QVariant& value) override {
        if (role() != QAccessible::ProgressBar)
            QAccessibleQuickItem::setCurrentValue(value);
    }

    // Qt's bridge offers Increase and Decrease for anything that has a value, and asks whether there is one
    // right after it has asked for the item's own actions. A progress bar answers that question with none.
    QStringList actionNames() const override {
        QStringList names = QAccessibleQuickItem::actionNames();
        listingActions_ = role() == QAccessible::ProgressBar;
        return names;
    }

    // A press through the reader is answered at once and done right after: a control may open a file panel,
    // which runs its own loop until it closes, and the reader would wait for that, then give up on an answer.
    void doAction(const QString& name) override {
        listingActions_ = false;
        QMetaObject::invokeMethod(
            item(),
            [item = QPointer<QQuickItem>(item()), name] {
                if (item)
                    QAccessibleQuickItem(item).doAction(name);
            },
            Qt::QueuedConnection);
    }

    // What is not drawn is not in the tree: Qt keeps a hidden item there, sizeless. A list gives its entries
    // in the order that it draws them, not in the order that they were made.
    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QQuickItem*> items = role() == QAccessible::List ? orderedChildren() : shownChildren();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index))
                                                  : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        const QList<QQuickItem*> items = role() == QAccessible::List ? orderedChildren() : shownChildren();
        return static_cast<int>(items.indexOf(qobject_cast<QQuickItem*>(child->object())));
    }

protected:
    void* interface_cast(QAccessible::InterfaceType type) override {
        const bool listing = std::exchange(listingActions_, false);
        if (type == QAccessible::ValueInterface && reportsValue(item(), role()) && !listing)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface && role() == QAccessible::ComboBox)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleQuickItem::interface_cast(type);
    }

private:
    QVariant rangeEnd(const char* name, const QVariant& otherwise) const {
        const QVariant end = item()->property(name);
        return end.isValid() ? end : otherwise;
    }

    QList<QQuickItem*> shownChildren() const {
        QList<QQuickItem*> items = childItems();
        items.removeIf([](const QQuickItem* child) { return !isDrawn(child); });
        return items;
    }

    QList<QQuickItem*> orderedChildren() const {
        QList<QQuickItem*> items = shownChildren();
        QQuickItem* list = item();
        std::stable_sort(items.begin(), items.end(), [list](QQuickItem* first, QQuickItem* second) {
            const QPointF a = first->mapToItem(list, QPointF());
            const QPointF b = second->mapToItem(list, QPointF());
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        return items;
    }

    mutable std::unique_ptr<StateChanges> changes_;
    mutable bool listingActions_ = false;
};

/// Qt's own interface for the window, without the parts that are not drawn, as an item's has.
class WindowInterface : public QAccessibleQuickWindow {
public:
    using QAccessibleQuickWindow::QAccessibleQuickWindow;

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> shownChildren() const {
        QList<QAccessibleInterface*> children;
        for (int index = 0, count = QAccessibleQuickWindow::childCount(); index < count; ++index) {
            QAccessibleInterface* child = QAccessibleQuickWindow::child(index);
            const auto* item = child ? qobject_cast<const QQuickItem*>(child->object()) : nullptr;
            if (child && (!item || isDrawn(item)))
                children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    if (auto* window = qobject_cast<QQuickWindow*>(object))
        return new WindowInterface(window);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return nullptr;
    // A popup's item holds no parts but the popup's content.
    if (popupOf(item))
        return new ItemInterface(item);
    // Items that Qt makes no interface for stay without one; a page has Qt's own, which orders its parts.
    if (!QQuickItemPrivate::get(item)->isAccessible || object->inherits("QQuickPage"))
        return nullptr;
    return new ItemInterface(item);
}

/// Whether a reader can meet the item: it is shown, in a window, and not left out of the tree. A row left
/// behind is judged only where the tree is read: a list moving its rows to the focus can hold two at one
/// place for a moment, and the focus must still be told then.
bool isInTree(QQuickItem* item) {
    if (!item->window() || !item->isVisible())
        return false;
    const QQuickAccessibleAttached* attached = QQuickAccessibleAttached::attachedProperties(item);
    return !attached || !attached->ignored();
}

bool isTellingOfContent(QAccessible::Event type) {
    switch (type) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::StateChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged: return true;
    default: return false;
    }
}

/// Qt tells of every change of an item's name, value or state, drawn or not, so a reader hears texts that
/// no one sees: a hidden label's, a closed menu's, a page's in the background. What is not in the tree says
/// nothing; a name or description that changed meanwhile is told as the item shows, for a reader that met
/// it before still holds the old one.
class UndrawnSilence {
public:
    static void install() { previous_ = QAccessible::installUpdateHandler(&UndrawnSilence::update); }

private:
    enum Untold : unsigned { name = 1, description = 2 };

    static void update(QAccessibleEvent* event) {
        auto* item = qobject_cast<QQuickItem*>(event->object());
        if (item && isTellingOfContent(event->type()) && !isInTree(item)) {
            if (event->type() == QAccessible::NameChanged)
                keep(item, name);
            else if (event->type() == QAccessible::DescriptionChanged)
                keep(item, description);
            return;
        }
        forward(event);
        if (item && event->type() == QAccessible::ObjectShow) {
            tellUntold(item, true);
            // A popup's content is told of no show of its own as the popup opens again: what it renamed while
            // it was closed (a dialog's buttons after a change of language) is told now.
            if (popupOf(item))
                tellUntoldInside(item);
        }
    }

    static void tellUntoldInside(QQuickItem* popup) {
        std::vector<QQuickItem*> inside;
        for (const auto& [kept, changes] : untold())
            for (QQuickItem* above = kept->parentItem(); above; above = above->parentItem())
                if (above == popup) {
                    inside.push_back(kept);
                    break;
                }
        for (QQuickItem* kept : inside)
            tellUntold(kept, true);
    }

    static void forward(QAccessibleEvent* event) {
        if (previous_) {
            previous_(event);
        } else if (QAccessible::isActive()) {
            if (QPlatformAccessibility* platform =
                    QGuiApplicationPrivate::platformIntegration()->accessibility())
                platform->notifyAccessibilityUpdate(event);
        }
    }

    struct Changes {
        unsigned untold = 0;
        QMetaObject::Connection gone;
    };

    static void keep(QQuickItem* item, Untold what) {
        auto [entry, added] = untold().try_emplace(item);
        entry->second.untold |= what;
        if (added)
            entry->second.gone =
                QObject::connect(item, &QObject::destroyed, [item] { untold().erase(item); });
    }

    // An item shows before a binding on its visibility has let it into the tree, so it may be asked once
    // more.
    static void tellUntold(QQuickItem* item, bool mayWait) {
        const auto found = untold().find(item);
        if (found == untold().end())
            return;
        if (!isInTree(item)) {
            if (mayWait)
                QTimer::singleShot(0, item, [item] { tellUntold(item, false); });
            return;
        }
        const unsigned what = found->second.untold;
        QObject::disconnect(found->second.gone);
        untold().erase(found);
        for (const auto& [bit, type] : {std::pair{name, QAccessible::NameChanged},
                                        std::pair{description, QAccessible::DescriptionChanged}}) {
            if (what & bit) {
                QAccessibleEvent told(item, type);
                forward(&told);
            }
        }
    }

    static std::unordered_map<QQuickItem*, Changes>& untold() {
        static std::unordered_map<QQuickItem*, Changes> items;
        return items;
    }

    static inline QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace

void installAccessibleItemStates() {
    // The factory that was installed last is asked first, so this one answers before Qt Quick's.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        UndrawnSilence::install();
        return true;
    }();
    (void)installed;
}

} // namespace korvane

#include "AccessibleItemStates.moc"
