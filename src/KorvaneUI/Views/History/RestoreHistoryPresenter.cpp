#include "KorvaneUI/Views/History/RestoreHistoryPresenter.h"

#include "CleanerCore/Support/Totals.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Cleaner/CleanupReviewFacts.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardDisplayCopy.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr std::size_t recentHistoryLength = 5;

} // namespace

RestoreHistoryPresenter::RestoreHistoryPresenter(DashboardPresenter& dashboard, QObject* parent)
    : QObject(parent), dashboard_(dashboard) {
    const auto& dependencies = dashboard_.dependencies();
    CleanerViewModel* cleaner = dependencies.cleanerViewModel.get();
    connect(dependencies.auditRecorder.get(), &CleanupAuditRecorder::changed, this,
            &RestoreHistoryPresenter::refreshEntries);
    connect(&dashboard_.insights(), &MacInsightsViewModel::auditEntriesChanged, this,
            &RestoreHistoryPresenter::refreshEntries);
    connect(cleaner, &CleanerViewModel::resultsChanged, this, &RestoreHistoryPresenter::refreshSnapshot);
    connect(cleaner, &CleanerViewModel::phaseChanged, this, &RestoreHistoryPresenter::changed);
    // Every run begins by clearing the messages, so a later run's error is never shown as this page's.
    connect(cleaner, &CleanerViewModel::errorMessageChanged, this, [this, cleaner] {
        if (!cleaner->errorMessage())
            restoreAskedHere_ = false;
        emit changed();
    });
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, [this] {
        refreshRows();
        refreshTexts();
    });
    refreshEntries();
}

// The restore center

QString RestoreHistoryPresenter::selectionSummary() const {
    return dashboard_.copy().restoreSelectionSummary(std::ssize(selectedEligibleIDs()),
                                                     std::ssize(eligibleIDs_));
}

QString RestoreHistoryPresenter::selectAllTitle() const {
    const bool allSelected = !eligibleIDs_.empty() && selectedEligibleIDs().size() == eligibleIDs_.size();
    return allSelected ? dashboard_.copy().clearSelectionTitle() : dashboard_.copy().selectAllTitle();
}

QString RestoreHistoryPresenter::restoreButtonTitle() const {
    return dashboard_.copy().restoreButtonTitle(std::ssize(selectedEligibleIDs()));
}

bool RestoreHistoryPresenter::canRestore() const {
    return showsRestoreButton() && !busy() && !selectedEligibleIDs().empty();
}

bool RestoreHistoryPresenter::busy() const {
    return dashboard_.isBusy();
}

CandidateIDs RestoreHistoryPresenter::selectedEligibleIDs() const {
    CandidateIDs ids;
    for (const std::string& id : selectedIDs_)
        if (eligibleIDs_.contains(id))
            ids.insert(id);
    return ids;
}

const CleanedItem* RestoreHistoryPresenter::itemAt(int row) const {
    if (row < 0 || row >= std::ssize(snapshot_.trashMovedItems))
        return nullptr;
    return &snapshot_.trashMovedItems[static_cast<std::size_t>(row)];
}

void RestoreHistoryPresenter::toggle(int row) {
    const CleanedItem* item = itemAt(row);
    if (!item || busy() || !eligibleIDs_.contains(item->candidate.id))
        return;
    if (!selectedIDs_.erase(item->candidate.id))
        selectedIDs_.insert(item->candidate.id);
    refreshRows();
    emit changed();
}

void RestoreHistoryPresenter::toggleAll() {
    if (busy() || eligibleIDs_.empty())
        return;
    const bool allSelected = selectedEligibleIDs().size() == eligibleIDs_.size();
    for (const std::string& id : eligibleIDs_) {
        if (allSelected)
            selectedIDs_.erase(id);
        else
            selectedIDs_.insert(id);
    }
    refreshRows();
    emit changed();
}

void RestoreHistoryPresenter::restoreSelected() {
    if (!canRestore())
        return;
    dashboard_.handleRestoreOutcome(selectedEligibleIDs());
    restoreAskedHere_ = true;
    emit changed();
}

QString RestoreHistoryPresenter::restoreMessage() const {
    const auto& error = dashboard_.dependencies().cleanerViewModel->errorMessage();
    return restoreAskedHere_ && error ? outcomeMessageNow(*error, dashboard_.appLanguage()) : QString();
}

void RestoreHistoryPresenter::revealOriginal(int row) {
    if (const CleanedItem* item = itemAt(row))
        dashboard_.revealInFinder(item->candidate.url);
}

