#include "CleanerCore/Cleanup/TrashRestoreService.h"

#include "CleanerCore/Cleanup/FailureReason.h"

#include <algorithm>

namespace korvane {

TrashRestoreService::TrashRestoreService(const FileManager& fileManager,
                                         std::optional<std::vector<FileURL>> allowedTrashRootURLs)
    : fileManager_(fileManager), allowedTrashRootURLs_(std::move(allowedTrashRootURLs)) {}

RestoreResult TrashRestoreService::restore(std::span<const CleanedItem> items,
                                           std::span<const ScanLocation> locations,
                                           const CleanupEligibilityPolicy& eligibilityPolicy,
                                           const std::stop_token& stop,
                                           const RestoreFailureObserver& onFailed) const {
    const SafePathPolicy pathPolicy(rootURLsOf(locations), fileManager_);
    RestoreResult result;
    const auto fail = [&](const CleanedItem& item, std::string reason) {
        result.failedItems.push_back({item, std::move(reason)});
        onFailed(result.failedItems.back());
    };
    for (const CleanedItem& item : items) {
        if (stop.stop_requested()) {
            break;
        }
        if (auto halt = onFailed.haltReason()) {
            fail(item, std::move(*halt));
            continue;
        }
        try {
            restoreItem(item, pathPolicy, eligibilityPolicy);
            result.restoredItems.push_back({item, item.candidate.url});
        } catch (const CleaningError& refusal) {
            fail(item, refusal.errorDescription());
        } catch (const FileError& error) {
            fail(item, failureReason(error, CleaningError::restoreSourceChanged));
        }
    }
    result.wasCancelled = stop.stop_requested();
    return result;
}

// Since the cleanup, the Trash may have been emptied and the old place taken, so the record is only a claim.
void TrashRestoreService::restoreItem(const CleanedItem& item, const SafePathPolicy& pathPolicy,
                                      const CleanupEligibilityPolicy& eligibilityPolicy) const {
    const FileURL& destination = item.candidate.url;
    if (!item.destinationURL) {
        throw CleaningError(CleaningError::restoreDestinationMissing, destination);
    }
    if (!eligibilityPolicy.isEligible(destination, fileManager_)) {
        throw CleaningError(CleaningError::pathNotAllowed, destination);
    }
    pathPolicy.validateRestoreDestination(destination);
    const FileStatus validated = validateTrashedItem(item, *item.destinationURL);

    // The move itself refuses a taken name, so nothing can slip in between a test and the move.
    try {
        fileManager_.restoreItem(*item.destinationURL, destination, validated);
    } catch (const FileError& error) {
        if (error.is(std::errc::file_exists)) {
            throw CleaningError(CleaningError::restoreDestinationExists, destination);
        }
        throw;
    }
}

FileStatus TrashRestoreService::validateTrashedItem(const CleanedItem& item,
                                                    const FileURL& trashedURL) const {
    const auto status = fileManager_.status(trashedURL);
    if (!status) {
        throw CleaningError(CleaningError::restoreDestinationMissing, trashedURL);
    }
    if (status->isSymbolicLink()) {
        throw CleaningError(CleaningError::symbolicLink, trashedURL);
    }
    const auto roots = allowedTrashRoots(item.candidate.url);
    if (std::find(roots.begin(), roots.end(), trashedURL.parent()) == roots.end()) {
        throw CleaningError(CleaningError::pathNotAllowed, trashedURL);
    }
    if (!item.restoreSourceIdentity) {
        throw CleaningError(CleaningError::missingRestoreSourceIdentity, trashedURL);
    }
    if (*item.restoreSourceIdentity != FileResourceIdentity::of(*status, fileManager_)) {
        throw CleaningError(CleaningError::restoreSourceChanged, trashedURL);
    }
    return *status;
}

std::vector<FileURL> TrashRestoreService::allowedTrashRoots(const FileURL& candidateURL) const {
    return allowedTrashRootURLs_ ? *allowedTrashRootURLs_ : fileManager_.trashRoots(candidateURL.parent());
}

} // namespace korvane
