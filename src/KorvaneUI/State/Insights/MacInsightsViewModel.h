#pragma once

#include "CleanerCore/Cleanup/CleanResult.h"
#include "CleanerCore/Cleanup/CleaningMode.h"
#include "KorvaneUI/State/Insights/DuplicateReview.h"
#include "KorvaneUI/State/Insights/MacInsightFileSection.h"
#include "KorvaneUI/State/Insights/MacInsightsWork.h"
#include "KorvaneUI/State/Operations/CleanupAuditRecorder.h"
#include "KorvaneUI/State/Operations/ViewModelAsyncOperationCoordinator.h"
#include "KorvaneUI/State/Stores/HomeAccessBookmark.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace korvane {

struct SystemMetricHistory;
class UserDefaults;

/// An extra copy of a duplicate group as the scan hashed it, beside the copy that stays.
struct HashedDuplicate {
    FileInsight keeper;
    FileInsight extra;
    /// The group's id: the content that both held.
    std::string digest;
};

/// Where the short metric history is kept between launches, and how often it is written.
struct SystemMetricHistoryPersistence {
    UserDefaults& defaults;
    std::string storageKey = "korvane.systemMetricHistory.v1";
    std::chrono::nanoseconds debounce = std::chrono::seconds(30);
    /// Zero lets the debounce defer a write forever.
    std::chrono::nanoseconds maximumDeferredSave = std::chrono::seconds(120);
};

/// The state of the insights pages and the system pages: the last insight scan, the files picked from it
/// for the Trash, the last insight cleanup, and the system's figures with their short history.
///
/// Scans and cleanups run on workers. A cleanup that is superseded still completes and is recorded.
class MacInsightsViewModel : public QObject {
    Q_OBJECT

public:
    enum class Phase { idle, scanning, ready, cleaning, finished };
    Q_ENUM(Phase)

    using Configuration = InsightScanConfiguration;

    MacInsightsViewModel(FileURL homeDirectory, CleanupAuditRecorder& auditRecorder, MacInsightsWork work,
                         const SystemMetricHistoryPersistence& metricHistory,
                         Configuration scannerConfiguration = {},
                         CleaningMode cleaningMode = CleaningMode::moveToTrash, Clock clock = Date::now);
    /// Waits for what runs, so that whatever a cleanup moved is recorded.
    ~MacInsightsViewModel() override;

    // The published state.
    Phase phase() const { return phase_; }
    const MacStorageInsightReport& report() const { return report_; }
    const std::unordered_set<std::string>& selectedIDs() const { return selectedIDs_; }
    std::int64_t selectedCount() const { return selectedCount_; }
    std::int64_t selectedBytes() const { return selectedBytes_; }
    const std::optional<CleanResult>& lastCleanResult() const { return lastCleanResult_; }
    /// The whole audit log, newest first: the cleanup page's entries too, since there is one log.
    const std::vector<CleanupAuditEntry>& auditEntries() const { return auditRecorder_.auditEntries(); }
    bool isAuditLogLoaded() const { return auditRecorder_.isAuditLogLoaded(); }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& noticeMessage() const { return noticeMessage_; }
    bool lastScanWasCancelled() const { return lastScanWasCancelled_; }
    const SystemMetricHistory& systemMetricHistory() const;
    const SystemResourceSnapshot& currentSystemSnapshot() const { return currentSystemSnapshot_; }

    bool isBusy() const { return phase_ == Phase::scanning || phase_ == Phase::cleaning; }
    bool hasSelection() const { return selectedCount_ > 0; }
    /// No worker runs, not even a superseded one, and the audit log is written: the program may exit.
    bool isSettled() const;

    const FileURL& homeDirectory() const { return homeDirectory_; }
    const FileURL& activeHomeDirectory() const { return activeHomeDirectory_; }
    const std::optional<ResolvedHomeAccessBookmark>& activeHomeAccessBookmark() const {
        return activeHomeAccessBookmark_;
    }
    const std::unordered_set<std::string>& duplicateKeeperIDs() const { return duplicateKeeperIDs_; }

