#include "KorvaneUI/State/Dashboard/KorvaneDashboardLaunchRequest.h"

#include "Desktop/UserDefaults.h"
#include "Host/Uuid.h"

#include <charconv>

namespace korvane::KorvaneDashboardLaunchRequestStore {

std::string makeRequestID(Date now) {
    char digits[64];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), now.unixSeconds()).ptr;
    std::string seconds(digits, end);
    // The shortest form that reads back, and always with a fraction: "12.0", never "12".
    if (seconds.find_first_of(".eE") == std::string::npos)
        seconds += ".0";
    return seconds + "-" + Uuid::random().uuidString();
}

std::string write(KorvaneDashboardLaunchDestination destination, UserDefaults& defaults,
                  std::optional<std::string> requestID, const Clock& now) {
    std::string id = requestID ? std::move(*requestID) : makeRequestID(now());
    defaults.apply(
        {{std::string(destinationKey), std::string(rawValue(destination))}, {std::string(requestIDKey), id}});
    return id;
}

std::optional<KorvaneDashboardLaunchRequest> pendingRequest(const UserDefaults& defaults) {
    const auto raw = defaults.string(destinationKey);
    if (!raw)
        return std::nullopt;
    const auto destination = fromRawValue<KorvaneDashboardLaunchDestination>(*raw);
    if (!destination)
        return std::nullopt;
    auto id = defaults.string(requestIDKey);
    if (!id || id->empty())
        return std::nullopt;
    return KorvaneDashboardLaunchRequest{*destination, std::move(*id)};
}

std::optional<KorvaneDashboardLaunchDestination> takePendingDestination(UserDefaults& defaults) {
    const auto request = pendingRequest(defaults);
    clear(defaults);
    return request ? std::optional(request->destination) : std::nullopt;
}

void clear(UserDefaults& defaults) {
    if (!defaults.string(destinationKey) && !defaults.string(requestIDKey))
        return;
    try {
        defaults.apply(
            {{std::string(destinationKey), std::nullopt}, {std::string(requestIDKey), std::nullopt}});
    } catch (const FileError&) {
        // The request stays; it is taken again next time, which opens the same screen once more.
    }
}

} // namespace korvane::KorvaneDashboardLaunchRequestStore
