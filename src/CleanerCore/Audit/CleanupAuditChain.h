#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The chain has no key. It shows an entry that was changed, or removed from the middle, but not a log that
// was rewritten as a whole.
namespace korvane {

enum class CleanupAuditChainStatus { intact, unverifiable, broken };

constexpr auto rawValues(CleanupAuditChainStatus) {
    return rawValueList("intact", "unverifiable", "broken");
}

/// A broken entry is in neither count.
struct CleanupAuditChainReport {
    CleanupAuditChainStatus status = CleanupAuditChainStatus::intact;
    std::int64_t verifiedEntryCount = 0;
    /// Entries without a link.
    std::int64_t unverifiableEntryCount = 0;
    /// The oldest broken entry.
    std::optional<Uuid> firstBrokenEntryID;

    /// The entries must be in audit-log order.
    static CleanupAuditChainReport verify(const std::vector<CleanupAuditEntry>& entries);

    bool operator==(const CleanupAuditChainReport&) const = default;
};

/// Links an entry that was just inserted into a newest-first list. Newer entries, which exist when the clock
/// has stepped back, are relinked up to the first one that did not verify before the insertion.
void linkInsertedEntry(std::vector<CleanupAuditEntry>& entries, std::size_t position);

} // namespace korvane
