#include "CleanerCore/Audit/CleanupAuditEntry.h"

#include <algorithm>

namespace korvane {
namespace {

void truncate(auto& list, std::size_t limit) {
    list.resize(std::min(list.size(), limit));
}

} // namespace

CleanupAuditEntry CleanupAuditEntry::make(CleanupAuditEntry fields) {
    truncate(fields.samplePaths, maximumRecordedTexts);
    truncate(fields.failureReasons, maximumRecordedTexts);
    truncate(fields.cleanedItems, maximumRecordedCleanedItems);
    return fields;
}

CleanupAuditEntry CleanupAuditEntry::withChainLink(CleanupAuditChainLink link) const {
    CleanupAuditEntry copy = make(*this);
    copy.chainLink = std::move(link);
    return copy;
}

bool CleanupAuditEntry::auditLogOrder(const CleanupAuditEntry& left, const CleanupAuditEntry& right) {
    return left.occurredAt != right.occurredAt ? left.occurredAt > right.occurredAt : left.id > right.id;
}

bool CleanupAuditEntry::exportOrder(const CleanupAuditEntry& left, const CleanupAuditEntry& right) {
    return left.occurredAt > right.occurredAt;
}

} // namespace korvane
