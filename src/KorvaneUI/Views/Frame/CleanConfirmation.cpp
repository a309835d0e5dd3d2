#include "KorvaneUI/Views/Frame/CleanConfirmation.h"

#include "KorvaneUI/Copy/KorvaneCopy.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"

namespace korvane {

CleanConfirmation::CleanConfirmation(DashboardPresenter& dashboard, CleanerViewModel& viewModel,
                                     QObject* parent)
    : QObject(parent), dashboard_(dashboard), viewModel_(viewModel) {
    connect(&dashboard_, &DashboardPresenter::languageChanged, this, &CleanConfirmation::changed);
}

CleanConfirmation& CleanConfirmation::of(DashboardPresenter& dashboard) {
    if (auto* existing = dashboard.findChild<CleanConfirmation*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *existing;
    }
    return *new CleanConfirmation(dashboard, *dashboard.dependencies().cleanerViewModel, &dashboard);
}

bool CleanConfirmation::canMoveSelectedToTrash() const {
    return dashboard_.selectedSection() == MacDashboardSection::cleanup &&
           viewModel_.selection().selectedCount() > 0 && !viewModel_.isBusy();
}

QString CleanConfirmation::moveToTrashConfirmationMessageText() const {
    const KorvaneCopy copy(dashboard_.appLanguage());
    const CleanupSelectionPreview preview =
        pendingCleanPreview_     ? *pendingCleanPreview_
        : pendingCleanSelection_ ? viewModel_.selection().makeSelectionPreview(&*pendingCleanSelection_)
                                 : CleanupSelectionPreview();
    const auto& breakdown = preview.safetyBreakdown;
    return copy.moveToTrashConfirmationMessage(
        preview.count, breakdown.safeCount, breakdown.cautionCount, breakdown.manualReviewCount,
        copy.byteSizeText(preview.bytes),
        pendingCleanSelection_ ? pendingCleanSelection_->hiddenSelectedCount : 0);
}

void CleanConfirmation::beginMoveSelectedToTrash() {
    if (!canMoveSelectedToTrash())
        return;
    const CandidateSelection& selection = viewModel_.selection();
    pendingCleanSelection_ =
        selection.selectionSnapshot(viewModel_.list().visibleCandidateIDs(dashboard_.appLanguage()));
    pendingCleanPreview_ = selection.makeSelectionPreview(&*pendingCleanSelection_);
    isShowingCleanConfirmation_ = true;
    emit changed();
}

void CleanConfirmation::confirmMoveSelectedToTrash() {
    if (pendingCleanSelection_) {
        emit cleanupConfirmed();
        const KorvaneCopy copy(dashboard_.appLanguage());
        const SelectionSnapshot selection = *std::exchange(pendingCleanSelection_, std::nullopt);
        viewModel_.cleanSelectedCandidates(CleaningMode::moveToTrash, &selection,
                                           {.partialFailure = copy.cleanupPartialFailureMessage(),
                                            .cancellation = copy.cleanupCancelledMessage()});
    }
    pendingCleanPreview_.reset();
    isShowingCleanConfirmation_ = false;
    emit changed();
}

void CleanConfirmation::cancelMoveSelectedToTrash() {
    pendingCleanSelection_.reset();
    pendingCleanPreview_.reset();
    isShowingCleanConfirmation_ = false;
    emit changed();
}

} // namespace korvane
