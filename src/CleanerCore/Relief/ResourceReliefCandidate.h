#pragma once

#include "Host/Date.h"
#include "Host/RawValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

struct ResourceReliefUsageMetrics {
    /// Of all processors together.
    std::optional<double> cpuFractionOfTotalCapacity;
    std::optional<std::uint64_t> residentMemoryBytes;
    std::optional<double> memoryFractionOfPhysicalMemory;

    /// Holds the fractions to 0...1, and drops one that is not finite.
    static ResourceReliefUsageMetrics make(ResourceReliefUsageMetrics fields);
    static ResourceReliefUsageMetrics unavailable() { return {}; }

    bool operator==(const ResourceReliefUsageMetrics&) const = default;
};

/// What was seen of one running application.
struct ResourceReliefProcessSnapshot {
    std::optional<std::string> displayName;
    /// On Linux the desktop entry's id, without ".desktop", else the window class.
    std::optional<std::string> bundleIdentifier;
    std::int32_t processIdentifier = 0;
    bool isFrontmost = false;
    bool isTerminated = false;
    bool isUserVisible = false;
    std::optional<Date> launchDate;
    ResourceReliefUsageMetrics usage;

    bool operator==(const ResourceReliefProcessSnapshot&) const = default;
};

/// Such as "org.example.editor:812". An application that is started again gets a new one.
struct ResourceReliefCandidateID {
    std::string rawValue;

    static ResourceReliefCandidateID of(std::int32_t processIdentifier,
                                        const std::optional<std::string>& bundleIdentifier);

    auto operator<=>(const ResourceReliefCandidateID&) const = default;
};

enum class ResourceReliefProtectionReason {
    currentApplication,
    protectedSystemApplication,
    missingUserFacingIdentity,
    alreadyTerminated,
    notUserVisible,
    sandboxUnavailable,
};

constexpr auto rawValues(ResourceReliefProtectionReason) {
    return rawValueList("currentApplication", "protectedSystemApplication", "missingUserFacingIdentity",
                        "alreadyTerminated", "notUserVisible", "sandboxUnavailable");
}

/// Whether an application may be asked to quit, or why not.
struct ResourceReliefEligibility {
    bool isActionable = false;
    std::optional<ResourceReliefProtectionReason> reason;

    static ResourceReliefEligibility actionable() { return {true, std::nullopt}; }
    static ResourceReliefEligibility blocked(ResourceReliefProtectionReason why) { return {false, why}; }

    bool operator==(const ResourceReliefEligibility&) const = default;
};

/// A running application as it is offered to the user.
struct ResourceReliefCandidate {
    ResourceReliefCandidateID id;
    std::string displayName;
    std::optional<std::string> bundleIdentifier;
    std::int32_t processIdentifier = 0;
    bool isFrontmost = false;
    std::optional<Date> launchDate;
    ResourceReliefUsageMetrics usage;
    ResourceReliefEligibility eligibility;

    bool operator==(const ResourceReliefCandidate&) const = default;
};

void to_json(Json& json, const ResourceReliefUsageMetrics& usage);
void from_json(const Json& json, ResourceReliefUsageMetrics& usage);
void to_json(Json& json, const ResourceReliefCandidateID& id);
void from_json(const Json& json, ResourceReliefCandidateID& id);
void to_json(Json& json, const ResourceReliefEligibility& eligibility);
void from_json(const Json& json, ResourceReliefEligibility& eligibility);
void to_json(Json& json, const ResourceReliefCandidate& candidate);
void from_json(const Json& json, ResourceReliefCandidate& candidate);

} // namespace korvane
