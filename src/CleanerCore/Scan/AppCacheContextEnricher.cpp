#include "CleanerCore/Scan/AppCacheContextEnricher.h"

#include "Host/Text.h"

#include <algorithm>
#include <tuple>

namespace korvane::AppCacheContextEnricher {
namespace {

std::string keyOf(const std::optional<std::string>& bundleIdentifier) {
    return bundleIdentifier ? lowercased(trimmed(*bundleIdentifier)) : std::string();
}

// The lower rank is preferred.
auto rankOf(const AppCacheRunningApplicationIdentity& application) {
    return std::tuple(application.isTerminated, !application.isUserVisible, !application.displayName,
                      !application.isFrontmost, application.processIdentifier);
}

} // namespace

std::vector<CleanupCandidate>
enrich(std::vector<CleanupCandidate> candidates,
       std::span<const AppCacheRunningApplicationIdentity> runningApplications) {
    const auto hasContext = [](const CleanupCandidate& candidate) {
        return candidate.appCacheContext.has_value();
    };
    if (std::none_of(candidates.begin(), candidates.end(), hasContext)) {
        return candidates;
    }
    const auto index = runningApplicationIndex(runningApplications);
    for (CleanupCandidate& candidate : candidates) {
        if (const auto& context = candidate.appCacheContext) {
            const auto match = index.find(keyOf(context->possibleBundleIdentifier));
            candidate = candidate.withAppCacheContext(
                context->resolved(match == index.end() ? nullptr : &match->second));
        }
    }
    return candidates;
}

std::unordered_map<std::string, AppCacheRunningApplicationIdentity>
runningApplicationIndex(std::span<const AppCacheRunningApplicationIdentity> runningApplications) {
    std::unordered_map<std::string, AppCacheRunningApplicationIdentity> index;
    for (const auto& application : runningApplications) {
        if (const std::string key = keyOf(application.bundleIdentifier); !key.empty()) {
            auto& kept = index.try_emplace(key, application).first->second;
            if (rankOf(application) < rankOf(kept)) {
                kept = application;
            }
        }
    }
    return index;
}

} // namespace korvane::AppCacheContextEnricher
