#pragma once

#include "CleanerCore/Safety/CleaningError.h"
#include "Host/FileError.h"

#include <string>

namespace korvane {

/// The host checks an item once more as it acts. What it refuses reads as the engine's own refusal would
/// have a moment earlier; any other failure keeps the system's text.
std::string failureReason(const FileError& error, CleaningError::Kind whenChanged);

} // namespace korvane
