#pragma once

#include "CleanerCore/Scan/CleanupCandidate.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvane::AppCacheContextEnricher {

/// The same candidates in the same order, each context saying whether its application runs.
std::vector<CleanupCandidate> enrich(std::vector<CleanupCandidate> candidates,
                                     std::span<const AppCacheRunningApplicationIdentity> runningApplications);

/// The application that best stands for each trimmed, lower-cased bundle identifier.
std::unordered_map<std::string, AppCacheRunningApplicationIdentity>
runningApplicationIndex(std::span<const AppCacheRunningApplicationIdentity> runningApplications);

} // namespace korvane::AppCacheContextEnricher
