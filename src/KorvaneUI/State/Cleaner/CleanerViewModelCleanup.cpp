#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"

// A run that was superseded may still have moved files. So it is always recorded and, unless the results
// were forgotten meanwhile, kept; only the report and the phase belong to the newer operation.
namespace korvane {
namespace {

std::vector<CleanedItem> itemsOf(std::span<const RestoreBatch> batches) {
    std::vector<CleanedItem> items;
    for (const RestoreBatch& batch : batches) {
        items.insert(items.end(), batch.items.begin(), batch.items.end());
    }
    return items;
}

} // namespace

void CleanerViewModel::cleanSelectedCandidates(CleaningMode mode, const SelectionSnapshot* confirmedSelection,
                                               const OutcomeNotices& notices) {
    const auto selected = selection_.selectedCandidates(confirmedSelection);
    if (isBusy() || selected.empty()) {
        return;
    }
    const auto requested = std::make_shared<std::vector<CleanupCandidate>>();
    for (const CleanupCandidate* candidate : selected) {
        requested->push_back(*candidate);
    }
    const Run run = beginRun(
        notices.partialFailure.value_or("Some items could not be cleaned. Review the result details."),
        notices.cancellation.value_or(
            "Cleaning was cancelled. Already cleaned items were removed from the list."));
    const auto started = std::make_shared<const CleanupAuditEntry>(
        CleanupAuditEntry::forClean({}, mode, *requested, CleanupAuditSource::cleanupDashboard, clock_()));
    operations_.run(
        [&work = work_, requested, scope = activeScope_, mode, started,
         journals = auditRecorder_.journalPlace()](const std::stop_token& stop) {
            return runJournaled<CleanResult>(
                journals.ready(), *started, *requested, stop, [&](auto& journal) {
                    return work.performCleanup(*requested, *scope, mode, stop,
                                               CleanupRunJournal::observer(journal));
                });
        },
        [this, run, requested, scope = activeScope_, mode, started](JournaledRun<CleanResult> attempt,
                                                                    const std::stop_token& stop) {
            if (attempt.journalFailure) {
                refuseRun(run, CleanupAuditOperation::clean, *attempt.journalFailure);
                return;
            }
            CleanResult& result = attempt.result;
            result.wasCancelled = result.wasCancelled || stop.stop_requested();
            CleanupAuditEntry entry = CleanupAuditEntry::forClean(
                result, mode, *requested, CleanupAuditSource::cleanupDashboard, clock_());
            entry.id = started->id;
            auditRecorder_.recordAudit(entry);
            completeCleanup(run, std::move(result), scope);
            tellOfJournalStop(run, CleanupAuditOperation::clean, attempt.journalStop);
        });
    lastRestoreResult_.reset();
    setPhase(Phase::cleaning);
    emit resultsChanged();
}

void CleanerViewModel::completeCleanup(const Run& run, CleanResult result, const SharedScanScope& scope) {
    if (run.resultsGeneration != resultsGeneration_) {
        return;
    }
    if (operations_.isCurrent(run.generation)) {
        CandidateIDs cleaned;
        for (const CleanedItem& item : result.cleanedItems) {
            cleaned.insert(item.candidate.id);
        }
        removeCandidates(cleaned);
    }
    const Outcome outcome{result.cleanedItems.size(), result.failedItems.size(), result.wasCancelled};
    ledger_.add(std::move(result), scope);
    endRun(run, outcome);
}

void CleanerViewModel::restoreCleanedItems(const CandidateIDs& ids, const OutcomeNotices& notices) {
    const auto batches = std::make_shared<const std::vector<RestoreBatch>>(ledger_.batches(ids));
    if (isBusy() || batches->empty()) {
        return;
    }
    const Run run = beginRun(notices.partialFailure.value_or("Some items could not be restored."),
                             notices.cancellation.value_or("Restore was cancelled."));
    const auto items = std::make_shared<const std::vector<CleanedItem>>(itemsOf(*batches));
    const auto started = std::make_shared<const CleanupAuditEntry>(
        CleanupAuditEntry::forRestore({}, *items, CleanupAuditSource::cleanupDashboard, clock_()));
    operations_.run(
        [&work = work_, batches, items, started,
         journals = auditRecorder_.journalPlace()](const std::stop_token& stop) {
            // The disk shows what a killed restore put back; its journal stays until its entry is saved.
            return runJournaled<RestoreResult>(journals.ready(), *started, *items, stop, [&](auto& journal) {
                return work.performRestore(*batches, stop, CleanupRunJournal::restoreObserver(journal));
            });
        },
        [this, run, items, started](JournaledRun<RestoreResult> attempt, const std::stop_token&) {
            if (attempt.journalFailure) {
                refuseRun(run, CleanupAuditOperation::restore, *attempt.journalFailure, *items);
                return;
            }
            RestoreResult& result = attempt.result;
            CleanupAuditEntry entry =
                CleanupAuditEntry::forRestore(result, *items, CleanupAuditSource::cleanupDashboard, clock_());
            entry.id = started->id;
            auditRecorder_.recordAudit(entry);
            completeRestore(run, std::move(result));
            tellOfJournalStop(run, CleanupAuditOperation::restore, attempt.journalStop);
        });
    setPhase(Phase::restoring);
}

void CleanerViewModel::completeRestore(const Run& run, RestoreResult result) {
    if (run.resultsGeneration != resultsGeneration_) {
        return;
    }
    if (operations_.isCurrent(run.generation) && !result.restoredItems.empty()) {
        listAgain(result.restoredItems);
    }
    ledger_.remove(result.restoredItems);
    const Outcome outcome{result.restoredItems.size(), result.failedItems.size(), result.wasCancelled};
    lastRestoreResult_ = std::move(result);
    endRun(run, outcome);
}

// An item from outside the current scan would be listed and could not be cleaned.
void CleanerViewModel::listAgain(std::span<const RestoredCleanedItem> restoredItems) {
    ScanReport extended = report();
    for (const RestoredCleanedItem& item : restoredItems) {
        const CleanupCandidate& candidate = item.cleanedItem.candidate;
        if (activeScope_->holds(candidate.url) && !list_.indexedReport()->row(candidate.id)) {
            extended.candidates.push_back(candidate);
        }
    }
    list_.setReport(ScanReport::make(std::move(extended)), CandidateList::Filters::keep);
}

// Nothing moved, so there is nothing to record: the results and the report stay as they were.
void CleanerViewModel::refuseRun(const Run& run, CleanupAuditOperation operation, const std::string& reason,
                                 std::span<const CleanedItem> restoreItems) {
    if (run.resultsGeneration != resultsGeneration_ || !operations_.isCurrent(run.generation)) {
        return;
    }
    // Each page that shows the last restore shows why its items are still in the Trash.
    if (operation == CleanupAuditOperation::restore) {
        RestoreResult refused;
        for (const CleanedItem& item : restoreItems) {
            refused.failedItems.push_back({item, reason});
        }
        lastRestoreResult_ = std::move(refused);
    }
    setMessages(auditRecorder_.journalFailureMessage(operation, reason), std::nullopt);
    emit resultsChanged();
    // The candidates of a refused cleanup all stay for review; Undo stays on the page it was pressed on.
    setPhase(operation == CleanupAuditOperation::restore ? run.phaseBefore : restingPhase());
}

// What moved stays recorded; the page says why the rest did not, in place of the failure notice.
void CleanerViewModel::tellOfJournalStop(const Run& run, CleanupAuditOperation operation,
                                         const std::optional<std::string>& reason) {
    if (reason && run.resultsGeneration == resultsGeneration_) {
        setMessages(auditRecorder_.journalStopMessage(operation, *reason), noticeMessage_);
    }
}

CleanerViewModel::Run CleanerViewModel::beginRun(QString partialFailureNotice, QString cancellationNotice) {
    setMessages(std::nullopt, std::nullopt);
    return {operations_.beginOperation(), resultsGeneration_, std::move(partialFailureNotice),
            std::move(cancellationNotice), phase_};
}

void CleanerViewModel::endRun(const Run& run, const Outcome& outcome) {
    emit resultsChanged();
    if (outcome.wasCancelled) {
        setMessages(errorMessage_, run.cancellationNotice);
    } else if (outcome.failed > 0) {
        setMessages(run.partialFailureNotice, noticeMessage_);
    }
    if (!operations_.isCurrent(run.generation)) {
        return;
    }
    if (outcome.wasCancelled) {
        setPhase(outcome.succeeded + outcome.failed > 0 ? Phase::ready : restingPhase());
    } else {
        setPhase(Phase::finished);
    }
}

CleanupRestoreCenterSnapshot CleanerViewModel::restoreCenterSnapshot() const {
    const auto entries =
        entriesAsTheTrashHolds(auditRecorder_.auditEntries(), [this](const CleanedItem& item) {
            return auditRecorder_.isGoneFromTrash(item);
        });
    const CleanupAuditEntry* recorded =
        lastCleanResult() ? nullptr : latestRestorableCleanAuditEntry(entries);
    return recorded ? CleanupRestoreCenterSnapshot::of(*recorded)
                    : CleanupRestoreCenterSnapshot::of(lastCleanResult());
}

} // namespace korvane
