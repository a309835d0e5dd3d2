#pragma once

#include "CleanerCore/Safety/CleanupValidationOptions.h"
#include "CleanerCore/Scan/ScanLocation.h"
#include "Host/FileManager.h"

#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

namespace korvane {

/// The roots that a scan was allowed to work in, and which folder each of them was at the time.
/// A root that has since been replaced by another folder of its name makes nothing eligible.
class CleanupEligibilityPolicy {
public:
    struct RootIdentity {
        std::uint64_t systemNumber = 0;
        std::uint64_t fileNumber = 0;
        /// A folder that is deleted and made again usually gets its old number back.
        std::optional<FileTime> born;

        bool operator==(const RootIdentity&) const = default;
    };

    struct Root {
        FileURL path;
        RootIdentity identity;
        CleanupValidationOptions validationOptions;
    };

    /// Makes nothing eligible.
    CleanupEligibilityPolicy() = default;
    /// Locations that are no acceptable scan root are left out. The traversal limit defaults to four times
    /// the descendant limit.
    CleanupEligibilityPolicy(std::span<const ScanLocation> locations, const FileManager& fileManager,
                             std::int64_t maximumDescendantItems,
                             std::optional<std::int64_t> maximumTraversalItems = std::nullopt);

    /// The innermost unchanged root that strictly holds the path, or null.
    const Root* eligibleRoot(const FileURL& url, const FileManager& fileManager) const;
    bool isEligible(const FileURL& url, const FileManager& fileManager) const;
    /// Those of `urls` that are eligible, for one look at each root.
    std::unordered_set<FileURL> eligiblePaths(std::span<const FileURL> urls,
                                              const FileManager& fileManager) const;

    /// None for anything but a real folder.
    static std::optional<RootIdentity> rootIdentity(const FileURL& url, const FileManager& fileManager);

private:
    std::vector<Root> roots_;
};

} // namespace korvane
