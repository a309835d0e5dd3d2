#include "KorvaneUI/State/System/MacResourceReliefViewModel.h"
#include "KorvaneUI/Views/Frame/DashboardPresenter.h"
#include "KorvaneUI/Views/System/SystemCopy.h"

namespace korvane {

void DashboardPresenter::beginResourceReliefRequest() {
    const auto& relief = dependencies_.resourceReliefViewModel;
    if (!relief || !relief->canRequestQuit() || isShowingResourceReliefConfirmation_)
        return;
    isShowingResourceReliefConfirmation_ = true;
    emit reliefConfirmationChanged();
}

void DashboardPresenter::confirmResourceReliefRequest() {
    if (!std::exchange(isShowingResourceReliefConfirmation_, false))
        return;
    emit reliefConfirmationChanged();
    if (const auto& relief = dependencies_.resourceReliefViewModel)
        relief->requestQuitForSelection();
}

void DashboardPresenter::cancelResourceReliefRequest() {
    if (std::exchange(isShowingResourceReliefConfirmation_, false))
        emit reliefConfirmationChanged();
}

QString DashboardPresenter::reliefConfirmationMessage() const {
    const auto& relief = dependencies_.resourceReliefViewModel;
    return resourceReliefConfirmationMessage(relief ? relief->selectedCount() : 0, language_);
}

QString DashboardPresenter::reliefConfirmationButtonTitle() const {
    const auto& relief = dependencies_.resourceReliefViewModel;
    return resourceReliefQuitButtonTitle(relief ? relief->selectedCount() : 0, language_);
}

} // namespace korvane
