#include "KorvaneUI/State/Insights/SystemMetricHistoryPersistenceScheduler.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace korvane {

std::uint64_t SystemMetricHistoryPersistenceScheduler::systemUptime() {
    // CLOCK_MONOTONIC: it stands still while the machine sleeps, so a sleep does not force a write.
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceBoot).count());
}

std::shared_ptr<void> SystemMetricHistoryPersistenceScheduler::timerDelay(std::uint64_t nanoseconds,
                                                                          std::function<void()> fire) {
    // A timer that has gone off may be releasing itself from its own signal, so it goes later.
    const std::shared_ptr<QTimer> timer(new QTimer, [](QTimer* released) {
        if (released->isActive()) {
            delete released;
        } else {
            released->deleteLater();
        }
    });
    timer->setSingleShot(true);
    timer->setTimerType(Qt::CoarseTimer);
    const auto milliseconds =
        std::chrono::ceil<std::chrono::milliseconds>(std::chrono::nanoseconds(nanoseconds));
    timer->setInterval(milliseconds);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(fire));
    timer->start();
    return timer;
}

SystemMetricHistoryPersistenceScheduler::SystemMetricHistoryPersistenceScheduler(
    SystemMetricHistoryStore store, std::uint64_t debounceNanoseconds,
    std::uint64_t maximumDeferredSaveNanoseconds, Uptime uptime, Delay delay, QObject* parent)
    : QObject(parent), store_(std::move(store)), debounceNanoseconds_(debounceNanoseconds),
      maximumDeferredSaveNanoseconds_(maximumDeferredSaveNanoseconds), uptime_(std::move(uptime)),
      delay_(std::move(delay)) {}

SystemMetricHistoryPersistenceScheduler::~SystemMetricHistoryPersistenceScheduler() = default;

void SystemMetricHistoryPersistenceScheduler::schedule(const SystemMetricHistory& history,
                                                       std::int64_t sequence) {
    if (latestAcceptedSequence_ >= sequence) {
        return;
    }
    latestAcceptedSequence_ = sequence;
    const std::uint64_t now = uptime_();
    if (!firstDeferredUptimeNanoseconds_) {
        firstDeferredUptimeNanoseconds_ = now;
    }
    pendingSave_.reset();
    const bool deferredTooLong = maximumDeferredSaveNanoseconds_ != 0 &&
                                 now >= *firstDeferredUptimeNanoseconds_ &&
                                 now - *firstDeferredUptimeNanoseconds_ >= maximumDeferredSaveNanoseconds_;
    if (deferredTooLong) {
        firstDeferredUptimeNanoseconds_.reset();
        write(history);
        return;
    }
    const QPointer<SystemMetricHistoryPersistenceScheduler> scheduler(this);
    pendingSave_ = delay_(debounceNanoseconds_, [scheduler, history, sequence] {
        if (scheduler) {
            scheduler->commit(history, sequence);
        }
    });
}

void SystemMetricHistoryPersistenceScheduler::commit(const SystemMetricHistory& history,
                                                     std::int64_t sequence) {
    if (sequence != latestAcceptedSequence_) {
        return;
    }
    firstDeferredUptimeNanoseconds_.reset();
    pendingSave_.reset();
    write(history);
}

void SystemMetricHistoryPersistenceScheduler::flush(const SystemMetricHistory& history,
                                                    std::int64_t sequence) {
    latestAcceptedSequence_ = std::max(latestAcceptedSequence_, sequence);
    pendingSave_.reset();
    firstDeferredUptimeNanoseconds_.reset();
    write(history);
}

void SystemMetricHistoryPersistenceScheduler::write(const SystemMetricHistory& history) {
    store_.save(history);
}

} // namespace korvane
