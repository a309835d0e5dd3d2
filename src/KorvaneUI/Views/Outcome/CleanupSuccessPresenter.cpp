#include "KorvaneUI/Views/Outcome/CleanupSuccessPresenter.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/Text.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <algorithm>
#include <charconv>

namespace korvane {
namespace {

using Phase = CleanerViewModel::Phase;

std::int64_t cleanedBytes(const CleanResult& result) {
    return saturatingSum(result.cleanedItems, &CleanedItem::sizeBytes);
}

} // namespace

std::optional<std::string> cleanupSuccessSignature(const std::optional<CleanResult>& result) {
    if (!result || result->wasCancelled || !result->failedItems.empty() || result->cleanedItems.empty() ||
        !std::ranges::all_of(result->cleanedItems, &CleanedItem::wasMovedToTrash)) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const CleanedItem& item : result->cleanedItems) {
        ids.push_back(item.candidate.id);
    }
    std::ranges::sort(ids);
    std::string signature;
    for (const std::string& id : ids) {
        if (!signature.empty()) {
            signature += '|';
        }
        signature += id;
    }
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), cleanedBytes(*result)).ptr;
    return signature + "#bytes:" + std::string(digits, end);
}

QString abbreviatedPath(const FileURL& url, const FileURL& home) {
    if (!home.isFileSystemRoot() && url.isAtOrInside(home)) {
        const std::string below = url == home ? std::string() : "/" + url.relativePath(home);
        return QString::fromStdString(displayText("~" + below));
    }
    return QString::fromStdString(url.text());
}

CleanupSuccessPresenter::CleanupSuccessPresenter(DashboardPresenter& dashboard, OnboardingDesktop desktop,
                                                 QObject* parent)
    : QObject(parent), dashboard_(dashboard), desktop_(std::move(desktop)) {
    CleanerViewModel* viewModel = dashboard_.dependencies().cleanerViewModel.get();
    connect(viewModel, &CleanerViewModel::phaseChanged, this, &CleanupSuccessPresenter::refresh);
    connect(viewModel, &CleanerViewModel::resultsChanged, this, &CleanupSuccessPresenter::refresh);
    connect(&dashboard_, &DashboardPresenter::sectionChanged, this, &CleanupSuccessPresenter::refresh);
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, &CleanupSuccessPresenter::refresh);
    refresh();
}

std::optional<std::string> CleanupSuccessPresenter::signature() const {
    return cleanupSuccessSignature(dashboard_.dependencies().cleanerViewModel->lastCleanResult());
}

QString CleanupSuccessPresenter::message() const {
    const auto& result = dashboard_.dependencies().cleanerViewModel->lastCleanResult();
    if (!result) {
        return {};
    }
    const auto moved = std::ranges::count_if(result->cleanedItems, &CleanedItem::wasMovedToTrash);
    return KorvaneCopy(dashboard_.appLanguage()).trashMoveCompletionMessage(moved, movedSizeText());
}

QString CleanupSuccessPresenter::movedSizeText() const {
    const auto& result = dashboard_.dependencies().cleanerViewModel->lastCleanResult();
    return KorvaneCopy(dashboard_.appLanguage()).byteSizeText(result ? cleanedBytes(*result) : 0);
}

QString CleanupSuccessPresenter::reclaimedSizeText() const {
    // Nothing is reclaimed until the Trash is emptied.
    return KorvaneCopy(dashboard_.appLanguage()).byteSizeText(0);
}

bool CleanupSuccessPresenter::canUndo() const {
    return dashboard_.dependencies().cleanerViewModel->canRestoreLastClean();
}

bool CleanupSuccessPresenter::canOpenTrash() const {
    const auto& result = dashboard_.dependencies().cleanerViewModel->lastCleanResult();
    return result && std::ranges::any_of(result->cleanedItems, &CleanedItem::wasMovedToTrash);
}

QString CleanupSuccessPresenter::restoreFailureMessage() const {
    return hasRestoreFailure() ? KorvaneCopy(dashboard_.appLanguage()).restorePartialFailureMessage()
                               : QString();
}

QString CleanupSuccessPresenter::restoreCountsText() const {
    const auto& restore = dashboard_.dependencies().cleanerViewModel->lastRestoreResult();
    if (!restore) {
        return {};
    }
    return KorvaneCopy(dashboard_.appLanguage())
        .restoreResultSummary(std::ssize(restore->restoredItems), std::ssize(restore->failedItems));
}

void CleanupSuccessPresenter::undo() {
    CleanerViewModel& viewModel = *dashboard_.dependencies().cleanerViewModel;
    const auto& result = viewModel.lastCleanResult();
    if (!result) {
        return;
    }
    CandidateIDs ids;
    for (const CleanedItem& item : result->cleanedItems) {
        if (item.isRestoreAuthorized()) {
            ids.insert(item.candidate.id);
        }
    }
    if (ids.empty()) {
        return;
    }
    const KorvaneCopy copy(dashboard_.appLanguage());
    viewModel.restoreCleanedItems(ids, {.partialFailure = copy.restorePartialFailureMessage(),
                                        .cancellation = copy.restoreCancelledMessage()});
}

void CleanupSuccessPresenter::openTrash() {
    const auto& result = dashboard_.dependencies().cleanerViewModel->lastCleanResult();
    if (!result) {
        return;
    }
    std::vector<FileURL> destinations;
    for (const CleanedItem& item : result->cleanedItems) {
        if (item.destinationURL && destinations.size() < maximumRevealedItems) {
            destinations.push_back(*item.destinationURL);
        }
    }
    if (!destinations.empty()) {
        desktop_.revealItems(destinations);
    }
}

void CleanupSuccessPresenter::dismiss() {
    dismissedSignature_ = signature();
    refresh();
}

void CleanupSuccessPresenter::refresh() {
    const CleanerViewModel& viewModel = *dashboard_.dependencies().cleanerViewModel;
    // Only a confirmed move to the Trash starts a cleanup, and its result is shown even when it looks like
    // the one dismissed before.
    if (viewModel.phase() == Phase::cleaning) {
        dismissedSignature_.reset();
    }
    const auto current = signature();
    shown_ = dashboard_.selectedSection() == MacDashboardSection::cleanup &&
             viewModel.phase() == Phase::finished && current && current != dismissedSignature_;

    // A failed restore leaves the same result behind, so the view comes back: it says what stayed behind.
    std::vector<FailedItemListModel::Row> rows;
    if (const auto& restore = viewModel.lastRestoreResult()) {
        const FileURL& home = dashboard_.dependencies().fileManager->layout().home;
        for (const FailedRestoreItem& failed : restore->failedItems) {
            const CleanupCandidate& candidate = failed.cleanedItem.candidate;
            rows.push_back({QString::fromStdString(displayText(candidate.displayName)),
                            abbreviatedPath(candidate.url, home),
                            QString::fromStdString(displayText(failed.reason))});
        }
    }
    restoreFailures_.setRows(std::move(rows));

    // The snapshot copies every item, so it is taken once here rather than at each reading.
    const CleanupRestoreCenterSnapshot snapshot = viewModel.restoreCenterSnapshot();
    undoToolTip_ = KorvaneCopy(dashboard_.appLanguage())
                       .restorableItemsSummary(std::ssize(snapshot.restoreAuthorizedItems),
                                               snapshot.trashMovedItemCount());
    emit changed();
}

} // namespace korvane
