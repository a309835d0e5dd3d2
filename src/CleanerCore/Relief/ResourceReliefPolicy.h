#pragma once

#include "CleanerCore/Relief/ResourceReliefAction.h"

#include <set>
#include <span>
#include <vector>

namespace korvane {

/// Judges which running applications may be asked to quit. It asks none itself.
class ResourceReliefPolicy {
public:
    /// The desktop's own programs.
    static const std::set<std::string>& defaultProtectedBundleIdentifiers();

    ResourceReliefPolicy(
        std::int32_t currentProcessIdentifier, std::optional<std::string> currentBundleIdentifier,
        ResourceReliefCapability capability,
        const std::set<std::string>& protectedBundleIdentifiers = defaultProtectedBundleIdentifiers());

    ResourceReliefEligibility eligibility(const ResourceReliefProcessSnapshot& snapshot) const;
    /// None for a process that has nothing to be called by.
    std::optional<ResourceReliefCandidate> candidate(const ResourceReliefProcessSnapshot& snapshot) const;
    /// The frontmost first, then by name. Those that may not be asked are listed too, with the reason.
    std::vector<ResourceReliefCandidate>
    candidates(std::span<const ResourceReliefProcessSnapshot> snapshots) const;

    /// Process ids are reused, so ask this of a fresh snapshot just before a request is sent.
    static bool isSameProcess(const ResourceReliefCandidate& candidate,
                              const ResourceReliefProcessSnapshot& snapshot);
    static ResourceReliefActionStatus actionStatus(const ResourceReliefEligibility& eligibility);

private:
    std::optional<ResourceReliefProtectionReason>
    protectionReason(const ResourceReliefProcessSnapshot& snapshot) const;

    std::int32_t currentProcessIdentifier_;
    std::optional<std::string> currentBundleIdentifier_;
    ResourceReliefCapability capability_;
    std::set<std::string> protectedKeys_;
};

} // namespace korvane
