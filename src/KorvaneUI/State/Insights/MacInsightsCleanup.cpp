#include "CleanerCore/Insights/HashedContent.h"
#include "CleanerCore/Safety/CleaningError.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"

// A cleanup that was superseded may still have moved files, so it is always recorded; only the report, the
// phase and the messages belong to the newer operation.
namespace korvane {
namespace {

constexpr const char* builtInFailureMessage = "Some items could not be cleaned. Review the result details.";
constexpr const char* builtInCancellationMessage =
    "Cleaning was cancelled. Already cleaned items were removed from the list.";
constexpr const char* builtInIneligibleSelectionMessage =
    "Some selected items are no longer eligible for cleanup. Refresh the scan and review them again.";

struct CleanupInput {
    std::vector<CleanupCandidate> candidates;
    /// Each candidate that is an extra copy of a duplicate group.
    std::unordered_map<FileURL, HashedDuplicate> duplicates;
    std::optional<ResolvedHomeAccessBookmark> bookmark;
    std::vector<ScanLocation> locations;
    std::shared_ptr<const CleanupEligibilityPolicy> policy;
    std::shared_ptr<const FileManager> fileManager;
    CleaningMode mode = CleaningMode::moveToTrash;
};

struct CleanupOutcome {
    CleanResult result;
    /// False when it was cancelled before anything was tried.
    bool started = true;
    /// Why its journal could not be written, in which case nothing was tried.
    std::optional<std::string> journalFailure;
    /// Why its journal failed during the run, once that held an item back.
    std::optional<std::string> journalStop;
};

// Moving an extra copy is safe only while it and the copy that stays still hold what was hashed. A keeper
// is read again once a run; after that its change time stands for what was read.
class DuplicateCheck {
public:
    DuplicateCheck(const FileManager& fileManager, const std::stop_token& stop)
        : fileManager_(fileManager), stop_(stop) {}

    /// The reason why the extra copy may not move; none when it may, or when it was stopped.
    std::optional<std::string> refusal(const HashedDuplicate& duplicate) {
        FileInsight keeper = duplicate.keeper;
        const auto known = keepers_.find(keeper.url);
        if (known != keepers_.end() && !known->second) {
            return changed(keeper.url);
        }
        if (known != keepers_.end()) {
            keeper.changeTime = known->second;
        }
        const HashedContent kept =
            HashedContent::of(keeper, duplicate.digest, known == keepers_.end(), fileManager_, stop_);
        if (kept.outcome == HashedContent::stopped) {
            return std::nullopt;
        }
        keepers_.insert_or_assign(keeper.url, kept.changeTime);
        if (kept.outcome == HashedContent::changed) {
            return changed(keeper.url);
        }
        const HashedContent extra =
            HashedContent::of(duplicate.extra, duplicate.digest, false, fileManager_, stop_);
        return extra.outcome == HashedContent::changed ? changed(duplicate.extra.url) : std::nullopt;
    }

private:
    static std::optional<std::string> changed(const FileURL& url) {
        return CleaningError(CleaningError::cleanupCandidateChanged, url).errorDescription();
    }

