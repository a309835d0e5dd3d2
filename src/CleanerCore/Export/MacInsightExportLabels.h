#pragma once

#include "CleanerCore/Insights/DuplicateFileGroup.h"

// The words that the JSON and the CSV form of an insight export share.
namespace korvane::MacInsightExportLabels {

inline constexpr const char* heatmap = "heatmap";
inline constexpr const char* duplicateGroup = "duplicate-group";
inline constexpr const char* temperatureDetail = "temperature-detail";

/// `file` is an element of the group's list, not a copy of one.
inline const char* duplicateRole(const FileInsight& file, const DuplicateFileGroup& group) {
    return &file == group.keeper() ? "keeper" : "duplicate";
}

} // namespace korvane::MacInsightExportLabels
