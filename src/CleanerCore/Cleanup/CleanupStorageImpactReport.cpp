#include "CleanerCore/Cleanup/CleanupStorageImpactReport.h"

#include "CleanerCore/Support/Totals.h"

#include <algorithm>

namespace korvane {

CleanupStorageImpactReport CleanupStorageImpactReport::make(CleanupStorageImpactReport fields) {
    for (std::int64_t* number : {&fields.requestedItemCount, &fields.succeededItemCount,
                                 &fields.failedItemCount, &fields.expectedBytes, &fields.affectedBytes}) {
        *number = atLeastZero(*number);
    }
    return fields;
}

std::optional<CleanupStorageImpactReport>
CleanupStorageImpactReport::of(const CleanupAuditEntry& auditEntry) {
    if (auditEntry.operation != CleanupAuditOperation::clean) {
        return std::nullopt;
    }
    return make({.source = auditEntry.source,
                 .mode = auditEntry.mode,
                 .occurredAt = auditEntry.occurredAt,
                 .requestedItemCount = auditEntry.requestedItemCount,
                 .succeededItemCount = auditEntry.succeededItemCount,
                 .failedItemCount = auditEntry.failedItemCount,
                 .expectedBytes = auditEntry.requestedBytes,
                 .affectedBytes = auditEntry.affectedBytes,
                 .wasCancelled = auditEntry.wasCancelled});
}

std::int64_t CleanupStorageImpactReport::pendingBytes() const {
    return atLeastZero(expectedBytes - affectedBytes);
}

double CleanupStorageImpactReport::completionFraction() const {
    if (expectedBytes < 1) {
        return 0;
    }
    return std::clamp(static_cast<double>(affectedBytes) / static_cast<double>(expectedBytes), 0.0, 1.0);
}

} // namespace korvane