    // Selection. Actions take a file of the current report; another is ignored.
    std::vector<FileInsight> files(MacInsightFileSection section) const;
    std::vector<FileInsight> selectedFiles(MacInsightFileSection section) const;
    std::vector<FileInsight> selectableFiles(MacInsightFileSection section) const;
    /// A file of the current report, inside the user's folders, and neither a keeper nor a finding.
    bool isSelectable(const FileInsight& file) const;
    void selectAll(MacInsightFileSection section);
    void deselectAll(MacInsightFileSection section);
    void selectExtras(const DuplicateFileGroup& group);
    void deselectExtras(const DuplicateFileGroup& group);
    void setSelected(const FileInsight& file, bool isSelected);
    /// By id, for lists that hold ids only.
    void setSelected(const std::string& fileID, bool isSelected);
    /// A copy of a duplicate group that is its keeper; false for its path listed in another section.
    bool isDuplicateKeeper(const FileInsight& file) const;
    std::optional<DuplicateKeeperRecommendation> duplicateKeeperRecommendation(const FileInsight& file) const;
    /// The file of the current report with that id.
    const FileInsight* file(const std::string& id) const;

    // The duplicates page.
    const std::vector<DuplicateReviewGroupPresentation>& duplicateReviewGroups() const {
        return duplicateReviewSnapshot_.groups;
    }
    std::int64_t duplicateFileCount() const { return std::ssize(duplicateReviewSnapshot_.files); }
    std::int64_t selectableDuplicateCount() const {
        return std::ssize(duplicateReviewSnapshot_.selectableFiles);
    }
    std::int64_t selectedDuplicateCount() const { return std::ssize(duplicateReviewSnapshot_.selectedFiles); }
    std::int64_t selectedDuplicateBytes() const { return duplicateReviewSnapshot_.selectedBytes; }
    // Each answers from the presentation, or from the group itself when it is not in the report.
    DuplicateReviewGroupPresentation duplicateReviewGroup(const DuplicateFileGroup& group) const;
    std::optional<FileInsight> duplicateKeeper(const DuplicateFileGroup& group) const;
    std::vector<FileInsight> duplicateExtras(const DuplicateFileGroup& group) const;
    std::vector<FileInsight> selectableDuplicateExtras(const DuplicateFileGroup& group) const;
    std::vector<FileInsight> selectedDuplicateExtras(const DuplicateFileGroup& group) const;
    std::int64_t duplicateExtraBytes(const DuplicateFileGroup& group) const;
    std::int64_t selectableDuplicateExtraBytes(const DuplicateFileGroup& group) const;
    std::int64_t selectedDuplicateExtraBytes(const DuplicateFileGroup& group) const;
    DuplicateGroupSelectionState duplicateSelectionState(const DuplicateFileGroup& group) const;

    // Scans.
    /// Supersedes whatever runs; the pages offer it only while nothing is busy.
    void startScan(const std::optional<ResolvedHomeAccessBookmark>& homeAccessBookmark = std::nullopt);
    /// Cancels what runs. A scan ends at once and leaves the former report; a cleanup ends after its
    /// current item and reports itself.
    void cancelScan();
    /// Forgets the report and the grant, and supersedes whatever runs.
    void updateHomeAccess();

    /// Moves the section's selected files to the Trash. Refused while busy. The texts replace the
    /// built-in English ones.
    void cleanSelected(MacInsightFileSection section,
                       const std::optional<QString>& failureMessage = std::nullopt,
                       const std::optional<QString>& cancellationMessage = std::nullopt,
                       const std::optional<QString>& ineligibleSelectionMessage = std::nullopt);

    // The system's figures.
    /// Takes a snapshot on a worker, unless one is being taken.
    void refreshSystemSnapshot();
    /// Writes the history now.
    void flushSystemMetricHistory();

    /// Without the cleaned paths; what is left of a duplicate group keeps its id while it has two copies.
    static MacStorageInsightReport reportRemovingCleanedPaths(const std::unordered_set<FileURL>& cleanedPaths,
                                                              const MacStorageInsightReport& report,
                                                              const HomeLayout& layout);
    static StorageMapItem adjustedStorageMapItem(const StorageMapItem& item,
                                                 const std::unordered_map<FileURL, FileInsight>& removed);

signals:
    void phaseChanged();
    void reportChanged();
    /// The selected ids and their totals, after the duplicate presentations are up to date.
    void selectionChanged();
    /// Only these groups' presentations changed, at these positions of `duplicateReviewGroups`.
    void duplicateReviewGroupsChanged(const std::vector<std::size_t>& positions);
    /// Every presentation may have changed.
    void duplicateReviewGroupsReset();
    void lastCleanResultChanged();
    void auditEntriesChanged();
    void errorMessageChanged();
    void noticeMessageChanged();
    void lastScanWasCancelledChanged();
    void systemMetricHistoryChanged();
    void currentSystemSnapshotChanged();
    void settled();

private:
    struct MetricHistory;
    struct ScanResult;
    struct CleanupRun;

