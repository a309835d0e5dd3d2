#pragma once

#include "CleanerCore/Cleanup/RestoreResult.h"
#include "CleanerCore/Safety/CleanupEligibilityPolicy.h"
#include "CleanerCore/Safety/SafePathPolicy.h"
#include "CleanerCore/Scan/ScanLocation.h"
#include "Host/FileManager.h"

#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace korvane {

/// Told of each item that could not be restored, on the thread of the run. It must not throw.
using RestoreFailureObserver = std::function<void(const FailedRestoreItem&)>;

/// Moves cleaned items back from the Trash. It never replaces, renames or merges anything.
class TrashRestoreService {
public:
    /// `allowedTrashRootURLs` are the only `files` folders to restore from. Without them, the service
    /// works those out for each item itself.
    explicit TrashRestoreService(const FileManager& fileManager,
                                 std::optional<std::vector<FileURL>> allowedTrashRootURLs = std::nullopt);

    /// One item's failure never stops the others. Cancelling takes effect before the next item.
    RestoreResult restore(std::span<const CleanedItem> items, std::span<const ScanLocation> locations,
                          const CleanupEligibilityPolicy& eligibilityPolicy, const std::stop_token& stop = {},
                          const RestoreFailureObserver& onFailed = {}) const;

private:
    void restoreItem(const CleanedItem& item, const SafePathPolicy& pathPolicy,
                     const CleanupEligibilityPolicy& eligibilityPolicy) const;
    FileStatus validateTrashedItem(const CleanedItem& item, const FileURL& trashedURL) const;
    std::vector<FileURL> allowedTrashRoots(const FileURL& candidateURL) const;

    const FileManager& fileManager_;
    std::optional<std::vector<FileURL>> allowedTrashRootURLs_;
};

} // namespace korvane
