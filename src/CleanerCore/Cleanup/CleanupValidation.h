#pragma once

#include "CleanerCore/Safety/CleanupValidationOptions.h"
#include "CleanerCore/Scan/CleanupCandidate.h"
#include "Host/FileManager.h"

#include <optional>
#include <stop_token>

// The fresh look at a candidate just before it is cleaned. Refusals are thrown as CleaningError.
namespace korvane {

struct CleanupValidationSnapshot {
    /// The item itself, as the walk found it.
    FileStatus status;
    /// Of the item and of the descendants that count.
    Date latestModificationDate;
    /// The first protected item or mount point that was met.
    std::optional<FileURL> noTouchDescendantURL;
};

/// Visits everything in the item, also what does not count. None when it was cancelled.
std::optional<CleanupValidationSnapshot> makeValidationSnapshot(const FileURL& url,
                                                                const CleanupValidationOptions& options,
                                                                const FileManager& fileManager,
                                                                const std::stop_token& stop);

void verifyCandidateUnchanged(const CleanupCandidate& candidate, const CleanupValidationSnapshot& snapshot,
                              const FileManager& fileManager);

} // namespace korvane
