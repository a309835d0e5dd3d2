#include "CleanerCore/Audit/CleanupAuditStore.h"

#include "CleanerCore/Audit/CleanupAuditChain.h"
#include "CleanerCore/Audit/CleanupAuditLogCoding.h"
#include "CleanerCore/Export/ReportExportRedaction.h"
#include "Host/Directory.h"
#include "Host/Files.h"
#include "Host/LockedFile.h"
#include "Host/PrivateFolders.h"

#include <algorithm>

namespace korvane {
namespace {

using Entries = std::vector<CleanupAuditEntry>;

constexpr std::size_t maximumBytes = CleanupAuditStore::maximumFileBytes;

struct StoredLog {
    /// Newest first, in the file's own order. None when the file is missing, empty or of no use.
    std::optional<Entries> entries;
    /// Present when writing over the file would lose something.
    std::optional<std::string> setAsideReason;
};

void keepNewest(Entries& entries, std::int64_t limit) {
    entries.resize(std::clamp<std::int64_t>(limit, 0, std::ssize(entries)));
}

// One memo for the list, so that a reason gets the same token in every entry.
void sanitize(Entries& entries) {
    ReportExportRedactionMemo memo;
    for (CleanupAuditEntry& entry : entries) {
        entry = entry.sanitizedForStorage(memo);
    }
}

// Leaves in `entries` those that the bytes hold.
std::string encodeForStorage(Entries& entries, std::int64_t retention) {
    keepNewest(entries, retention);
    auto encoded = encodeAuditEntries(entries, maximumBytes);
    entries.resize(encoded.entryCount);
    return std::move(encoded.bytes);
}

StoredLog readLog(const FileURL& url) {
    std::string bytes;
    try {
        bytes = readFile(url, maximumBytes + 1);
    } catch (const FileError& error) {
        return error.is(std::errc::no_such_file_or_directory) ? StoredLog{}
                                                              : StoredLog{.setAsideReason = "unreadable"};
    }
    if (bytes.empty()) {
        return {};
    }
    if (bytes.size() > maximumBytes) {
        return {.setAsideReason = "oversized"};
    }

    StoredLog log;
    auto decoded = decodeAuditEntries(bytes);
    if (!decoded || decoded->didDropAnything) {
        log.setAsideReason = "undecodable";
    }
    // The order of the file is the order of the runs; earlier versions kept it sorted by time as well.
    if (decoded) {
        log.entries = std::move(decoded->entries);
    }
    return log;
}

std::optional<std::string> setAsideName(const StoredLog& log, const FileURL& url, const Clock& clock) {
    if (!log.setAsideReason) {
        return std::nullopt;
    }
    const auto seconds = static_cast<std::int64_t>(clock().unixSeconds());
    return url.lastPathComponent() + '.' + *log.setAsideReason + '-' + std::to_string(seconds) + '-' +
           Uuid::random().uuidString();
}

// The new entry comes first, whatever its time, and is linked to the one that was newest.
Entries adding(const CleanupAuditEntry& entry, Entries entries) {
    entries.insert(entries.begin(), entry);
    // Sanitizing can change what the digest covers, so it comes first.
    sanitize(entries);
    linkInsertedEntry(entries, 0);
    return entries;
}

std::optional<FileError> errorOf(auto action) {
    try {
        action();
        return std::nullopt;
    } catch (const FileError& error) {
        return error;
    }
}

} // namespace

constexpr const char* logName = "cleanup-audit-log.json";

FileURL CleanupAuditStore::defaultFileURL(const HomeLayout& layout) {
    FileURL folder = layout.applicationDataFolder();
    if (!isFolderAvailable(folder)) {
        // Without a safe fallback the location stands, and each append says why it was not saved.
        if (const auto fallback = privateTemporaryFolder(layout)) {
            folder = fallback->appending(folder.lastPathComponent());
        }
    }
    return folder.appending(logName);
}

FileURL CleanupAuditStore::fallbackFileURL(const HomeLayout& layout) {
    return layout.temporaryFolder.appending("korvane-" + std::to_string(layout.userId))
        .appending(layout.applicationDataFolder().lastPathComponent())
        .appending(logName);
}

CleanupAuditStore::CleanupAuditStore(FileURL fileURL, Clock clock)
    : fileURL_(std::move(fileURL)), clock_(std::move(clock)) {}

CleanupAuditStore CleanupAuditStore::atDefaultLocation(const HomeLayout& layout) {
    CleanupAuditStore store(defaultFileURL(layout));
    if (FileURL fallback = fallbackFileURL(layout); fallback != store.fileURL_) {
        store.otherFallback_ = std::move(fallback);
    }
    return store;
}

CleanupAuditStore CleanupAuditStore::waitingForTheLockUntil(std::shared_ptr<const LockDeadline> deadline) && {
    lockDeadline_ = std::move(deadline);
    return std::move(*this);
}

CleanupAuditStore::LoadResult CleanupAuditStore::load(std::int64_t limit) const {
    if (limit < 1) {
        return {};
    }
    // The file is always whole, so without the lock it can still be read, only not rewritten.
    std::optional<LockedFile> file;
    errorOf([&] { file.emplace(fileURL_, lockDeadline_); });
    StoredLog log = readLog(fileURL_);
    LoadResult result;
    if (log.setAsideReason) {
        result.unusable = Unusable{.reason = *log.setAsideReason};
    }
    if (!log.entries) {
        // Nothing to write in its place: the next save keeps it aside.
        return result;
    }

    Entries entries = std::move(*log.entries);
    sanitize(entries);
    const std::string bytes = encodeForStorage(entries, std::max(limit, defaultEntryLimit));
    // A failure leaves the old file, which reads the same next time.
    const bool isReplaced =
        file && !errorOf([&] { file->replace(bytes, setAsideName(log, fileURL_, clock_)); });
    if (result.unusable) {
        result.unusable->isKeptAside = isReplaced;
    }
    keepNewest(entries, limit);
    result.entries = std::move(entries);
    return result;
}

CleanupAuditStore::AppendResult CleanupAuditStore::append(const CleanupAuditEntry& entry,
                                                          std::int64_t limit) const {
    if (limit < 1) {
        return {.saveError = errorOf([&] { save({}); })};
    }
    AppendResult result;
    std::optional<LockedFile> file;
    result.saveError = errorOf([&] {
        createDirectories(fileURL_.parent(), FileAccess::ownerOnly);
        file.emplace(fileURL_, lockDeadline_);
    });
    StoredLog log = readLog(fileURL_);
    // A full log gives up its oldest entries by place, never the new one.
    result.entries = adding(entry, std::move(log.entries).value_or(Entries()));
    keepNewest(result.entries, limit);

    // Making room for an entry that can never fit would empty the log.
    if (encodeAuditEntries({result.entries.front()}, maximumBytes).entryCount == 0) {
        result.saveError = FileError(static_cast<int>(std::errc::file_too_large), fileURL_);
        return result;
    }
    const std::string bytes = encodeForStorage(result.entries, limit);
    if (file) {
        std::optional<std::string> asideName;
        result.saveError = errorOf([&] {
            asideName = setAsideName(log, fileURL_, clock_);
            file->replace(bytes, asideName);
        });
        if (asideName && !result.saveError) {
            result.keptAside = fileURL_.parent().appending(*asideName);
        }
    }
    return result;
}

std::vector<FileURL> CleanupAuditStore::keptAsideLogs() const {
    std::vector<std::pair<std::string, FileURL>> found;
    try {
        for (const std::string& name : Directory::open(fileURL_.parent()).list().names) {
            for (const std::string_view reason : {"oversized", "unreadable", "undecodable"}) {
                const std::string prefix = fileURL_.lastPathComponent() + '.' + std::string(reason) + '-';
                if (name.starts_with(prefix)) {
                    // The time comes first after the reason, so that the name orders them.
                    found.emplace_back(name.substr(prefix.size()), fileURL_.parent().appending(name));
                }
            }
        }
    } catch (const FileError&) {
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
    });
    std::vector<FileURL> urls;
    urls.reserve(found.size());
    for (auto& [key, url] : found) {
        urls.push_back(std::move(url));
    }
    return urls;
}

void CleanupAuditStore::save(Entries entries, std::int64_t limit) const {
    sanitize(entries);
    entries = CleanupAuditEntry::rechained(std::move(entries));
    createDirectories(fileURL_.parent(), FileAccess::ownerOnly);
    LockedFile(fileURL_, lockDeadline_).replace(encodeForStorage(entries, limit));
}

} // namespace korvane
