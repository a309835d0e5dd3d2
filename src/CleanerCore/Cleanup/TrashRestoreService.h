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
#include <string>
#include <vector>

namespace korvane {

/// Told of each item that could not be restored, on the thread of the run. No call may throw.
struct RestoreFailureObserver {
    std::function<void(const FailedRestoreItem&)> failed;
    /// Asked before each item: why nothing more may move, once what the observer keeps cannot be kept.
    std::function<std::optional<std::string>()> halted;

    void operator()(const FailedRestoreItem& item) const {
        if (failed) {
            failed(item);
        }
    }
    std::optional<std::string> haltReason() const { return halted ? halted() : std::nullopt; }
};

/// Moves cleaned items back from the Trash. It never replaces, renames or merges anything.
class TrashRestoreService {
public:
    /// `allowedTrashRootURLs` are the only `files` folders to restore from. Without them, the service
    /// works those out for each item itself.
    explicit TrashRestoreService(const FileManager& fileManager,
                                 std::optional<std::vector<FileURL>> allowedTrashRootURLs = std::nullopt);

    /// One item's failure never stops the others. Cancelling takes effect before the next item. Once the
    /// observer halts, each item left fails with its reason.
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