void RestoreHistoryPresenter::revealTrash(int row) {
    if (const CleanedItem* item = itemAt(row); item && item->destinationURL)
        dashboard_.revealInFinder(*item->destinationURL);
}

// The last restore

bool RestoreHistoryPresenter::showsLastRestore() const {
    return dashboard_.dependencies().cleanerViewModel->lastRestoreResult().has_value();
}

QString RestoreHistoryPresenter::lastRestoreFigure() const {
    const auto& result = dashboard_.dependencies().cleanerViewModel->lastRestoreResult();
    const std::int64_t bytes =
        result ? saturatingSum(result->restoredItems,
                               [](const RestoredCleanedItem& item) { return item.cleanedItem.sizeBytes(); })
               : 0;
    return dashboard_.copy().byteSizeText(bytes);
}

QString RestoreHistoryPresenter::lastRestoreCaption() const {
    const auto& result = dashboard_.dependencies().cleanerViewModel->lastRestoreResult();
    if (!result)
        return {};
    return dashboard_.copy().restoreResultSummary(std::ssize(result->restoredItems),
                                                  std::ssize(result->failedItems));
}

// The cleanup history

QString RestoreHistoryPresenter::historyState() const {
    if (!entries_.empty())
        return QStringLiteral("list");
    const bool loaded = dashboard_.dependencies().cleanerViewModel->audit().isAuditLogLoaded() &&
                        dashboard_.insights().isAuditLogLoaded();
    return loaded ? QStringLiteral("empty") : QStringLiteral("loading");
}

QString RestoreHistoryPresenter::integrityText() const {
    const auto& audit = dashboard_.dependencies().cleanerViewModel->audit();
    const auto& unusable = audit.unusableAuditLog();
    // Whatever the log holds, the runs of the files beside it are not in it.
    const auto aside = audit.keptAsideStatus();
    if (unusable && !unusable->isKeptAside)
        return dashboard_.copy().unreadableAuditLogStatus(false) + (aside ? u'\n' + *aside : QString());
    if (aside)
        return *aside;
    return dashboard_.copy().auditIntegrityStatus(chainReport_, waitingEntryCount_);
}

bool RestoreHistoryPresenter::integrityBroken() const {
    const auto& audit = dashboard_.dependencies().cleanerViewModel->audit();
    return chainReport_.status == CleanupAuditChainStatus::broken ||
           (audit.unusableAuditLog() && !audit.unusableAuditLog()->isKeptAside) ||
           audit.keptAsideStatus().has_value();
}

QString RestoreHistoryPresenter::historyToggleTitle() const {
    return showingAllHistory_ ? dashboard_.copy().showRecentHistoryTitle()
                              : dashboard_.copy().showAllHistoryTitle();
}

void RestoreHistoryPresenter::toggleHistoryLength() {
    showingAllHistory_ = !showingAllHistory_;
    refreshTexts();
}

void RestoreHistoryPresenter::exportHistory(const QString& format, bool redacted) {
    dashboard_.exportCleanupHistory(format, redacted);
}

// Refreshing

void RestoreHistoryPresenter::refreshEntries() {
    const auto& cleaner = *dashboard_.dependencies().cleanerViewModel;
    auto entries = combinedAuditEntries(cleaner.audit().auditEntries(), dashboard_.insights().auditEntries());
    // An entry that waits to be saved has no link yet; it is told of apart, not as a record without one.
    std::vector<CleanupAuditEntry> saved;
    std::ranges::copy_if(entries, std::back_inserter(saved), [&](const CleanupAuditEntry& entry) {
        return !cleaner.audit().isUnsaved(entry.id);
    });
    const qint64 waiting = std::ssize(entries) - std::ssize(saved);
    // Both view models tell of one change; the chain is hashed once for it.
    if (entries != entries_ || waiting != waitingEntryCount_ || chainVerifications_ == 0) {
        entries_ = std::move(entries);
        waitingEntryCount_ = waiting;
        chainReport_ = CleanupAuditChainReport::verify(saved);
        ++chainVerifications_;
    }
    refreshSnapshot();
}

