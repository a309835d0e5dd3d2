#include "CleanerCore/Scan/StoragePathContainment.h"

namespace korvane::StoragePathContainment {

std::string_view normalizedPath(std::string_view path) {
    if (path.size() >= 2 && path.ends_with('/')) {
        path.remove_suffix(1);
    }
    return path;
}

std::string displayPath(const FileURL& url) {
    return url.text();
}

bool isPath(std::string_view path, std::string_view root) {
    path = normalizedPath(path);
    root = normalizedPath(root);
    return path.starts_with(root) && (path.size() == root.size() || root == "/" || path[root.size()] == '/');
}

bool isURL(const FileURL& url, const FileURL& root) {
    return url.isAtOrInside(root);
}

ScanCoverage coverage(const FileURL& url, std::span<const FileURL> scannedRoots) {
    ScanCoverage result = ScanCoverage::none;
    for (const FileURL& root : scannedRoots) {
        if (isURL(url, root)) {
            return ScanCoverage::full;
        }
        if (isURL(root, url)) {
            result = ScanCoverage::partial;
        }
    }
    return result;
}

bool isCovered(const FileURL& url, std::span<const FileURL> scannedRoots) {
    return coverage(url, scannedRoots) == ScanCoverage::full;
}

} // namespace korvane::StoragePathContainment
