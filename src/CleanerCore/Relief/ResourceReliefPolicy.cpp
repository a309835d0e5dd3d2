#include "CleanerCore/Relief/ResourceReliefPolicy.h"

#include "Host/DesktopComponents.h"
#include "Host/Text.h"
#include "Host/UnicodeText.h"

#include <algorithm>

namespace korvane {
namespace {

std::string keyOf(const std::optional<std::string>& bundleIdentifier) {
    return canonicalForm(lowercased(trimmed(bundleIdentifier.value_or(""))));
}

std::optional<std::string> userFacingName(const ResourceReliefProcessSnapshot& snapshot) {
    for (const auto& text : {snapshot.displayName, snapshot.bundleIdentifier}) {
        // A window class can hold any bytes.
        if (std::string name = displayText(trimmed(text.value_or(""))); !name.empty()) {
            return name;
        }
    }
    return std::nullopt;
}

bool comesBefore(const ResourceReliefCandidate& left, const ResourceReliefCandidate& right) {
    if (left.isFrontmost != right.isFrontmost) {
        return left.isFrontmost;
    }
    if (const auto byName = compareIgnoringCase(left.displayName, right.displayName); std::is_neq(byName)) {
        return std::is_lt(byName);
    }
    const auto tieBreak = [](const ResourceReliefCandidate& candidate) {
        return std::pair(canonicalForm(candidate.bundleIdentifier.value_or("")), candidate.processIdentifier);
    };
    return tieBreak(left) < tieBreak(right);
}

} // namespace

const std::set<std::string>& ResourceReliefPolicy::defaultProtectedBundleIdentifiers() {
    static const auto identifiers = [] {
        std::set<std::string> all{
            "com.apple.finder",        "com.apple.systempreferences",    "com.apple.systemsettings",
            "com.apple.dock",          "com.apple.loginwindow",          "com.apple.windowmanager",
            "com.apple.controlcenter", "com.apple.notificationcenterui", "com.apple.systemuiserver"};
        std::ranges::move(desktopComponentIdentifiers(), std::inserter(all, all.end()));
        return all;
    }();
    return identifiers;
}

ResourceReliefPolicy::ResourceReliefPolicy(std::int32_t currentProcessIdentifier,
                                           std::optional<std::string> currentBundleIdentifier,
                                           ResourceReliefCapability capability,
                                           const std::set<std::string>& protectedBundleIdentifiers)
    : currentProcessIdentifier_(currentProcessIdentifier),
      currentBundleIdentifier_(std::move(currentBundleIdentifier)), capability_(capability) {
    for (const std::string& identifier : protectedBundleIdentifiers) {
        protectedKeys_.insert(keyOf(identifier));
    }
}

ResourceReliefEligibility
ResourceReliefPolicy::eligibility(const ResourceReliefProcessSnapshot& snapshot) const {
    const auto reason = protectionReason(snapshot);
    return reason ? ResourceReliefEligibility::blocked(*reason) : ResourceReliefEligibility::actionable();
}

std::optional<ResourceReliefProtectionReason>
ResourceReliefPolicy::protectionReason(const ResourceReliefProcessSnapshot& snapshot) const {
    using enum ResourceReliefProtectionReason;
    const std::string key = keyOf(snapshot.bundleIdentifier);
    if (snapshot.processIdentifier == currentProcessIdentifier_ ||
        (!currentBundleIdentifier_.value_or("").empty() && keyOf(currentBundleIdentifier_) == key)) {
        return currentApplication;
    }
    if (snapshot.isTerminated) {
        return alreadyTerminated;
    }
    if (!snapshot.isUserVisible) {
        return notUserVisible;
    }
    if (!userFacingName(snapshot)) {
        return missingUserFacingIdentity;
    }
    if (protectedKeys_.contains(key)) {
        return protectedSystemApplication;
    }
    return capability_.canRequestQuitOtherApplications ? std::nullopt : std::optional(sandboxUnavailable);
}

std::optional<ResourceReliefCandidate>
ResourceReliefPolicy::candidate(const ResourceReliefProcessSnapshot& snapshot) const {
    auto name = userFacingName(snapshot);
    if (!name) {
        return std::nullopt;
    }
    return ResourceReliefCandidate{
        .id = ResourceReliefCandidateID::of(snapshot.processIdentifier, snapshot.bundleIdentifier),
        .displayName = std::move(*name),
        .bundleIdentifier = snapshot.bundleIdentifier,
        .processIdentifier = snapshot.processIdentifier,
        .isFrontmost = snapshot.isFrontmost,
        .launchDate = snapshot.launchDate,
        .usage = snapshot.usage,
        .eligibility = eligibility(snapshot)};
}

std::vector<ResourceReliefCandidate>
ResourceReliefPolicy::candidates(std::span<const ResourceReliefProcessSnapshot> snapshots) const {
    std::vector<ResourceReliefCandidate> result;
    for (const ResourceReliefProcessSnapshot& snapshot : snapshots) {
        if (auto made = candidate(snapshot)) {
            result.push_back(std::move(*made));
        }
    }
    std::stable_sort(result.begin(), result.end(), comesBefore);
    return result;
}

bool ResourceReliefPolicy::isSameProcess(const ResourceReliefCandidate& candidate,
                                         const ResourceReliefProcessSnapshot& snapshot) {
    const auto name = userFacingName(snapshot);
    return candidate.processIdentifier == snapshot.processIdentifier &&
           keyOf(candidate.bundleIdentifier) == keyOf(snapshot.bundleIdentifier) && name &&
           canonicalForm(*name) == canonicalForm(candidate.displayName) &&
           candidate.launchDate == snapshot.launchDate;
}

ResourceReliefActionStatus ResourceReliefPolicy::actionStatus(const ResourceReliefEligibility& eligibility) {
    using enum ResourceReliefActionStatus;
    if (eligibility.reason == ResourceReliefProtectionReason::alreadyTerminated) {
        return alreadyExited;
    }
    if (eligibility.reason == ResourceReliefProtectionReason::sandboxUnavailable) {
        return unavailableInSandbox;
    }
    return eligibility.isActionable && !eligibility.reason ? requestSent : protected_;
}

} // namespace korvane
