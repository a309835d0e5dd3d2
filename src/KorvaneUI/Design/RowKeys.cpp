#include "RowKeys.h"

#include <QKeyEvent>
#include <QSet>
#include <QTimer>

#include <algorithm>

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
constexpr int positionBeginning = 0;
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
    if (view_)
        view_->removeEventFilter(this);
    view_ = view;
    if (view_) {
        connect(view_, &QQuickItem::windowChanged, this, &RowKeys::followWindow);
        // The keys that the focused control leaves come up to the list through its rows.
        view_->installEventFilter(this);
    }
    followWindow();
    emit viewChanged();
}

void RowKeys::followFocus() {
    QQuickItem* focus = window_ ? window_->activeFocusItem() : nullptr;
    if (focus && focus == view_) {
        // The list took the focus from its row: a row that the user scrolled away keeps its place, one that a
        // change of the list or its page took away leaves the focus to a neighbour in view.
        placeKept_ = heldRow_ >= 0 && view_->property("moving").toBool();
        return;
    }
    placeKept_ = false;
    int index = -1;
    int column = 0;
    QQuickItem* row = focusedRow(&index, &column);
    heldRow_ = row ? index : -1;
    heldColumn_ = column;
    if (row == heldItem_)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(heldConnections_))
        disconnect(connection);
    heldConnections_.clear();
    heldItem_ = row;
    if (!row || !lazy())
        return;
    // The list tells a row's item that it puts it aside through the item's attached object.
    for (QObject* child : row->children())
        if (child->inherits("QQuickItemViewAttached"))
            heldConnections_.append(connect(child, SIGNAL(pooled()), this, SLOT(heldPooled())));
    heldConnections_.append(connect(row, &QObject::destroyed, this, &RowKeys::heldEnded));
}

void RowKeys::heldPooled() {
    QQuickItem* focus = window_ ? window_->activeFocusItem() : nullptr;
    if (!heldItem_ || !focus || !inside(focus, heldItem_) || !view_ || !view_->isVisible())
        return;
    // The item will draw another row: the focus must not go with it. The list is the scope of its rows'
    // focus, and would hand it back to the one it last held.
    for (QQuickItem* item = focus; item && item != view_; item = item->parentItem())
        item->setFocus(false);
    view_->forceActiveFocus(Qt::OtherFocusReason);
}

void RowKeys::heldEnded() {
    // The focus fell back to the row's scope as the item ended, and goes from there to the list, which keeps
    // the row's place; the list itself may be ending, so not at once.
    QTimer::singleShot(0, this, [this] {
        if (!view_ || !window_ || !view_->isVisible() || heldRow_ < 0)
            return;
        QQuickItem* now = window_->activeFocusItem();
        if (!now || (now != view_ && inside(view_, now)))
            view_->forceActiveFocus(Qt::OtherFocusReason);
    });
}

bool RowKeys::holdsPlace() const {
    if (!placeKept_ || !window_ || !view_ || !lazy() || window_->activeFocusItem() != view_ || heldRow_ < 0 ||
        heldRow_ >= count())
        return false;
    // The rows in view: a row that left the list, rather than its view, leaves the focus to a neighbour in
    // view, and so does a list that has no rows in view while it makes them anew.
    int first = -1;
    int last = -1;
    const QRectF shown(0, 0, view_->width(), view_->height());
    for (QQuickItem* row : content()->childItems()) {
        if (!row->isVisible() || row->inherits("QQuickRepeater") ||
            !row->mapRectToItem(view_, QRectF(0, 0, row->width(), row->height())).intersects(shown))
            continue;
        const int at = indexOf(row);
        if (at < 0)
            continue;
        first = first < 0 ? at : std::min(first, at);
        last = std::max(last, at);
    }
    return first >= 0 && (heldRow_ < first || heldRow_ > last);
}

bool RowKeys::comeBack() {
    if (!window_ || window_->activeFocusItem() != view_ || heldRow_ < 0 || count() == 0)
        return false;
    const int row = std::min(heldRow_, count() - 1);
    return focusFrom(row, 1, true, heldColumn_) || focusFrom(row - 1, -1, true, heldColumn_);
}

void RowKeys::followWindow() {
    QQuickWindow* window = view_ ? view_->window() : nullptr;
    if (window == window_)
        return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(window_, nullptr, this, nullptr);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &RowKeys::followFocus);
    }
}

bool RowKeys::lazy() const {
    return view_ && view_->inherits("QQuickItemView");
}

QQuickItem* RowKeys::content() const {
    if (!lazy())
        return view_;
    return view_->property("contentItem").value<QQuickItem*>();
}

