#include "CleanerCore/Relief/ResourceReliefAction.h"

#include "Host/JsonCoding.h"

namespace korvane {
namespace {

void capabilityMembers(auto& capability, auto visit) {
    visit("canRequestQuitOtherApplications", capability.canRequestQuitOtherApplications);
    visit("reason", capability.reason);
}

void resultMembers(auto& result, auto visit) {
    visit("id", result.id);
    visit("candidateID", result.candidateID);
    visit("displayName", result.displayName);
    visit("status", result.status);
    visit("occurredAt", result.occurredAt);
}

} // namespace

void to_json(Json& json, const ResourceReliefCapability& capability) {
    capabilityMembers(capability, memberWriter(json));
}

void from_json(const Json& json, ResourceReliefCapability& capability) {
    capabilityMembers(capability, memberReader(json));
}

void to_json(Json& json, const ResourceReliefActionResult& result) {
    resultMembers(result, memberWriter(json));
}

void from_json(const Json& json, ResourceReliefActionResult& result) {
    resultMembers(result, memberReader(json));
}

} // namespace korvane
