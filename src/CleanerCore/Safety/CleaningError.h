#pragma once

#include "Host/FileURL.h"

#include <stdexcept>
#include <string>

namespace korvane {

/// Why the engine refuses to clean or restore an item. Its text is a fixed English sentence and the path.
class CleaningError : public std::runtime_error {
public:
    enum Kind {
        pathNotAllowed,
        criticalPath,
        protectedUserData,
        symbolicLink,
        unreadableAttributes,
        cleanupCandidateChanged,
        cleanupCandidateRecentlyModified,
        cleanupValidationItemLimitExceeded,
        cleanupPostOperationVerificationFailed,
        restoreDestinationMissing,
        restoreDestinationExists,
        missingRestoreSourceIdentity,
        restoreSourceChanged,
    };

    CleaningError(Kind kind, FileURL url);

    Kind kind() const { return kind_; }
    const FileURL& url() const { return url_; }
    std::string errorDescription() const { return what(); }

    bool operator==(const CleaningError& other) const { return kind_ == other.kind_ && url_ == other.url_; }

private:
    Kind kind_;
    FileURL url_;
};

} // namespace korvane
