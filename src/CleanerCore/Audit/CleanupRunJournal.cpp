#include "CleanerCore/Audit/CleanupRunJournal.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/Directory.h"
#include "Host/JsonCoding.h"

#include <span>
#include <string_view>

namespace korvane {
namespace {

constexpr std::string_view marker = ".unfinished-";
// Far more than a run of a hundred thousand items needs.
constexpr std::size_t maximumBytes = 256 * 1024 * 1024;

std::string line(const Json& json) {
    return json.dump() + '\n';
}

template <class T>
std::optional<T> decoded(std::string_view text) {
    try {
        return decode<T>(Json::parse(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<CleanupAuditEntry> entryIn(const std::string& bytes) {
    // A line that the killed process did not finish has no end.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.emplace_back(bytes.data() + start, end - start);
    }
    if (lines.empty()) {
        return std::nullopt;
    }
    auto entry = decoded<CleanupAuditEntry>(lines.front());
    if (!entry) {
        return std::nullopt;
    }
    std::vector<CleanedItem> items;
    for (const std::string_view text : std::span(lines).subspan(1)) {
        if (auto item = decoded<CleanedItem>(text)) {
            items.push_back(std::move(*item));
        }
    }
    entry->succeededItemCount = std::ssize(items);
    entry->affectedBytes = saturatingSum(items, &CleanedItem::sizeBytes);
    entry->wasCancelled = true;
    for (const CleanedItem& item : items) {
        if (entry->samplePaths.size() < CleanupAuditEntry::maximumRecordedTexts) {
            entry->samplePaths.push_back(item.candidate.url.path());
        }
        if (entry->cleanedItems.size() < CleanupAuditEntry::maximumRecordedCleanedItems) {
            entry->cleanedItems.push_back(item);
        }
    }
    return entry;
}

} // namespace

CleanupRunJournal::CleanupRunJournal(const FileURL& auditLogURL, const CleanupAuditEntry& requested) {
    createDirectories(auditLogURL.parent(), FileAccess::ownerOnly);
    file_.emplace(fileURL(auditLogURL, requested.id));
    try {
        file_->append(line(Json(requested)));
    } catch (const FileError&) {
        // Without its first line the file would say nothing, and stay for good.
        removeFile(file_->url());
        throw;
    }
}

std::optional<CleanupRunJournal> CleanupRunJournal::start(const FileURL& auditLogURL,
                                                          const CleanupAuditEntry& requested) noexcept {
    try {
        return CleanupRunJournal(auditLogURL, requested);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void CleanupRunJournal::add(const CleanedItem& item) noexcept {
    add(Json(item));
}

void CleanupRunJournal::add(const Json& json) noexcept {
    try {
        if (file_) {
            file_->append(line(json));
        }
    } catch (const std::exception&) {
        // A line cut short is dropped when the file is read.
        file_.reset();
    }
}

FileURL CleanupRunJournal::fileURL(const FileURL& auditLogURL, const Uuid& entryID) {
    return auditLogURL.parent().appending(auditLogURL.lastPathComponent() + std::string(marker) +
                                          entryID.uuidString());
}

std::vector<CleanupRunJournal::Unfinished> CleanupRunJournal::unfinished(const FileURL& auditLogURL) {
    std::vector<Unfinished> runs;
    const std::string prefix = auditLogURL.lastPathComponent() + std::string(marker);
    try {
        for (const std::string& name : Directory::open(auditLogURL.parent()).list().names) {
            if (!name.starts_with(prefix)) {
                continue;
            }
            const FileURL url = auditLogURL.parent().appending(name);
            try {
                if (auto entry = entryIn(readFile(url, maximumBytes))) {
                    runs.push_back({std::move(*entry), url});
                }
            } catch (const FileError&) {
            }
        }
    } catch (const FileError&) {
    }
    return runs;
}

} // namespace korvane
