#pragma once

#include "CleanerCore/Cleanup/CleanupRestoreCenterSnapshot.h"
#include "KorvaneUI/State/Cleaner/CandidateSelection.h"
#include "KorvaneUI/State/Cleaner/CleanupLedger.h"
#include "KorvaneUI/State/Operations/CleanupAuditRecorder.h"
#include "KorvaneUI/State/Operations/ScanProgressCoalescer.h"
#include "KorvaneUI/State/Operations/ViewModelAsyncOperationCoordinator.h"
#include "KorvaneUI/State/Stores/CleanupIgnoreStore.h"

namespace korvane {

/// What a cleanup or a restore says when it ends, in the interface's language. English stands in for either.
struct OutcomeNotices {
    std::optional<QString> partialFailure;
    std::optional<QString> cancellation;
};

/// The state of the cleanup road: scan, review, clean, restore. The long work is done on worker threads.
///
/// When an operation ends, the phase changes last, so whoever follows it finds the outcome in place.
class CleanerViewModel : public QObject {
    Q_OBJECT

public:
    enum class Phase { idle, scanning, ready, cleaning, restoring, finished };
    Q_ENUM(Phase)

    CleanerViewModel(CleanupAuditRecorder& auditRecorder, CleanupIgnoreStore& ignoreStore, CleanerWork work,
                     Clock clock = Date::now);
    /// Cancels what runs and waits for it, so that whatever it moved is recorded.
    ~CleanerViewModel() override;

    Phase phase() const { return phase_; }
    bool isBusy() const;
    /// No worker runs, not even a superseded one, and the audit log is written: the program may exit.
    bool isSettled() const { return operations_.isIdle() && !auditRecorder_.hasPendingWrites(); }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& noticeMessage() const { return noticeMessage_; }

    const ScanReport& report() const { return list_.report(); }
    CandidateList& list() { return list_; }
    CandidateSelection& selection() { return selection_; }
    const CleanupAuditRecorder& audit() const { return auditRecorder_; }
    /// A quit lets go of a save that waits for another process's lock; the next launch records the run.
    void stopWaitingForOtherProcesses() { auditRecorder_.stopWaitingForOtherProcesses(); }

    // A scan supersedes a running scan, and is refused during a cleanup or a restore.
    void startScan(const ScanRequest& request = {});
    void startScanOfLocations(const std::vector<ScanLocation>& locations);
    void startAppSandboxScan();
    void startScanResolvingLocations(ScanLocationResolver resolveLocations);
    const StorageScanProgress& scanProgress() const { return scanProgress_; }
    bool lastScanWasCancelled() const { return lastScanWasCancelled_; }

    /// A scan ends at once and leaves the former report. A cleanup or a restore ends after its current item.
    void cancelScan();
    /// Forgets the report, the results and the messages, and supersedes whatever runs.
    void resetScanState();
    /// The results stay, and gain those of a cleanup or a restore that is cut short.
    void resetScanStateKeepingResults();

    /// Cleans the confirmed selection or, without one, the current one. Refused while busy.
    void cleanSelectedCandidates(CleaningMode mode, const SelectionSnapshot* confirmedSelection = nullptr,
                                 const OutcomeNotices& notices = {});
    /// Refused while busy.
    void restoreCleanedItems(const CandidateIDs& ids, const OutcomeNotices& notices = {});
    const std::optional<CleanResult>& lastCleanResult() const { return ledger_.lastCleanResult(); }
    const std::optional<RestoreResult>& lastRestoreResult() const { return lastRestoreResult_; }
    bool canRestoreLastClean() const { return !isBusy() && ledger_.hasRestorableItems(); }
    /// Of the last cleanup; without one since launch, from the audit log.
    CleanupRestoreCenterSnapshot restoreCenterSnapshot() const;

    /// Without a duration, for the candidate's default one.
    void ignoreCandidates(const CleanupCandidate& candidate,
                          std::optional<CleanupIgnoreDuration> duration = std::nullopt);
    /// The item is listed again from the next scan on.
    bool showIgnoredItemAgain(const std::string& id);
    void showAllIgnoredItemsAgain();
    const std::vector<IgnoredCleanupItem>& ignoredItems() const { return ignoredItems_; }
    /// How many candidates of the last scan the ignore list hides.
    std::int64_t ignoredCandidateCount() const { return std::ssize(ignoredCandidateIDsInCurrentReport_); }

signals:
    void phaseChanged();
    void scanProgressChanged();
    void errorMessageChanged();
    void noticeMessageChanged();
    /// The last cleanup's or the last restore's.
    void resultsChanged();
    /// Or the count of ignored candidates.
    void ignoredItemsChanged();
    void settled();

private:
    /// A cleanup or a restore, as it was started.
    struct Run {
        ViewModelAsyncOperationCoordinator::Generation generation = 0;
        std::int64_t resultsGeneration = 0;
        QString partialFailureNotice;
        QString cancellationNotice;
        /// Where a run that could not start leaves the page.
        Phase phaseBefore = Phase::idle;
    };

    struct Outcome {
        std::size_t succeeded = 0;
        std::size_t failed = 0;
        bool wasCancelled = false;
    };

    void applyScanResult(ScanOperationResult result);

    Run beginRun(QString partialFailureNotice, QString cancellationNotice);
    void completeCleanup(const Run& run, CleanResult result, const SharedScanScope& scope);
    void completeRestore(const Run& run, RestoreResult result);
    void listAgain(std::span<const RestoredCleanedItem> restoredItems);
    void tellOfJournalStop(const Run& run, CleanupAuditOperation operation,
                           const std::optional<std::string>& reason);
    void refuseRun(const Run& run, CleanupAuditOperation operation, const std::string& reason,
                   std::span<const CleanedItem> restoreItems = {});
    void endRun(const Run& run, const Outcome& outcome);

    void removeIgnoredCandidates(ScanReport& report);
    void removeCandidates(const CandidateIDs& ids);
    void followIgnoreStore();
    void syncIgnoreStoreErrorMessage();

    Phase restingPhase() const { return report().candidates.empty() ? Phase::idle : Phase::ready; }
    void setPhase(Phase phase);
    void setScanProgress(const StorageScanProgress& progress);
    void setMessages(std::optional<QString> error, std::optional<QString> notice);

    CleanupAuditRecorder& auditRecorder_;
    CleanupIgnoreStore& ignoreStore_;
    const CleanerWork work_;
    const Clock clock_;

    Phase phase_ = Phase::idle;
    std::optional<QString> errorMessage_;
    std::optional<QString> noticeMessage_;
    StorageScanProgress scanProgress_;
    bool lastScanWasCancelled_ = false;

    CandidateList list_;
    CandidateSelection selection_{list_};
    SharedScanScope activeScope_ = std::make_shared<const ScanScope>();

    CleanupLedger ledger_;
    std::optional<RestoreResult> lastRestoreResult_;
    /// Moves on when the results are forgotten, so that a run from before does not bring them back.
    std::int64_t resultsGeneration_ = 0;

    std::vector<IgnoredCleanupItem> ignoredItems_;
    CandidateIDs ignoredCandidateIDsInCurrentReport_;
    std::optional<QString> propagatedIgnoreStoreErrorMessage_;

    ScanProgressCoalescer progressCoalescer_;
    ViewModelAsyncOperationCoordinator operations_;
};

} // namespace korvane
