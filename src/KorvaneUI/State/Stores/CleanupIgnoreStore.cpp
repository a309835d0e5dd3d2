#include "KorvaneUI/State/Stores/CleanupIgnoreStore.h"

#include "Host/JsonCoding.h"
#include "Host/UnicodeText.h"

#include <algorithm>

namespace korvane {
namespace {

bool isListedBefore(const IgnoredCleanupItem& first, const IgnoredCleanupItem& second) {
    if (first.ignoredAt != second.ignoredAt) {
        return first.ignoredAt > second.ignoredAt;
    }
    return naturalSortKey(first.path.text()) < naturalSortKey(second.path.text());
}

} // namespace

CleanupIgnoreStore::CleanupIgnoreStore(UserDefaults& defaults, Clock clock, std::string storageKey)
    : DocumentStore(defaults, {std::move(storageKey), Backup::lasting, &KorvaneCopy::ignoreListLoadFailure,
                               &KorvaneCopy::ignoreListSaveFailure}),
      clock_(std::move(clock)) {
    load([this](const Json& json) { items_ = decode<std::vector<IgnoredCleanupItem>>(json); });
    // Comparing paths is slow, and only an edited list is out of order.
    if (!std::ranges::is_sorted(items_, isListedBefore)) {
        std::ranges::stable_sort(items_, isListedBefore);
    }
    pruneExpired(clock_());
}

std::vector<IgnoredCleanupItem> CleanupIgnoreStore::activeItems(Date time) const {
    auto active = items_;
    std::erase_if(active, [&](const auto& item) { return !item.isActive(time); });
    return active;
}

std::unordered_set<std::string> CleanupIgnoreStore::activeIgnoredIDs(Date time) const {
    std::unordered_set<std::string> ids(items_.size());
    for (const IgnoredCleanupItem& item : items_) {
        if (item.isActive(time)) {
            ids.insert(item.id);
        }
    }
    return ids;
}

bool CleanupIgnoreStore::isIgnored(const CleanupCandidate& candidate, Date time) const {
    return std::ranges::any_of(
        items_, [&](const auto& item) { return item.id == candidate.id && item.isActive(time); });
}

bool CleanupIgnoreStore::ignore(const CleanupCandidate& candidate, CleanupIgnoreDuration duration,
                                Date time) {
    if (std::ranges::count(availableIgnoreDurations(candidate), duration) == 0) {
        return false;
    }
    const auto added = IgnoredCleanupItem::of(candidate, duration, time);
    auto items = activeItems(time);
    std::erase_if(items, [&](const auto& item) { return item.id == added.id; });
    items.insert(std::ranges::upper_bound(items, added, isListedBefore), added);
    return commit(std::move(items));
}

bool CleanupIgnoreStore::ignore(const CleanupCandidate& candidate) {
    return ignore(candidate, defaultIgnoreDuration(candidate), clock_());
}

bool CleanupIgnoreStore::remove(std::string_view id) {
    return removeWhere([&](const auto& item) { return item.id == id; });
}

bool CleanupIgnoreStore::removeAll() {
    return !items_.empty() && commit({});
}

bool CleanupIgnoreStore::pruneExpired(Date time) {
    return removeWhere([&](const auto& item) { return !item.isActive(time); });
}

bool CleanupIgnoreStore::removeWhere(const std::function<bool(const IgnoredCleanupItem&)>& isRemoved) {
    if (std::ranges::none_of(items_, isRemoved)) {
        return false;
    }
    auto items = items_;
    std::erase_if(items, isRemoved);
    return commit(std::move(items));
}

bool CleanupIgnoreStore::commit(std::vector<IgnoredCleanupItem> items) {
    if (!save(items) || items == items_) {
        return false;
    }
    items_ = std::move(items);
    emit itemsChanged();
    return true;
}

} // namespace korvane
