#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "Host/FileError.h"
#include "Host/HomeLayout.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

class LockDeadline;

/// The only reader and writer of the audit log. Its lists are newest first, and in storage form.
///
/// Which run came last is its place in the log, never its time: the clock may have been wrong, or stepped,
/// when either was written. A new entry goes first, and the chain links each entry to the one after it.
///
/// It holds nothing but the location, and any number of threads and processes may use one file. Every call
/// waits for the disk and for the others, so none belongs on the interface thread.
///
/// Neither a load nor an append writes over what it could not read: the old file is first kept beside the
/// log, under a name with the reason and the time.
class CleanupAuditStore {
public:
    static constexpr std::int64_t defaultEntryLimit = 100;
    /// A larger file is not read, and the oldest entries give way so that none is written.
    static constexpr std::size_t maximumFileBytes = 1'048'576;

    struct AppendResult {
        /// What the log holds now, or would hold had it been saved.
        std::vector<CleanupAuditEntry> entries;
        /// Why it was not saved.
        std::optional<FileError> saveError;
        /// Where the log that this save could not read now lies; its entries are not in `entries`.
        std::optional<FileURL> keptAside;
    };

    /// A log that held something this could not read.
    struct Unusable {
        /// "oversized", "unreadable" or "undecodable".
        std::string reason;
        /// Beside the log, under a name with the reason and the time. Until then the next save does it.
        bool isKeptAside = false;

        bool operator==(const Unusable&) const = default;
    };

    struct LoadResult {
        std::vector<CleanupAuditEntry> entries;
        std::optional<Unusable> unusable;
    };

    /// In the data folder. Only where that cannot be made, in a private temporary folder, which this makes.
    static FileURL defaultFileURL(const HomeLayout& layout);
    /// Where `defaultFileURL` puts the log when the data folder cannot be made. Makes nothing.
    static FileURL fallbackFileURL(const HomeLayout& layout);

    explicit CleanupAuditStore(FileURL fileURL, Clock clock = Date::now);
    /// At `defaultFileURL`, knowing the fallback.
    static CleanupAuditStore atDefaultLocation(const HomeLayout& layout);

    const FileURL& fileURL() const { return fileURL_; }
    /// The same store, whose waits for the lock end at `deadline`: a load then reads without the lock, and a
    /// save fails as one that the disk refused, so that one that waits for another process can be let go.
    CleanupAuditStore waitingForTheLockUntil(std::shared_ptr<const LockDeadline> deadline) &&;
    /// The fallback, when this log is elsewhere: an earlier run that could not write the data folder may
    /// have left its entries and journals there.
    const std::optional<FileURL>& otherFallbackFileURL() const { return otherFallback_; }

    /// Empty when the file is missing or of no use; any other is rewritten in its normal form, and what
    /// could not be read is first kept aside.
    LoadResult load(std::int64_t limit = defaultEntryLimit) const;
    std::vector<CleanupAuditEntry> loadEntries(std::int64_t limit = defaultEntryLimit) const {
        return load(limit).entries;
    }
    /// Adds a run that came after every one in the log, whatever its time, and keeps the first `limit`
    /// entries, so a full log gives up its oldest; a limit below 1 empties the log.
    AppendResult append(const CleanupAuditEntry& entry, std::int64_t limit = defaultEntryLimit) const;
    /// The logs that were kept aside beside this one, oldest first. Their entries are in no list.
    std::vector<FileURL> keptAsideLogs() const;
    /// Replaces the log with `entries`, newest first, and links it afresh. Throws FileError.
    void save(std::vector<CleanupAuditEntry> entries, std::int64_t limit = defaultEntryLimit) const;

private:
    FileURL fileURL_;
    Clock clock_;
    std::optional<FileURL> otherFallback_;
    std::shared_ptr<const LockDeadline> lockDeadline_;
};

} // namespace korvane
