#include "KorvaneUI/Design/RowHeights.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QQmlContext>

#include <algorithm>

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

void RowHeights::setModel(const QVariant& model) {
    if (model_ == model)
        return;
    if (itemModel_)
        disconnect(itemModel_, nullptr, this, nullptr);
    model_ = model;
    itemModel_ = model.value<QAbstractItemModel*>();
    entries_.clear();
    if (itemModel_) {
        // Any change of the rows makes them again: a row's data is set as it is made.
        connect(itemModel_, &QAbstractItemModel::rowsInserted, this, &RowHeights::remake);
        connect(itemModel_, &QAbstractItemModel::rowsRemoved, this, &RowHeights::remake);
        connect(itemModel_, &QAbstractItemModel::rowsMoved, this, &RowHeights::remake);
        connect(itemModel_, &QAbstractItemModel::modelReset, this, &RowHeights::remake);
        connect(itemModel_, &QAbstractItemModel::layoutChanged, this, &RowHeights::remake);
        connect(itemModel_, &QAbstractItemModel::dataChanged, this, &RowHeights::remake);
    } else {
        entries_ = model.metaType() == QMetaType::fromType<QJSValue>()
                       ? model.value<QJSValue>().toVariant().toList()
                       : model.toList();
    }
    emit inputsChanged();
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

QVariantMap RowHeights::rowProperties(int index) const {
    QVariantMap properties{{QStringLiteral("index"), index}};
    if (itemModel_) {
        const QModelIndex row = itemModel_->index(index, 0);
        const auto roles = itemModel_->roleNames();
        for (auto role = roles.begin(); role != roles.end(); ++role)
            properties.insert(QString::fromUtf8(role.value()), row.data(role.key()));
    } else {
        properties.insert(QStringLiteral("modelData"), entries_.at(index));
    }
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
            QVariantMap known{{QStringLiteral("width"), width_}};
            const QVariantMap properties = rowProperties(index);
            for (auto property = properties.begin(); property != properties.end(); ++property)
                if (row->metaObject()->indexOfProperty(property.key().toUtf8().constData()) >= 0)
                    known.insert(property.key(), property.value());
            delegate_->setInitialProperties(row, known);
            delegate_->completeCreate();
            // Given here, whatever the delegate binds it to.
            row->setWidth(width_);
            connect(row, &QQuickItem::implicitHeightChanged, this, &RowHeights::sumLater);
            rows_.emplace_back(qobject_cast<QQuickItem*>(object.release()));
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
