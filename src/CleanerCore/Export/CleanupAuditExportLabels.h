#pragma once

#include <string_view>

/// The labels inside the tokens of a redacted history, the same in both formats.
namespace korvane::CleanupAuditExportLabels {

inline constexpr std::string_view samplePath = "sample";
inline constexpr std::string_view failureReason = "failure-reason";
inline constexpr std::string_view originalPath = "cleaned-original";
inline constexpr std::string_view displayName = "cleaned-item";
inline constexpr std::string_view trashPath = "cleaned-trash";

} // namespace korvane::CleanupAuditExportLabels
