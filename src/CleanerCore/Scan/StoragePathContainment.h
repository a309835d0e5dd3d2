#pragma once

#include "Host/FileURL.h"

#include <span>
#include <string>
#include <string_view>

namespace korvane {

enum class ScanCoverage {
    /// The path is a scanned root, or lies below one.
    full,
    /// The path only holds scanned roots.
    partial,
    none,
};

/// Whether a path lies at or below a folder, by its bytes alone.
namespace StoragePathContainment {

/// Without one trailing slash.
std::string_view normalizedPath(std::string_view path);
std::string displayPath(const FileURL& url);

bool isPath(std::string_view path, std::string_view root);
bool isURL(const FileURL& url, const FileURL& root);

ScanCoverage coverage(const FileURL& url, std::span<const FileURL> scannedRoots);
bool isCovered(const FileURL& url, std::span<const FileURL> scannedRoots);

} // namespace StoragePathContainment

} // namespace korvane
