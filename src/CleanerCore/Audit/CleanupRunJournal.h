#pragma once

#include "CleanerCore/Audit/CleanupAuditEntry.h"
#include "CleanerCore/Cleanup/CleaningService.h"
#include "CleanerCore/Cleanup/TrashRestoreService.h"
#include "Host/FileManager.h"
#include "Host/Files.h"
#include "Host/Json.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

/// What a cleanup or a restore was asked to do, and what a cleanup has done so far, in a file beside the
/// audit log until the run's entry is saved. A process killed during the run leaves the file behind, and the
/// next one records the run from it and from the disk.
class CleanupRunJournal {
public:
    struct Unfinished {
        /// The run, with the id of the entry that was never saved: cancelled unless it ended uncancelled.
        CleanupAuditEntry entry;
        FileURL fileURL;
    };

    /// Starts the file with the entry of the run as it was asked for, and the items that it was asked to
    /// clean or restore, and waits until it is on the disk. Throws FileError.
    /// The file never grows past `byteLimit`, so that a launch can always read it.
    CleanupRunJournal(const FileURL& auditLogURL, const CleanupAuditEntry& requested,
                      std::span<const CleanedItem> requestedItems = {}, std::size_t byteLimit = maximumBytes);
    // Nothing may move before the file is on the disk: a move that no file names is lost to the history if
    // the process ends. So where it cannot be written these throw FileError, and the run must not start.
    /// Of a cleanup of `candidates`.
    static CleanupRunJournal start(const FileURL& auditLogURL, const CleanupAuditEntry& requested,
                                   std::span<const CleanupCandidate> candidates,
                                   std::size_t byteLimit = maximumBytes);
    /// Of a restore of `items`.
    static CleanupRunJournal start(const FileURL& auditLogURL, const CleanupAuditEntry& requested,
                                   std::span<const CleanedItem> items);

    /// Far more than a run of a hundred thousand items needs, and what a launch reads of one.
    static constexpr std::size_t maximumBytes = 256 * 1024 * 1024;

    /// An item that a cleanup moved or removed, or that a run could not clean or restore, from the run's
    /// thread. Once a line cannot be written the journal takes no more, and says why.
    void add(const CleanedItem& item) noexcept;
    void add(const FailedCleanItem& item) noexcept;
    void add(const FailedRestoreItem& item) noexcept;
    /// The name of the record that a cleanup is about to make for `candidate` in the Trash, so that a launch
    /// knows the record, whatever its time, if the item never came.
    void addRecordName(const CleanupCandidate& candidate, const std::string& name) noexcept;
    /// Why the journal took no more lines, naming its folder, if it failed.
    const std::optional<std::string>& failure() const { return failure_; }
    /// Why the run stopped short: the failure, once it held an item back. One that came with the last item
    /// stopped nothing.
    const std::optional<std::string>& stop() const { return stop_; }
    /// The failure, if there is one, which then holds the next item back.
    std::optional<std::string> holdBack() noexcept;
    /// Says that the run came to its end, cut short or not, and why the journal failed if it did, so that a
    /// launch that finds the file knows that an item it does not name failed, and why. Written in room kept
    /// for it at the start.
    void end(bool wasCancelled) noexcept;
    /// Tell `journal`, if there is one, of each item of a cleanup, and of each failure of a restore; and
    /// once it can take no more, stop the run.
    static CleanupObserver observer(std::optional<CleanupRunJournal>& journal);
    static RestoreFailureObserver restoreObserver(std::optional<CleanupRunJournal>& journal);
    /// The reasons of the items that a run did not move or restore, because its journal failed.
    static std::string cleanupStopReason(const std::string& failure);
    static std::string restoreStopReason(const std::string& failure);

    static FileURL fileURL(const FileURL& auditLogURL, const Uuid& entryID);
    /// A journal that `setAsideUnreadable` kept aside, and what ran, as far as the file still tells.
    struct KeptAside {
        FileURL fileURL;
        std::optional<CleanupAuditOperation> operation;

        bool operator==(const KeptAside&) const = default;
    };
    /// Keeps each file whose first line cannot be read under a new name beside the log, where no launch reads
    /// it again, and gives those names. A file without a whole first line started no run, and goes.
    static std::vector<FileURL> setAsideUnreadable(const FileURL& auditLogURL, Date now);
    /// What `setAsideUnreadable` kept beside the log, for as long as it lies there, oldest first: the moves
    /// or restores that those files name are on no record.
    static std::vector<KeptAside> keptAside(const FileURL& auditLogURL);
    /// What ran, as far as a journal whose first line cannot be read still tells it.
    static std::optional<CleanupAuditOperation> operationOf(const std::string& bytes);
    /// Files whose first line cannot be read are left alone. A cleanup has moved what the file says it moved,
    /// and each other item that it was asked to move to the Trash and that came there since it began; it
    /// failed where the file says it failed. A restore has put back each item that is in its place again, and
    /// what it left of that item's record in the Trash is removed; it failed for each other item where the
    /// file says so. A run that ended uncancelled also failed each item that it neither did nor named.
    /// In the order the runs began, which their processes' clocks need not tell.
    static std::vector<Unfinished> unfinished(const FileURL& auditLogURL, const FileManager& fileManager);

private:
    void add(const Json& json) noexcept;

    std::optional<GrowingFile> file_;
    std::size_t size_ = 0;
    std::size_t byteLimit_;
    /// Where the room for the last line begins, and how long it is.
    std::size_t endOffset_ = 0;
    std::size_t endRoom_ = 0;
    std::optional<std::string> failure_;
    std::optional<std::string> stop_;
};

/// What a run did, or why it never started.
template <class Result>
struct JournaledRun {
    Result result;
    /// Why its journal could not be written, in which case nothing was tried.
    std::optional<std::string> journalFailure;
    /// Why its journal failed during the run, once that held an item back.
    std::optional<std::string> journalStop;
};

/// Starts the journal, and only once it is on the disk hands it to `perform`, which does the run.
template <class Result, class Items, class Perform>
JournaledRun<Result> runJournaled(const FileURL& auditLogURL, const CleanupAuditEntry& requested,
                                  const Items& items, const std::stop_token& stop, Perform&& perform) {
    JournaledRun<Result> attempt;
    std::optional<CleanupRunJournal> journal;
    try {
        journal = CleanupRunJournal::start(auditLogURL, requested, items);
    } catch (const std::exception& error) {
        attempt.journalFailure = error.what();
        return attempt;
    }
    attempt.result = std::forward<Perform>(perform)(journal);
    attempt.result.wasCancelled = attempt.result.wasCancelled || stop.stop_requested();
    journal->end(attempt.result.wasCancelled);
    attempt.journalStop = journal->stop();
    return attempt;
}

} // namespace korvane
