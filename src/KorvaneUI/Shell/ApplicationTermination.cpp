#include "KorvaneUI/Shell/ApplicationTermination.h"

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"
#include "KorvaneUI/State/Insights/MacInsightsViewModel.h"

#include <QEventLoop>
#include <QTimer>

namespace korvane {

namespace {

bool settled(const CleanerViewModel& cleaner, const MacInsightsViewModel* insights) {
    return cleaner.isSettled() && (!insights || insights->isSettled());
}

} // namespace

ApplicationTermination::ApplicationTermination(CleanerViewModel& cleaner, MacInsightsViewModel* insights,
                                               Exit exit, QObject* parent)
    : QObject(parent), cleaner_(cleaner), insights_(insights), exit_(std::move(exit)) {
    const auto exitIfQuitting = [this] {
        if (quitting_)
            exitIfSettled();
    };
    connect(&cleaner_, &CleanerViewModel::settled, this, exitIfQuitting);
    if (insights_)
        connect(insights_, &MacInsightsViewModel::settled, this, exitIfQuitting);
}

bool ApplicationTermination::isSettled() const {
    return settled(cleaner_, insights_);
}

void ApplicationTermination::requestQuit() {
    if (quitting_)
        return;
    quitting_ = true;
    emit quitRequested();
    using Phase = CleanerViewModel::Phase;
    // A cleanup or a restore stops after its current item; what it moved is then recorded.
    if (cleaner_.phase() == Phase::scanning || cleaner_.phase() == Phase::cleaning ||
        cleaner_.phase() == Phase::restoring)
        cleaner_.cancelScan();
    // An insight cleanup likewise stops after its current item.
    if (insights_ && insights_->isBusy())
        insights_->cancelScan();
    // Another process may hold the log's lock for as long as it likes; the journals outlast the process.
    cleaner_.stopWaitingForOtherProcesses();
    // Settled may already have been announced before the quit was asked for.
    QTimer::singleShot(0, this, &ApplicationTermination::exitIfSettled);
}

void ApplicationTermination::exitIfSettled() {
    if (exited_ || !isSettled())
        return;
    exited_ = true;
    // The history waits for its debounce; without this the samples since the last write would be lost.
    if (insights_)
        insights_->flushSystemMetricHistory();
    exit_();
}

void ApplicationTermination::waitUntilSettled(CleanerViewModel& cleaner, MacInsightsViewModel* insights) {
    if (settled(cleaner, insights))
        return;
    cleaner.cancelScan();
    if (insights)
        insights->cancelScan();
    cleaner.stopWaitingForOtherProcesses();
    QEventLoop loop;
    const auto quitIfSettled = [&] {
        if (settled(cleaner, insights))
            loop.quit();
    };
    connect(&cleaner, &CleanerViewModel::settled, &loop, quitIfSettled);
    if (insights)
        connect(insights, &MacInsightsViewModel::settled, &loop, quitIfSettled);
    // The check and the wait are one turn apart, so a settle in between is looked for again.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, quitIfSettled);
    poll.start(50);
    if (!settled(cleaner, insights))
        loop.exec();
}

} // namespace korvane
