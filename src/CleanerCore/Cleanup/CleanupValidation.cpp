#include "CleanerCore/Cleanup/CleanupValidation.h"

#include "CleanerCore/Safety/CleaningError.h"
#include "CleanerCore/Safety/ProtectedUserData.h"
#include "Host/DirectoryWalker.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr double modificationToleranceSeconds = 1.0;

void walk(const Directory& folder, const CleanupValidationOptions& options, const HomeLayout& layout,
          const std::stop_token& stop, CleanupValidationSnapshot& snapshot) {
    using enum DirectoryWalker::Event;
    DirectoryWalker walker(folder);
    ProtectedUserDataTracker protection(folder.url(), layout);
    std::optional<std::size_t> skippedDepth;
    std::int64_t visited = 0;
    std::int64_t counted = 0;

    for (const auto* step = walker.next(); step && !stop.stop_requested(); step = walker.next()) {
        if (step->event == leftFolder) {
            continue;
        }
        if (step->event == listingFailed) {
            throw walker.error();
        }
        if (protection.isNoTouch(*step)) {
            snapshot.noTouchDescendantURL = walker.url();
            return;
        }
        if (++visited > options.maximumTraversalItems) {
            throw CleaningError(CleaningError::cleanupValidationItemLimitExceeded, folder.url());
        }
        if (step->event == unreadableEntry) {
            throw walker.error();
        }
        walker.descend();
        if (step->status.isSymbolicLink() ||
            !options.countsDescendant(step->name, step->depth, step->status.isDirectory(), skippedDepth)) {
            continue;
        }
        if (++counted > options.maximumDescendantItems) {
            throw CleaningError(CleaningError::cleanupValidationItemLimitExceeded, folder.url());
        }
        snapshot.latestModificationDate =
            std::max(snapshot.latestModificationDate, step->status.modified.date());
    }
}

} // namespace

std::optional<CleanupValidationSnapshot> makeValidationSnapshot(const FileURL& url,
                                                                const CleanupValidationOptions& options,
                                                                const FileManager& fileManager,
                                                                const std::stop_token& stop) {
    const auto status = fileManager.status(url);
    if (!status || status->isSymbolicLink()) {
        throw CleaningError(status ? CleaningError::symbolicLink : CleaningError::unreadableAttributes, url);
    }
    CleanupValidationSnapshot snapshot{*status, status->modified.date()};
    if (status->isMountPoint) {
        snapshot.noTouchDescendantURL = url;
    } else if (status->isDirectory()) {
        try {
            // The folder that is walked must be the one whose status vouches for the move.
            const Directory folder = fileManager.openDirectory(url);
            if (!folder.status().isSameItem(*status)) {
                throw CleaningError(CleaningError::cleanupCandidateChanged, url);
            }
            walk(folder, options, fileManager.layout(), stop, snapshot);
        } catch (const FileError& error) {
            throw CleaningError(CleaningError::unreadableAttributes, error.url());
        }
    }
    return stop.stop_requested() ? std::nullopt : std::optional(snapshot);
}

void verifyCandidateUnchanged(const CleanupCandidate& candidate, const CleanupValidationSnapshot& snapshot,
                              const FileManager& fileManager) {
    if (candidate.resourceIdentity &&
        *candidate.resourceIdentity != FileResourceIdentity::of(snapshot.status, fileManager)) {
        throw CleaningError(CleaningError::cleanupCandidateChanged, candidate.url);
    }
    if (candidate.lastModified &&
        std::abs(snapshot.latestModificationDate - *candidate.lastModified) > modificationToleranceSeconds) {
        throw CleaningError(CleaningError::cleanupCandidateRecentlyModified, candidate.url);
    }
}

} // namespace korvane
