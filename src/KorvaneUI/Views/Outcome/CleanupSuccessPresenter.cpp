#include "KorvaneUI/Views/Outcome/CleanupSuccessPresenter.h"

#include "CleanerCore/Support/Totals.h"
#include "Host/Text.h"
#include "KorvaneUI/Design/ShownName.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardDisplayCopy.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

#include <algorithm>

namespace korvane {
namespace {

std::int64_t cleanedBytes(const CleanResult& result) {
    return saturatingSum(result.cleanedItems, &CleanedItem::sizeBytes);
}

// A reason ends with the path it concerns; below the home it reads with ~, like every other path shown.
QString readReason(const std::string& reason, const FileURL& home) {
    QString text = QString::fromStdString(displayText(reason));
    if (!home.isFileSystemRoot())
        text.replace(QStringLiteral(": ") + QString::fromStdString(displayText(home.text())) + u'/',
                     QStringLiteral(": ~/"));
    return text;
}

} // namespace

CleanupSuccessPresenter::CleanupSuccessPresenter(DashboardPresenter& dashboard, QObject* parent)
    : QObject(parent), dashboard_(dashboard) {
    CleanerViewModel* viewModel = dashboard_.dependencies().cleanerViewModel.get();
    connect(viewModel, &CleanerViewModel::phaseChanged, this, &CleanupSuccessPresenter::refresh);
    connect(viewModel, &CleanerViewModel::resultsChanged, this, &CleanupSuccessPresenter::refresh);
    connect(viewModel, &CleanerViewModel::errorMessageChanged, this, &CleanupSuccessPresenter::changed);
    connect(&dashboard_, &DashboardPresenter::routeChanged, this, &CleanupSuccessPresenter::refresh);
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, &CleanupSuccessPresenter::refresh);
    refresh();
}

bool CleanupSuccessPresenter::shown() const {
    return dashboard_.shouldShowCleanupSuccess();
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

QString CleanupSuccessPresenter::problemText() const {
    const auto& error = dashboard_.dependencies().cleanerViewModel->errorMessage();
    if (!error) {
        return {};
    }
    // The failed restore has its own card; the rest reads in the language shown now.
    QStringList lines = outcomeMessageNow(*error, dashboard_.appLanguage()).split(u'\n');
    lines.removeAll(restoreFailureMessage());
    return lines.join(u'\n');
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
    dashboard_.restoreLastCleanResult();
}

void CleanupSuccessPresenter::openTrash() {
    dashboard_.revealLastCleanedItemsInTrash();
}

void CleanupSuccessPresenter::dismiss() {
    dashboard_.dismissCleanupSuccess();
}

void CleanupSuccessPresenter::viewRestoreHistory() {
    dashboard_.viewRestoreHistoryFromCleanupSuccess();
}

void CleanupSuccessPresenter::refresh() {
    const CleanerViewModel& viewModel = *dashboard_.dependencies().cleanerViewModel;
    // A failed restore leaves the same result behind, so the view comes back: it says what stayed behind.
    std::vector<FailedItemListModel::Row> rows;
    if (const auto& restore = viewModel.lastRestoreResult()) {
        const FileURL& home = dashboard_.dependencies().fileManager->layout().home;
        for (const FailedRestoreItem& failed : restore->failedItems) {
            const CleanupCandidate& candidate = failed.cleanedItem.candidate;
            const QString reason = readReason(failed.reason, home);
            rows.push_back({QString::fromStdString(displayText(candidate.displayName)),
                            abbreviatedPath(candidate.url, home), withIsolatedPath(reason), reason});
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
