#pragma once

#include "Host/Date.h"
#include "Host/RawValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

class UserDefaults;

/// A screen that the tray asks the dashboard to open.
enum class KorvaneDashboardLaunchDestination {
    dashboard,
    cleanupReview,
    memoryReview,
    systemReview,
    iosGuide
};

constexpr auto rawValues(KorvaneDashboardLaunchDestination) {
    return rawValueList("dashboard", "cleanupReview", "memoryReview", "systemReview", "iosGuide");
}

struct KorvaneDashboardLaunchRequest {
    KorvaneDashboardLaunchDestination destination = KorvaneDashboardLaunchDestination::dashboard;
    std::string requestID;

    bool operator==(const KorvaneDashboardLaunchRequest&) const = default;
};

/// A request waits in two settings until the dashboard takes it, so that a writer need not reach the window.
namespace KorvaneDashboardLaunchRequestStore {

inline constexpr std::string_view destinationKey = "korvane.dashboardLaunch.destination";
inline constexpr std::string_view requestIDKey = "korvane.dashboardLaunch.requestID";

/// The seconds since 1970, "-", and a new upper-case UUID.
std::string makeRequestID(Date now);
/// Returns the identifier used. Throws FileError when the settings cannot be written.
std::string write(KorvaneDashboardLaunchDestination destination, UserDefaults& defaults,
                  std::optional<std::string> requestID = std::nullopt, const Clock& now = Date::now);
std::optional<KorvaneDashboardLaunchRequest> pendingRequest(const UserDefaults& defaults);
/// Removes both keys, whatever they held.
std::optional<KorvaneDashboardLaunchDestination> takePendingDestination(UserDefaults& defaults);
void clear(UserDefaults& defaults);

} // namespace KorvaneDashboardLaunchRequestStore
} // namespace korvane
