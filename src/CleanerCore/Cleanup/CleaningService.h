#pragma once

#include "CleanerCore/Cleanup/CleanResult.h"
#include "CleanerCore/Cleanup/CleaningMode.h"
#include "CleanerCore/Safety/CleanupEligibilityPolicy.h"
#include "CleanerCore/Scan/ScanLocation.h"
#include "Host/FileManager.h"

#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

namespace korvane {

/// Told of each item as soon as it has been moved or removed, or has failed, on the thread of the run.
/// No call may throw.
struct CleanupObserver {
    std::function<void(const CleanedItem&)> cleaned;
    std::function<void(const FailedCleanItem&)> failed;
    /// Asked before each item: why nothing more may change, once what the observer keeps cannot be kept.
    std::function<std::optional<std::string>()> halted;
    /// Hears the name of an item's record in the Trash before the record is made.
    std::function<void(const CleanupCandidate&, const std::string&)> naming;

    std::optional<std::string> haltReason() const { return halted ? halted() : std::nullopt; }

    void operator()(const CleanedItem& item) const {
        if (cleaned) {
            cleaned(item);
        }
    }
    void operator()(const FailedCleanItem& item) const {
        if (failed) {
            failed(item);
        }
    }
};

/// Checks each chosen candidate again, and only then moves it to the Trash or removes it.
class CleaningService {
public:
    explicit CleaningService(const FileManager& fileManager) : fileManager_(fileManager) {}

    /// One item's failure never stops the others. Cancelling takes effect before the next change on disk.
    /// Once the observer halts, each item left fails with its reason.
    CleanResult clean(std::span<const CleanupCandidate> candidates, std::span<const ScanLocation> locations,
                      CleaningMode mode, const CleanupEligibilityPolicy& eligibilityPolicy,
                      const std::stop_token& stop = {}, const CleanupObserver& observer = {}) const;

private:
    struct Run;

    /// None when the run was cancelled before the item was touched.
    std::optional<CleanedItem> cleanOne(const CleanupCandidate& candidate, const Run& run) const;
    CleanedItem act(const CleanupCandidate& candidate, const FileStatus& validated, const Run& run) const;
    void verifyAfterOperation(const CleanupCandidate& candidate) const;

    const FileManager& fileManager_;
};

} // namespace korvane
