#pragma once

#include "CleanerCore/Safety/CleaningError.h"
#include "Host/FileManager.h"

#include <optional>
#include <span>
#include <vector>

namespace korvane {

/// The last word on where the engine may act, for one run. Every answer reads the disk afresh.
///
/// The `validate` functions throw CleaningError.
class SafePathPolicy {
public:
    /// Roots that are no acceptable scan root are left out.
    SafePathPolicy(std::span<const FileURL> locations, const FileManager& fileManager);

    /// The item must lie strictly inside a root, with no link on the way, and be nothing that is protected.
    void validateCleanupTarget(const FileURL& url) const;
    /// The same for a place where nothing is yet; its folder must exist.
    void validateRestoreDestination(const FileURL& url) const;

    /// An existing folder, reached through no link, that overlaps neither the system, nor another user's
    /// home, nor protected data, and does not hold this user's home.
    static bool isAcceptableScanRoot(const FileURL& url, const FileManager& fileManager);
    static void validateScanRoot(const FileURL& url, const FileManager& fileManager);

    /// The system's own folders, each as listed and with its links resolved, shortest first.
    static std::vector<FileURL> criticalPathKeys(const FileManager& fileManager);

    /// Tests each folder below `root` (or below "/") down to the item itself.
    static void validateNoSymbolicLinks(const FileURL& url, const std::optional<FileURL>& root,
                                        bool caseInsensitive, const FileManager& fileManager);

private:
    struct AllowedRoot {
        FileURL rawPath;
        FileURL resolvedPathKey;
        bool usesCaseInsensitivePathComparison = false;
    };

    void refuseHome(const FileURL& key) const;
    void refuseCriticalPath(const FileURL& key) const;
    const AllowedRoot& rootOf(const FileURL& key) const;
    void validateWay(const AllowedRoot& root, const FileURL& url) const;

    const FileManager& fileManager_;
    bool usesCaseInsensitivePathComparison_;
    FileURL homePathKey_;
    std::vector<FileURL> protectedPathKeys_;
    std::vector<AllowedRoot> allowedRoots_;
};

} // namespace korvane
