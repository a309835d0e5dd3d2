#include "RowKeys.h"

#include <QKeyEvent>
#include <QSet>

namespace korvane {
namespace {

// Every list that takes its rows' keys, so that one that Tab leaves can hand the focus to the next.
QSet<RowKeys*>& lists() {
    static QSet<RowKeys*> all;
    return all;
}

bool inside(const QQuickItem* item, const QQuickItem* outer) {
    for (auto* above = item; above; above = above->parentItem())
        if (above == outer)
            return true;
    return false;
}

bool takesTab(const QQuickItem* item) {
    return item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

// A row's controls in the order that Tab meets them.
QList<QQuickItem*> controls(QQuickItem* row) {
    QList<QQuickItem*> found;
    if (takesTab(row))
        found.append(row);
    for (auto* item = row->nextItemInFocusChain(true);
         item && item != row && inside(item, row) && !found.contains(item);
         item = item->nextItemInFocusChain(true))
        found.append(item);
    return found;
}

// The position modes of a list view.
constexpr int positionContain = 4;

} // namespace

RowKeys::RowKeys(QObject* parent) : QObject(parent) {
    lists().insert(this);
}

RowKeys::~RowKeys() {
    lists().remove(this);
}

void RowKeys::setView(QQuickItem* view) {
    if (view_ == view)
        return;
    if (view_)
        disconnect(view_, nullptr, this, nullptr);
    view_ = view;
    if (view_)
        connect(view_, &QQuickItem::windowChanged, this, &RowKeys::followWindow);
    followWindow();
    emit viewChanged();
}

void RowKeys::followWindow() {
    QQuickWindow* window = view_ ? view_->window() : nullptr;
    if (window == window_)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
}

QQuickItem* RowKeys::content() const {
    return view_ ? view_->property("contentItem").value<QQuickItem*>() : nullptr;
}

QQuickItem* RowKeys::rowOf(QQuickItem* item) const {
    QQuickItem* rows = content();
    if (!rows)
        return nullptr;
    for (auto* above = item; above; above = above->parentItem())
        if (above->parentItem() == rows)
            return above;
    return nullptr;
}

int RowKeys::indexOf(QQuickItem* row) const {
    int index = -1;
    QMetaObject::invokeMethod(view_, "indexAt", Q_RETURN_ARG(int, index),
                              Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    return index;
}

int RowKeys::count() const {
    return view_ ? view_->property("count").toInt() : 0;
}

QQuickItem* RowKeys::madeRow(int index) const {
    QMetaObject::invokeMethod(view_, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, positionContain));
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(view_, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

bool RowKeys::focusFrom(int index, int by, bool first, int column) {
    for (; index >= 0 && index < count(); index += by) {
        QQuickItem* row = madeRow(index);
        if (!row)
            continue;
        const QList<QQuickItem*> found = controls(row);
        if (found.isEmpty())
            continue;
        QQuickItem* target = column >= 0 ? found.at(std::min<qsizetype>(column, found.size() - 1))
                                         : (first ? found.first() : found.last());
        target->forceActiveFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

bool RowKeys::enter(bool forward) {
    return focusFrom(forward ? 0 : count() - 1, forward ? 1 : -1, forward);
}

bool RowKeys::tab(bool forward) {
    QQuickItem* focus = window_->activeFocusItem();
    QQuickItem* row = rowOf(focus);
    if (!row)
        return enter(forward);
    const int index = indexOf(row);
    // Bringing other rows into view can release the focused one.
    const QPointer<QQuickItem> focused = focus;
    if (index >= 0 && focusFrom(index + (forward ? 1 : -1), forward ? 1 : -1, forward))
        return true;
    // Out of the list: to what follows it, or precedes it, in the window's chain.
    QQuickItem* const from = focused ? focused.data() : view_.data();
    QQuickItem* next = from;
    for (int guard = 0; guard < 10000; ++guard) {
        next = next->nextItemInFocusChain(forward);
        if (!next || next == from)
            return false;
        if (!inside(next, view_))
            break;
    }
    if (!next || inside(next, view_))
        return false;
    // Making rows can make or end other lists: the list of them is taken as it stands.
    QList<QPointer<RowKeys>> others;
    for (RowKeys* other : std::as_const(lists()))
        others.append(other);
    const QPointer<QQuickItem> after = next;
    for (const QPointer<RowKeys>& other : std::as_const(others))
        if (other && after && other != this && other->view_ && other->window_ == window_ &&
            other->rowOf(after) && other->enter(forward))
            return true;
    if (!after)
        return false;
    after->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

bool RowKeys::takes(QQuickItem* focus, bool forward) const {
    if (!view_ || !view_->isVisible() || count() == 0)
        return false;
    QQuickItem* natural = focus->nextItemInFocusChain(forward);
    if (QQuickItem* row = rowOf(focus))
        // Within a row the window's chain holds.
        return !natural || natural == row || !inside(natural, row);
    // Into the list from outside: at its first row or its last. A row of another list is that list's.
    return natural && rowOf(natural) != nullptr &&
           std::none_of(lists().cbegin(), lists().cend(),
                        [&](RowKeys* other) { return other->rowOf(focus); });
}

bool RowKeys::step(int by) {
    if (!window_ || !view_)
        return false;
    QQuickItem* focus = window_->activeFocusItem();
    QQuickItem* row = rowOf(focus);
    if (!row)
        return false;
    const int index = indexOf(row);
    if (index < 0)
        return false;
    const int column = static_cast<int>(std::max<qsizetype>(0, controls(row).indexOf(focus)));
    return focusFrom(index + by, by, true, column);
}

bool RowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != window_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    QQuickItem* focus = window_->activeFocusItem();
    if (!focus || !takes(focus, forward))
        return false;
    if (!tab(forward))
        return false;
    event->accept();
    return true;
}

} // namespace korvane
