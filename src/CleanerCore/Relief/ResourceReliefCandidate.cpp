#include "CleanerCore/Relief/ResourceReliefCandidate.h"

#include "Host/JsonCoding.h"
#include "Host/Text.h"
#include "Host/UnicodeText.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

void usageMembers(auto& usage, auto visit) {
    visit("cpuFractionOfTotalCapacity", usage.cpuFractionOfTotalCapacity);
    visit("residentMemoryBytes", usage.residentMemoryBytes);
    visit("memoryFractionOfPhysicalMemory", usage.memoryFractionOfPhysicalMemory);
}

void eligibilityMembers(auto& eligibility, auto visit) {
    visit("isActionable", eligibility.isActionable);
    visit("reason", eligibility.reason);
}

void candidateMembers(auto& candidate, auto visit) {
    visit("id", candidate.id);
    visit("displayName", candidate.displayName);
    visit("bundleIdentifier", candidate.bundleIdentifier);
    visit("processIdentifier", candidate.processIdentifier);
    visit("isFrontmost", candidate.isFrontmost);
    visit("launchDate", candidate.launchDate);
    visit("usage", candidate.usage);
    visit("eligibility", candidate.eligibility);
}

std::optional<double> fraction(std::optional<double> value) {
    return value && std::isfinite(*value) ? std::optional(std::clamp(*value, 0.0, 1.0)) : std::nullopt;
}

bool belongsInIdentifier(std::string_view character) {
    const char32_t base = unicodeScalars(character).front();
    return isLetter(base) || isNumber(base) || character == "." || character == "-" || character == "_";
}

} // namespace

ResourceReliefUsageMetrics ResourceReliefUsageMetrics::make(ResourceReliefUsageMetrics fields) {
    return {fraction(fields.cpuFractionOfTotalCapacity), fields.residentMemoryBytes,
            fraction(fields.memoryFractionOfPhysicalMemory)};
}

ResourceReliefCandidateID ResourceReliefCandidateID::of(std::int32_t processIdentifier,
                                                        const std::optional<std::string>& bundleIdentifier) {
    const std::string identifier = lowercased(trimmed(bundleIdentifier.value_or("")));
    std::string prefix;
    for (const std::string_view character : userPerceivedCharacters(identifier)) {
        if (belongsInIdentifier(character)) {
            prefix += character;
        }
    }
    return {(prefix.empty() ? "pid" : prefix) + ':' + std::to_string(processIdentifier)};
}

void to_json(Json& json, const ResourceReliefUsageMetrics& usage) {
    usageMembers(usage, memberWriter(json));
}

void from_json(const Json& json, ResourceReliefUsageMetrics& usage) {
    usageMembers(usage, memberReader(json));
}

void to_json(Json& json, const ResourceReliefCandidateID& id) {
    json = id.rawValue;
}

void from_json(const Json& json, ResourceReliefCandidateID& id) {
    id.rawValue = decode<std::string>(json);
}

void to_json(Json& json, const ResourceReliefEligibility& eligibility) {
    eligibilityMembers(eligibility, memberWriter(json));
}

void from_json(const Json& json, ResourceReliefEligibility& eligibility) {
    eligibilityMembers(eligibility, memberReader(json));
}

void to_json(Json& json, const ResourceReliefCandidate& candidate) {
    candidateMembers(candidate, memberWriter(json));
}

void from_json(const Json& json, ResourceReliefCandidate& candidate) {
    candidateMembers(candidate, memberReader(json));
}

} // namespace korvane
