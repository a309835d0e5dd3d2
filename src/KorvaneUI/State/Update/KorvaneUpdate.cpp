#include "KorvaneUI/State/Update/KorvaneUpdate.h"

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"

#include <QCoreApplication>

namespace korvane {

KorvaneUpdateActionBox::KorvaneUpdateActionBox(std::shared_ptr<KorvaneUpdateAction> action, QObject* parent)
    : QObject(parent), action_(std::move(action)) {}

QString KorvaneUpdateActionBox::version() {
    return QCoreApplication::applicationVersion();
}

void KorvaneUpdateActionBox::checkForUpdates() {
    if (action_)
        action_->checkForUpdates();
}

void KorvaneUpdateActionBox::relaunch() {
    if (action_ && prompt_ == QLatin1String("relaunch") && !waiting_)
        action_->relaunch();
}

void KorvaneUpdateActionBox::dismissPrompt() {
    // A relaunch that waits is under way; the prompt says so until it happens.
    if (!waiting_)
        showPrompt(QString());
}

void KorvaneUpdateActionBox::showPrompt(const QString& prompt, bool waiting) {
    if (prompt == prompt_ && waiting == waiting_)
        return;
    prompt_ = prompt;
    waiting_ = waiting;
    emit promptChanged();
}

bool KorvaneUpdateReadinessState::isReadyForUpdateRelaunch() const {
    if (isCleanupActive || isRestoreActive || isAuditWriteActive)
        return false;
    return !isScanActive || canCancelScan;
}

void KorvaneUpdateReadinessState::prepareForUpdateRelaunch() {
    if (!isReadyForUpdateRelaunch())
        return;
    isScanActive = false;
    flush_();
}

bool DeveloperIDUpdateReadiness::isReadyForUpdateRelaunch() const {
    using Phase = CleanerViewModel::Phase;
    if (cleaner_.phase() == Phase::cleaning || cleaner_.phase() == Phase::restoring)
        return false;
    if (insights_.phase() == MacInsightsViewModel::Phase::cleaning)
        return false;
    // The phase changes before the audit entry is on disk; a relaunch then would lose what was moved.
    return !cleaner_.audit().hasPendingWrites();
}

void DeveloperIDUpdateReadiness::prepareForUpdateRelaunch() {
    if (!isReadyForUpdateRelaunch())
        return;
    if (cleaner_.phase() == CleanerViewModel::Phase::scanning)
        cleaner_.cancelScan();
    if (insights_.phase() == MacInsightsViewModel::Phase::scanning)
        insights_.cancelScan();
}

} // namespace korvane
