#include "KorvaneUI/Design/RowHeights.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QQmlContext>

#include <algorithm>
#include <limits>

namespace korvane {

/// Holds the rows, and sums them when the window polishes it.
class RowHeights::Holder : public QQuickItem {
public:
    explicit Holder(RowHeights& owner) : owner_(owner) {}

protected:
    void updatePolish() override { owner_.sum(); }

private:
    RowHeights& owner_;
};

RowHeights::RowHeights(QObject* parent) : QObject(parent) {}

RowHeights::~RowHeights() {
    // Before the holder, which would otherwise take its rows with it.
    rows_.clear();
}

void RowHeights::setDelegate(QQmlComponent* delegate) {
    if (delegate_ == delegate)
        return;
    delegate_ = delegate;
    emit inputsChanged();
    remake();
}

void RowHeights::refreshAll() {
    refresh(0, std::numeric_limits<int>::max());
}

void RowHeights::setModel(const QVariant& model) {
    if (model_ == model)
        return;
    if (itemModel_)
        disconnect(itemModel_, nullptr, this, nullptr);
    const bool wasArray = model_.isValid() && !itemModel_;
    model_ = model;
    itemModel_ = model.value<QAbstractItemModel*>();
    entries_.clear();
    if (itemModel_) {
        // A row made here is kept while its data changes: it is given the new data, and says a new height
        // only if that changes it. Making rows is what costs, so only rows that were never made are made.
        const auto fromRow = [this](const QModelIndex&, int first) {
            refresh(first, std::numeric_limits<int>::max());
        };
        connect(itemModel_, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    refresh(topLeft.row(), bottomRight.row());
                });
        connect(itemModel_, &QAbstractItemModel::rowsInserted, this, fromRow);
        connect(itemModel_, &QAbstractItemModel::rowsRemoved, this, fromRow);
        connect(itemModel_, &QAbstractItemModel::rowsMoved, this, &RowHeights::refreshAll);
        connect(itemModel_, &QAbstractItemModel::modelReset, this, &RowHeights::refreshAll);
        connect(itemModel_, &QAbstractItemModel::layoutChanged, this, &RowHeights::refreshAll);
    } else {
        entries_ = model.metaType() == QMetaType::fromType<QJSValue>()
                       ? model.value<QJSValue>().toVariant().toList()
                       : model.toList();
    }
    emit inputsChanged();
    // Another array keeps the rows made for the last one; another item model has other roles.
    if (wasArray && !itemModel_)
        refreshAll();
    else
        remake();
}

void RowHeights::setWidth(qreal width) {
    if (qFuzzyCompare(width_ + 1, width + 1))
        return;
    width_ = width;
    emit inputsChanged();
    summing_ = true;
    for (const auto& row : rows_)
        row->setWidth(width_);
    summing_ = false;
    sumLater();
}

void RowHeights::setSpacing(qreal spacing) {
    if (qFuzzyCompare(spacing_ + 1, spacing + 1))
        return;
    spacing_ = spacing;
    emit inputsChanged();
    sum();
}

void RowHeights::setMaximum(qreal maximum) {
    if (qFuzzyCompare(maximum_ + 1, maximum + 1))
        return;
    maximum_ = maximum;
    emit inputsChanged();
    sum();
}

int RowHeights::rowCount() const {
    return itemModel_ ? itemModel_->rowCount() : static_cast<int>(entries_.size());
}

QVariantMap RowHeights::rowProperties(const QQuickItem& row, int index) const {
    QVariantMap properties{{QStringLiteral("index"), index}};
    if (itemModel_) {
        const QModelIndex at = itemModel_->index(index, 0);
        const auto roles = itemModel_->roleNames();
        for (auto role = roles.begin(); role != roles.end(); ++role)
            properties.insert(QString::fromUtf8(role.value()), at.data(role.key()));
    } else {
        properties.insert(QStringLiteral("modelData"), entries_.at(index));
    }
    // Only what the row has.
    for (auto property = properties.begin(); property != properties.end();)
        if (row.metaObject()->indexOfProperty(property.key().toUtf8().constData()) >= 0)
            ++property;
        else
            property = properties.erase(property);
    return properties;
}

QQuickItem* RowHeights::holder() {
    if (!holder_) {
        // Beside the list, in its window, as its own rows are.
        QQuickItem* beside = nullptr;
        for (QObject* object = parent(); object && !beside; object = object->parent())
            beside = qobject_cast<QQuickItem*>(object);
        if (!beside)
            return nullptr;
        holder_ = std::make_unique<Holder>(*this);
        // Out of sight: neither drawn, nor read out, nor reached by the keys.
        holder_->setVisible(false);
        holder_->setParentItem(beside);
    }
    return holder_.get();
}

void RowHeights::sumLater() {
    if (QQuickItem* held = holder(); held && held->window())
        held->polish();
    else
        sum();
}

void RowHeights::remake() {
    rows_.clear();
    given_.clear();
    sum();
}

void RowHeights::refresh(int first, int last) {
    const int count = rowCount();
    if (static_cast<int>(rows_.size()) > count) {
        rows_.resize(count);
        given_.resize(count);
    }
    summing_ = true;
    const int made = static_cast<int>(rows_.size());
    for (int index = std::max(first, 0); index <= last && index < made; ++index) {
        const QVariantMap properties = rowProperties(*rows_[index], index);
        QVariantMap& given = given_[index];
        for (auto property = properties.begin(); property != properties.end(); ++property) {
            if (const auto before = given.constFind(property.key());
                before != given.constEnd() && before.value() == property.value())
                continue;
            rows_[index]->setProperty(property.key().toUtf8().constData(), property.value());
            given.insert(property.key(), property.value());
        }
    }
    summing_ = false;
    sum();
}

void RowHeights::sum() {
    // A row made here says its height as it is made, which this sum takes in.
    if (summing_)
        return;
    summing_ = true;
    qreal total = 0;
    const int count = rowCount();
    for (int index = 0; index < count && total < maximum_ && width_ > 0; ++index) {
        if (index >= static_cast<int>(rows_.size())) {
            QQuickItem* parent = holder();
            QQmlContext* context = delegate_ ? delegate_->creationContext() : nullptr;
            if (!parent || !context)
                break;
            std::unique_ptr<QObject> object(delegate_->beginCreate(context));
            auto* row = qobject_cast<QQuickItem*>(object.get());
            if (!row) {
                if (object)
                    delegate_->completeCreate();
                break;
            }
            row->setParentItem(parent);
            const QVariantMap properties = rowProperties(*row, index);
            QVariantMap known = properties;
            known.insert(QStringLiteral("width"), width_);
            delegate_->setInitialProperties(row, known);
            delegate_->completeCreate();
            // Given here, whatever the delegate binds it to.
            row->setWidth(width_);
            connect(row, &QQuickItem::implicitHeightChanged, this, &RowHeights::sumLater);
            rows_.emplace_back(qobject_cast<QQuickItem*>(object.release()));
            given_.push_back(properties);
        }
        total += (index > 0 ? spacing_ : 0) + rows_[index]->implicitHeight();
    }
    summing_ = false;
    total = std::min(total, maximum_);
    if (!qFuzzyCompare(total + 1, height_ + 1)) {
        height_ = total;
        emit heightChanged();
    }
}

} // namespace korvane
