#include "KorvaneUI/Shell/ApplicationTermination.h"

#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"

#include <QEventLoop>
#include <QTimer>

namespace korvane {

ApplicationTermination::ApplicationTermination(CleanerViewModel& cleaner, Exit exit, QObject* parent)
    : QObject(parent), cleaner_(cleaner), exit_(std::move(exit)) {
    connect(&cleaner_, &CleanerViewModel::settled, this, [this] {
        if (quitting_)
            exitIfSettled();
    });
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
    // Settled may already have been announced before the quit was asked for.
    QTimer::singleShot(0, this, &ApplicationTermination::exitIfSettled);
}

void ApplicationTermination::exitIfSettled() {
    if (exited_ || !cleaner_.isSettled())
        return;
    exited_ = true;
    exit_();
}

void ApplicationTermination::waitUntilSettled(CleanerViewModel& cleaner) {
    if (cleaner.isSettled())
        return;
    cleaner.cancelScan();
    QEventLoop loop;
    connect(&cleaner, &CleanerViewModel::settled, &loop, &QEventLoop::quit);
    // The check and the wait are one turn apart, so a settle in between is looked for again.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (cleaner.isSettled())
            loop.quit();
    });
    poll.start(50);
    if (!cleaner.isSettled())
        loop.exec();
}

} // namespace korvane
