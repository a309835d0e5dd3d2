#include "KorvaneUI/State/Stores/IOSStorageChecklistStore.h"

#include "Desktop/UserDefaults.h"
#include "Host/JsonCoding.h"

#include <algorithm>

namespace korvane {
namespace {

/// An object of texts; an empty one for a document of any other form.
Json storedStatusValues(const std::string& text) {
    const Json payload = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto values = payload.find("statuses");
    const bool isReadable = values != payload.end() && values->is_object() &&
                            std::all_of(values->begin(), values->end(), std::mem_fn(&Json::is_string));
    return isReadable ? *values : Json::object();
}

} // namespace

IOSStorageChecklistStatuses IOSStorageChecklistStore::statuses() const {
    const Json values = storedStatusValues(defaults_.string(storageKey_).value_or(""));
    IOSStorageChecklistStatuses statuses;
    for (const auto id : allCases<IOSStorageChecklistStepID>()) {
        statuses[id] = fromRawValue<IOSStorageChecklistStatus>(values.value(std::string(rawValue(id)), ""))
                           .value_or(IOSStorageChecklistStatus::notStarted);
    }
    return statuses;
}

void IOSStorageChecklistStore::setStatus(IOSStorageChecklistStatus status, IOSStorageChecklistStepID id) {
    auto changed = statuses();
    changed[id] = status;
    Json values = Json::object();
    for (const auto& [stepID, stepStatus] : changed) {
        if (isReviewed(stepStatus)) {
            values[rawValue(stepID)] = stepStatus;
        }
    }
    defaults_.set(storageKey_, Json{{"statuses", values}}.dump());
}

void IOSStorageChecklistStore::reset() {
    defaults_.remove(storageKey_);
}

} // namespace korvane
