#pragma once

#include "CleanerCore/Scan/CleanupCandidate.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

/// An item that a cleanup moved to the Trash or removed, with what a restore needs.
struct CleanedItem {
    CleanupCandidate candidate;
    /// Where the item is in the Trash.
    std::optional<FileURL> destinationURL;
    /// The folder that holds it there.
    std::optional<FileURL> restoreSourceRootURL;
    /// Its identity right after the move.
    std::optional<FileResourceIdentity> restoreSourceIdentity;

    std::int64_t sizeBytes() const { return candidate.sizeBytes; }
    bool wasMovedToTrash() const { return destinationURL.has_value(); }
    bool isRestoreAuthorized() const { return destinationURL && restoreSourceIdentity; }

    bool operator==(const CleanedItem&) const = default;
};

struct FailedCleanItem {
    CleanupCandidate candidate;
    std::string reason;

    bool operator==(const FailedCleanItem&) const = default;
};

/// Candidates that a cancelled run did not finish are in neither list.
struct CleanResult {
    std::vector<CleanedItem> cleanedItems;
    std::vector<FailedCleanItem> failedItems;
    bool wasCancelled = false;

    bool operator==(const CleanResult&) const = default;
};

void to_json(Json& json, const CleanedItem& item);
void from_json(const Json& json, CleanedItem& item);
void to_json(Json& json, const FailedCleanItem& item);
void from_json(const Json& json, FailedCleanItem& item);
void to_json(Json& json, const CleanResult& result);
void from_json(const Json& json, CleanResult& result);

} // namespace korvane
