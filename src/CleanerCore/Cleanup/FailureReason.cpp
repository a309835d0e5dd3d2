#include "CleanerCore/Cleanup/FailureReason.h"

#include "Host/CheckedChange.h"

namespace korvane {

std::string failureReason(const FileError& error, CleaningError::Kind whenChanged) {
    if (dynamic_cast<const ItemChangedError*>(&error)) {
        return CleaningError(whenChanged, error.url()).errorDescription();
    }
    if (error.is(std::errc::too_many_symbolic_link_levels)) {
        return CleaningError(CleaningError::symbolicLink, error.url()).errorDescription();
    }
    return error.what();
}

} // namespace korvane
