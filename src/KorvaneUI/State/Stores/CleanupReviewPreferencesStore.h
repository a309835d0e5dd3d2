#pragma once

#include "KorvaneUI/State/Stores/CleanupReviewCadence.h"
#include "KorvaneUI/State/Stores/CleanupReviewProfile.h"
#include "KorvaneUI/State/Stores/SettingsStore.h"

#include <functional>

namespace korvane {

/// The settings of the recurring safety review. A value that is missing or unknown reads as its default.
class CleanupReviewPreferencesStore : public SettingsStore {
    Q_OBJECT

public:
    explicit CleanupReviewPreferencesStore(UserDefaults& defaults);

    CleanupReviewCadence cadence() const { return cadence_; }
    CleanupReviewProfileID selectedProfileID() const { return selectedProfileID_; }
    const CleanupReviewProfile& selectedProfile() const {
        return CleanupReviewProfile::profile(selectedProfileID_);
    }
    std::optional<Date> lastReviewedAt() const { return lastReviewedAt_; }

    // Each answers whether it was saved.
    bool setCadence(CleanupReviewCadence cadence);
    bool selectProfile(CleanupReviewProfileID id);
    bool markReviewed(Date time);

signals:
    void cadenceChanged();
    void selectedProfileIDChanged();
    void lastReviewedAtChanged();

private:
    bool tryWriting(const std::function<void()>& write);

    CleanupReviewCadence cadence_;
    CleanupReviewProfileID selectedProfileID_;
    std::optional<Date> lastReviewedAt_;
};

} // namespace korvane
