#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"

#include <QSignalBlocker>

namespace korvane {

CleanerViewModel::CleanerViewModel(CleanupAuditRecorder& auditRecorder, CleanupIgnoreStore& ignoreStore,
                                   CleanerWork work, Clock clock)
    : auditRecorder_(auditRecorder), ignoreStore_(ignoreStore), work_(std::move(work)),
      clock_(std::move(clock)), list_(ScanReport::empty(clock_())) {
    followIgnoreStore();
    connect(&ignoreStore_, &CleanupIgnoreStore::lastErrorMessageChanged, this,
            &CleanerViewModel::syncIgnoreStoreErrorMessage);
    connect(&progressCoalescer_, &ScanProgressCoalescer::published, this, &CleanerViewModel::setScanProgress);
    auditRecorder_.followSaveFailures(CleanupAuditSource::cleanupDashboard, this, errorMessage_,
                                      [this](const QString& error) { setMessages(error, std::nullopt); });

    const auto announceIfSettled = [this] {
        if (isSettled()) {
            emit settled();
        }
    };
    connect(&operations_, &ViewModelAsyncOperationCoordinator::becameIdle, this, announceIfSettled);
    connect(&auditRecorder_, &CleanupAuditRecorder::changed, this, announceIfSettled);
}

CleanerViewModel::~CleanerViewModel() {
    const QSignalBlocker silence(this);
    operations_.finishAll();
}

bool CleanerViewModel::isBusy() const {
    return phase_ == Phase::scanning || phase_ == Phase::cleaning || phase_ == Phase::restoring;
}

void CleanerViewModel::resetScanState() {
    ++resultsGeneration_;
    ledger_ = {};
    lastRestoreResult_.reset();
    emit resultsChanged();
    resetScanStateKeepingResults();
}

void CleanerViewModel::resetScanStateKeepingResults() {
    operations_.beginOperation();
    progressCoalescer_.finish(ScanProgressCoalescer::Pending::drop);
    activeScope_ = std::make_shared<const ScanScope>();
    lastScanWasCancelled_ = false;
    ignoredCandidateIDsInCurrentReport_.clear();

    list_.setReport(ScanReport::empty(clock_()), CandidateList::Filters::clear);
    emit ignoredItemsChanged();
    setScanProgress(StorageScanProgress::idle());
    setMessages(std::nullopt, std::nullopt);
    setPhase(Phase::idle);
}

void CleanerViewModel::removeCandidates(const CandidateIDs& ids) {
    ScanReport remaining = report();
    std::erase_if(remaining.candidates,
                  [&](const CleanupCandidate& candidate) { return ids.contains(candidate.id); });
    list_.setReport(std::move(remaining), CandidateList::Filters::keep);
}

void CleanerViewModel::setPhase(Phase phase) {
    if (std::exchange(phase_, phase) != phase) {
        emit phaseChanged();
    }
}

void CleanerViewModel::setScanProgress(const StorageScanProgress& progress) {
    if (std::exchange(scanProgress_, progress) != progress) {
        emit scanProgressChanged();
    }
}

void CleanerViewModel::setMessages(std::optional<QString> error, std::optional<QString> notice) {
    errorMessage_.swap(error);
    noticeMessage_.swap(notice);
    if (noticeMessage_ != notice) {
        emit noticeMessageChanged();
    }
    if (errorMessage_ != error) {
        emit errorMessageChanged();
    }
}

} // namespace korvane