QList<QQuickItem*> RowKeys::rows() const {
    QList<QQuickItem*> found;
    if (!view_)
        return found;
    for (QQuickItem* child : view_->childItems())
        if (child->isVisible() && !child->inherits("QQuickRepeater"))
            found.append(child);
    std::stable_sort(found.begin(), found.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    return found;
}

QQuickItem* RowKeys::viewport() const {
    for (QQuickItem* area = view_; area; area = area->parentItem())
        if (area->inherits("QQuickFlickable"))
            return area;
    return nullptr;
}

int RowKeys::pageFrom(QQuickItem* row, int index, int by) const {
    QQuickItem* area = viewport();
    if (!area)
        return by > 0 ? count() - 1 : 0;
    QQuickItem* rowsIn = content();
    const auto place = [&](QQuickItem* item) {
        return item->mapRectToItem(rowsIn, QRectF(0, 0, item->width(), item->height()));
    };
    // Both ways measure between the rows' tops, so that PageUp comes back to the row that PageDown came from
    // when rows and headings differ in height.
    const QRectF here = place(row);
    const qreal point = by > 0 ? here.top() + area->height() : here.top() - area->height();
    // The rows a view's height on are made: for PageDown with the focused row at the top of the view, for
    // PageUp with the view's top at that point.
    if (lazy()) {
        if (by > 0) {
            QMetaObject::invokeMethod(view_, "positionViewAtIndex", Q_ARG(int, index),
                                      Q_ARG(int, positionBeginning));
        } else {
            const qreal top = area->property("originY").toReal() - area->property("topMargin").toReal();
            area->setProperty("contentY", std::max(top, point));
        }
    }
    // The last row that starts within a view's height on, for PageUp the first.
    int target = index;
    for (QQuickItem* other : rowsIn->childItems()) {
        if (!other->isVisible() || other->inherits("QQuickRepeater"))
            continue;
        const int at = indexOf(other);
        const QRectF there = place(other);
        if (at < 0)
            continue;
        if (by > 0 && there.top() <= point + 0.5 && at > target)
            target = at;
        if (by < 0 && there.top() >= point - 0.5 && at < target)
            target = at;
    }
    // A row taller than the view moves on by one.
    return std::clamp(target == index ? index + by : target, 0, count() - 1);
}

QQuickItem* RowKeys::focusedRow(int* index, int* column) const {
    if (!window_ || !view_)
        return nullptr;
    QQuickItem* focus = window_->activeFocusItem();
    QQuickItem* row = rowOf(focus);
    if (!row)
        return nullptr;
    *index = indexOf(row);
    if (*index < 0)
        return nullptr;
    *column = static_cast<int>(std::max<qsizetype>(0, controls(row).indexOf(focus)));
    return row;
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
    if (!lazy())
        return static_cast<int>(rows().indexOf(row));
    int index = -1;
    QMetaObject::invokeMethod(view_, "indexAt", Q_RETURN_ARG(int, index),
                              Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    return index;
}

int RowKeys::count() const {
    if (!lazy())
        return static_cast<int>(rows().size());
    return view_->property("count").toInt();
}

QQuickItem* RowKeys::madeRow(int index) const {
    // A positioner has made all its rows; the page brings the focused one into view.
    if (!lazy()) {
        const QList<QQuickItem*> all = rows();
        return index >= 0 && index < all.size() ? all.at(index) : nullptr;
    }
    QMetaObject::invokeMethod(view_, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, positionContain));
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(view_, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row;
}

bool RowKeys::focusFrom(int index, int by, bool first, int column, int stop) {
    for (; index >= 0 && index < count() && index != stop; index += by) {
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
    if (index >= 0 && focusFrom(index + (forward ? 1 : -1), forward ? 1 : -1, forward))
        return true;
    // Out of the list: to what follows it, or precedes it, in the window's chain, taken from the list itself.
    // Bringing the other rows into view can have let go of the focused row, or made its item draw another.
    QQuickItem* const from = view_.data();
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
    int index = -1;
    int column = 0;
    if (!focusedRow(&index, &column))
        return false;
    return focusFrom(index + by, by, true, column);
}

bool RowKeys::jump(int key) {
    int index = -1;
    int column = 0;
    QQuickItem* row = focusedRow(&index, &column);
    if (!row)
        return false;
    const int last = count() - 1;
    switch (key) {
    case Qt::Key_Home: focusFrom(0, 1, true, column, index + 1); break;
    case Qt::Key_End: focusFrom(last, -1, true, column, index - 1); break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int by = key == Qt::Key_PageDown ? 1 : -1;
        const int target = pageFrom(row, index, by);
        // Past rows without a control, on to the list's end, else back towards the focused row.
        if (!focusFrom(target, by, true, column))
            focusFrom(target - by, -by, true, column, index);
        break;
    }
    default: return false;
    }
    // Whether or not it moved, the key stays with the list: the page under it would scroll the row away.
    return true;
}

bool RowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == view_ && watched != window_) {
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier))
            return false;
        const int pressed = key->key();
        const bool steps = pressed == Qt::Key_Up || pressed == Qt::Key_Down;
        if (!steps && pressed != Qt::Key_Home && pressed != Qt::Key_End && pressed != Qt::Key_PageUp &&
            pressed != Qt::Key_PageDown)
            return false;
        // From the list whose focused row was let go of: on from that row, as from its control.
        const bool back = comeBack();
        const bool moved = steps ? step(pressed == Qt::Key_Down ? 1 : -1) : jump(pressed);
        const bool taken = back || moved;
        if (taken)
            event->accept();
        return taken;
    }
    if (watched != window_)
        return false;
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    comeBack();
    QQuickItem* focus = window_->activeFocusItem();
    if (!focus || !takes(focus, forward))
        return false;
    if (!tab(forward))
        return false;
    event->accept();
    return true;
}

} // namespace korvane