    void applyScanResult(MacStorageInsightReport report);
    void recomputeSelection(bool rebuildAll, const std::unordered_set<std::string>& changedFileIDs,
                            const std::unordered_set<std::string>& changedGroupIDs);
    DuplicateReviewGroupPresentation makeDuplicateReviewGroup(const DuplicateFileGroup& group) const;
    void rebuildDuplicateReviewSnapshot();
    void refreshDuplicateReviewGroups(const std::unordered_set<std::string>& groupIDs);
    void refreshDuplicateReviewSelection();
    void storeDuplicateReviewSnapshot(DuplicateReviewSnapshot snapshot, bool rebuilt);

    void completeScan(ViewModelAsyncOperationCoordinator::Generation generation, ScanResult result);
    void completeCleanup(const CleanupRun& run, CleanResult result, bool started, bool taskCancelled);
    void recordAuditEntry(const CleanupAuditEntry& entry);

    void applySystemSnapshot(const SystemResourceSnapshot& snapshot);
    void recordSystemSnapshot(const SystemResourceSnapshot& snapshot, bool force);
    void publishSystemSnapshot(const SystemResourceSnapshot& snapshot);

    Phase restingPhase() const { return report_.heatmapItems.empty() ? Phase::idle : Phase::ready; }
    void setPhase(Phase phase);
    void setMessages(std::optional<QString> error, std::optional<QString> notice);
    void setLastCleanResult(std::optional<CleanResult> result);
    void setLastScanWasCancelled(bool cancelled);

    CleanupAuditRecorder& auditRecorder_;
    const MacInsightsWork work_;
    const Configuration scannerConfiguration_;
    const CleaningMode cleaningMode_;
    const Clock clock_;
    const FileURL homeDirectory_;

    Phase phase_ = Phase::idle;
    MacStorageInsightReport report_;
    std::unordered_set<std::string> selectedIDs_;
    std::int64_t selectedCount_ = 0;
    std::int64_t selectedBytes_ = 0;
    std::optional<CleanResult> lastCleanResult_;
    std::optional<QString> errorMessage_;
    std::optional<QString> noticeMessage_;
    bool lastScanWasCancelled_ = false;
    SystemResourceSnapshot currentSystemSnapshot_;

    std::unordered_map<std::string, const FileInsight*> fileByID_;
    std::unordered_set<std::string> selectableFileIDs_;
    std::unordered_set<std::string> duplicateKeeperIDs_;
    std::unordered_map<std::string, DuplicateKeeperRecommendation> duplicateKeeperRecommendationByFileID_;
    DuplicateReviewSnapshot duplicateReviewSnapshot_;
    std::unordered_set<FileURL> blockedCleanupPaths_;
    /// Each extra copy's path, whichever section lists it.
    std::unordered_map<FileURL, HashedDuplicate> duplicateByExtraPath_;
    std::vector<ScanLocation> cleanupAllowedLocations_;
    std::shared_ptr<const CleanupEligibilityPolicy> cleanupEligibilityPolicy_;

    const std::shared_ptr<const FileManager> homeFileManager_;
    FileURL activeHomeDirectory_;
    std::shared_ptr<const FileManager> activeFileManager_;
    std::optional<ResolvedHomeAccessBookmark> activeHomeAccessBookmark_;

    std::unique_ptr<MetricHistory> metrics_;
    std::optional<SystemResourceSnapshot> lastPublishedSystemSnapshot_;
    std::optional<SystemResourceSnapshot> lastRecordedSystemSnapshot_;

    ViewModelAsyncOperationCoordinator operations_;
    /// One snapshot at a time; it does not take part in the scan's generations.
    ViewModelAsyncOperationCoordinator snapshotRefresh_;
};

} // namespace korvane
