#include "CleanerCore/Cleanup/CleaningService.h"

#include "CleanerCore/Cleanup/CleanupValidation.h"
#include "CleanerCore/Cleanup/FailureReason.h"
#include "CleanerCore/Safety/ProtectedUserData.h"
#include "CleanerCore/Safety/SafePathPolicy.h"

namespace korvane {

struct CleaningService::Run {
    SafePathPolicy pathPolicy;
    const CleanupEligibilityPolicy& eligibilityPolicy;
    CleaningMode mode;
    const std::stop_token& stop;
    const CleanupObserver& observer;
};

CleanResult CleaningService::clean(std::span<const CleanupCandidate> candidates,
                                   std::span<const ScanLocation> locations, CleaningMode mode,
                                   const CleanupEligibilityPolicy& eligibilityPolicy,
                                   const std::stop_token& stop, const CleanupObserver& observer) const {
    const Run run{SafePathPolicy(rootURLsOf(locations), fileManager_), eligibilityPolicy, mode, stop,
                  observer};
    CleanResult result;
    for (const CleanupCandidate& candidate : candidates) {
        if (auto halt = observer.haltReason()) {
            result.failedItems.push_back({candidate, std::move(*halt)});
            observer(result.failedItems.back());
            continue;
        }
        try {
            auto cleaned = stop.stop_requested() ? std::nullopt : cleanOne(candidate, run);
            if (!cleaned) {
                result.wasCancelled = true;
                break;
            }
            observer(*cleaned);
            result.cleanedItems.push_back(std::move(*cleaned));
        } catch (const CleaningError& refusal) {
            result.failedItems.push_back({candidate, refusal.errorDescription()});
            observer(result.failedItems.back());
        } catch (const FileError& error) {
            result.failedItems.push_back(
                {candidate, failureReason(error, CleaningError::cleanupCandidateChanged)});
            observer(result.failedItems.back());
        }
    }
    return result;
}

// A scan result can be days old, so nothing it recorded is trusted here.
std::optional<CleanedItem> CleaningService::cleanOne(const CleanupCandidate& candidate,
                                                     const Run& run) const {
    const auto* root = run.eligibilityPolicy.eligibleRoot(candidate.url, fileManager_);
    if (!root || isProtectedUserDataPath(candidate.url, fileManager_.layout())) {
        throw CleaningError(CleaningError::pathNotAllowed, candidate.url);
    }
    run.pathPolicy.validateCleanupTarget(candidate.url);

    const auto snapshot =
        makeValidationSnapshot(candidate.url, root->validationOptions, fileManager_, run.stop);
    if (!snapshot) {
        return std::nullopt;
    }
    if (snapshot->noTouchDescendantURL) {
        throw CleaningError(CleaningError::protectedUserData, *snapshot->noTouchDescendantURL);
    }
    verifyCandidateUnchanged(candidate, *snapshot, fileManager_);

    // The walk may have taken seconds.
    run.pathPolicy.validateCleanupTarget(candidate.url);
    if (run.stop.stop_requested()) {
        return std::nullopt;
    }
    CleanedItem cleaned = act(candidate, snapshot->status, run);
    verifyAfterOperation(candidate);
    return cleaned;
}

CleanedItem CleaningService::act(const CleanupCandidate& candidate, const FileStatus& validated,
                                 const Run& run) const {
    if (run.mode == CleaningMode::deletePermanently) {
        fileManager_.removeItem(candidate.url, validated);
        return {.candidate = candidate};
    }
    std::function<void(const std::string&)> naming;
    if (run.observer.naming) {
        naming = [&](const std::string& name) { run.observer.naming(candidate, name); };
    }
    const TrashedItem trashed = fileManager_.trashItem(candidate.url, validated, naming);
    return {.candidate = candidate,
            .destinationURL = trashed.url,
            .restoreSourceRootURL = trashed.url.parent(),
            .restoreSourceIdentity = FileResourceIdentity::of(trashed.status, fileManager_)};
}

// A running program may make its cache again at once; only the same item still being there is a failure.
void CleaningService::verifyAfterOperation(const CleanupCandidate& candidate) const {
    const auto remaining = FileResourceIdentity::capture(candidate.url, fileManager_);
    if (remaining && (!candidate.resourceIdentity || remaining == candidate.resourceIdentity)) {
        throw CleaningError(CleaningError::cleanupPostOperationVerificationFailed, candidate.url);
    }
}

} // namespace korvane
