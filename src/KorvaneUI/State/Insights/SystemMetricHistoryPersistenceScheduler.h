#pragma once

#include "KorvaneUI/State/Insights/SystemMetricHistoryStore.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace korvane {

/// Saves the metric history at most every so often: a save waits for a newer one, an older one never
/// replaces a newer one, and saves deferred for too long are written at once. Lives on one thread.
class SystemMetricHistoryPersistenceScheduler : public QObject {
    Q_OBJECT

public:
    /// The monotonic clock, in nanoseconds.
    using Uptime = std::function<std::uint64_t()>;
    /// Calls `fire` once after the delay, unless the handle is released first.
    using Delay = std::function<std::shared_ptr<void>(std::uint64_t nanoseconds, std::function<void()> fire)>;

    static constexpr std::uint64_t defaultDebounceNanoseconds = 30'000'000'000;
    static constexpr std::uint64_t defaultMaximumDeferredSaveNanoseconds = 120'000'000'000;

    static std::uint64_t systemUptime();
    /// A single-shot timer on this thread's event loop.
    static std::shared_ptr<void> timerDelay(std::uint64_t nanoseconds, std::function<void()> fire);

    /// A maximum deferral of 0 lets only the debounce write.
    SystemMetricHistoryPersistenceScheduler(
        SystemMetricHistoryStore store, std::uint64_t debounceNanoseconds = defaultDebounceNanoseconds,
        std::uint64_t maximumDeferredSaveNanoseconds = defaultMaximumDeferredSaveNanoseconds,
        Uptime uptime = systemUptime, Delay delay = timerDelay, QObject* parent = nullptr);
    /// A pending save is dropped: nothing is written at the end.
    ~SystemMetricHistoryPersistenceScheduler() override;

    /// Ignored unless the sequence is newer than every one accepted so far.
    void schedule(const SystemMetricHistory& history, std::int64_t sequence);
    /// Writes at once, whatever the sequence, and cancels the pending save.
    void flush(const SystemMetricHistory& history, std::int64_t sequence);
    /// The pending save's last step: writes only if no newer request came in meanwhile.
    void commit(const SystemMetricHistory& history, std::int64_t sequence);

    bool hasPendingSave() const { return pendingSave_ != nullptr; }
    std::int64_t latestAcceptedSequence() const { return latestAcceptedSequence_; }
    const SystemMetricHistoryStore& store() const { return store_; }

private:
    void write(const SystemMetricHistory& history);

    SystemMetricHistoryStore store_;
    std::uint64_t debounceNanoseconds_;
    std::uint64_t maximumDeferredSaveNanoseconds_;
    Uptime uptime_;
    Delay delay_;
    std::shared_ptr<void> pendingSave_;
    std::int64_t latestAcceptedSequence_ = 0;
    std::optional<std::uint64_t> firstDeferredUptimeNanoseconds_;
};

} // namespace korvane
