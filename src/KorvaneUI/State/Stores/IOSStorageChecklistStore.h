#pragma once

#include "KorvaneUI/State/Stores/IOSStorageChecklist.h"

namespace korvane {

/// How far the user got with each step. It keeps no copy: every call goes to the settings.
class IOSStorageChecklistStore {
public:
    static constexpr const char* defaultStorageKey = "korvane.iosStorageChecklist.statuses.v1";

    explicit IOSStorageChecklistStore(UserDefaults& defaults, std::string storageKey = defaultStorageKey)
        : defaults_(defaults), storageKey_(std::move(storageKey)) {}

    /// Every step. What cannot be read counts as not started.
    IOSStorageChecklistStatuses statuses() const;
    IOSStorageChecklistStatus status(IOSStorageChecklistStepID id) const { return statuses().at(id); }

    // These two make their change, or throw FileError and make none.
    void setStatus(IOSStorageChecklistStatus status, IOSStorageChecklistStepID id);
    void reset();

private:
    UserDefaults& defaults_;
    std::string storageKey_;
};

} // namespace korvane
