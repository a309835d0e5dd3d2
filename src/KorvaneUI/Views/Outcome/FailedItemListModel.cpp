#include "KorvaneUI/Views/Outcome/FailedItemListModel.h"

namespace korvane {

int FailedItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant FailedItemListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case nameRole: return row.name;
    case pathRole: return row.path;
    case reasonRole: return row.reason;
    case spokenReasonRole: return row.spokenReason;
    default: return {};
    }
}

QHash<int, QByteArray> FailedItemListModel::roleNames() const {
    return {
        {nameRole, "name"}, {pathRole, "path"}, {reasonRole, "reason"}, {spokenReasonRole, "spokenReason"}};
}

void FailedItemListModel::setRows(std::vector<Row> rows) {
    if (rows == rows_) {
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

} // namespace korvane
