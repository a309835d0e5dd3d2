#include "CleanerCore/Scan/StorageProfiles.h"
#include "KorvaneUI/State/Cleaner/CleanerViewModel.h"

namespace korvane {

void CleanerViewModel::startScan(const ScanRequest& request) {
    startScanResolvingLocations([request](const FileManager& fileManager, const std::stop_token& stop) {
        return resolveScanLocations(request, fileManager, stop);
    });
}

void CleanerViewModel::startScanOfLocations(const std::vector<ScanLocation>& locations) {
    startScanResolvingLocations([locations](const FileManager&, const std::stop_token&) {
        return ScanLocationResolution{.locations = locations};
    });
}

void CleanerViewModel::startAppSandboxScan() {
    startScanResolvingLocations([](const FileManager& fileManager, const std::stop_token&) {
        return ScanLocationResolution{.locations = StorageProfiles::appSandboxLocations(fileManager)};
    });
}

void CleanerViewModel::startScanResolvingLocations(ScanLocationResolver resolveLocations) {
    if (phase_ == Phase::cleaning || phase_ == Phase::restoring) {
        return;
    }
    operations_.beginOperation();
    operations_.run(
        [&work = work_, resolveLocations = std::move(resolveLocations),
         progress = progressCoalescer_.begin()](const std::stop_token& stop) {
            return work.performScan(resolveLocations, progress, stop);
        },
        [this](std::optional<ScanOperationResult> result, const std::stop_token& stop) {
            // Whatever supersedes a scan also stops it.
            if (result && !stop.stop_requested()) {
                applyScanResult(std::move(*result));
            }
        });
    lastScanWasCancelled_ = false;
    setScanProgress(StorageScanProgress::idle());
    setMessages(std::nullopt, std::nullopt);
    setPhase(Phase::scanning);
}

void CleanerViewModel::cancelScan() {
    operations_.cancelCurrentTask();
    if (phase_ == Phase::scanning) {
        lastScanWasCancelled_ = true;
        progressCoalescer_.finish(ScanProgressCoalescer::Pending::drop);
        setScanProgress(StorageScanProgress::idle());
        setPhase(restingPhase());
    }
}

void CleanerViewModel::applyScanResult(ScanOperationResult result) {
    progressCoalescer_.finish(ScanProgressCoalescer::Pending::publish);
    activeScope_ = std::move(result.scope);
    removeIgnoredCandidates(result.report);
    list_.setReport(std::move(result.report),
                    report().hasCompletedScan ? CandidateList::Filters::keep : CandidateList::Filters::clear);
    selection_.selectDefaultCandidates();
    setScanProgress(StorageScanProgress::idle());
    setPhase(Phase::ready);
}

} // namespace korvane
