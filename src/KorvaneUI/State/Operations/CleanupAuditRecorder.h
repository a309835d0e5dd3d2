#pragma once

#include "CleanerCore/Audit/CleanupAuditStore.h"
#include "CleanerCore/Audit/CleanupRunJournal.h"
#include "Host/Executor.h"
#include "Host/LockedFile.h"
#include "KorvaneUI/State/Operations/Mailbox.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <vector>

namespace korvane {

class UserDefaults;

/// One entry for each id, the first that is given; in the log's order; at most `limit`.
std::vector<CleanupAuditEntry> normalizedAuditEntries(std::vector<CleanupAuditEntry> entries,
                                                      std::int64_t limit);

/// What the store answered to an append, and the current entries that were recorded after that one.
std::vector<CleanupAuditEntry> reconcileAuditEntries(std::vector<CleanupAuditEntry> loaded,
                                                     const std::vector<CleanupAuditEntry>& current,
                                                     const CleanupAuditEntry& appended);

/// The audit log as the interface sees it, shared by the view models. An entry is listed at once, and
/// written in the background, in order. The destructor waits for the writes.
class CleanupAuditRecorder : public QObject {
    Q_OBJECT

public:
    /// Starts to load the log, after recording the runs that a killed process left unfinished, as far as the
    /// disk that `fileManager` reaches shows what they did, and what an earlier run left in the store's other
    /// fallback. The settings give the language of the messages.
    CleanupAuditRecorder(CleanupAuditStore store, const UserDefaults& defaults,
                         std::shared_ptr<const FileManager> fileManager);

    /// Newest first. An entry that is not on the disk has no chain link.
    const std::vector<CleanupAuditEntry>& auditEntries() const { return entries_; }
    bool isAuditLogLoaded() const { return isLoaded_; }
    /// What the log held that could not be read when it was loaded, and whether it has been kept aside since.
    const std::optional<CleanupAuditStore::Unusable>& unusableAuditLog() const { return unusableLog_; }
    /// The logs that a save or a load kept aside beside this one, as long as they lie there.
    const std::vector<FileURL>& keptAsideAuditLogs() const { return keptAsideLogs_; }
    /// The journals that a launch could not read and kept aside, as long as they lie there.
    const std::vector<CleanupRunJournal::KeptAside>& keptAsideJournals() const { return keptAsideJournals_; }
    /// Where the log says that an item went to the Trash, and nothing lies there now: it was put back, as by
    /// a restore that is on no record, or the Trash was emptied. As the disk was when the log last changed.
    bool isGoneFromTrash(const CleanedItem& item) const {
        return item.destinationURL && goneFromTrash_.contains(*item.destinationURL);
    }
    /// What lies aside, the history files and the journals, and that what they name is on no record; none
    /// when nothing does.
    std::optional<QString> keptAsideStatus() const;
    bool hasPendingWrites() const { return pendingWrites_ > 0; }
    /// A listed entry whose save failed: it waits to be saved ahead of the next one, and is not on record.
    bool isUnsaved(const Uuid& id) const { return unsavedIDs_.contains(id); }
    /// What the launch found and could not record: journals that could not be read, now set aside, and runs
    /// that could not be saved yet.
    const std::optional<QString>& recoveryNotice() const { return recoveryNotice_; }

    void recordAudit(const CleanupAuditEntry& entry);
    /// For a quit: a save that waits for another process to let go of the log's lock gives up soon, as one
    /// that the disk refused does. Its run's journal stays, and the next launch records it.
    void stopWaitingForOtherProcesses() { lockDeadline_->endIn(quitPatience); }
    /// How long a save may still wait for the lock once the program quits: a thread of this program lets go
    /// of it at once, another process need not.
    static constexpr std::chrono::milliseconds quitPatience{1000};
    /// Each time that an entry of `source` could not be saved, or was saved only after the log that it
    /// could not read was kept aside, for as long as `page` lives, has `showError` show the page's `error`
    /// followed by why. Every page that records runs tells of it so; it
    /// shows no notice beside it, as one would say that the items stay recorded.
    void followSaveFailures(CleanupAuditSource source, QObject* page, const std::optional<QString>& error,
                            std::function<void(const QString&)> showError) const;

    /// Where a cleanup or a restore keeps its journal until its entry, with the journal's id, is recorded.
    const FileURL& auditLogURL() const { return store_.fileURL(); }
    /// The same place, for a run's thread. A journal begun before the launch has recorded what earlier runs
    /// left would be taken for one of them, and the run would be recorded twice.
    struct JournalPlace {
        FileURL auditLogURL;
        std::shared_future<void> earlierRunsRecorded;
        /// Waits until the launch has recorded the earlier runs.
        const FileURL& ready() const {
            earlierRunsRecorded.wait();
            return auditLogURL;
        }
    };
    JournalPlace journalPlace() const { return {store_.fileURL(), earlierRunsRecorded_}; }
    /// Why a cleanup or a restore did not start: its journal could not be written.
    QString journalFailureMessage(CleanupAuditOperation operation, const std::string& reason) const;
    /// Why a cleanup or a restore stopped midway: its journal could take no more.
    QString journalStopMessage(CleanupAuditOperation operation, const std::string& reason) const;

signals:
    void changed();
    /// The entry stays listed, and is tried again with the next one.
    void saveFailed(korvane::CleanupAuditSource source, const QString& message);
    void recoveryNoticeChanged();
    /// The entry was saved in a new log: the one before could not be read, and lies at `keptAside`.
    void savedAfterKeepingAside(korvane::CleanupAuditSource source, const QString& message);

private:
    CleanupAuditStore::AppendResult append(const CleanupAuditEntry& entry);
    struct Recovery {
        /// Why a run that a journal told of could not be saved; it waits among the unsaved entries.
        std::optional<FileError> saveError;
        /// The runs that journals told of and that wait to be saved, cut short where `wasCancelled`.
        std::vector<CleanupAuditEntry> waiting;
    };
    Recovery recoverEarlierRuns(const FileManager& fileManager);
    void recordUnfinishedRuns(const FileURL& logURL, const FileManager& fileManager, Recovery& recovery);
    void recordEntriesOf(const FileURL& logURL) const;
    void show(std::vector<CleanupAuditEntry> entries);
    std::set<Uuid> unsavedIDs() const;
    std::vector<CleanupRunJournal::KeptAside> journalsAside() const;
    std::set<FileURL> goneFromTrash(const std::vector<CleanupAuditEntry>& entries) const;

    const UserDefaults& defaults_;
    std::vector<CleanupAuditEntry> entries_;
    bool isLoaded_ = false;
    std::optional<CleanupAuditStore::Unusable> unusableLog_;
    std::vector<FileURL> keptAsideLogs_;
    std::vector<CleanupRunJournal::KeptAside> keptAsideJournals_;
    std::set<FileURL> goneFromTrash_;
    std::optional<QString> recoveryNotice_;
    int pendingWrites_ = 0;
    std::set<Uuid> unsavedIDs_;
    Mailbox answers_;
    std::promise<void> recordingEarlierRuns_;
    const std::shared_future<void> earlierRunsRecorded_ = recordingEarlierRuns_.get_future().share();

    const std::shared_ptr<LockDeadline> lockDeadline_ = std::make_shared<LockDeadline>();
    // Only the queue's thread uses these two.
    const CleanupAuditStore store_;
    std::vector<CleanupAuditEntry> unsaved_;
    /// The logs whose journals the launch read.
    std::vector<FileURL> journalLogs_;
    const std::shared_ptr<const FileManager> fileManager_;
    ThreadPool queue_{1};
};

} // namespace korvane
