#include "KorvaneUI/State/Insights/SystemMetricHistoryStore.h"

#include "Desktop/UserDefaults.h"
#include "Host/JsonCoding.h"

#include <cmath>

namespace korvane {

SystemMetricHistory SystemMetricHistoryStore::load(Date now) const {
    const auto text = defaults_->string(storageKey_);
    if (!text) {
        return SystemMetricHistory::empty();
    }
    const auto discard = [this] {
        clear();
        return SystemMetricHistory::empty();
    };
    SystemMetricHistory history;
    try {
        history = decode<SystemMetricHistory>(Json::parse(*text));
    } catch (const Json::exception&) {
        return discard();
    } catch (const DecodingError&) {
        return discard();
    }
    if (!history.lastUpdatedAt) {
        return discard();
    }
    const double age = now - *history.lastUpdatedAt;
    if (!std::isfinite(age) || age < 0 || age > SystemMetricHistory::maximumAge) {
        return discard();
    }
    return history;
}

void SystemMetricHistoryStore::save(const SystemMetricHistory& history) const {
    try {
        defaults_->set(storageKey_, Json(history).dump());
    } catch (const FileError&) {
    }
}

void SystemMetricHistoryStore::clear() const {
    try {
        defaults_->remove(storageKey_);
    } catch (const FileError&) {
    }
}

} // namespace korvane
