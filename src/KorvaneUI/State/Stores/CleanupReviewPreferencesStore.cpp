#include "KorvaneUI/State/Stores/CleanupReviewPreferencesStore.h"

#include "Desktop/UserDefaults.h"

namespace korvane {
namespace {

constexpr std::string_view cadenceKey = "korvane.cleanupReviewLoop.cadence";
constexpr std::string_view profileKey = "korvane.cleanupReviewLoop.selectedProfileID";
constexpr std::string_view lastReviewedKey = "korvane.cleanupReviewLoop.lastReviewedAt";

template <RawRepresentable Enum>
Enum storedCase(const UserDefaults& defaults, std::string_view key, Enum fallback) {
    return fromRawValue<Enum>(defaults.string(key).value_or("")).value_or(fallback);
}

} // namespace

CleanupReviewPreferencesStore::CleanupReviewPreferencesStore(UserDefaults& defaults)
    : SettingsStore(defaults), cadence_(storedCase(defaults, cadenceKey, CleanupReviewCadence::weekly)),
      selectedProfileID_(storedCase(defaults, profileKey, CleanupReviewProfileID::balanced)) {
    if (const double seconds = defaults.number(lastReviewedKey).value_or(0); seconds > 0) {
        lastReviewedAt_ = Date::fromUnixSeconds(seconds);
    }
}

bool CleanupReviewPreferencesStore::setCadence(CleanupReviewCadence cadence) {
    if (!tryWriting([&] { defaults().set(cadenceKey, rawValue(cadence)); })) {
        return false;
    }
    cadence_ = cadence;
    emit cadenceChanged();
    return true;
}

bool CleanupReviewPreferencesStore::selectProfile(CleanupReviewProfileID id) {
    if (!tryWriting([&] { defaults().set(profileKey, rawValue(id)); })) {
        return false;
    }
    selectedProfileID_ = id;
    emit selectedProfileIDChanged();
    return true;
}

bool CleanupReviewPreferencesStore::markReviewed(Date time) {
    if (!tryWriting([&] { defaults().setNumber(lastReviewedKey, time.unixSeconds()); })) {
        return false;
    }
    lastReviewedAt_ = time;
    emit lastReviewedAtChanged();
    return true;
}

bool CleanupReviewPreferencesStore::tryWriting(const std::function<void()>& write) {
    try {
        write();
    } catch (const FileError& error) {
        const QString reason = error.what();
        report(copy().text("검토 설정을 저장하지 못했습니다: " + reason,
                           "Could not save review settings: " + reason));
        return false;
    }
    clearLastErrorMessage();
    return true;
}

} // namespace korvane
