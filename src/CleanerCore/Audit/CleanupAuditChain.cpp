#include "CleanerCore/Audit/CleanupAuditChain.h"

#include "Host/Sha256.h"
#include "Host/Text.h"

namespace korvane {
namespace {

constexpr const char* absent = "-";
constexpr char recordSeparator = '\x1E';
constexpr char unitSeparator = '\x1F';

std::string canonicalText(const std::vector<CleanedItem>& items) {
    std::string text;
    for (const CleanedItem& item : items) {
        if (!text.empty()) {
            text += recordSeparator;
        }
        text += item.candidate.url.path() + unitSeparator + std::to_string(item.sizeBytes()) + unitSeparator;
        text += item.destinationURL ? item.destinationURL->path() : absent;
    }
    return text;
}

// None past the end, and for an entry without a link.
std::optional<std::string> digestAt(const std::vector<CleanupAuditEntry>& entries, std::size_t position) {
    if (position >= entries.size()) {
        return std::nullopt;
    }
    const auto& link = entries[position].chainLink;
    return link ? std::optional(link->entryDigest) : std::nullopt;
}

bool verifies(const CleanupAuditEntry& entry, const std::optional<std::string>& olderDigest) {
    if (!entry.chainLink || !entry.hasValidEntryDigest()) {
        return false;
    }
    const auto& expected = entry.chainLink->previousEntryDigest;
    return !expected || !olderDigest || expected == olderDigest;
}

void linkToOlderEntry(std::vector<CleanupAuditEntry>& entries, std::size_t position) {
    entries[position] = entries[position].linked(digestAt(entries, position + 1));
}

} // namespace

// Stored logs depend on every byte of this text.
std::string CleanupAuditEntry::entryDigest(const std::optional<std::string>& previousEntryDigest) const {
    Sha256 hasher;
    const auto addLine = [&](std::string_view text) {
        hasher.update(text);
        hasher.update("\n");
    };
    addLine(id.uuidString());
    addLine(fixedText(occurredAt.secondsSinceReferenceDate, 6));
    addLine(rawValue(operation));
    addLine(rawValue(source));
    addLine(mode ? rawValue(*mode) : absent);
    for (const std::int64_t number :
         {requestedItemCount, requestedBytes, succeededItemCount, failedItemCount, affectedBytes}) {
        addLine(std::to_string(number));
    }
    addLine(wasCancelled ? "1" : "0");
    addLine(std::to_string(cleanedItems.size()));
    addLine(canonicalText(cleanedItems));
    hasher.update(previousEntryDigest.value_or(absent));
    return lowercaseHex(hasher.finalize());
}

CleanupAuditEntry CleanupAuditEntry::linked(const std::optional<std::string>& previousEntryDigest) const {
    return withChainLink({entryDigest(previousEntryDigest), previousEntryDigest});
}

bool CleanupAuditEntry::hasValidEntryDigest() const {
    return chainLink && chainLink->entryDigest == entryDigest(chainLink->previousEntryDigest);
}

std::vector<CleanupAuditEntry> CleanupAuditEntry::rechained(std::vector<CleanupAuditEntry> entries) {
    for (std::size_t position = entries.size(); position-- > 0;) {
        linkToOlderEntry(entries, position);
    }
    return entries;
}

CleanupAuditChainReport CleanupAuditChainReport::verify(const std::vector<CleanupAuditEntry>& entries) {
    CleanupAuditChainReport report;
    for (std::size_t position = entries.size(); position-- > 0;) {
        const CleanupAuditEntry& entry = entries[position];
        if (!entry.chainLink) {
            ++report.unverifiableEntryCount;
        } else if (verifies(entry, digestAt(entries, position + 1))) {
            ++report.verifiedEntryCount;
        } else if (!report.firstBrokenEntryID) {
            report.firstBrokenEntryID = entry.id;
        }
    }
    if (report.firstBrokenEntryID) {
        report.status = CleanupAuditChainStatus::broken;
    } else if (report.unverifiableEntryCount > 0) {
        report.status = CleanupAuditChainStatus::unverifiable;
    }
    return report;
}

void linkInsertedEntry(std::vector<CleanupAuditEntry>& entries, std::size_t position) {
    auto formerOlderDigest = digestAt(entries, position + 1);
    linkToOlderEntry(entries, position);
    // A fresh link on an entry that did not verify would hide what was done to it.
    while (position-- > 0 && verifies(entries[position], formerOlderDigest)) {
        formerOlderDigest = digestAt(entries, position);
        linkToOlderEntry(entries, position);
    }
}

} // namespace korvane