void RestoreHistoryPresenter::refreshSnapshot() {
    const CleanerViewModel& cleaner = *dashboard_.dependencies().cleanerViewModel;
    snapshot_ = restoreCenterSnapshot(cleaner.lastCleanResult(),
                                      entriesAsTheTrashHolds(entries_, [&cleaner](const CleanedItem& item) {
                                          return cleaner.audit().isGoneFromTrash(item);
                                      }));
    CandidateIDs eligible;
    if (snapshot_.allowsRestoreAttempts)
        for (const CleanedItem& item : snapshot_.restoreAuthorizedItems)
            eligible.insert(item.candidate.id);
    // Ticks of items that can no longer be restored go, so they cannot come back with a later cleanup.
    if (eligible != eligibleIDs_) {
        eligibleIDs_ = std::move(eligible);
        std::erase_if(selectedIDs_, [this](const std::string& id) { return !eligibleIDs_.contains(id); });
    }
    refreshRows();
    refreshTexts();
}

void RestoreHistoryPresenter::refreshRows() {
    const KorvaneCopy copy = dashboard_.copy();
    const FileURL& home = dashboard_.dependencies().fileManager->layout().home;
    std::vector<RestoreItemListModel::Row> rows;
    rows.reserve(snapshot_.trashMovedItems.size());
    for (const CleanedItem& item : snapshot_.trashMovedItems) {
        RestoreItemListModel::Row row;
        row.id = item.candidate.id;
        row.path = abbreviatedPath(item.candidate.url, home);
        row.sizeText = copy.byteSizeText(item.sizeBytes());
        if (item.destinationURL)
            row.trashPath = abbreviatedPath(*item.destinationURL, home);
        row.selectable = snapshot_.allowsRestoreAttempts && item.isRestoreAuthorized();
        row.stateText = !item.isRestoreAuthorized()       ? copy.restoreDetailsMissingStatus()
                        : snapshot_.allowsRestoreAttempts ? copy.restoreDetailsRecordedStatus()
                                                          : copy.historyRecordStatus();
        row.selected = row.selectable && selectedIDs_.contains(row.id);
        const auto trashPath = row.trashPath.isEmpty() ? std::nullopt : std::optional(row.trashPath);
        row.accessibleLabel = row.path + QStringLiteral(", ") +
                              copy.trashLocationLine(row.sizeText, trashPath) + QStringLiteral(", ") +
                              row.stateText;
        rows.push_back(std::move(row));
    }
    items_.setRows(std::move(rows));
}

void RestoreHistoryPresenter::refreshTexts() {
    const KorvaneCopy copy = dashboard_.copy();
    const std::int64_t eligibleBytes =
        snapshot_.allowsRestoreAttempts
            ? saturatingSum(snapshot_.restoreAuthorizedItems,
                            [](const CleanedItem& item) { return item.sizeBytes(); })
            : 0;
    countersText_ = copy.restoreCenterSummary(
        snapshot_.trashMovedItemCount(), std::ssize(eligibleIDs_), snapshot_.recentItemCount(),
        copy.byteSizeText(snapshot_.trashMovedBytes()), copy.byteSizeText(eligibleBytes));
    sourceNote_ = snapshot_.recordedAt && snapshot_.auditSource
                      ? copy.historyEntryNote(copy.auditSourceTitle(*snapshot_.auditSource),
                                              copy.historyDateText(*snapshot_.recordedAt))
                      : QString();

    historyRows_.clear();
    const std::size_t shown =
        showingAllHistory_ ? entries_.size() : std::min(entries_.size(), recentHistoryLength);
    for (std::size_t position = 0; position < shown; ++position) {
        const CleanupAuditEntry& entry = entries_[position];
        const QString sizeText = copy.byteSizeText(entry.affectedBytes);
        const QString dateText = copy.historyDateText(entry.occurredAt);
        // Listed as it happened, but not on record until a later save takes it.
        const QString unsaved = dashboard_.dependencies().auditRecorder->isUnsaved(entry.id)
                                    ? copy.unsavedAuditEntryNote()
                                    : QString();
        QString label = copy.auditEntryAccessibilityLabel(entry, sizeText, dateText);
        if (!unsaved.isEmpty())
            label += QStringLiteral(", ") + unsaved;
        historyRows_.append(
            QVariantMap{{QStringLiteral("operation"), copy.auditOperationTitle(entry.operation)},
                        {QStringLiteral("source"), copy.auditSourceTitle(entry.source)},
                        {QStringLiteral("date"), dateText},
                        {QStringLiteral("details"), copy.auditEntrySummary(entry, sizeText)},
                        {QStringLiteral("unsaved"), unsaved},
                        {QStringLiteral("accessibleLabel"), label}});
    }
    emit changed();
}

} // namespace korvane
