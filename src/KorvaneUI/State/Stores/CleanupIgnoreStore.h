#pragma once

#include "KorvaneUI/State/Stores/DocumentStore.h"
#include "KorvaneUI/State/Stores/IgnoredCleanupItem.h"

#include <unordered_set>
#include <vector>

namespace korvane {

/// The candidates that the user took out of review.
class CleanupIgnoreStore : public DocumentStore {
    Q_OBJECT

public:
    static constexpr const char* defaultStorageKey = "korvane.cleanupIgnoreItems.v1";

    explicit CleanupIgnoreStore(UserDefaults& defaults, Clock clock = Date::now,
                                std::string storageKey = defaultStorageKey);

    /// Newest first, then by path. Nothing watches the clock, so some may have expired.
    const std::vector<IgnoredCleanupItem>& items() const { return items_; }
    std::vector<IgnoredCleanupItem> activeItems(Date time) const;
    std::unordered_set<std::string> activeIgnoredIDs(Date time) const;
    std::unordered_set<std::string> activeIgnoredIDs() const { return activeIgnoredIDs(clock_()); }
    bool isIgnored(const CleanupCandidate& candidate, Date time) const;

    // Each answers whether it changed the list and saved it.
    bool ignore(const CleanupCandidate& candidate, CleanupIgnoreDuration duration, Date time);
    bool ignore(const CleanupCandidate& candidate);
    bool remove(std::string_view id);
    bool removeAll();
    bool pruneExpired(Date time);

signals:
    void itemsChanged();

private:
    bool removeWhere(const std::function<bool(const IgnoredCleanupItem&)>& isRemoved);
    bool commit(std::vector<IgnoredCleanupItem> items);

    Clock clock_;
    std::vector<IgnoredCleanupItem> items_;
};

} // namespace korvane
