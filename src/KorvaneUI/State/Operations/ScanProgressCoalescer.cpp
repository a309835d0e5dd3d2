#include "KorvaneUI/State/Operations/ScanProgressCoalescer.h"

#include <utility>

namespace korvane {
namespace {

bool isComplete(const StorageScanProgress& progress) {
    return progress.fractionCompleted >= 1;
}

} // namespace

ScanProgressCoalescer::ScanProgressCoalescer(std::function<Instant()> now) : now_(std::move(now)) {
    delay_.setSingleShot(true);
    delay_.setTimerType(Qt::PreciseTimer);
    connect(&delay_, &QTimer::timeout, this, &ScanProgressCoalescer::publishIfDue);
}

ScanProgressCallback ScanProgressCoalescer::begin() {
    finish(Pending::drop);
    return [this, scan = currentScan_](const StorageScanProgress& progress) { submit(scan, progress); };
}

void ScanProgressCoalescer::finish(Pending pending) {
    std::unique_lock lock(mutex_);
    ++currentScan_;
    const auto waiting = std::exchange(slot_, std::nullopt);
    lock.unlock();

    delay_.stop();
    lastPublishedAt_.reset();
    if (waiting && pending == Pending::publish) {
        emit published(*waiting);
    }
}

void ScanProgressCoalescer::submit(std::int64_t scan, const StorageScanProgress& progress) {
    const std::scoped_lock lock(mutex_);
    if (scan != currentScan_) {
        return;
    }
    // A value that is already waiting has a wake-up or the timer on its way.
    if (!slot_ || (isComplete(progress) && !isComplete(*slot_))) {
        wakeUps_.post([this] { publishIfDue(); });
    }
    slot_ = progress;
}

void ScanProgressCoalescer::publishIfDue() {
    std::unique_lock lock(mutex_);
    if (!slot_) {
        return;
    }
    const Instant now = now_();
    const Instant due = lastPublishedAt_ && !isComplete(*slot_) ? *lastPublishedAt_ + minimumInterval : now;
    if (now < due) {
        delay_.start(std::chrono::ceil<std::chrono::milliseconds>(due - now));
        return;
    }
    const StorageScanProgress progress = std::move(*slot_);
    slot_.reset();
    lock.unlock();

    lastPublishedAt_ = now;
    emit published(progress);
}

} // namespace korvane
