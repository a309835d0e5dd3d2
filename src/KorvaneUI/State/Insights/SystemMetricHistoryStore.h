#pragma once

#include "KorvaneUI/State/Insights/SystemMetricHistory.h"

#include <string>

namespace korvane {

class UserDefaults;

/// One copy of the metric history in the settings, so that a quick restart keeps the lines under the
/// metric cards. A copy that is unreadable, undated or too old is removed, and the history starts empty.
class SystemMetricHistoryStore {
public:
    static constexpr const char* defaultStorageKey = "korvane.systemMetricHistory.v1";

    explicit SystemMetricHistoryStore(UserDefaults& defaults, std::string storageKey = defaultStorageKey)
        : defaults_(&defaults), storageKey_(std::move(storageKey)) {}

    SystemMetricHistory load(Date now) const;
    // The history is only a convenience: a write that fails leaves the settings as they were, unreported.
    void save(const SystemMetricHistory& history) const;
    void clear() const;

    const std::string& storageKey() const { return storageKey_; }

private:
    UserDefaults* defaults_;
    std::string storageKey_;
};

} // namespace korvane
