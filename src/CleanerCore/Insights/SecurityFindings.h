#pragma once

#include "CleanerCore/Insights/FileRecord.h"

#include <span>
#include <string_view>
#include <vector>

// Installers, scripts and the like. They are judged by name alone: nothing is read or run.
namespace korvane {

/// Why a file or folder of this name deserves a review, if it does.
std::optional<std::string_view> securityDetail(std::string_view name);
/// From 1 to 5, the gravest.
int securityPriority(std::string_view name);
bool hasSuspiciousNameToken(std::string_view lowercasedName);

/// The priority decides which findings are kept, and the size in which order they come.
std::vector<FileInsight> securityFindings(std::span<const FileRecord> records, std::int64_t limit,
                                          const FileManager& fileManager);

} // namespace korvane
