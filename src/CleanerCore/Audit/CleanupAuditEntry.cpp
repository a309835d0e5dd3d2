#include "CleanerCore/Audit/CleanupAuditEntry.h"

#include "Host/JsonCoding.h"
#include "Host/Text.h"

#include <algorithm>

namespace korvane {
namespace {

void truncate(auto& list, std::size_t limit) {
    list.resize(std::min(list.size(), limit));
}

void linkMembers(auto& link, auto visit) {
    visit("entryDigest", link.entryDigest);
    visit("previousEntryDigest", link.previousEntryDigest);
}

void strictMembers(auto& entry, auto visit) {
    visit("id", entry.id);
    visit("occurredAt", entry.occurredAt);
    visit("operation", entry.operation);
    visit("source", entry.source);
    visit("mode", entry.mode);
    visit("requestedItemCount", entry.requestedItemCount);
    visit("requestedBytes", entry.requestedBytes);
    visit("succeededItemCount", entry.succeededItemCount);
    visit("failedItemCount", entry.failedItemCount);
    visit("affectedBytes", entry.affectedBytes);
    visit("wasCancelled", entry.wasCancelled);
    visit("samplePaths", entry.samplePaths);
    visit("failureReasons", entry.failureReasons);
}

template <class T>
std::optional<T> memberIfReadable(const Json& object, const char* key) {
    try {
        return optionalMember<T>(object, key);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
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

void to_json(Json& json, const CleanupAuditChainLink& link) {
    linkMembers(link, memberWriter(json));
}

void from_json(const Json& json, CleanupAuditChainLink& link) {
    linkMembers(link, memberReader(json));
}

void to_json(Json& json, const CleanupAuditEntry& entry) {
    strictMembers(entry, memberWriter(json));
    writeMember(json, "cleanedItems", entry.cleanedItems);
    writeMember(json, "chainLink", entry.chainLink);
    // A file name in one of these need not be UTF-8.
    for (const char* key : {"samplePaths", "failureReasons"}) {
        for (Json& text : json[key]) {
            text = displayText(text.get_ref<const std::string&>());
        }
    }
}

void from_json(const Json& json, CleanupAuditEntry& entry) {
    CleanupAuditEntry fields;
    strictMembers(fields, memberReader(json));
    if (auto items = memberIfReadable<std::vector<CleanedItem>>(json, "cleanedItems")) {
        fields.cleanedItems = std::move(*items);
    }
    fields.chainLink = memberIfReadable<CleanupAuditChainLink>(json, "chainLink");
    entry = CleanupAuditEntry::make(std::move(fields));
}

} // namespace korvane
