#pragma once

#include "CleanerCore/Relief/ResourceReliefCandidate.h"
#include "Host/Uuid.h"

namespace korvane {

/// Whether this build can ask other applications to quit at all.
struct ResourceReliefCapability {
    enum class Reason { supported, appSandbox, unknown };

    bool canRequestQuitOtherApplications = false;
    Reason reason = Reason::unknown;

    static ResourceReliefCapability supported() { return {true, Reason::supported}; }
    static ResourceReliefCapability appSandbox() { return {false, Reason::appSandbox}; }
    static ResourceReliefCapability unknown() { return {false, Reason::unknown}; }

    bool operator==(const ResourceReliefCapability&) const = default;
};

constexpr auto rawValues(ResourceReliefCapability::Reason) {
    return rawValueList("supported", "appSandbox", "unknown");
}

enum class ResourceReliefActionStatus {
    requestSent,
    failedToSend,
    unavailableInSandbox,
    alreadyExited,
    /// The underscore is only there because the word is a keyword.
    protected_,
    /// The process id now belongs to something that the user did not choose.
    staleCandidate,
};

constexpr auto rawValues(ResourceReliefActionStatus) {
    return rawValueList("requestSent", "failedToSend", "unavailableInSandbox", "alreadyExited", "protected",
                        "staleCandidate");
}

/// What came of one quit request.
struct ResourceReliefActionResult {
    Uuid id = Uuid::random();
    ResourceReliefCandidateID candidateID;
    std::string displayName;
    ResourceReliefActionStatus status = ResourceReliefActionStatus::failedToSend;
    Date occurredAt;

    bool operator==(const ResourceReliefActionResult&) const = default;
};

void to_json(Json& json, const ResourceReliefCapability& capability);
void from_json(const Json& json, ResourceReliefCapability& capability);
void to_json(Json& json, const ResourceReliefActionResult& result);
void from_json(const Json& json, ResourceReliefActionResult& result);

} // namespace korvane
