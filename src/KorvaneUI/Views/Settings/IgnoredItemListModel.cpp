#include "KorvaneUI/Views/Settings/IgnoredItemListModel.h"

#include "Host/Text.h"
#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <algorithm>

namespace korvane {

void IgnoredItemListModel::setItems(std::vector<IgnoredCleanupItem> items, AppLanguage language,
                                    FileURL home) {
    if (items == items_ && language == language_ && home == home_)
        return;
    const bool sameEntries =
        std::ranges::equal(items, items_, {}, &IgnoredCleanupItem::id, &IgnoredCleanupItem::id);
    if (sameEntries && language == language_ && home == home_) {
        // Each run of changed rows is one signal, so the list keeps its rows and its place.
        std::size_t position = 0;
        while (position < items.size()) {
            if (items[position] == items_[position]) {
                ++position;
                continue;
            }
            const std::size_t first = position;
            while (position < items.size() && items[position] != items_[position]) {
                items_[position] = std::move(items[position]);
                ++position;
            }
            emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(position - 1)));
        }
        return;
    }
    beginResetModel();
    items_ = std::move(items);
    language_ = language;
    home_ = std::move(home);
    endResetModel();
}

const IgnoredCleanupItem* IgnoredItemListModel::item(int row) const {
    return row >= 0 && row < std::ssize(items_) ? &items_[static_cast<std::size_t>(row)] : nullptr;
}

int IgnoredItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant IgnoredItemListModel::data(const QModelIndex& index, int role) const {
    const IgnoredCleanupItem* entry = item(index.row());
    if (!entry)
        return {};
    const KorvaneCopy copy(language_);
    switch (role) {
    case NameRole: return QString::fromStdString(displayText(entry->displayName));
    case PathRole: return abbreviatedPath(entry->path, home_);
    case FullPathRole: return QString::fromStdString(entry->path.text());
    case DetailRole:
        return copy.categoryTitle(entry->category) + QStringLiteral(" · ") +
               copy.byteSizeText(entry->sizeBytes);
    case HiddenUntilRole: return snoozeUntilText(entry->duration, entry->expiresAt, language_);
    default: return {};
    }
}

QHash<int, QByteArray> IgnoredItemListModel::roleNames() const {
    return {{NameRole, "name"},
            {PathRole, "path"},
            {FullPathRole, "fullPath"},
            {DetailRole, "detail"},
            {HiddenUntilRole, "hiddenUntil"}};
}

} // namespace korvane
