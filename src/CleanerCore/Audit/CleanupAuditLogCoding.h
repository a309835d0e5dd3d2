#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of the audit log: one JSON array of entries.
namespace korvane {

struct LossyCleanupAuditEntryList {
    std::vector<CleanupAuditEntry> entries;
    /// The text holds something that the entries do not: a whole element, or any member of one.
    bool didDropAnything = false;
};

/// Steps over the elements that are no entries. None when the text is no JSON array, when none of its
/// elements is an entry, or when there is too much to step over.
std::optional<LossyCleanupAuditEntryList> decodeAuditEntries(std::string_view bytes);

struct EncodedCleanupAuditEntries {
    std::string bytes;
    std::size_t entryCount = 0;
};

/// As many of the first entries as fit in `maximumBytes`.
EncodedCleanupAuditEntries encodeAuditEntries(const std::vector<CleanupAuditEntry>& entries,
                                              std::size_t maximumBytes);

} // namespace korvane
