#pragma once

#include "CleanerCore/Scan/CleanupScanMode.h"
#include "CleanerCore/Scan/ScanLocation.h"
#include "Host/FileManager.h"

#include <stop_token>
#include <string_view>
#include <vector>

/// The built-in scan locations of the file manager's home. A cancelled call gives a shorter list.
namespace korvane::StorageProfiles {

/// A mode that is not available gives the standard list.
std::vector<ScanLocation> locations(CleanupScanMode mode, const FileManager& fileManager,
                                    bool directModeAvailable, const std::stop_token& stop = {});
std::vector<ScanLocation> defaultLocations(const FileManager& fileManager);
/// Korvane's own cache, and the temporary folder.
std::vector<ScanLocation> appSandboxLocations(const FileManager& fileManager);

std::vector<ScanLocation> standardLocations(const FileManager& fileManager);
std::vector<ScanLocation> aggressiveLocations(const FileManager& fileManager,
                                              const std::stop_token& stop = {});
std::vector<ScanLocation> directLocations(const FileManager& fileManager, const std::stop_token& stop = {});

/// One location for each entry of the family's folder that has a cache.
std::vector<ScanLocation> containerCacheLocations(const ContainerFamily& family, CleanupCategory category,
                                                  std::string_view label, const FileManager& fileManager,
                                                  const std::stop_token& stop = {});

} // namespace korvane::StorageProfiles
