#include "CleanerCore/Safety/CleanupEligibilityPolicy.h"

#include "CleanerCore/Safety/ProtectedUserData.h"
#include "CleanerCore/Safety/SafePathPolicy.h"

#include <algorithm>
#include <limits>

namespace korvane {

CleanupEligibilityPolicy::CleanupEligibilityPolicy(std::span<const ScanLocation> locations,
                                                   const FileManager& fileManager,
                                                   std::int64_t maximumDescendantItems,
                                                   std::optional<std::int64_t> maximumTraversalItems) {
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    const auto descendants = std::max<std::int64_t>(maximumDescendantItems, 1);
    const auto traversal = std::max(
        maximumTraversalItems.value_or(descendants > largest / 4 ? largest : descendants * 4), descendants);

    for (const ScanLocation& location : locations) {
        const auto identity = rootIdentity(location.rootURL, fileManager);
        if (identity && SafePathPolicy::isAcceptableScanRoot(location.rootURL, fileManager)) {
            roots_.push_back({location.rootURL,
                              *identity,
                              {location.includesHiddenFiles, location.includesPackageDescendants, descendants,
                               traversal}});
        }
    }
}

const CleanupEligibilityPolicy::Root*
CleanupEligibilityPolicy::eligibleRoot(const FileURL& url, const FileManager& fileManager) const {
    const Root* innermost = nullptr;
    for (const Root& root : roots_) {
        if (url.isInside(root.path) && (!innermost || root.path.isInside(innermost->path)) &&
            rootIdentity(root.path, fileManager) == root.identity) {
            innermost = &root;
        }
    }
    return innermost;
}

bool CleanupEligibilityPolicy::isEligible(const FileURL& url, const FileManager& fileManager) const {
    return !isProtectedUserDataPath(url, fileManager.layout()) && eligibleRoot(url, fileManager);
}

std::unordered_set<FileURL> CleanupEligibilityPolicy::eligiblePaths(std::span<const FileURL> urls,
                                                                    const FileManager& fileManager) const {
    std::vector<FileURL> unchanged;
    for (const Root& root : roots_) {
        if (rootIdentity(root.path, fileManager) == root.identity) {
            unchanged.push_back(root.path);
        }
    }
    std::unordered_set<FileURL> eligible;
    for (const FileURL& url : urls) {
        const auto holdsIt = [&](const FileURL& root) { return url.isInside(root); };
        if (std::any_of(unchanged.begin(), unchanged.end(), holdsIt) &&
            !isProtectedUserDataPath(url, fileManager.layout())) {
            eligible.insert(url);
        }
    }
    return eligible;
}

std::optional<CleanupEligibilityPolicy::RootIdentity>
CleanupEligibilityPolicy::rootIdentity(const FileURL& url, const FileManager& fileManager) {
    const auto status = fileManager.status(url);
    if (!status || !status->isDirectory()) {
        return std::nullopt;
    }
    return RootIdentity{status->device, status->inode, status->born};
}

} // namespace korvane
