#include "KorvaneUI/Views/History/RestoreItemListModel.h"

#include <algorithm>

namespace korvane {

int RestoreItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RestoreItemListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case pathRole: return row.path;
    case sizeTextRole: return row.sizeText;
    case trashPathRole: return row.trashPath;
    case stateTextRole: return row.stateText;
    case selectableRole: return row.selectable;
    case selectedRole: return row.selected;
    case accessibleLabelRole: return row.accessibleLabel;
    default: return {};
    }
}

QHash<int, QByteArray> RestoreItemListModel::roleNames() const {
    return {{pathRole, "path"},
            {sizeTextRole, "sizeText"},
            {trashPathRole, "trashPath"},
            {stateTextRole, "stateText"},
            {selectableRole, "selectable"},
            {selectedRole, "selected"},
            {accessibleLabelRole, "accessibleLabel"}};
}

void RestoreItemListModel::setRows(std::vector<Row> rows) {
    const bool sameItems = std::ranges::equal(rows, rows_, {}, &Row::id, &Row::id);
    if (!sameItems) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    // Each run of changed rows is one signal.
    std::size_t position = 0;
    while (position < rows.size()) {
        if (rows[position] == rows_[position]) {
            ++position;
            continue;
        }
        const std::size_t first = position;
        while (position < rows.size() && rows[position] != rows_[position]) {
            rows_[position] = std::move(rows[position]);
            ++position;
        }
        emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(position - 1)));
    }
}

} // namespace korvane
