#pragma once

#include "CleanerCore/Insights/SystemResourceSnapshot.h"

#include <optional>

namespace korvane {

/// Whether a new snapshot replaces the one the system pages show. Finer than the record test, so that the
/// cards move before the history does.
bool shouldPublishSystemSnapshot(const SystemResourceSnapshot& snapshot,
                                 const std::optional<SystemResourceSnapshot>& lastPublished);

/// Whether a new snapshot becomes a sample of the metric history.
bool shouldRecordSystemSnapshot(const SystemResourceSnapshot& snapshot,
                                const std::optional<SystemResourceSnapshot>& lastRecorded);

} // namespace korvane
