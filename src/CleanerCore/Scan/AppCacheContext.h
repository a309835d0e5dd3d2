#pragma once

#include "Host/Json.h"
#include "Host/RawValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

enum class AppCacheContainerKind { appContainer, groupContainer };

constexpr auto rawValues(AppCacheContainerKind) {
    return rawValueList("appContainer", "groupContainer");
}

enum class AppCacheRunningState { running, notRunning, unknown };

constexpr auto rawValues(AppCacheRunningState) {
    return rawValueList("running", "notRunning", "unknown");
}

enum class AppCacheIdentitySource {
    appContainerPath,
    groupContainerPossibleMatch,
    runningAppExactMatch,
    unknown
};

constexpr auto rawValues(AppCacheIdentitySource) {
    return rawValueList("appContainerPath", "groupContainerPossibleMatch", "runningAppExactMatch", "unknown");
}

/// One running application, as the engine sees it.
struct AppCacheRunningApplicationIdentity {
    std::optional<std::string> displayName;
    std::optional<std::string> bundleIdentifier;
    std::int32_t processIdentifier = 0;
    bool isFrontmost = false;
    bool isTerminated = false;
    bool isUserVisible = false;

    /// Trims the two texts.
    static AppCacheRunningApplicationIdentity make(AppCacheRunningApplicationIdentity fields);

    bool operator==(const AppCacheRunningApplicationIdentity&) const = default;
};

/// Which application owns a container's cache, and whether it runs.
struct AppCacheContext {
    AppCacheContainerKind containerKind = AppCacheContainerKind::appContainer;
    std::string containerIdentifier;
    std::optional<std::string> possibleBundleIdentifier;
    std::optional<std::string> matchedRunningBundleIdentifier;
    std::optional<std::string> matchedRunningDisplayName;
    AppCacheRunningState runningState = AppCacheRunningState::unknown;
    AppCacheIdentitySource identitySource = AppCacheIdentitySource::unknown;

    /// Trims the three optional texts.
    static AppCacheContext make(AppCacheContext fields);
    /// The context of a container that was just found.
    static AppCacheContext container(AppCacheContainerKind kind, std::string_view identifier);

    static std::optional<std::string>
    possibleBundleIdentifierFromGroupIdentifier(std::string_view identifier);
    static bool isPlausibleBundleIdentifier(std::string_view identifier);
    /// The last dotted piece: "App" for "com.example.App".
    static std::optional<std::string> displayName(std::string_view identifier);
    /// Trimmed, and absent when nothing is left.
    static std::optional<std::string> normalizedOptionalText(const std::optional<std::string>& text);

    std::optional<std::string> appContainerDisplayName() const;
    /// With the running application that matched the possible bundle identifier, or null for none.
    AppCacheContext resolved(const AppCacheRunningApplicationIdentity* runningApplication) const;

    bool operator==(const AppCacheContext&) const = default;
};

void to_json(Json& json, const AppCacheRunningApplicationIdentity& application);
void from_json(const Json& json, AppCacheRunningApplicationIdentity& application);
void to_json(Json& json, const AppCacheContext& context);
void from_json(const Json& json, AppCacheContext& context);

} // namespace korvane