    const FileManager& fileManager_;
    const std::stop_token& stop_;
    /// What each keeper's change time was when it was last proven; none for one found changed.
    std::unordered_map<FileURL, std::optional<FileTime>> keepers_;
};

void append(CleanResult& into, CleanResult from) {
    std::ranges::move(from.cleanedItems, std::back_inserter(into.cleanedItems));
    std::ranges::move(from.failedItems, std::back_inserter(into.failedItems));
    into.wasCancelled = into.wasCancelled || from.wasCancelled;
}

CleanupOutcome performCleanup(const MacInsightsWork& work, const CleanupInput& input,
                              const std::stop_token& stop, const FileURL& auditLogURL,
                              const CleanupAuditEntry& started) {
    if (stop.stop_requested()) {
        return {.result = {.wasCancelled = true}, .started = false};
    }
    std::optional<CleanupRunJournal> journal;
    try {
        journal = CleanupRunJournal::start(auditLogURL, started, input.candidates);
    } catch (const std::exception& error) {
        return {.started = false, .journalFailure = error.what()};
    }
    const CleanupObserver observer = CleanupRunJournal::observer(journal);
    const SecurityScopedAccess access(work.securityScopeHost, {}, input.bookmark);
    CleanResult result;
    std::vector<CleanupCandidate> free;
    std::vector<const CleanupCandidate*> extras;
    for (const CleanupCandidate& candidate : input.candidates) {
        if (const auto refusal = access.refusal(candidate.url)) {
            result.failedItems.push_back({candidate, *refusal});
            observer(result.failedItems.back());
        } else if (input.duplicates.contains(candidate.url)) {
            extras.push_back(&candidate);
        } else {
            free.push_back(candidate);
        }
    }
    const auto clean = [&](std::span<const CleanupCandidate> candidates) {
        append(result,
               work.cleanupProvider(candidates, input.locations, input.mode, *input.policy, stop, observer));
    };
    clean(free);
    // One at a time, so that each keeper is looked at just before its extra copy moves.
    DuplicateCheck check(*input.fileManager, stop);
    for (const CleanupCandidate* candidate : extras) {
        if (result.wasCancelled || stop.stop_requested()) {
            result.wasCancelled = true;
            break;
        }
        const auto refusal = check.refusal(input.duplicates.at(candidate->url));
        if (refusal) {
            result.failedItems.push_back({*candidate, *refusal});
            observer(result.failedItems.back());
        } else if (stop.stop_requested()) {
            result.wasCancelled = true;
            break;
        } else {
            clean(std::span(candidate, 1));
        }
    }
    journal->end(result.wasCancelled || stop.stop_requested());
    return {.result = std::move(result), .journalStop = journal->stop()};
}

} // namespace

struct MacInsightsViewModel::CleanupRun {
    ViewModelAsyncOperationCoordinator::Generation generation = 0;
    std::shared_ptr<const CleanupInput> input;
    QString failureMessage;
    QString cancellationMessage;
    std::optional<QString> ineligibilityNotice;
    /// Shared with the run's journal.
    Uuid entryID;
};

void MacInsightsViewModel::cleanSelected(MacInsightFileSection section,
                                         const std::optional<QString>& failureMessage,
                                         const std::optional<QString>& cancellationMessage,
                                         const std::optional<QString>& ineligibleSelectionMessage) {
    if (isBusy()) {
        return;
    }
    const std::vector<FileInsight> selected = selectedFiles(section);
    if (selected.empty()) {
        return;
    }
    // The disk may have changed since the report was applied.
    std::vector<FileURL> urls;
    urls.reserve(selected.size());
    for (const FileInsight& file : selected) {
        urls.push_back(file.url);
    }
    const auto eligiblePaths = cleanupEligibilityPolicy_->eligiblePaths(urls, *activeFileManager_);
    std::vector<const FileInsight*> eligible;
    std::unordered_set<std::string> ineligibleIDs;
    for (const FileInsight& file : selected) {
        if (eligiblePaths.contains(file.url) && !blockedCleanupPaths_.contains(file.url)) {
            eligible.push_back(&file);
        } else {
            ineligibleIDs.insert(file.id);
        }
    }
    std::optional<QString> ineligibilityNotice;
    if (!ineligibleIDs.empty()) {
        for (const std::string& id : ineligibleIDs) {
            selectedIDs_.erase(id);
        }
        recomputeSelection(false, ineligibleIDs, {});
        ineligibilityNotice = ineligibleSelectionMessage.value_or(builtInIneligibleSelectionMessage);
    }
    if (eligible.empty()) {
        // A notice from an earlier run would be shown in place of this error, and the outcome of the last
        // move beside it.
        setMessages(failureMessage ? failureMessage : ineligibilityNotice, std::nullopt);
        if (phase_ == Phase::finished) {
            setPhase(Phase::ready);
        }
        return;
    }
    // What an earlier move did would be taken for this one's outcome.
    setLastCleanResult(std::nullopt);

    auto input = std::make_shared<CleanupInput>();
    for (const FileInsight* file : eligible) {
        input->candidates.push_back(file->cleanupCandidate(CleanupCategory::customFolder));
        if (const auto duplicate = duplicateByExtraPath_.find(file->url);
            duplicate != duplicateByExtraPath_.end()) {
            input->duplicates.try_emplace(file->url, duplicate->second);
        }
    }
    input->bookmark = activeHomeAccessBookmark_;
    input->locations = cleanupAllowedLocations_;
    input->policy = cleanupEligibilityPolicy_;
    input->fileManager = activeFileManager_;
    input->mode = cleaningMode_;

    const auto started = std::make_shared<const CleanupAuditEntry>(CleanupAuditEntry::forClean(
        {}, input->mode, input->candidates, CleanupAuditSource::macInsights, clock_()));
    const CleanupRun run{operations_.beginOperation(),
                         input,
                         failureMessage.value_or(builtInFailureMessage),
                         cancellationMessage.value_or(builtInCancellationMessage),
                         ineligibilityNotice,
                         started->id};
    operations_.run(
        [&work = work_, input, started,
         journals = auditRecorder_.journalPlace()](const std::stop_token& stop) {
            return performCleanup(work, *input, stop, journals.ready(), *started);
        },
        [this, run](CleanupOutcome outcome, const std::stop_token& stop) {
            if (outcome.journalFailure) {
                // Nothing moved, so there is nothing to record.
                if (operations_.isCurrent(run.generation)) {
                    setMessages(auditRecorder_.journalFailureMessage(CleanupAuditOperation::clean,
                                                                     *outcome.journalFailure),
                                std::nullopt);
                    setPhase(restingPhase());
                }
                return;
            }
            completeCleanup(run, std::move(outcome.result), outcome.started, stop.stop_requested());
            // What moved stays recorded; the page says why the rest did not, in place of the failure notice.
            if (outcome.journalStop && operations_.isCurrent(run.generation)) {
                setMessages(
                    auditRecorder_.journalStopMessage(CleanupAuditOperation::clean, *outcome.journalStop),
                    noticeMessage_);
            }
        });
    setPhase(Phase::cleaning);
    setMessages(std::nullopt, std::nullopt);
}

void MacInsightsViewModel::completeCleanup(const CleanupRun& run, CleanResult result, bool started,
                                           bool taskCancelled) {
    result.wasCancelled = result.wasCancelled || taskCancelled;
    CleanupAuditEntry entry = CleanupAuditEntry::forClean(result, run.input->mode, run.input->candidates,
                                                          CleanupAuditSource::macInsights, clock_());
    entry.id = run.entryID;
    recordAuditEntry(entry);
    if (!operations_.isCurrent(run.generation)) {
        return;
    }
    setLastCleanResult(result);
    if (!started) {
        setMessages(errorMessage_, run.cancellationMessage);
        setPhase(restingPhase());
        return;
    }
    std::unordered_set<FileURL> cleanedPaths;
    for (const CleanedItem& item : result.cleanedItems) {
        cleanedPaths.insert(item.candidate.url);
    }
    applyScanResult(reportRemovingCleanedPaths(cleanedPaths, report_, activeFileManager_->layout()));
    if (result.wasCancelled) {
        setMessages(errorMessage_, run.cancellationMessage);
    } else if (!result.failedItems.empty()) {
        setMessages(run.failureMessage, noticeMessage_);
    } else if (run.ineligibilityNotice) {
        setMessages(run.ineligibilityNotice, noticeMessage_);
    }
    setPhase(result.wasCancelled ? Phase::ready : Phase::finished);
}

void MacInsightsViewModel::recordAuditEntry(const CleanupAuditEntry& entry) {
    auditRecorder_.recordAudit(entry);
}

MacStorageInsightReport
MacInsightsViewModel::reportRemovingCleanedPaths(const std::unordered_set<FileURL>& cleanedPaths,
                                                 const MacStorageInsightReport& report,
                                                 const HomeLayout& layout) {
    if (cleanedPaths.empty()) {
        return report;
    }
    const auto remains = [&](const FileInsight& file) { return !cleanedPaths.contains(file.url); };
    const auto kept = [&](const std::vector<FileInsight>& files) {
        std::vector<FileInsight> remaining;
        std::ranges::copy_if(files, std::back_inserter(remaining), remains);
        return remaining;
    };

    std::unordered_map<FileURL, FileInsight> removed;
    for (const FileInsight* file : report.allFiles()) {
        if (!remains(*file)) {
            removed.try_emplace(file->url, *file);
        }
    }
    std::vector<DuplicateFileGroup> groups;
    for (const DuplicateFileGroup& group : report.duplicateGroups) {
        auto remaining = kept(group.files);
        if (remaining.size() == group.files.size()) {
            groups.push_back(group);
            continue;
        }
        auto rebuilt = DuplicateFileGroup::make({group.id, group.sizeBytes, std::move(remaining)}, layout);
        if (rebuilt.files.size() < 2) {
            continue;
        }
        // The rows would still count the copies that went to the Trash.
        for (FileInsight& file : rebuilt.files) {
            file.detail = "Duplicate set · " + std::to_string(rebuilt.files.size()) + " copies";
        }
        groups.push_back(std::move(rebuilt));
    }
    std::vector<StorageMapItem> tiles;
    for (const StorageMapItem& tile : report.heatmapItems) {
        tiles.push_back(adjustedStorageMapItem(tile, removed));
    }
    return MacStorageInsightReport::make({
        .scannedAt = report.scannedAt,
        .heatmapItems = std::move(tiles),
        .largeFiles = kept(report.largeFiles),
        .downloadFiles = kept(report.downloadFiles),
        .duplicateGroups = std::move(groups),
        .securityFindings = kept(report.securityFindings),
        .skippedItems = report.skippedItems,
        .isTruncated = report.isTruncated,
        .systemSnapshot = report.systemSnapshot,
        .hasCompletedScan = report.hasCompletedScan,
    });
}

StorageMapItem
MacInsightsViewModel::adjustedStorageMapItem(const StorageMapItem& item,
                                             const std::unordered_map<FileURL, FileInsight>& removed) {
    const std::string prefix = item.url.path() + "/";
    std::int64_t bytes = 0;
    std::int64_t count = 0;
    for (const auto& [url, file] : removed) {
        if (url.path().starts_with(prefix)) {
            bytes += file.sizeBytes;
            ++count;
        }
    }
    return StorageMapItem::make({.url = item.url,
                                 .displayName = item.displayName,
                                 .sizeBytes = item.sizeBytes - bytes,
                                 .itemCount = item.itemCount - count,
                                 .isTruncated = item.isTruncated});
}

} // namespace korvane
