#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"

#include "KorvaneUI/State/Insights/SystemMetricHistoryPersistenceScheduler.h"
#include "KorvaneUI/State/Insights/SystemSnapshotChange.h"

#include <QSignalBlocker>

namespace korvane {

struct MacInsightsViewModel::MetricHistory {
    MetricHistory(const SystemMetricHistoryStore& store, Date now,
                  const SystemMetricHistoryPersistence& settings)
        : history(store.load(now)),
          scheduler(store, static_cast<std::uint64_t>(settings.debounce.count()),
                    static_cast<std::uint64_t>(settings.maximumDeferredSave.count())) {}

    SystemMetricHistory history;
    SystemMetricHistoryPersistenceScheduler scheduler;
    std::int64_t saveSequence = 0;
};

MacInsightsViewModel::MacInsightsViewModel(FileURL homeDirectory, CleanupAuditRecorder& auditRecorder,
                                           MacInsightsWork work,
                                           const SystemMetricHistoryPersistence& metricHistory,
                                           Configuration scannerConfiguration, CleaningMode cleaningMode,
                                           Clock clock)
    : auditRecorder_(auditRecorder), work_(std::move(work)),
      scannerConfiguration_(InsightScanConfiguration::make(scannerConfiguration)),
      cleaningMode_(cleaningMode), clock_(std::move(clock)), homeDirectory_(std::move(homeDirectory)),
      report_(MacStorageInsightReport::empty()), currentSystemSnapshot_(report_.systemSnapshot),
      cleanupEligibilityPolicy_(std::make_shared<const CleanupEligibilityPolicy>()),
      homeFileManager_(work_.fileManagerForHome(homeDirectory_)), activeHomeDirectory_(homeDirectory_),
      activeFileManager_(homeFileManager_) {
    const SystemMetricHistoryStore store(metricHistory.defaults, metricHistory.storageKey);
    metrics_ = std::make_unique<MetricHistory>(store, clock_(), metricHistory);

    connect(&auditRecorder_, &CleanupAuditRecorder::changed, this,
            &MacInsightsViewModel::auditEntriesChanged);
    auditRecorder_.followSaveFailures(CleanupAuditSource::macInsights, this, errorMessage_,
                                      [this](const QString& error) { setMessages(error, std::nullopt); });
    const auto announceIfSettled = [this] {
        if (isSettled()) {
            emit settled();
        }
    };
    connect(&operations_, &ViewModelAsyncOperationCoordinator::becameIdle, this, announceIfSettled);
    connect(&auditRecorder_, &CleanupAuditRecorder::changed, this, announceIfSettled);
}

MacInsightsViewModel::~MacInsightsViewModel() {
    const QSignalBlocker silence(this);
    snapshotRefresh_.finishAll();
    operations_.finishAll();
}

bool MacInsightsViewModel::isSettled() const {
    return operations_.isIdle() && !auditRecorder_.hasPendingWrites();
}

const SystemMetricHistory& MacInsightsViewModel::systemMetricHistory() const {
    return metrics_->history;
}

void MacInsightsViewModel::refreshSystemSnapshot() {
    if (!snapshotRefresh_.isIdle()) {
        return;
    }
    const auto generation = snapshotRefresh_.beginOperation();
    snapshotRefresh_.run(
        [provider = work_.systemSnapshotProvider](const std::stop_token&) { return provider(); },
        [this, generation](const SystemResourceSnapshot& snapshot, const std::stop_token& stop) {
            if (!stop.stop_requested() && snapshotRefresh_.isCurrent(generation)) {
                applySystemSnapshot(snapshot);
            }
        });
}

void MacInsightsViewModel::applySystemSnapshot(const SystemResourceSnapshot& snapshot) {
    if (shouldPublishSystemSnapshot(snapshot, lastPublishedSystemSnapshot_)) {
        publishSystemSnapshot(snapshot);
    }
    recordSystemSnapshot(snapshot, false);
}

void MacInsightsViewModel::publishSystemSnapshot(const SystemResourceSnapshot& snapshot) {
    lastPublishedSystemSnapshot_ = snapshot;
    if (std::exchange(currentSystemSnapshot_, snapshot) != snapshot) {
        emit currentSystemSnapshotChanged();
    }
}

void MacInsightsViewModel::recordSystemSnapshot(const SystemResourceSnapshot& snapshot, bool force) {
    if (!force && !shouldRecordSystemSnapshot(snapshot, lastRecordedSystemSnapshot_)) {
        return;
    }
    lastRecordedSystemSnapshot_ = snapshot;
    metrics_->history.append(snapshot, clock_(), SystemMetricHistory::maximumSampleCount);
    emit systemMetricHistoryChanged();
    metrics_->scheduler.schedule(metrics_->history, ++metrics_->saveSequence);
}

void MacInsightsViewModel::flushSystemMetricHistory() {
    metrics_->scheduler.flush(metrics_->history, ++metrics_->saveSequence);
}

void MacInsightsViewModel::setPhase(Phase phase) {
    if (std::exchange(phase_, phase) != phase) {
        emit phaseChanged();
    }
}

void MacInsightsViewModel::setMessages(std::optional<QString> error, std::optional<QString> notice) {
    errorMessage_.swap(error);
    noticeMessage_.swap(notice);
    if (noticeMessage_ != notice) {
        emit noticeMessageChanged();
    }
    if (errorMessage_ != error) {
        emit errorMessageChanged();
    }
}

void MacInsightsViewModel::setLastCleanResult(std::optional<CleanResult> result) {
    if (std::exchange(lastCleanResult_, std::move(result)) != lastCleanResult_) {
        emit lastCleanResultChanged();
    }
}

void MacInsightsViewModel::setLastScanWasCancelled(bool cancelled) {
    if (std::exchange(lastScanWasCancelled_, cancelled) != cancelled) {
        emit lastScanWasCancelledChanged();
    }
}

} // namespace korvane
