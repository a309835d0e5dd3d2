#pragma once

#include "CleanerCore/Scan/StorageScanProgress.h"
#include "KorvaneUI/State/Operations/Mailbox.h"

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace korvane {

/// Thins out a scan's progress for the interface. There is one slot, which the newest value takes. It is
/// published at once if it is the first or says that the scan is complete, and otherwise 80 ms after the
/// last.
class ScanProgressCoalescer : public QObject {
    Q_OBJECT

public:
    using Instant = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::milliseconds minimumInterval{80};

    explicit ScanProgressCoalescer(std::function<Instant()> now = std::chrono::steady_clock::now);

    /// Gives a new scan its callback, which any thread may call. Those of earlier scans fall silent.
    ScanProgressCallback begin();

    enum class Pending { publish, drop };
    /// Nothing more is published until the next scan begins.
    void finish(Pending pending);

signals:
    void published(const korvane::StorageScanProgress& progress);

private:
    void submit(std::int64_t scan, const StorageScanProgress& progress);
    void publishIfDue();

    std::function<Instant()> now_;
    std::optional<Instant> lastPublishedAt_;
    QTimer delay_;
    Mailbox wakeUps_;

    std::mutex mutex_;
    std::int64_t currentScan_ = 0;
    std::optional<StorageScanProgress> slot_;
};

} // namespace korvane
